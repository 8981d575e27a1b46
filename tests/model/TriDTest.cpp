// The 3D view without any window: the model of the buckled beam (node layout, the
// automatic amplification, the section's seven points), the section data by definition
// mode, the drawing and the view operations with their bounds and guards.
#include "model/TriD.h"

#include "model/FormData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Mod_TriD;
using Mod_Vorlix::Type_NodeMode;

constexpr double ExactPi = 3.14159265358979323846;

// A mode of NB elements over a span L: v = vAmp sin(pi s/L), theta = tAmp sin(pi s/L)
// with s the distance from the left end, and their slopes.
Type_NodeMode SineMode(int NB, double L, double vAmp, double tAmp)
{
    Type_NodeMode m(4 * std::size_t(NB + 1) + 1, 0.0);
    for (int i = 1; i <= NB + 1; ++i) {
        const double s = (i - 1) * L / NB;
        const double sn = std::sin(ExactPi * s / L), cs = std::cos(ExactPi * s / L);
        m[4 * (i - 1) + 1] = vAmp * sn;
        m[4 * (i - 1) + 2] = tAmp * sn;
        m[4 * (i - 1) + 3] = vAmp * ExactPi / L * cs;
        m[4 * (i - 1) + 4] = tAmp * ExactPi / L * cs;
    }
    return m;
}

// A model of an IPE 300-like section, 30 deep and 15 wide, drawn in a 800 x 500 picture.
TriD Model(int NB, double L, const Type_NodeMode &mode, double Zf1 = 15, double Zf2 = -15)
{
    TriD t;
    t.Init_3D(L, NB, 15, 15, Zf1, Zf2, mode, 800, 500);
    return t;
}

std::vector<Type_Section3D> Points(const TriD &t) { return t.P3D; }

// The largest distance between corresponding points of two states.
double Distance(const std::vector<Type_Section3D> &a, const std::vector<Type_Section3D> &b)
{
    double worst = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        for (int k = 0; k < Nb_SectionPoints; ++k) {
            const double dx = a[i][k].x - b[i][k].x, dy = a[i][k].y - b[i][k].y,
                         dz = a[i][k].z - b[i][k].z;
            worst = std::max(worst, std::sqrt(dx * dx + dy * dy + dz * dz));
        }
    return worst;
}

bool AllFinite(const TriD &t)
{
    for (std::size_t i = 1; i < t.P3D.size(); ++i)
        for (const Point3 &p : t.P3D[i])
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
    return true;
}

} // namespace

// ---- the model -------------------------------------------------------------------------------

TEST(TriDModel, NodesSpreadOverTheSpanFromMinusHalfToPlusHalf)
{
    const TriD t = Model(100, 600, SineMode(100, 600, 1, 0.01));
    ASSERT_EQ(t.NbNodes3D, 101);
    for (int i = 1; i <= 101; ++i) {
        EXPECT_FLOAT_EQ(t.Nodes3D[i].x, float(-300 + 6 * (i - 1))) << i;
        EXPECT_EQ(t.Nodes3D[i].y, 0.0f);
        EXPECT_EQ(t.Nodes3D[i].z, 0.0f);
    }
}

TEST(TriDModel, AutomaticAmplificationTakesTheSmallerFactor)
{
    struct Case {
        const char *what;
        double vAmp, tAmp, L, expected;
    };
    const Case cases[] = {
        // rv = 100/0.5 = 200, r_theta = 0.5235987756/0.02
        {"both: the twist decides", 0.5, 0.02, 800, 0.5235987756 / 0.02},
        {"both: the displacement decides", 2, 0.001, 800, 100.0 / 2},
        {"no displacement: the twist alone", 0, 1, 800, 0.5235987756},
        {"no twist: the displacement alone", 0.5, 0, 800, 200},
        {"a mode of zeros", 0, 0, 800, 0},
    };
    for (const Case &c : cases) {
        const TriD t = Model(100, c.L, SineMode(100, c.L, c.vAmp, c.tAmp));
        EXPECT_NEAR(t.RapDep, c.expected, 1e-5 * std::max(1.0, c.expected)) << c.what;
        EXPECT_EQ(t.RapDep0, t.RapDep) << c.what;
    }
}

