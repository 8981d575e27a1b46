// Display units. Everything is computed and stored in daN and cm; every dimensional
// quantity of the main window is shown and typed in a unit chosen per quantity group
// in one of the fifteen unit lists of the options window.
//
// internal value = displayed value x factor;  displayed value = internal value / factor
#pragma once

#include <vector>

namespace Mod_Vorlix {

// The fifteen quantity groups, in the order in which project files store the indexes
// of their lists.
enum class UnitList : int { L, EG, Izt, Iw, Dim, M, F, q, v, t, vp, tp, v_c, t_c, vp_c };
constexpr int UnitList_Count = 15;

// One unit: its name (the same in every language, copied as it stands into the unit
// labels) and the number of internal units that one displayed unit is.
struct UnitItem {
    const char *Name;
    double Factor;
};

// A unit list: its object name in the options window ("Lst_Unit_L" ...), its units in
// list order (an item's index is its position from 0, as stored in project files), and
// the item chosen when the options window is created (the built-in default unit).
struct UnitListDef {
    const char *ListName;
    std::vector<UnitItem> Items;
    int DefaultIndex;
};

const UnitListDef &Unit_ListDef(UnitList list);


// The fifteen unit factors, single precision. The values as created are those of the
// lists' default items, so that the factors, the lists and the unit labels agree
// before the defaults or a project file set them.
struct Type_UnitFactors {
    float Coef_Dim = 1.0f;    // cm: section dimensions, betaz, zS, every height z
    float Coef_Izt = 1.0f;    // cm4: Iz and It
    float Coef_Iw = 1.0f;     // cm6: Iw
    float Coef_F = 100.0f;    // kN: point forces
    float Coef_L = 100.0f;    // m: span
    float Coef_M = 10000.0f;  // kN.m: moments, Mmax, Mcr
    float Coef_q = 1.0f;      // kN/m: distributed loads
    float Coef_EG = 10.0f;    // MPa: E and G
    float Coef_v = 1.0f;      // kN/m: lateral springs (ends and points)
    float Coef_t = 10000.0f;  // kN.m/rd: torsional springs
    float Coef_vp = 10000.0f; // kN.m: flexural springs
    float Coef_tp = 1.0e8f;   // kN.m3/rd: warping springs
    float Coef_v_c = 0.01f;   // kN/m/m: continuous lateral spring
    float Coef_t_c = 100.0f;  // kN.m/rd/m: continuous torsional spring
    float Coef_vp_c = 100.0f; // kN.m/m: continuous flexural spring
};

extern Type_UnitFactors UnitFactors;

// The factor of a quantity group among a set of factors.
float Unit_Factor(const Type_UnitFactors &factors, UnitList list);

inline float &Coef_Dim = UnitFactors.Coef_Dim;
inline float &Coef_Izt = UnitFactors.Coef_Izt;
inline float &Coef_Iw = UnitFactors.Coef_Iw;
inline float &Coef_F = UnitFactors.Coef_F;
inline float &Coef_L = UnitFactors.Coef_L;
inline float &Coef_M = UnitFactors.Coef_M;
inline float &Coef_q = UnitFactors.Coef_q;
inline float &Coef_EG = UnitFactors.Coef_EG;
inline float &Coef_v = UnitFactors.Coef_v;
inline float &Coef_t = UnitFactors.Coef_t;
inline float &Coef_vp = UnitFactors.Coef_vp;
inline float &Coef_tp = UnitFactors.Coef_tp;
inline float &Coef_v_c = UnitFactors.Coef_v_c;
inline float &Coef_t_c = UnitFactors.Coef_t_c;
inline float &Coef_vp_c = UnitFactors.Coef_vp_c;

} // namespace Mod_Vorlix
