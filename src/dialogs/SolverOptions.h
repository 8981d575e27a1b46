// What a computation takes from an options window: read from its controls at each
// call, so that selecting another item between two solves changes the next solve.
// Whoever solves is handed the options as a value (app/Options.h: Options_Solve).
#pragma once

#include "app/Options.h"

class Frm_Options;

namespace Mod_Vorlix {

// 1 (vector iteration) when Opt_Eigen is chosen, whether it is revealed or not;
// otherwise 2 (bisection).
int Options_Method(const Frm_Options &options);
// The number the chosen tolerance item shows (SafeVal of its text).
double Options_Tolerance(const Frm_Options &options);
// The number the chosen iteration-limit item shows (SafeVal of its text).
long Options_NbIter(const Frm_Options &options);

} // namespace Mod_Vorlix
