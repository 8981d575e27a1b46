// The main window's data as plain values, without any window: what the moment
// calculation and the solver file read from them, and the coupled quantities.
#include "model/FormData.h"

#include "engine/DirectDataFile.h"
#include "engine/Mod_Efforts.h"
#include "model/FieldCatalog.h"
#include "model/FormVrx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace Mod_Form;

// The built-in default beam, held in daN and cm: 10 m of IPE 300 in 100 elements, v and
// theta fixed at both ends, end moments -100 and 100 kN.m.
Form_Data DefaultBeam()
{
    Form_Data f;
    f.L = 1000;
    f.NB = 100;
    f.E = 2100000;
    f.G = 807690; // the text as created, 80769 MPa
    f.Nu = 0.3;
    f.Section = Mode_Catalogue;
    f.Sections[1] = {603.78, 19.868, 126332, 0, 0};
    for (int k : {R_v1, R_t1, R_v2, R_t2})
        f.Restraints[k].Index = 1;
    f.EndMoments = 1;
    f.M1 = -1000000;
    f.M2 = 1000000;
    f.Psi = 1;
    return f;
}

std::string Golden(const char *name)
{
    std::ifstream in(std::string(VORLIX_TEST_DATA_DIR) + "/vrx-golden/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The solver file of the default beam, from its values alone, is the expected file
// derived independently, byte for byte.
TEST(FormData, TheDefaultBeamGivesTheExpectedSolverFile)
{
    const Form_Data f = DefaultBeam();
    const Mod_Efforts::EffortsResult forces = Mod_Efforts::Compute_Efforts(Efforts_Input(f));
    const Mod_Vorlix::DirectData d = Mod_FormVrx::Build_DirectData(Form_Beam(f, forces.Eff_M));
    Mod_Vorlix::VrxHeader header;
    header.Version = "1.0.0";
    const std::string expected = Golden("default.VRX");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Mod_Vorlix::DirectDataText(d, header), expected);
}

TEST(FormData, TheMomentCalculationReadsTheTickedLoadsAsHeld)
{
    Form_Data f = DefaultBeam();
    f.Support = Mod_Efforts::Support_EL;
    f.F[1] = {1, -500, 0.25, 7};
    f.F[2] = {0, -900, 0.5, 0}; // unticked
    f.Couple = 2;                // greyed counts as ticked
    f.C = 300;
    f.xfC = 0.4;
    f.q[0] = {1, -1, 0.1, -2, 0.9, 3};
    f.EndMoments = 0;
    const Mod_Efforts::EffortsInput in = Efforts_Input(f);
    EXPECT_EQ(in.Case, Mod_Efforts::Support_EL);
    EXPECT_EQ(in.L, 1000);
    EXPECT_EQ(in.NB, 100);
    EXPECT_FALSE(in.EndMoments);
    EXPECT_FALSE(in.F[0].On);
    EXPECT_TRUE(in.F[1].On);
    EXPECT_EQ(in.F[1].F, -500);
    EXPECT_EQ(in.F[1].xF, 0.25);
    EXPECT_FALSE(in.F[2].On);
    EXPECT_TRUE(in.CoupleOn);
    EXPECT_EQ(in.C, 300);
    EXPECT_EQ(in.xC, 0.4);
    EXPECT_TRUE(in.q[0].On);
    EXPECT_EQ(in.q[0].q1, -1);
    EXPECT_EQ(in.q[0].x2, 0.9);
    EXPECT_FALSE(in.q[1].On);
}

TEST(FormData, TheSolverBeamTakesTheSectionOfItsModeTheRestraintsAndTheTickedLoads)
{
    Form_Data f = DefaultBeam();
    f.Sections[2] = {1943, 20.12, 49470, 1.5, 0.5};
    f.Sections[3] = {1318, 12.88, 70580, 2.5, 0};
    f.Restraints[R_vp1] = {-1, 2500};   // a typed stiffness
    f.Restraints[R_tp2] = {2, 0};       // the spring item just chosen
    f.Restraints[R_vi_p1] = {1, 0};
    f.Restraints[R_ti_p1] = {-1, 50};
    f.Restraints[R_vi_c] = {-1, 0.5};
    f.zend1 = -15;
    f.xfint1 = 0.25;
    f.zint_p1 = 15;
    f.zint_c = 12;
    f.F[0] = {1, -1500, 0.25, 15};
    f.q[1] = {1, -5, 0.2, -25, 0.6, -7.5};
    const std::vector<float> moments(201, 1.0f);
    for (int mode : {Mode_Catalogue, Mode_Dimensions, Mode_Properties}) {
        SCOPED_TRACE(mode);
        f.Section = mode;
        const Mod_FormVrx::Form_Beam b = Form_Beam(f, moments);
        EXPECT_EQ(b.Iz, f.Sections[mode].Iz);
        EXPECT_EQ(b.It, f.Sections[mode].It);
        EXPECT_EQ(b.Iw, f.Sections[mode].Iw);
        EXPECT_EQ(b.Betaz, f.Sections[mode].Betaz);
    }
    const Mod_FormVrx::Form_Beam b = Form_Beam(f, moments);
    EXPECT_EQ(b.NB, 100);
    EXPECT_EQ(b.G, 807690);
    EXPECT_EQ(b.End1.Rv, Mod_FormVrx::Rigid);
    EXPECT_EQ(b.End1.Rvp, 2500);
    EXPECT_EQ(b.End1.Rtp, 0);
    EXPECT_EQ(b.End1.z, -15);
    EXPECT_EQ(b.End2.Rtp, 0);
    // Unticked intermediate restraints are not part of the beam, whatever their lists.
    EXPECT_FALSE(b.Points[0].On);
    EXPECT_FALSE(b.Continuous.On);
    f.Punctual1 = 1;
    f.Continuous = 1;
    const Mod_FormVrx::Form_Beam c = Form_Beam(f, moments);
    ASSERT_TRUE(c.Points[0].On);
    EXPECT_EQ(c.Points[0].xf, 0.25);
    EXPECT_EQ(c.Points[0].Rv, Mod_FormVrx::Rigid);
    EXPECT_EQ(c.Points[0].Rt, 50);
    EXPECT_EQ(c.Points[0].z, 15);
    ASSERT_TRUE(c.Continuous.On);
    EXPECT_EQ(c.Continuous.kv, 0.5);
    EXPECT_EQ(c.Continuous.kt, 0);
    EXPECT_EQ(c.Continuous.zc, 12);
    // Ticked loads only, abscissae in cm.
    ASSERT_EQ(c.PointLoads.size(), 1u);
    EXPECT_EQ(c.PointLoads[0].F, -1500);
    EXPECT_EQ(c.PointLoads[0].x, 250);
    ASSERT_EQ(c.DistLoads.size(), 1u);
    EXPECT_EQ(c.DistLoads[0].x1, 200);
    EXPECT_EQ(c.DistLoads[0].x2, 600);
    EXPECT_EQ(c.DistLoads[0].zq, -7.5);
    EXPECT_EQ(c.Eff_M, moments);
}

TEST(FormData, RestraintListsStandForAStiffness)
{
    EXPECT_EQ(GetSpring({0, 12}), 0.0);
    EXPECT_EQ(GetSpring({1, 12}), Mod_FormVrx::Rigid);
    EXPECT_EQ(GetSpring({2, 0}), 0.0);
    EXPECT_EQ(GetSpring({-1, 12.5}), 12.5);
    EXPECT_EQ(Restraint_Unit(R_v1), Mod_Vorlix::UnitList::v);
    EXPECT_EQ(Restraint_Unit(R_ti_p2), Mod_Vorlix::UnitList::t);
    EXPECT_EQ(Restraint_Unit(R_tp2), Mod_Vorlix::UnitList::tp);
    EXPECT_EQ(Restraint_Unit(R_vpi_c), Mod_Vorlix::UnitList::vp_c);
}

TEST(FormData, CoupledQuantities)
{
    double v = 0;
    ASSERT_TRUE(Derive_G(2100000, 0.3, v));
    EXPECT_DOUBLE_EQ(v, 2100000 / 2.6);
    EXPECT_FALSE(Derive_G(2100000, -1, v));
    ASSERT_TRUE(Derive_Nu(2100000, 800000, v));
    EXPECT_DOUBLE_EQ(v, 0.3125);
    EXPECT_FALSE(Derive_Nu(2100000, 0, v));
    EXPECT_FALSE(Derive_Nu(1E300, 1E-300, v)); // beyond the range of numbers

    // psi: minus the smaller end moment over the larger, -M2/M1 on a tie.
    const struct {
        double M1, M2, psi;
    } psi[] = {{-100, 100, 1}, {100, 50, -0.5}, {50, 100, -0.5}, {100, -100, 1}, {0, 100, 0}};
    for (const auto &c : psi) {
        ASSERT_TRUE(Derive_Psi(c.M1, c.M2, v)) << c.M1 << " " << c.M2;
        EXPECT_EQ(v, c.psi) << c.M1 << " " << c.M2;
        EXPECT_FALSE(std::signbit(v) && v == 0);
    }
    EXPECT_FALSE(Derive_Psi(0, 0, v));
    // M2 = -psi M1 keeps psi whatever M1 is.
    for (double M1 : {2.0, 20.0, 200.0, -7.0}) {
        ASSERT_TRUE(Derive_M2(1, M1, v));
        EXPECT_EQ(v, -M1);
        double back = 0;
        ASSERT_TRUE(Derive_Psi(M1, v, back));
        EXPECT_EQ(back, 1);
    }
    ASSERT_TRUE(Derive_M2(0.4, 0, v));
    EXPECT_FALSE(std::signbit(v));
}

// A beam in which every field of the window is in use: a section in each mode, every
// restraint list a typed spring, every restraint and load box ticked, each number
// distinct and away from 0, so that a change of any one of them can show.
Form_Data EveryFieldInUse(int mode)
{
    Form_Data f = DefaultBeam();
    f.Section = mode;
    f.Profile = "IPE 300";
    f.Sections[1] = {603.78, 19.868, 126332, 1.25, 0.75};
    f.Sections[2] = {1943, 20.12, 49470, 1.5, 0.5};
    f.Sections[3] = {1318, 12.88, 70580, 2.5, 0.25};
    f.Plates = {30, 15, 1.07, 1.5, 15, 1.07, 1.5, 0.71};
    for (int k = 0; k < Nb_Restraints; ++k)
        f.Restraints[k] = {-1, 1000.0 * (k + 1)};
    f.zend1 = -15;
    f.zend2 = 12;
    f.Punctual1 = f.Punctual2 = f.Continuous = 1;
    f.xfint1 = 0.3;
    f.zint_p1 = 14;
    f.xfint2 = 0.7;
    f.zint_p2 = -13;
    f.zint_c = 11;
    f.F[0] = {1, -1500, 0.25, 15};
    f.F[1] = {1, -2500, 0.5, -10};
    f.F[2] = {1, 1200, 0.8, 5};
    f.Couple = 1;
    f.C = 50000;
    f.xfC = 0.4;
    f.q[0] = {1, -5, 0.1, -8, 0.9, 7.5};
    f.q[1] = {1, -3, 0.2, -4, 0.6, -7.5};
    return f;
}

// The moments of the form data's loads, and its solver file's text with them.
std::vector<float> Moments(const Form_Data &f)
{
    return Mod_Efforts::Compute_Efforts(Efforts_Input(f)).Eff_M;
}
std::string SolverText(const Form_Data &f)
{
    return Mod_Vorlix::DirectDataText(Mod_FormVrx::Build_DirectData(Form_Beam(f, Moments(f))));
}

// Changing any one field of the catalogue makes the form data differ from what it was
// (the unsaved-changes comparison sees it), and reaches the solver file where the field
// belongs there: every field but the derived nu and psi, zS, the plates (the solver
// takes the section they give) and the sections of the modes not in force; and it
// moves the moments where it is a load's value or place, or the span. Likewise each
// check box, each restraint list's item and stiffness, and the members the window
// holds beside the catalogue.
TEST(FormData, AChangeOfAnyFieldIsSeenAndReachesTheSolverFileWhereItBelongs)
{
    const std::set<std::string> moving = {
        "Txt_L",   "Txt_M1",   "Txt_M2",   "Txt_F1",   "Txt_xf1",  "Txt_F2",   "Txt_xf2",
        "Txt_F3",  "Txt_xf3",  "Txt_CC",   "Txt_xfC",  "Txt_q11",  "Txt_xq11", "Txt_q12",
        "Txt_xq12", "Txt_q21", "Txt_xq21", "Txt_q22",  "Txt_xq22", "Chk_M",    "Chk_F1",
        "Chk_F2",  "Chk_F3",   "Chk_CC",   "Chk_q1",   "Chk_q2"};
    const std::set<std::string> outside = {"Txt_Nu", "Txt_Psi", "Txt_zS[1]", "Txt_zS[2]", "Txt_h",
                                           "Txt_bf1", "Txt_tf1", "Txt_r1", "Txt_bf2", "Txt_tf2",
                                           "Txt_r2", "Txt_tw"};
    // The section mode a section field belongs to ("Txt_Iz[2]": 2); 0 for the others.
    const auto modeOf = [](const std::string &control) {
        const auto at = control.find('[');
        return at == std::string::npos ? 0 : control[at + 1] - '0';
    };
    for (int mode : {Mode_Catalogue, Mode_Dimensions, Mode_Properties}) {
        SCOPED_TRACE(mode);
        const Form_Data base = EveryFieldInUse(mode);
        const std::string text = SolverText(base);
        const std::vector<float> moments = Moments(base);
        const auto check = [&](const std::string &what, const Form_Data &changed, bool inSolver,
                               bool inMoments = false) {
            SCOPED_TRACE(what);
            EXPECT_TRUE(changed != base);
            EXPECT_FALSE(changed == base);
            EXPECT_EQ(SolverText(changed) != text, inSolver);
            EXPECT_EQ(Moments(changed) != moments, inMoments);
        };
        for (const Mod_Fields::Field_Row &row : Mod_Fields::Field_Catalog()) {
            Form_Data f = base;
            double &v = row.Held(f);
            ASSERT_NE(v, 0.0) << row.Control;
            v *= 0.75;
            const int of = modeOf(row.Control);
            check(row.Control, f, outside.count(row.Control) == 0 && (of == 0 || of == mode),
                  moving.count(row.Control) != 0);
        }
        for (const Mod_Fields::Box_Row &row : Mod_Fields::Box_Catalog()) {
            Form_Data f = base;
            ASSERT_EQ(row.Held(f), 1) << row.Control;
            row.Held(f) = 0;
            check(row.Control + std::string(" cleared"), f, true, moving.count(row.Control) != 0);
            row.Held(f) = 2; // greyed: kept apart from ticked, taken into account alike
            check(row.Control + std::string(" greyed"), f, false);
        }
        for (int k = 0; k < Nb_Restraints; ++k) {
            const std::string name = Mod_Fields::Restraint_Catalog()[static_cast<size_t>(k)].Control;
            Form_Data f = base;
            f.Restraints[k].Index = 0;
            check(name + " free", f, true);
            f = base;
            f.Restraints[k].Index = 2; // the spring item: the same stiffness
            check(name + " spring item", f, false);
            f = base;
            f.Restraints[k].Stiffness *= 0.75;
            check(name + " stiffness", f, true);
        }
        // The members beside the catalogue.
        const struct {
            const char *what;
            void (*change)(Form_Data &);
            bool inSolver, inMoments;
        } others[] = {
            {"NB", [](Form_Data &f) { f.NB = 50; }, true, true},
            {"G_Typed", [](Form_Data &f) { f.G_Typed = !f.G_Typed; }, false, false},
            {"Section", [](Form_Data &f) { f.Section = f.Section == Mode_Catalogue ? Mode_Properties : Mode_Catalogue; }, true, false},
            {"Profile", [](Form_Data &f) { f.Profile = "IPE 330"; }, false, false},
            {"Support", [](Form_Data &f) { f.Support = Mod_Efforts::Support_AA + 1; }, true, true},
            {"Psi_Typed", [](Form_Data &f) { f.Psi_Typed = !f.Psi_Typed; }, false, false},
            {"Factors", [](Form_Data &f) { f.Factors.Coef_L = 1.0f; }, false, false},
        };
        for (const auto &o : others) {
            Form_Data f = base;
            o.change(f);
            check(o.what, f, o.inSolver, o.inMoments);
        }
        for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k) {
            Form_Data f = base;
            f.Units[k] += 1;
            check("Units " + std::to_string(k), f, false);
        }
    }
}

} // namespace
