// The field catalogue (FieldCatalog.h).
#include "model/FieldCatalog.h"

namespace Mod_Fields {

namespace {

using Mod_Form::Form_Data;
using Mod_Report::Report_Data;
using Mod_Vorlix::UnitList;

// Unit lists are stored as plain ints, the type of Field_Row::List, which must also hold No_Unit
// (-1). Checker::Factor turns the int back into a UnitList for the conversion factor, and
// Checker::Limits indexes the unit names with it.
constexpr int L = Unit(UnitList::L);
constexpr int EG = Unit(UnitList::EG);
constexpr int Izt = Unit(UnitList::Izt);
constexpr int Iw = Unit(UnitList::Iw);
constexpr int Dim = Unit(UnitList::Dim);
constexpr int M = Unit(UnitList::M);
constexpr int F = Unit(UnitList::F);
constexpr int Q = Unit(UnitList::q);
// Used for ratios and positions. Every row with None also has a null unit label, so its bounds are
// shown with a factor of 1 and no unit.
constexpr int None = No_Unit;

// The largest load magnitudes, in daN and cm: far beyond any beam, and small enough
// that every moment and shear of all loads together stays finite in single precision
// with a wide margin, whatever the span (the longest accepted being 300 cm x 200
// elements): end moments and the point moment 1E+18 daN.cm each, point forces 1E+13
// daN (F L <= 6E+17), distributed loads 1E+08 daN/cm (q L^2 / 2 <= 1.8E+17); all
// together below 1E+19 daN.cm, where the solver still finds the critical factor of an
// ordinary section.
constexpr double MaxMoment = 1.0e18;
// MaxForce and MaxLineLoad appear only as Magnitude bounds of signed rows, so a load of either
// sign passes while its magnitude stays within the bound. For example, -5E+12 daN passes and 2E+13
// daN does not.
constexpr double MaxForce = 1.0e13;
constexpr double MaxLineLoad = 1.0e8;

// No check reads the range of an Unchecked row: Check_Beam and Check_Loads call In_Range only on
// rows that carry a range.
constexpr Check_Limits Unchecked{Range::None, 0.0, 0.0};
// Limits_Text reads an upper bound below 0 as having no upper limit and gives the "at least" form.
// Check_Beam refuses a negative G with these same bounds.
constexpr Check_Limits NotNegative{Range::None, 0.0, -1.0}; // never below 0, no range
// In_Limits compares the magnitude with 0.01% slack at both ends. For E, bounded 1000 to 1E+07,
// the value 999.95 passes (the lower limit is 1000 x 0.9999 = 999.9), while 999.8 fails.
constexpr Check_Limits Within(double lower, double upper) { return {Range::Fixed, lower, upper}; }
// Lower is 0, so on a signed row (Sign 0) Limits_Text shows the range from minus to plus the upper
// bound. Txt_Betaz[3], for example, shows -150 to 150 when its unit factor is 1.
constexpr Check_Limits Magnitude(double upper) { return {Range::Fixed, 0.0, upper}; }
// In_Range multiplies the upper bound by the span before calling In_Limits. With L = 600 cm, a
// load height passes up to 150 cm in magnitude, or 150.015 cm with the slack, on either side.
constexpr Check_Limits LoadHeight{Range::Quarter_Span, 0.0, 0.25};
// Check_Restraints compares all five heights, ticked or not, with Upper x L directly and without
// In_Limits. The value 0.250025 equals 0.25 x 1.0001, the same slack: with L = 600 cm, a height up
// to 150.015 cm passes.
constexpr Check_Limits RestraintHeight{Range::Restraint_Height, 0.0, 0.250025};
constexpr Check_Limits RestraintPosition{Range::Restraint_Position, 0.05, 0.95};
// Every Position row has Sign 1, so In_Range refuses a negative position through Not_Negative
// before Within bounds it to 0 to 1.
constexpr Check_Limits Position = Within(0.0, 1.0);

constexpr Page Beam = Page_Beam;
constexpr Page Restr = Page_Restraints;
constexpr Page Loads = Page_Loads;

} // namespace

// Where a row's number lives, and where the report takes its text.
#define HELD(member) [](Form_Data &f) -> double & { return f.member; }
// Each macro makes a captureless lambda, which converts to the plain function pointer a row
// stores. The lambda returns a reference into the structure it is given, so Checker::Row finds a
// field's row by comparing addresses.
#define SHOWN(member) [](Report_Data &r) -> std::string & { return r.member; }

// Built once, on the first call, as a function-local static, and every later call returns the same
// vector. This keeps the row pointers held by Failure and the indices from Checker::Row valid for
// the whole run.
const std::vector<Field_Row> &Field_Catalog()
{
    using S = Stale;
    // The order acts as an index. Checker::Row returns the position of the row whose Held gives
    // the member's address, and Text_State::Fields is read at that same position. The span's
    // bounds are per element: with 10 elements, Check_Beam accepts L from 10 to 3000 cm.
    static const std::vector<Field_Row> rows = {
        // control, held number, unit list, unit label, sign mode, page, project line,
        // report text, what a change makes stale, its gate, redraw on leaving, range check
        {"Txt_L", HELD(L), L, "Unit_L[0]", 1, Beam, 58, SHOWN(Txt_L), S::ResultsForces, nullptr, false, Check_Limits{Range::Per_Element, 1.0, 300.0}},
        {"Txt_E", HELD(E), EG, "Unit_EG[0]", 1, Beam, 55, SHOWN(Txt_E), S::Coupled, nullptr, false, Within(1000.0, 1.0e7)},
        {"Txt_G", HELD(G), EG, "Unit_EG[1]", 1, Beam, 57, SHOWN(Txt_G), S::Coupled, nullptr, false, NotNegative},
        {"Txt_Nu", HELD(Nu), None, nullptr, 1, Beam, 56, SHOWN(Txt_Nu), S::Coupled, nullptr, false, Within(0.1, 0.5)},
        {"Txt_Iz[1]", HELD(Sections[1].Iz), Izt, "Unit_Izt[0]", 1, Beam, 27, SHOWN(Txt_Iz[1]), S::Results, nullptr, false, Unchecked},
        {"Txt_It[1]", HELD(Sections[1].It), Izt, "Unit_Izt[1]", 1, Beam, 28, SHOWN(Txt_It[1]), S::Results, nullptr, false, Unchecked},
        {"Txt_Iw[1]", HELD(Sections[1].Iw), Iw, "Unit_Iw[0]", 1, Beam, 29, SHOWN(Txt_Iw[1]), S::Results, nullptr, false, Unchecked},
        {"Txt_Betaz[1]", HELD(Sections[1].Betaz), Dim, "Unit_Dim[0]", 0, Beam, 30, SHOWN(Txt_Betaz[1]), S::Results, nullptr, false, Unchecked},
        {"Txt_zS[1]", HELD(Sections[1].zS), Dim, "Unit_Dim[1]", 0, Beam, 31, SHOWN(Txt_zS[1]), S::Nothing, nullptr, false, Unchecked},
        {"Txt_Iz[2]", HELD(Sections[2].Iz), Izt, "Unit_Izt[2]", 1, Beam, 45, SHOWN(Txt_Iz[2]), S::Results, nullptr, false, Unchecked},
        {"Txt_It[2]", HELD(Sections[2].It), Izt, "Unit_Izt[3]", 1, Beam, 46, SHOWN(Txt_It[2]), S::Results, nullptr, false, Unchecked},
        {"Txt_Iw[2]", HELD(Sections[2].Iw), Iw, "Unit_Iw[1]", 1, Beam, 47, SHOWN(Txt_Iw[2]), S::Results, nullptr, false, Unchecked},
        {"Txt_Betaz[2]", HELD(Sections[2].Betaz), Dim, "Unit_Dim[8]", 0, Beam, 48, SHOWN(Txt_Betaz[2]), S::Results, nullptr, false, Unchecked},
        {"Txt_zS[2]", HELD(Sections[2].zS), Dim, "Unit_Dim[9]", 0, Beam, 49, SHOWN(Txt_zS[2]), S::Nothing, nullptr, false, Unchecked},
        {"Txt_Iz[3]", HELD(Sections[3].Iz), Izt, "Unit_Izt[4]", 1, Beam, 51, SHOWN(Txt_Iz[3]), S::Results, nullptr, false, Within(1.0e-4, 1.0e10)},
        {"Txt_It[3]", HELD(Sections[3].It), Izt, "Unit_Izt[5]", 1, Beam, 52, SHOWN(Txt_It[3]), S::Results, nullptr, false, Within(1.0e-3, 1.0e10)},
        {"Txt_Iw[3]", HELD(Sections[3].Iw), Iw, "Unit_Iw[2]", 1, Beam, 53, SHOWN(Txt_Iw[3]), S::Results, nullptr, false, Within(0.0, 1.0e15)},
        {"Txt_Betaz[3]", HELD(Sections[3].Betaz), Dim, "Unit_Dim[10]", 0, Beam, 54, SHOWN(Txt_Betaz[3]), S::Results, nullptr, false, Magnitude(150.0)},
        {"Txt_h", HELD(Plates.h), Dim, "Unit_Dim[2]", 1, Beam, 37, SHOWN(Txt_h), S::Plates, nullptr, false, Unchecked},
        {"Txt_bf1", HELD(Plates.bf1), Dim, "Unit_Dim[3]", 1, Beam, 38, SHOWN(Txt_bf1), S::Plates, nullptr, false, Unchecked},
        {"Txt_tf1", HELD(Plates.tf1), Dim, "Unit_Dim[4]", 1, Beam, 39, SHOWN(Txt_tf1), S::Plates, nullptr, false, Unchecked},
        {"Txt_r1", HELD(Plates.r1), Dim, "Unit_Dim[21]", 1, Beam, 40, SHOWN(Txt_r1), S::Plates, nullptr, false, Unchecked},
        {"Txt_bf2", HELD(Plates.bf2), Dim, "Unit_Dim[5]", 1, Beam, 41, SHOWN(Txt_bf2), S::Plates, nullptr, false, Unchecked},
        {"Txt_tf2", HELD(Plates.tf2), Dim, "Unit_Dim[6]", 1, Beam, 42, SHOWN(Txt_tf2), S::Plates, nullptr, false, Unchecked},
        {"Txt_r2", HELD(Plates.r2), Dim, "Unit_Dim[22]", 1, Beam, 43, SHOWN(Txt_r2), S::Plates, nullptr, false, Unchecked},
        {"Txt_tw", HELD(Plates.tw), Dim, "Unit_Dim[7]", 1, Beam, 44, SHOWN(Txt_tw), S::Plates, nullptr, false, Unchecked},
        {"Txt_zend1", HELD(zend1), Dim, "Unit_Dim[11]", 0, Restr, 68, SHOWN(Txt_zend1), S::Results, nullptr, false, RestraintHeight},
        {"Txt_zend2", HELD(zend2), Dim, "Unit_Dim[12]", 0, Restr, 77, SHOWN(Txt_zend2), S::Results, nullptr, false, RestraintHeight},
        {"Txt_xfint1", HELD(xfint1), None, nullptr, 1, Restr, 83, SHOWN(Txt_xfint1), S::IfTicked, "Chk_Punctual1", false, RestraintPosition},
        {"Txt_zint_p1", HELD(zint_p1), Dim, "Unit_Dim[13]", 0, Restr, 84, SHOWN(Txt_zint_p1), S::IfTicked, "Chk_Punctual1", false, RestraintHeight},
        {"Txt_xfint2", HELD(xfint2), None, nullptr, 1, Restr, 90, SHOWN(Txt_xfint2), S::IfTicked, "Chk_Punctual2", false, RestraintPosition},
        {"Txt_zint_p2", HELD(zint_p2), Dim, "Unit_Dim[14]", 0, Restr, 91, SHOWN(Txt_zint_p2), S::IfTicked, "Chk_Punctual2", false, RestraintHeight},
        {"Txt_zint_c", HELD(zint_c), Dim, "Unit_Dim[15]", 0, Restr, 99, SHOWN(Txt_zint_c), S::IfTicked, "Chk_Continuous", false, RestraintHeight},
        {"Txt_M1", HELD(M1), M, "Unit_M[0]", 0, Loads, 105, SHOWN(Txt_M1), S::Coupled, nullptr, true, Magnitude(MaxMoment)},
        {"Txt_M2", HELD(M2), M, "Unit_M[1]", 0, Loads, 106, SHOWN(Txt_M2), S::Coupled, nullptr, true, Magnitude(MaxMoment)},
        {"Txt_Psi", HELD(Psi), None, nullptr, 0, Loads, 107, SHOWN(Txt_Psi), S::Coupled, nullptr, true, Unchecked},
        {"Txt_F1", HELD(F[0].F), F, "Unit_F[0]", 0, Loads, 109, SHOWN(F[0].F), S::ResultsForces, nullptr, true, Magnitude(MaxForce)},
        {"Txt_xf1", HELD(F[0].xf), None, nullptr, 1, Loads, 110, SHOWN(F[0].xf), S::ResultsForces, nullptr, true, Position},
        {"Txt_zF1", HELD(F[0].zF), Dim, "Unit_Dim[18]", 0, Loads, 111, SHOWN(F[0].z), S::ResultsForces, nullptr, true, LoadHeight},
        {"Txt_F2", HELD(F[1].F), F, "Unit_F[1]", 0, Loads, 113, SHOWN(F[1].F), S::ResultsForces, nullptr, true, Magnitude(MaxForce)},
        {"Txt_xf2", HELD(F[1].xf), None, nullptr, 1, Loads, 114, SHOWN(F[1].xf), S::ResultsForces, nullptr, true, Position},
        {"Txt_zF2", HELD(F[1].zF), Dim, "Unit_Dim[19]", 0, Loads, 115, SHOWN(F[1].z), S::ResultsForces, nullptr, true, LoadHeight},
        {"Txt_F3", HELD(F[2].F), F, "Unit_F[2]", 0, Loads, 117, SHOWN(F[2].F), S::ResultsForces, nullptr, true, Magnitude(MaxForce)},
        {"Txt_xf3", HELD(F[2].xf), None, nullptr, 1, Loads, 118, SHOWN(F[2].xf), S::ResultsForces, nullptr, true, Position},
        {"Txt_zF3", HELD(F[2].zF), Dim, "Unit_Dim[20]", 0, Loads, 119, SHOWN(F[2].z), S::ResultsForces, nullptr, true, LoadHeight},
        {"Txt_CC", HELD(C), M, "Unit_M[2]", 0, Loads, 121, SHOWN(Txt_CC), S::ResultsForces, nullptr, true, Magnitude(MaxMoment)},
        {"Txt_xfC", HELD(xfC), None, nullptr, 1, Loads, 122, SHOWN(Txt_xfC), S::ResultsForces, nullptr, true, Unchecked},
        {"Txt_q11", HELD(q[0].q1), Q, "Unit_q[0]", 0, Loads, 124, SHOWN(q[0].q1), S::ResultsForces, nullptr, true, Magnitude(MaxLineLoad)},
        {"Txt_xq11", HELD(q[0].xq1), None, nullptr, 1, Loads, 125, SHOWN(q[0].xf1), S::ResultsForces, nullptr, true, Position},
        {"Txt_q12", HELD(q[0].q2), Q, "Unit_q[1]", 0, Loads, 126, SHOWN(q[0].q2), S::ResultsForces, nullptr, true, Magnitude(MaxLineLoad)},
        {"Txt_xq12", HELD(q[0].xq2), None, nullptr, 1, Loads, 127, SHOWN(q[0].xf2), S::ResultsForces, nullptr, true, Position},
        {"Txt_zq1", HELD(q[0].zq), Dim, "Unit_Dim[16]", 0, Loads, 128, SHOWN(q[0].z), S::ResultsForces, nullptr, true, LoadHeight},
        {"Txt_q21", HELD(q[1].q1), Q, "Unit_q[2]", 0, Loads, 130, SHOWN(q[1].q1), S::ResultsForces, nullptr, true, Magnitude(MaxLineLoad)},
        {"Txt_xq21", HELD(q[1].xq1), None, nullptr, 1, Loads, 131, SHOWN(q[1].xf1), S::ResultsForces, nullptr, true, Position},
        {"Txt_q22", HELD(q[1].q2), Q, "Unit_q[3]", 0, Loads, 132, SHOWN(q[1].q2), S::ResultsForces, nullptr, true, Magnitude(MaxLineLoad)},
        {"Txt_xq22", HELD(q[1].xq2), None, nullptr, 1, Loads, 133, SHOWN(q[1].xf2), S::ResultsForces, nullptr, true, Position},
        {"Txt_zq2", HELD(q[1].zq), Dim, "Unit_Dim[17]", 0, Loads, 134, SHOWN(q[1].z), S::ResultsForces, nullptr, true, LoadHeight},
    };
    // The Sign column steers In_Range. A row with 1 is refused when negative before its range is
    // tested, while a row with 0 has only its magnitude bounded.
    return rows;
}

#define BOX(member) [](Form_Data &f) -> int & { return f.member; }
#define TICKED(member) [](Report_Data &r) -> bool & { return r.member; }

// Built once, like Field_Catalog. Its project lines rise from 78 to 129, and each box's line comes
// just before the lines of the fields it belongs with.
const std::vector<Box_Row> &Box_Catalog()
{
    // The first three control names are the Gate strings used in Field_Catalog and
    // Restraint_Catalog. The rows refer to a box only by this text, so renaming it here means
    // renaming it there too.
    static const std::vector<Box_Row> rows = {
        {"Chk_Punctual1", BOX(Punctual1), Restr, 78, TICKED(Chk_Punctual1)},
        {"Chk_Punctual2", BOX(Punctual2), Restr, 85, TICKED(Chk_Punctual2)},
        {"Chk_Continuous", BOX(Continuous), Restr, 92, TICKED(Chk_Continuous)},
        {"Chk_M", BOX(EndMoments), Loads, 104, TICKED(Chk_M)},
        {"Chk_F1", BOX(F[0].Box), Loads, 108, TICKED(F[0].Ticked)},
        {"Chk_F2", BOX(F[1].Box), Loads, 112, TICKED(F[1].Ticked)},
        {"Chk_F3", BOX(F[2].Box), Loads, 116, TICKED(F[2].Ticked)},
        {"Chk_CC", BOX(Couple), Loads, 120, TICKED(Chk_CC)},
        {"Chk_q1", BOX(q[0].Box), Loads, 123, TICKED(q[0].Ticked)},
        {"Chk_q2", BOX(q[1].Box), Loads, 129, TICKED(q[1].Ticked)},
    };
    return rows;
}

// Sized to exactly Nb_Restraints, so a row beyond that count does not compile. Check_Restraints
// reads f.Restraints[k] and t.Restraint_Number[k] with the same slot k.
const std::array<Restraint_Row, Mod_Form::Nb_Restraints> &Restraint_Catalog()
{
    using U = UnitList;
    // Each list has two project lines, the item and the stiffness. They interleave with the other
    // catalogues: 60 to 67 for end 1, 68 for Txt_zend1, 69 to 76 for end 2, 77 for Txt_zend2, then
    // each box before its lists.
    static const std::array<Restraint_Row, Mod_Form::Nb_Restraints> rows = {{
        // control, unit list, unit label, gate box, index line, text line
        {"Lst_v1", U::v, "Unit_v1", nullptr, 60, 61},
        {"Lst_t1", U::t, "Unit_t1", nullptr, 62, 63},
        {"Lst_vp1", U::vp, "Unit_vp1", nullptr, 64, 65},
        {"Lst_tp1", U::tp, "Unit_tp1", nullptr, 66, 67},
        {"Lst_v2", U::v, "Unit_v2", nullptr, 69, 70},
        {"Lst_t2", U::t, "Unit_t2", nullptr, 71, 72},
        {"Lst_vp2", U::vp, "Unit_vp2", nullptr, 73, 74},
        {"Lst_tp2", U::tp, "Unit_tp2", nullptr, 75, 76},
        {"Lst_vi_p1", U::v, "Unit_vi_p1", "Chk_Punctual1", 79, 80},
        {"Lst_ti_p1", U::t, "Unit_ti_p1", "Chk_Punctual1", 81, 82},
        {"Lst_vi_p2", U::v, "Unit_vi_p2", "Chk_Punctual2", 86, 87},
        {"Lst_ti_p2", U::t, "Unit_ti_p2", "Chk_Punctual2", 88, 89},
        {"Lst_vi_c", U::v_c, "Unit_vi_c", "Chk_Continuous", 93, 94},
        {"Lst_ti_c", U::t_c, "Unit_ti_c", "Chk_Continuous", 95, 96},
        {"Lst_vpi_c", U::vp_c, "Unit_vpi_c", "Chk_Continuous", 97, 98},
    }};
    return rows;
}

#undef HELD
#undef SHOWN
#undef BOX
#undef TICKED

} // namespace Mod_Fields