TEST(TriDModel, AModeOfZerosIsTheUndeformedSection)
{
    const TriD t = Model(10, 600, Type_NodeMode(4 * 11 + 1, 0.0), 18, -12);
    ASSERT_EQ(t.RapDep, 0.0f);
    for (int i = 1; i <= 11; ++i) {
        const Type_Section3D &s = t.P3D[i];
        const float x0 = t.Nodes3D[i].x;
        auto expect = [&](Section_Point k, float y, float z) {
            EXPECT_FLOAT_EQ(s[k].x, x0) << i << " " << k;
            EXPECT_FLOAT_EQ(s[k].y, y) << i << " " << k;
            EXPECT_FLOAT_EQ(s[k].z, z) << i << " " << k;
        };
        expect(F1C, 0, 18);
        expect(F2C, 0, -12);
        expect(F1A, -7.5f, 18);
        expect(F1B, 7.5f, 18);
        expect(F2A, -7.5f, -12);
        expect(F2B, 7.5f, -12);
        expect(Axis, 0, 0);
    }
}

TEST(TriDModel, TheSectionTurnsTheRightWayAndShiftsByV)
{
    // One node with theta = pi/2 and v = 0, one with v = 3 and theta = 0; RapDep 1.
    Type_NodeMode m(4 * 3 + 1, 0.0);
    m[4 * 1 + 2] = ExactPi / 2;
    m[4 * 2 + 1] = 3;
    TriD t = Model(2, 600, m, 18, -12);
    t.RapDep = 1;
    t.Build_DeformedModel();
    const Type_Section3D &turned = t.P3D[2];
    EXPECT_FLOAT_EQ(turned[F1C].x, 0);
    EXPECT_FLOAT_EQ(turned[F1C].y, -18);
    EXPECT_NEAR(turned[F1C].z, 0, 1e-5);
    EXPECT_FLOAT_EQ(turned[F2C].y, 12);
    // The flange tips: across the flange, now vertical.
    EXPECT_NEAR(turned[F1A].y, -18, 1e-5);
    EXPECT_NEAR(turned[F1A].z, -7.5, 1e-5);
    const Type_Section3D &shifted = t.P3D[3];
    EXPECT_FLOAT_EQ(shifted[Axis].y, 3);
    EXPECT_FLOAT_EQ(shifted[F1C].y, 3);
    EXPECT_FLOAT_EQ(shifted[F1C].z, 18);
}

TEST(TriDModel, FlangeTipsFollowTheFlangeSlopeInPlan)
{
    // v' = 0.1 and theta' = 0.01 at a node: flange 1 (Z 10) turns by 0.1 - 0.1 = 0,
    // flange 2 (Z -10) by 0.1 + 0.1 = 0.2.
    Type_NodeMode m(4 * 2 + 1, 0.0);
    m[3] = 0.1;
    m[4] = 0.01;
    TriD t = Model(1, 600, m, 10, -10);
    t.RapDep = 1;
    t.Build_DeformedModel();
    const Type_Section3D &s = t.P3D[1];
    EXPECT_NEAR(s[F1A].x, -300, 1e-4);
    EXPECT_NEAR(s[F1B].x, -300, 1e-4);
    const double b = 7.5, phi = 0.2;
    EXPECT_NEAR(s[F2A].x, -300 + b * std::sin(phi), 1e-4);
    EXPECT_NEAR(s[F2B].x, -300 - b * std::sin(phi), 1e-4);
    EXPECT_NEAR(s[F2A].y, -b + b * (1 - std::cos(phi)), 1e-5);
}

