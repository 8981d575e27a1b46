// The program's options as a plain value: what the options dialog holds and others
// read (method, tolerance, iteration limit, splash duration, data folder, language and
// the fifteen display units). The dialog produces one (Frm_Options::Value) and takes
// one back (Frm_Options::Take); whoever needs an option is handed a value.
#pragma once

#include "engine/Solve_Mcr.h"
#include "model/Units.h"

#include <QString>

namespace Mod_Vorlix {

struct Type_Options {
    short Language = -1;   // index in the language list; -1 when none is chosen
    short Duration = -1;   // splash duration, index of "0" to "6" seconds
    bool Eigen = false;    // the vector iteration is chosen
    bool Dichotomie = true; // the bisection is chosen
    short Tolerance = -1;  // index of the chosen tolerance
    short NbIter = -1;     // index of the chosen iteration limit
    short Units[UnitList_Count] = {}; // chosen unit of every list, in the order of UnitList
    QString Directory;     // the data folder, as the dialog names it
    // The numbers the chosen tolerance and iteration-limit items show.
    double Tolerance_Value = 0.0;
    long NbIter_Value = 0;
};

// 1 (vector iteration) when the vector iteration is chosen; otherwise 2 (bisection).
int Options_Method(const Type_Options &options);
// Method, tolerance and iteration limit, ready for Solve_Mcr (not a batch run).
Type_SolveOptions Options_Solve(const Type_Options &options);

// The chosen unit of a list: its name, and its factor in single precision. A list
// without a unit chosen gives no name and the factor 1 (the internal unit), never a
// factor that would turn every value into 0.
QString Unit_Name(const Type_Options &options, UnitList list);
float Unit_ChosenFactor(const Type_Options &options, UnitList list);

// Sets the fifteen factors in force (model/Units.h) to those of the chosen units.
void Set_UnitFactors(const Type_Options &options);

} // namespace Mod_Vorlix
