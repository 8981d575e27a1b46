// The main window's data as plain values, without any window: what the moment
// calculation and the solver file read from them, and the coupled quantities.
#include "model/FormData.h"

#include "engine/DirectDataFile.h"
#include "engine/Mod_Efforts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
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

} // namespace