TEST(TriDModel, SectionDataByDefinitionMode)
{
    using namespace Mod_Form;
    const Section3D p = Section_3D(Mode_Properties, 600, 30, 15, 99, 99, 99, 99, 99);
    EXPECT_DOUBLE_EQ(p.Bf1, 20);
    EXPECT_DOUBLE_EQ(p.Bf2, 20);
    EXPECT_DOUBLE_EQ(p.Zf1, 15);
    EXPECT_DOUBLE_EQ(p.Zf2, -15);
    const Section3D c = Section_3D(Mode_Catalogue, 600, 30, 15, 99, 99, 99, 99, 99);
    EXPECT_DOUBLE_EQ(c.Bf1, 15);
    EXPECT_DOUBLE_EQ(c.Bf2, 15);
    EXPECT_DOUBLE_EQ(c.Zf1, 15);
    EXPECT_DOUBLE_EQ(c.Zf2, -15);
    const Section3D d = Section_3D(Mode_Dimensions, 600, 30, 15, 20, 12, 30, -2, 14);
    EXPECT_DOUBLE_EQ(d.Bf1, 20);
    EXPECT_DOUBLE_EQ(d.Bf2, 12);
    EXPECT_DOUBLE_EQ(d.Zf1, 18);
    EXPECT_DOUBLE_EQ(d.Zf2, -12);
}

TEST(TriDModel, NoElementOrNoSpanGivesABlankPicture)
{
    for (const auto &[NB, L] : {std::pair{0, 600.0}, {-3, 600.0}, {100, 0.0}, {100, -5.0},
                                {100, std::nan("")}}) {
        TriD t;
        const Drawing3D &d = t.Init_3D(L, NB, 15, 15, 15, -15, SineMode(100, 600, 1, 0.1), 800, 500);
        EXPECT_EQ(t.NbNodes3D, 0) << NB << " " << L;
        EXPECT_TRUE(d.Items.empty());
        // Every operation still works on the empty model.
        EXPECT_TRUE(t.Set_DefaultView().Items.empty());
        EXPECT_TRUE(t.Rotate_Local(1).Items.empty());
        EXPECT_TRUE(t.Change_RapDep(1).Items.empty());
    }
}

TEST(TriDModel, AShortModeIsReadAsFarAsItGoesAndNonFiniteValuesAsZero)
{
    Type_NodeMode m = SineMode(10, 600, 1, 0.1);
    m[4 * 5 + 1] = std::nan("");
    m[4 * 5 + 2] = INFINITY;
    const TriD t = Model(20, 600, m); // asks for 21 nodes of a mode of 11
    EXPECT_EQ(t.NbNodes3D, 21);
    EXPECT_EQ(t.EigenVec3D[4 * 5 + 1], 0.0f);
    EXPECT_EQ(t.EigenVec3D[4 * 5 + 2], 0.0f);
    EXPECT_EQ(t.EigenVec3D[4 * 15 + 1], 0.0f);
    EXPECT_TRUE(AllFinite(t));
    EXPECT_GT(t.RapDep, 0.0f);
}

// ---- drawing ------------------------------------------------------------------------------------

TEST(TriDDraw, ScaleGivesTheSpanTheWidthWithMarginsAndYUp)
{
    const Scale3D s = Scale_For(600, 800, 500);
    EXPECT_DOUBLE_EQ(s.Left, -330);
    EXPECT_DOUBLE_EQ(s.Width, 660);
    EXPECT_DOUBLE_EQ(s.Height, -660 * 500.0 / 800);
    EXPECT_DOUBLE_EQ(s.Top, 660 * 500.0 / 800 / 2);
    // A picture without area yet: a square scale, never a zero height.
    EXPECT_DOUBLE_EQ(Scale_For(600, 0, 0).Height, -660);
}

