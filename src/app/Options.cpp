/*
 * Turns an options value into what the solver and the unit conversions take: method, tolerance and
 * iteration limit for a solve, and the chosen unit's name and factor for each list. Every unit
 * function goes through ChosenUnit, which looks up the stored index in that list's items.
 * Set_UnitFactors writes all fifteen factors into the shared UnitFactors.
 */
#include "app/Options.h"

namespace Mod_Vorlix {

int Options_Method(const Type_Options &o)
{
    // Only Eigen is read; Dichotomie plays no part, so Eigen false always gives the bisection.
    return o.Eigen ? Method_VectorIteration : Method_Bisection;
}

Type_SolveOptions Options_Solve(const Type_Options &o)
{
    Type_SolveOptions s;
    s.Method = Options_Method(o);
    s.Tolerance = o.Tolerance_Value;
    s.MaxIterations = o.NbIter_Value;
    s.Batch = false;
    return s;
}

namespace {

const UnitItem *ChosenUnit(const Type_Options &o, UnitList list)
{
    const auto &items = Unit_ListDef(list).Items;
    const int i = o.Units[static_cast<int>(list)];
    // An index of -1 (no unit chosen) or one past the end gives nullptr, so callers fall back to
    // an empty name and the factor 1.
    if (i < 0 || i >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<size_t>(i)];
}

} // namespace

QString Unit_Name(const Type_Options &o, UnitList list)
{
    const UnitItem *unit = ChosenUnit(o, list);
    return unit ? QString::fromUtf8(unit->Name) : QString();
}

float Unit_ChosenFactor(const Type_Options &o, UnitList list)
{
    const UnitItem *unit = ChosenUnit(o, list);
    // A factor of 0 or below also gives 1.0f.
    return unit && unit->Factor > 0 ? static_cast<float>(unit->Factor) : 1.0f;
}

void Set_UnitFactors(const Type_Options &o)
{
    Type_UnitFactors &f = UnitFactors;
    f.Coef_Dim = Unit_ChosenFactor(o, UnitList::Dim);
    f.Coef_Izt = Unit_ChosenFactor(o, UnitList::Izt);
    f.Coef_Iw = Unit_ChosenFactor(o, UnitList::Iw);
    f.Coef_F = Unit_ChosenFactor(o, UnitList::F);
    f.Coef_L = Unit_ChosenFactor(o, UnitList::L);
    f.Coef_M = Unit_ChosenFactor(o, UnitList::M);
    f.Coef_q = Unit_ChosenFactor(o, UnitList::q);
    f.Coef_EG = Unit_ChosenFactor(o, UnitList::EG);
    f.Coef_v = Unit_ChosenFactor(o, UnitList::v);
    f.Coef_t = Unit_ChosenFactor(o, UnitList::t);
    f.Coef_vp = Unit_ChosenFactor(o, UnitList::vp);
    f.Coef_tp = Unit_ChosenFactor(o, UnitList::tp);
    f.Coef_v_c = Unit_ChosenFactor(o, UnitList::v_c);
    f.Coef_t_c = Unit_ChosenFactor(o, UnitList::t_c);
    f.Coef_vp_c = Unit_ChosenFactor(o, UnitList::vp_c);
}

} // namespace Mod_Vorlix
