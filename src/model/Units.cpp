/*
 * Holds the program's one set of unit factors and the fixed table of the fifteen unit lists. Each
 * unit carries its size in daN and cm, and each list names its default item. Unit_ListDef reads
 * the table by the enum's value, so its rows must stay in the enum's order. Unit_Factor picks the
 * matching field from any set of factors.
 */
#include "model/Units.h"

#include <cstddef>

namespace Mod_Vorlix {

// Starts out with the factors of the lists' default items, taken from the struct's initialisers.
Type_UnitFactors UnitFactors;

namespace {

// Each factor is the physical size of the unit in daN and cm.
const UnitListDef kUnitLists[UnitList_Count] = {
    {"Lst_Unit_L", {{"mm", 0.1}, {"cm", 1}, {"m", 100}}, 2},
    {"Lst_Unit_EG",
     {{"MPa", 10}, {"daN/mm2", 100}, {"daN/cm2", 1}, {"kN/mm2", 10000}, {"kN/cm2", 100}},
     0},
    {"Lst_Unit_Izt", {{"mm4", 1e-4}, {"cm4", 1}, {"m4", 1e8}}, 1},
    {"Lst_Unit_Iw", {{"mm6", 1e-6}, {"cm6", 1}, {"m6", 1e12}}, 1},
    {"Lst_Unit_Dim", {{"mm", 0.1}, {"cm", 1}}, 1},
    {"Lst_Unit_M", {{"daN.cm", 1}, {"daN.m", 100}, {"kN.cm", 100}, {"kN.m", 10000}}, 3},
    {"Lst_Unit_F", {{"daN", 1}, {"kN", 100}}, 1},
    {"Lst_Unit_q",
     {{"daN/mm", 10}, {"daN/cm", 1}, {"daN/m", 0.01}, {"kN/cm", 100}, {"kN/m", 1}},
     4},
    {"Lst_Unit_v",
     {{"daN/mm", 10}, {"daN/cm", 1}, {"daN/m", 0.01}, {"kN/cm", 100}, {"kN/m", 1}},
     4},
    {"Lst_Unit_t",
     {{"daN.cm/rd", 1}, {"daN.m/rd", 100}, {"kN.cm/rd", 100}, {"kN.m/rd", 10000}},
     3},
    {"Lst_Unit_vp", {{"daN.cm", 1}, {"daN.m", 100}, {"kN.cm", 100}, {"kN.m", 10000}}, 3},
    {"Lst_Unit_tp",
     {{"daN.cm3/rd", 1}, {"daN.m3/rd", 1e6}, {"kN.cm3/rd", 100}, {"kN.m3/rd", 1e8}},
     3},
    {"Lst_Unit_v_c",
     {{"daN/mm/mm", 100},
      {"daN/cm/cm", 1},
      {"daN/m/m", 1e-4},
      {"kN/cm/cm", 100},
      {"kN/m/m", 0.01}},
     4},
    {"Lst_Unit_t_c",
     {{"daN.cm/rd/cm", 1}, {"daN.m/rd/m", 1}, {"kN.cm/rd/cm", 100}, {"kN.m/rd/m", 100}},
     3},
    {"Lst_Unit_vp_c",
     {{"daN.cm/cm", 1}, {"daN.m/m", 1}, {"kN.cm/cm", 100}, {"kN.m/m", 100}},
     3},
};

} // namespace

// There is no range check, so the list must be one of the fifteen enum values, because the cast
// value indexes the table directly.
const UnitListDef &Unit_ListDef(UnitList list) { return kUnitLists[static_cast<int>(list)]; }

// The result converts a displayed value into an internal one. For example, with kN.m the factor is
// 10000 (100 daN × 100 cm), so a typed 2.5 becomes 25000 daN.cm.
float Unit_Factor(const Type_UnitFactors &f, UnitList list)
{
    switch (list) {
    case UnitList::L: return f.Coef_L;
    case UnitList::EG: return f.Coef_EG;
    case UnitList::Izt: return f.Coef_Izt;
    case UnitList::Iw: return f.Coef_Iw;
    case UnitList::Dim: return f.Coef_Dim;
    case UnitList::M: return f.Coef_M;
    case UnitList::F: return f.Coef_F;
    case UnitList::q: return f.Coef_q;
    case UnitList::v: return f.Coef_v;
    case UnitList::t: return f.Coef_t;
    case UnitList::vp: return f.Coef_vp;
    case UnitList::tp: return f.Coef_tp;
    case UnitList::v_c: return f.Coef_v_c;
    case UnitList::t_c: return f.Coef_t_c;
    case UnitList::vp_c: return f.Coef_vp_c;
    }
    // Reached only for a value outside the enum, which then counts as the internal unit.
    return 1.0f;
}

} // namespace Mod_Vorlix