TEST(TriDDraw, ColoursAndEndCirclesOfTheWireframe)
{
    TriD t = Model(10, 600, SineMode(10, 600, 1, 0.05));
    const Drawing3D &d = t.Draw_3D();
    int web = 0, black = 0, axis = 0, circles = 0;
    std::vector<const Primitive3D *> labels;
    for (const Primitive3D &p : d.Items) {
        if (p.kind == Primitive3D::Line) {
            (p.colour == Colour_Web ? web : p.colour == Colour_Axis ? axis : black)++;
            EXPECT_TRUE(p.colour == Colour_Web || p.colour == Colour_Axis || p.colour == Colour_Black);
        } else if (p.kind == Primitive3D::Circle) {
            ++circles;
            EXPECT_EQ(p.colour, Colour_Axis);
            // D/20/sqrt(Zoom): the depth 30 over 20.
            EXPECT_NEAR(p.x2, 1.5, 1e-5);
        } else {
            labels.push_back(&p);
        }
    }
    EXPECT_EQ(web, 11);          // one web per section
    EXPECT_EQ(black, 11 * 2 + 10 * 6); // two flanges per section, six lengthwise lines per bay
    EXPECT_EQ(axis, 10);
    EXPECT_EQ(circles, 2);
    ASSERT_EQ(labels.size(), 2u);
    // "1" left of node 1's circle, "2" right of node N's, both with their top 2R above.
    EXPECT_STREQ(labels[0]->text, "1");
    EXPECT_FLOAT_EQ(labels[0]->x1, t.P3D[1][Axis].x - 3);
    EXPECT_FLOAT_EQ(labels[0]->x2, -1.1f);
    EXPECT_FLOAT_EQ(labels[0]->y1, t.P3D[1][Axis].z + 3);
    EXPECT_STREQ(labels[1]->text, "2");
    EXPECT_FLOAT_EQ(labels[1]->x1, t.P3D[11][Axis].x + 3);
    EXPECT_FLOAT_EQ(labels[1]->x2, 0.0f);
}

TEST(TriDDraw, LightSelectionEveryTenthOfTheSpan)
{
    struct Case {
        int NB;
        int step;
    };
    for (const Case c : {Case{100, 10}, {120, 12}, {150, 15}, {200, 20}}) {
        TriD t = Model(c.NB, 600, SineMode(c.NB, 600, 1, 0.05));
        const Drawing3D &d = t.Update_DrawOption(false);
        std::vector<int> expected;
        for (int i = 1; i <= c.NB + 1; i += c.step)
            expected.push_back(i);
        EXPECT_EQ(d.Sections, expected) << c.NB;
    }
    // While a button is held, the light selection whatever the option.
    TriD t = Model(150, 600, SineMode(150, 600, 1, 0.05));
    ASSERT_TRUE(t.DrawAllSections);
    t.Plot3D_MouseDown(0, 0, 2);
    const Drawing3D *d = t.Plot3D_MouseMove(1, 0, 2);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Sections.size(), 11u);
    EXPECT_EQ(d->Sections.back(), 151);
    EXPECT_EQ(t.Plot3D_MouseUp()->Sections.size(), 151u);
}

TEST(TriDDraw, ShortBeamsDrawEverySectionAndBothEnds)
{
    // (N - 1)/10 rounds to 0 below six nodes; 55 elements give a step of 6 that misses
    // the last node, which is drawn all the same.
    for (int NB : {1, 2, 4, 5}) {
        TriD t = Model(NB, 600, SineMode(NB, 600, 1, 0.05));
        EXPECT_EQ(int(t.Update_DrawOption(false).Sections.size()), NB + 1) << NB;
    }
    TriD t = Model(55, 600, SineMode(55, 600, 1, 0.05));
    const std::vector<int> s = t.Update_DrawOption(false).Sections;
    EXPECT_EQ(s.front(), 1);
    EXPECT_EQ(s[1], 7);
    EXPECT_EQ(s.back(), 56);
}

// ---- view operations ----------------------------------------------------------------------------

TEST(TriDView, ZoomBoundsAndReset)
{
    TriD t = Model(10, 600, SineMode(10, 600, 1, 0.05));
    const auto start = Points(t);
    int accepted = 0;
    for (int k = 0; k < 40; ++k) {
        const float before = t.Zoom;
        const long drawings = t.Drawings;
        t.Zoom_View(1);
        EXPECT_EQ(t.Drawings, drawings + 1); // redrawn, refused or not
        EXPECT_EQ(t.ZoomStep, 1.0f);
        if (t.Zoom != before)
            ++accepted;
    }
    EXPECT_EQ(accepted, 32);
    EXPECT_NEAR(t.Zoom, std::pow(1.1, 32), 1e-3);
    EXPECT_NEAR(t.P3D[11][Axis].x / (300 * std::pow(1.1, 32)), 1.0, 1e-4);
    t.Zoom_View(0);
    EXPECT_EQ(t.Zoom, 1.0f);
    EXPECT_LT(Distance(Points(t), start), 1e-4 * 600);

    accepted = 0;
    for (int k = 0; k < 12; ++k) {
        const float before = t.Zoom;
        t.Zoom_View(-1);
        if (t.Zoom != before)
            ++accepted;
    }
    EXPECT_EQ(accepted, 8);
    EXPECT_NEAR(t.Zoom, std::pow(1.1, -8), 1e-6);
}

