// What a computation takes from the options window at each solve. Nothing caches
// these values: selecting another item between two solves changes the next solve.
#pragma once

#include "engine/Solve_Mcr.h"

class Frm_Options;

namespace Mod_Vorlix {

// 1 (vector iteration) when Opt_Eigen is chosen, whether it is revealed or not;
// otherwise 2 (bisection).
int Options_Method(const Frm_Options &options);
// The number the chosen tolerance item shows (SafeVal of its text).
double Options_Tolerance(const Frm_Options &options);
// The number the chosen iteration-limit item shows (SafeVal of its text).
long Options_NbIter(const Frm_Options &options);

// The three of them from the shared options window, ready for Solve_Mcr.
int Options_Method();
double Options_Tolerance();
long Options_NbIter();
Type_SolveOptions Options_Solve();

} // namespace Mod_Vorlix
