// What the 3D view is given by the main window: the span, the element count bounded by
// the mode, the section of each definition mode (zG from the section's store, in the
// display unit), the workflow; and the default beam computed, whose model follows the
// closed-form mode of a beam under a uniform moment.
#include "WindowFixture.h"

#include "app/Globals.h"
#include "core/Profile.h"
#include "engine/EngineState.h"
#include "mainwindow/View3DData.h"
#include "model/TriD.h"
#include "platform/EventInhibit.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using namespace Mod_Vorlix;
using namespace Mod_TriD;

constexpr double ExactPi = 3.14159265358979323846;

class View3DDataTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Mode_FileData = false;
        w->Startup().Init_Default();
    }
    // A mode on display of `nodes` nodes.
    void ModeOf(int nodes)
    {
        Type_Buckling &b = w->Results.Buckling;
        b.Mode.assign(4 * std::size_t(nodes) + 1, 0.0);
        b.Mode[1] = 1;
        b.Nb_Nodes = nodes;
        b.Max_ModeComponent = 1;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(View3DDataTest, SectionOfEachDefinitionMode)
{
    ModeOf(101);
    {
        const Inhibit_Guard inhibit;
        w->Txt_L->setText(QStringLiteral("6")); // m
    }
    Profile = Type_Profile{40.0f, 18.0f, 1.35f, 0.86f, 2.1f};
    w->Opt_Catalogue->setChecked(true);
    Type_View3DData d = View3D_Data(*w);
    EXPECT_FALSE(d.FileData);
    EXPECT_DOUBLE_EQ(d.L, 600);
    EXPECT_EQ(d.NB, 100);
    EXPECT_EQ(d.Mode, w->Results.Buckling.Mode);
    EXPECT_DOUBLE_EQ(d.Section.Bf1, 18);
    EXPECT_DOUBLE_EQ(d.Section.Bf2, 18);
    EXPECT_DOUBLE_EQ(d.Section.Zf1, 20);
    EXPECT_DOUBLE_EQ(d.Section.Zf2, -20);

    w->Opt_Properties->setChecked(true);
    d = View3D_Data(*w);
    EXPECT_DOUBLE_EQ(d.Section.Bf1, 20);
    EXPECT_DOUBLE_EQ(d.Section.Zf1, 15);
    EXPECT_DOUBLE_EQ(d.Section.Zf2, -15);

    // Plates typed in mm: h 300, zS -20 and zG 140 give the flanges at 18 and -12 cm.
    UnitFactors.Coef_Dim = 0.1f;
    {
        const Inhibit_Guard inhibit;
        w->Opt_Dimensions->setChecked(true);
        w->Txt_h->setText(QStringLiteral("300"));
        w->Txt_bf1->setText(QStringLiteral("200"));
        w->Txt_bf2->setText(QStringLiteral("120"));
        w->Txt_zS[2]->setText(QStringLiteral("-20"));
        w->Section().Set_zGTag(QStringLiteral("140"));
    }
    d = View3D_Data(*w);
    EXPECT_NEAR(d.Section.Bf1, 20, 1e-5);
    EXPECT_NEAR(d.Section.Bf2, 12, 1e-5);
    EXPECT_NEAR(d.Section.Zf1, 18, 1e-5);
    EXPECT_NEAR(d.Section.Zf2, -12, 1e-5);
}

TEST_F(View3DDataTest, ElementCountBoundedByTheModeAndTheWorkflow)
{
    ASSERT_EQ(w->Form().NB, 100);
    ModeOf(51); // a mode of 50 elements on display
    EXPECT_EQ(View3D_Data(*w).NB, 50);
    ModeOf(201);
    EXPECT_EQ(View3D_Data(*w).NB, 100);
    w->Results.Clear_Buckling(); // no mode: nothing to show
    const Type_View3DData none = View3D_Data(*w);
    EXPECT_EQ(none.NB, 0);
    EXPECT_TRUE(none.Mode.empty());
    Mode_FileData = true;
    EXPECT_TRUE(View3D_Data(*w).FileData);
}

TEST_F(View3DDataTest, DefaultBeamComputedFollowsTheClosedFormMode)
{
    // The built-in beam: 10 m of IPE 300 in 100 elements with fork supports under a
    // uniform moment, whose mode is v and theta along sin(pi s / L).
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Tab_Vorlix->setCurrentIndex(3);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_GT(w->Results.Buckling.Max_ModeComponent, 0.0f) << ui.messages.size();

    const Type_View3DData d = View3D_Data(*w);
    ASSERT_EQ(d.NB, 100);
    ASSERT_DOUBLE_EQ(d.L, 1000);
    TriD t;
    t.Init_3D(d.L, d.NB, d.Section.Bf1, d.Section.Bf2, d.Section.Zf1, d.Section.Zf2, d.Mode, 800, 500);
    ASSERT_EQ(t.NbNodes3D, 101);
    ASSERT_GT(t.RapDep, 0.0f);

    // In model coordinates, before any view: the axis moved by RapDep v, the section
    // turned by RapDep theta.
    double vmax = 0, tmax = 0;
    std::vector<double> v(102), theta(102);
    for (int i = 1; i <= 101; ++i) {
        const Type_Section3D &s = t.P3D[i];
        v[i] = s[Axis].y;
        theta[i] = std::atan2(-(double(s[F1C].y) - s[F2C].y), double(s[F1C].z) - s[F2C].z);
        EXPECT_NEAR(v[i], t.RapDep * d.Mode[4 * (i - 1) + 1], 1e-5 * 125) << i;
        EXPECT_NEAR(theta[i], t.RapDep * d.Mode[4 * (i - 1) + 2], 1e-5) << i;
        if (std::abs(v[i]) > std::abs(vmax))
            vmax = v[i];
        if (std::abs(theta[i]) > std::abs(tmax))
            tmax = theta[i];
    }
    // The automatic amplification: a largest displacement of L/8 or a twist of 30 degrees.
    EXPECT_TRUE(std::abs(std::abs(vmax) - 125) < 1e-3 || std::abs(std::abs(tmax) - ExactPi / 6) < 1e-5)
        << vmax << " " << tmax;
    for (int i = 1; i <= 101; ++i) {
        const double s = std::sin(ExactPi * (i - 1) / 100);
        EXPECT_NEAR(v[i] / vmax, s, 1e-3) << i;
        EXPECT_NEAR(theta[i] / tmax, s, 1e-3) << i;
        EXPECT_FLOAT_EQ(t.P3D[i][Axis].x, float(-500 + 10 * (i - 1)));
    }
}