TEST(TriDView, GlobalStepsAndTheirReset)
{
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.Set_DefaultView();
    const auto start = Points(t);
    for (int k = 0; k < 3; ++k)
        t.Rotate_Global(1, 1);
    EXPECT_NEAR(t.RotGlob[1], 3 * ExactPi / 120, 1e-6);
    EXPECT_GT(Distance(Points(t), start), 1.0);
    t.Rotate_Global(0, 1);
    EXPECT_EQ(t.RotGlob[1], 0.0f);
    EXPECT_LT(Distance(Points(t), start), 1e-4 * 600);
    EXPECT_EQ(t.TransfMode, "");

    // 240 steps of 1.5 degrees about Z: a full turn back to the start.
    for (int k = 0; k < 240; ++k)
        t.Rotate_Global(1, 3);
    EXPECT_LT(Distance(Points(t), start), 1e-3 * 600);

    // A step about Y turns the mid-plane points by 1.5 degrees.
    TriD u = Model(2, 600, Type_NodeMode(13, 0.0));
    u.Rotate_Global(1, 2);
    const Point3 end = u.P3D[3][Axis];
    EXPECT_NEAR(std::atan2(-end.z, end.x), 1.5 * ExactPi / 180, 1e-6);
}

TEST(TriDView, DefaultViewIsOneDrawing)
{
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.Translate_X(1);
    const long drawings = t.Drawings;
    t.Set_DefaultView();
    EXPECT_EQ(t.Drawings, drawings + 1);
    EXPECT_FLOAT_EQ(t.RotGlob[1], 0);
    EXPECT_FLOAT_EQ(t.RotGlob[2], float(15 * Pi / 180));
    EXPECT_FLOAT_EQ(t.RotGlob[3], float(-45 * Pi / 180));
    EXPECT_FALSE(t.NoDraw3D);
    EXPECT_DOUBLE_EQ(t.Picture.Left, -t.Picture.Width / 2); // re-centred
    // The end of the axis: turned by 15 degrees about Y, then by -45 about Z.
    const Point3 end = t.P3D[21][Axis];
    EXPECT_NEAR(end.x, 300 * std::cos(15 * ExactPi / 180) * std::cos(45 * ExactPi / 180), 1e-3);
    EXPECT_NEAR(end.z, -300 * std::sin(15 * ExactPi / 180), 1e-3);
    // A reset about Y from there turns the view by -15 degrees about Y.
    t.Rotate_Global(0, 2);
    EXPECT_EQ(t.RotGlob[2], 0.0f);
}

TEST(TriDView, BeamAxisResetAfterAGlobalStepRemovesOnlyTheAxisTurn)
{
    TriD a = Model(20, 600, SineMode(20, 600, 1, 0.05));
    TriD b = Model(20, 600, SineMode(20, 600, 1, 0.05));
    a.Set_DefaultView();
    b.Set_DefaultView();
    a.Rotate_Local(1);
    a.Rotate_Local(1);
    EXPECT_NEAR(a.RotLocTotal, 2 * ExactPi / 120, 1e-6);
    a.Rotate_Global(1, 2);
    b.Rotate_Global(1, 2);
    EXPECT_GT(Distance(Points(a), Points(b)), 0.1);
    a.Rotate_Local(0);
    EXPECT_EQ(a.RotLocTotal, 0.0f);
    EXPECT_LT(Distance(Points(a), Points(b)), 1e-4 * 600);
}

