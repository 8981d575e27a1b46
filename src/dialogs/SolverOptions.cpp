/*
 * Gives the solving method, tolerance and iteration limit of an options window from its Value(),
 * taken afresh at each call.
 */
#include "dialogs/SolverOptions.h"

#include "dialogs/Frm_Options.h"

namespace Mod_Vorlix {

int Options_Method(const Frm_Options &options) { return Options_Method(options.Value()); }

double Options_Tolerance(const Frm_Options &options) { return options.Value().Tolerance_Value; }

long Options_NbIter(const Frm_Options &options) { return options.Value().NbIter_Value; }

} // namespace Mod_Vorlix