TEST(TriDView, AmplificationStepsWithinTwiceTheAutomaticValue)
{
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.RapDep0 = t.RapDep = 5;
    t.Zoom_View(1);
    int accepted = 0;
    for (int k = 0; k < 8; ++k) {
        const float before = t.RapDep;
        t.Change_RapDep(1);
        EXPECT_EQ(t.Zoom, 1.0f);
        if (t.RapDep != before)
            ++accepted;
    }
    EXPECT_EQ(accepted, 5);
    EXPECT_EQ(t.RapDep, 10.0f);
    // Each step rebuilds the model and re-applies the default view.
    EXPECT_FLOAT_EQ(t.RotGlob[2], float(15 * Pi / 180));
    TriD fresh = Model(20, 600, SineMode(20, 600, 1, 0.05));
    fresh.RapDep = 10;
    fresh.Build_DeformedModel();
    fresh.Set_DefaultView();
    EXPECT_LT(Distance(Points(t), Points(fresh)), 1e-5 * 600);

    t.Change_RapDep(0);
    EXPECT_EQ(t.RapDep, 0.0f);
    accepted = 0;
    for (int k = 0; k < 15; ++k) {
        const float before = t.RapDep;
        t.Change_RapDep(-1);
        if (t.RapDep != before)
            ++accepted;
    }
    EXPECT_EQ(accepted, 10); // from 0 down to -2 r, then refused
    EXPECT_EQ(t.RapDep, -10.0f);
}

TEST(TriDView, PanAndReCentreMoveOnlyTheScale)
{
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.Set_DefaultView();
    const auto start = Points(t);
    const Scale3D centred = t.Picture;
    t.Zoom_View(1);
    t.Zoom_View(0);
    t.Translate_X(1);
    EXPECT_NEAR(t.Picture.Left, centred.Left + centred.Width / 10, 1e-9);
    t.Zoom_View(1);
    t.Translate_Z(-1);
    EXPECT_NEAR(t.Picture.Top, centred.Top - centred.Height / 10 / t.Zoom, 1e-9);
    t.Zoom_View(0);
    EXPECT_LT(Distance(Points(t), start), 1e-4 * 600);
    t.ReCenter_View();
    EXPECT_EQ(t.Picture, centred);
}

TEST(TriDView, RightDragMovesTheDrawingWithThePointer)
{
    // A picture of 800 x 500 pixels: the pointer's place in the scale in force.
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.Set_DefaultView();
    const Scale3D start = t.Picture;
    const double unit = start.Width / 800; // units per pixel
    auto at = [&](int px, int py) {
        return std::pair{t.Picture.Left + px * t.Picture.Width / 800,
                         t.Picture.Top + py * t.Picture.Height / 500};
    };
    auto [x0, y0] = at(100, 100);
    t.Plot3D_MouseDown(x0, y0, 2);
    EXPECT_EQ(t.Cursor, Cursor3D::TransXY);
    for (int k = 1; k <= 3; ++k) {
        auto [x, y] = at(100 + 10 * k, 100 + 5 * k);
        ASSERT_TRUE(t.Plot3D_MouseMove(x, y, 2));
    }
    // 30 pixels right and 15 down: the origin moved with the pointer.
    EXPECT_NEAR(t.Picture.Left, start.Left - 30 * unit, 1e-9 * 600);
    EXPECT_NEAR(t.Picture.Top, start.Top - 15 * start.Height / 500, 1e-9 * 600);
    t.Plot3D_MouseUp();
    EXPECT_EQ(t.Cursor, Cursor3D::Default);
    EXPECT_FALSE(t.MouseDown3D);
}

TEST(TriDView, LeftDragZonesAndTheStickyAxis)
{
    TriD t = Model(20, 600, SineMode(20, 600, 1, 0.05));
    t.Set_DefaultView();
    const double W = t.Picture.Width, H = -t.Picture.Height;
    // The middle square belongs to the X band; wide and low is Z; the rest Y.
    t.Plot3D_MouseDown(0, 0, 1);
    EXPECT_EQ(t.Cursor, Cursor3D::RotX);
    t.Plot3D_MouseUp();
    t.Plot3D_MouseDown(W / 4, 0, 1);
    EXPECT_EQ(t.Cursor, Cursor3D::RotZ);
    t.Plot3D_MouseUp();
    t.Plot3D_MouseDown(0, H / 4, 1);
    EXPECT_EQ(t.Cursor, Cursor3D::RotX);
    t.Plot3D_MouseUp();
    t.Plot3D_MouseDown(W * 0.4, H * 0.4, 1);
    EXPECT_EQ(t.Cursor, Cursor3D::RotY);
    t.Plot3D_MouseUp();

    // A drag in the X band turns about X by 0.1 (-2 pi dY/H).
    const float rx = t.RotGlob[1];
    t.Plot3D_MouseDown(0, 0, 1);
    t.Plot3D_MouseMove(0, H / 10, 1);
    EXPECT_NEAR(t.RotGlob[1] - rx, 0.1 * (-TwoPi / 10), 1e-6);
    EXPECT_EQ(t.TransfMode, "X");
    t.Plot3D_MouseUp();
    EXPECT_EQ(t.TransfMode, "");

    // A drag that started about Z keeps to Z in the middle square.
    const float rz = t.RotGlob[3];
    t.Plot3D_MouseDown(W / 4, 0, 1);
    t.Plot3D_MouseMove(W / 4 - W / 20, 0, 1);
    t.Plot3D_MouseMove(0, 0, 1);
    EXPECT_EQ(t.TransfMode, "Z");
    EXPECT_NEAR(t.RotGlob[3] - rz, 0.1 * TwoPi * (-W / 4) / W, 1e-6);
    t.Plot3D_MouseUp();
}

TEST(TriDView, NoNaNWhenFlangesCoincideOrADragCrossesTheOrigin)
{
    // Both flanges at the axis (a catalogue profile of no depth).
    TriD t = Model(10, 600, SineMode(10, 600, 1, 0.05), 0, 0);
    t.Set_DefaultView();
    for (int step : {1, 1, 0, -1})
        t.Rotate_Local(step);
    EXPECT_TRUE(AllFinite(t));
    EXPECT_NEAR(t.RotLocTotal, -ExactPi / 120, 1e-6);

    // The axis end at the origin: no direction, no step.
    TriD z = Model(10, 600, SineMode(10, 600, 1, 0.05));
    for (Type_Section3D &s : z.P3D)
        for (Point3 &p : s)
            p = Point3{};
    z.Rotate_Local(1);
    EXPECT_EQ(z.RotLocTotal, 0.0f);
    EXPECT_TRUE(AllFinite(z));

    // A left drag in the Y zone onto the projected origin, and one from it.
    TriD y = Model(10, 600, SineMode(10, 600, 1, 0.05));
    y.Set_DefaultView();
    const double W = y.Picture.Width;
    y.Picture.Left -= W; // the origin now in the Y zone, at the picture's left edge
    y.Plot3D_MouseDown(0, 10, 1);
    EXPECT_EQ(y.Cursor, Cursor3D::RotY);
    const long drawings = y.Drawings;
    EXPECT_EQ(y.Plot3D_MouseMove(0, 0, 1), nullptr); // on the origin: skipped
    EXPECT_EQ(y.Drawings, drawings);
    EXPECT_TRUE(y.Plot3D_MouseMove(5, 0, 1));
    EXPECT_TRUE(AllFinite(y));
    y.Plot3D_MouseUp();
}

TEST(TriDView, OtherButtonsAndMovesWithoutAPressDrawNothing)
{
    TriD t = Model(10, 600, SineMode(10, 600, 1, 0.05));
    const long drawings = t.Drawings;
    EXPECT_EQ(t.Plot3D_MouseMove(10, 10, 1), nullptr);
    EXPECT_EQ(t.Plot3D_MouseUp(), nullptr);
    EXPECT_EQ(t.Plot3D_MouseDown(10, 10, 1), nullptr);
    EXPECT_EQ(t.Plot3D_MouseMove(20, 10, 3), nullptr);
    EXPECT_EQ(t.Plot3D_MouseMove(20, 10, 4), nullptr);
    EXPECT_EQ(t.Drawings, drawings);
}
