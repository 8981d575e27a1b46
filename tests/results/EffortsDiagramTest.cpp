// The moment and shear diagrams drawn from plain values on a picture of 1000 x 400
// pixels: the frame runs from column 50 to 950 and row 20 to 380, the axis is row 200,
// and a curve's extreme lies 0.4 H = 160 pixels from it, 20 pixels inside the frame,
// positive values below. The
// beams' forces come from the moment calculation and are checked against statics
// worked by hand, by colour at known abscissae (x/L = f is column 50 + 900 f).
#include "PicturePixels.h"
#include "engine/Mod_Efforts.h"
#include "results/EffortsDiagram.h"
#include "results/PlotFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using TestPictures::Picture;

constexpr BgrColour Black = 0x000000, Blue = 0xFF0000, Grey = 0x808080, LightGrey = 0xC0C0C0;
constexpr double Span = 1000.0; // cm
constexpr int NB = 100;

int Column(double f) { return int(std::lround(50 + 900 * f)); }

// The row at `fraction` of 0.4 H from the axis (positive below).
double Row(double fraction) { return 200 + 160 * fraction; }

// Whether the column holds the colour within `spread` pixels of the row, and nowhere
// farther from it.
::testing::AssertionResult At(const Picture &pic, double f, double row, BgrColour c, int spread = 1)
{
    const int column = Column(f);
    const std::vector<int> rows = pic.Rows(column, c);
    if (rows.empty())
        return ::testing::AssertionFailure() << "no pixel in column " << column;
    for (int y : rows)
        if (std::abs(y - row) > spread + 0.5)
            return ::testing::AssertionFailure() << "column " << column << ": row " << y << ", expected " << row;
    return ::testing::AssertionSuccess();
}

struct Drawn {
    Mod_Efforts::EffortsResult forces;
    EffortsDiagram::Outputs out;
};

Drawn Draw(Picture &pic, const Mod_Efforts::EffortsInput &beam, bool showM = true, bool showV = true)
{
    Drawn d;
    d.forces = Mod_Efforts::Compute_Efforts(beam);
    EffortsDiagram::Inputs in;
    in.NB = int(beam.NB);
    in.M = &d.forces.Eff_M;
    in.V = &d.forces.Eff_V;
    in.Show_M = showM;
    in.Show_V = showV;
    d.out = EffortsDiagram::Tracer_Efforts(pic.p, in);
    return d;
}

Mod_Efforts::EffortsInput Beam(int support)
{
    Mod_Efforts::EffortsInput b;
    b.Case = support;
    b.L = Span;
    b.NB = NB;
    return b;
}

Mod_Efforts::EffortsInput UniformLoad(int support)
{
    Mod_Efforts::EffortsInput b = Beam(support);
    b.q[0] = {true, -1.0, 0.0, -1.0, 1.0}; // 1 daN/cm downwards over the span
    return b;
}

} // namespace

TEST(EffortsDiagram, SimpleSpanUnderAUniformLoad)
{
    // M = q x (L - x) / 2, sagging: its largest at mid-span, 3/4 of it at L/4.
    // V = -dM/dx = -q (L/2 - x): -qL/2 at end 1, +qL/2 at end 2, half of it at L/4.
    Picture pic(1000, 400);
    const Drawn d = Draw(pic, UniformLoad(Mod_Efforts::Support_AA));
    EXPECT_TRUE(At(pic, 0.5, Row(1.0), Black));
    EXPECT_TRUE(At(pic, 0.25, Row(0.75), Black));
    EXPECT_TRUE(At(pic, 0.75, Row(0.75), Black));
    EXPECT_TRUE(At(pic, 0.5, Row(0.0), Blue));
    EXPECT_TRUE(At(pic, 0.25, Row(-0.5), Blue));
    EXPECT_TRUE(At(pic, 0.75, Row(0.5), Blue));
    EXPECT_TRUE(At(pic, 0.0, Row(-1.0), Blue, 2));
    EXPECT_TRUE(At(pic, 1.0, Row(1.0), Blue, 2));
    EXPECT_NEAR(d.out.Efforts_Mmax, Span * Span / 8, 1.0);
}

TEST(EffortsDiagram, CantileverUnderAUniformLoad)
{
    // Clamped at end 1: M = -q (L - x)^2 / 2, hogging, its largest at the clamp, 1/4 of
    // it at mid-span, 0 at the tip; V = -q (L - x), linear, 0 at the tip.
    // Each curve alone: both start at the clamp, 0.4 H above the axis.
    Picture pic(1000, 400);
    const Drawn d = Draw(pic, UniformLoad(Mod_Efforts::Support_EL), true, false);
    EXPECT_TRUE(At(pic, 0.0, Row(-1.0), Black, 2));
    EXPECT_TRUE(At(pic, 0.5, Row(-0.25), Black));
    EXPECT_TRUE(At(pic, 1.0, Row(0.0), Black));
    Draw(pic, UniformLoad(Mod_Efforts::Support_EL), false, true);
    for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
        EXPECT_TRUE(At(pic, f, Row(-(1.0 - f)), Blue, 2)) << f;
    // The magnitude is kept, not the signed hogging moment.
    EXPECT_NEAR(d.out.Efforts_Mmax, Span * Span / 2, 1.0);
    EXPECT_LT(d.forces.Eff_Mmax, 0.0f);
}

TEST(EffortsDiagram, AMidSpanPointLoadStepsTheShearVertically)
{
    Mod_Efforts::EffortsInput beam = Beam(Mod_Efforts::Support_AA);
    beam.F[0] = {true, -1000.0, 0.5};
    Picture pic(1000, 400);
    Draw(pic, beam, false, true);
    // V = -P/2 left of the load and +P/2 right of it, joined by a vertical line.
    EXPECT_TRUE(At(pic, 0.25, Row(-1.0), Blue));
    EXPECT_TRUE(At(pic, 0.75, Row(1.0), Blue));
    for (int y = 40; y <= 360; ++y)
        ASSERT_TRUE(pic.Has(500, y, Blue, 0)) << y;
    for (int x : {495, 505})
        EXPECT_FALSE(pic.Has(x, 200, Blue, 1)) << x;
    // M: a triangle with its peak at the load.
    Draw(pic, beam, true, false);
    EXPECT_TRUE(At(pic, 0.5, Row(1.0), Black, 2));
    EXPECT_TRUE(At(pic, 0.25, Row(0.5), Black));
}

TEST(EffortsDiagram, AChangeOverAFifteenthOfTheHeightIsDrawnAtTheEarlierAbscissa)
{
    // Ten elements; one moment within element 5 (its right end, sample 10): the rise
    // from sample 9 (x/L = 0.4) and the fall to sample 11 (0.5) are both vertical at
    // x/L = 0.4, where no step would draw two slopes to column 500.
    std::vector<float> M(21, 0.0f), V(21, 0.0f);
    M[10] = 5.0f;
    Picture pic(1000, 400);
    EffortsDiagram::Inputs in;
    in.NB = 10;
    in.M = &M;
    in.V = &V;
    in.Show_M = true;
    EffortsDiagram::Tracer_Efforts(pic.p, in);
    for (int y = 200; y <= 360; ++y)
        ASSERT_TRUE(pic.Has(410, y, Black, 0)) << y;
    EXPECT_FALSE(pic.Has(455, 290, Black, 3));
    EXPECT_TRUE(pic.Has(600, 200, Black, 0)); // and on along the axis
}

TEST(EffortsDiagram, FrameGridAndSignsInGreysThatNoCurveUses)
{
    Picture pic(1000, 400);
    Draw(pic, Beam(Mod_Efforts::Support_AA), false, false);
    for (const QPoint &p : {QPoint(50, 100), QPoint(950, 300), QPoint(300, 20), QPoint(700, 380), QPoint(300, 200)})
        EXPECT_TRUE(pic.Has(p.x(), p.y(), Grey, 0)) << p.x() << "," << p.y();
    // Nine verticals and eight horizontals; none at the axis.
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(pic.Has(50 + 90 * i, 100, LightGrey, 0)) << i;
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(pic.Has(300, int(20 + 36 * i), LightGrey, 0), i != 5) << i;
    // The signs left of the frame: "_" at the top, "0" beside the axis, "+" near the bottom.
    EXPECT_GT(pic.Count(Grey, QRect(25, 0, 25, 40)), 0);
    EXPECT_GT(pic.Count(Grey, QRect(25, 184, 25, 40)), 0);
    EXPECT_GT(pic.Count(Grey, QRect(25, 360, 25, 40)), 0);
    EXPECT_EQ(pic.Count(Black) + pic.Count(Blue), 0);
    EXPECT_EQ(pic.p.ForeColor, LightGrey);
}

TEST(EffortsDiagram, ScaleValuesForTheProbe)
{
    Picture pic(1000, 400);
    pic.p.Scale(0, 0, 900, 400); // a scale left by an earlier drawing
    std::vector<float> M(2 * NB + 1, 1.0f), V(2 * NB + 1, 0.0f);
    EffortsDiagram::Inputs in;
    in.NB = NB;
    in.M = &M;
    in.V = &V;
    const EffortsDiagram::Outputs out = EffortsDiagram::Tracer_Efforts(pic.p, in);
    EXPECT_NEAR(out.Efforts_X0, 36.9, 1e-9);
    EXPECT_NEAR(out.Efforts_dX, 8.1, 1e-9);
    EXPECT_FALSE(out.M_Scaled); // nothing ticked: the moments are not read
}

TEST(EffortsDiagram, EdgeRows)
{
    std::vector<float> zero(2 * NB + 1, 0.0f), shear(2 * NB + 1, 3.0f), negative(2 * NB + 1, -50.0f);
    negative[17] = -20.0f;
    const QRect frame(51, 21, 898, 358);

    struct Row {
        const char *what;
        int nb;
        const std::vector<float> *M, *V;
        bool showM, showV;
        std::function<void(const Picture &, const EffortsDiagram::Outputs &)> check;
    };
    const std::vector<float> shortM(NB + 1, 2.0f), empty;
    const Row rows[] = {
        {"M ticked, every moment 0: neither curve", NB, &zero, &shear, true, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(pic.Count(Black, frame) + pic.Count(Blue, frame), 0);
             EXPECT_TRUE(out.M_Scaled);
             EXPECT_EQ(out.Efforts_Mmax, 0.0f);
         }},
        {"only V ticked, every shear 0: a line on the axis", NB, &zero, &zero, false, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &) {
             for (int x : {60, 500, 940})
                 EXPECT_TRUE(pic.Has(x, 200, Blue, 0)) << x;
         }},
        {"every moment negative: the magnitude, above the axis", NB, &negative, &zero, true, false,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(out.Efforts_Mmax, 50.0f);
             EXPECT_TRUE(pic.Has(500, 40, Black, 1));
             EXPECT_EQ(pic.Count(Black, QRect(51, 202, 898, 180)), 0);
         }},
        {"no element: frame and grid only", 0, &shear, &shear, true, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(pic.Count(Black) + pic.Count(Blue), 0);
             EXPECT_TRUE(pic.Has(50, 100, Grey, 0));
             EXPECT_EQ(out.Efforts_dX, 0.0);
         }},
        {"a negative element count: frame and grid only", -4, &shear, &shear, true, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(pic.Count(Black) + pic.Count(Blue), 0);
             EXPECT_EQ(out.Efforts_dX, 0.0);
         }},
        {"moments for half the samples: only those drawn", NB, &shortM, &empty, true, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(out.Efforts_Mmax, 2.0f);
             EXPECT_TRUE(pic.Has(300, 360, Black, 1));
             EXPECT_EQ(pic.Count(Black, QRect(502, 21, 447, 358)), 0);
             EXPECT_EQ(pic.Count(Blue), 0);
         }},
        {"no moments at all with M ticked", NB, &empty, &shear, true, true,
         [&](const Picture &pic, const EffortsDiagram::Outputs &out) {
             EXPECT_EQ(out.Efforts_Mmax, 0.0f);
             EXPECT_EQ(pic.Count(Black, frame) + pic.Count(Blue, frame), 0);
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Picture pic(1000, 400);
        EffortsDiagram::Inputs in;
        in.NB = r.nb;
        in.M = r.M;
        in.V = r.V;
        in.Show_M = r.showM;
        in.Show_V = r.showV;
        r.check(pic, EffortsDiagram::Tracer_Efforts(pic.p, in));
    }
}

// A uniform moment (equal and opposite end moments) and a constant shear draw straight
// lines of their own 0.05 H inside the frame, apart from the frame's grey lines.
TEST(EffortsDiagram, AConstantMomentOrShearIsALineInsideTheFrame)
{
    Mod_Efforts::EffortsInput beam = Beam(Mod_Efforts::Support_AA);
    beam.EndMoments = true;
    beam.M1 = 1000.0;
    beam.M2 = -1000.0;
    Picture pic(1000, 400);
    const Drawn d = Draw(pic, beam, true, false);
    EXPECT_NEAR(d.out.Efforts_Mmax, 1000.0, 1e-3);
    const int row = pic.Rows(500, Black).empty() ? -1 : pic.Rows(500, Black).front();
    ASSERT_TRUE(row == 40 || row == 360) << row;
    for (int x = 51; x <= 949; x += 7)
        ASSERT_TRUE(pic.Has(x, row, Black, 0)) << x;
    // The frame's lines stay grey from end to end (but where a grid line crosses).
    for (int x = 51; x <= 949; x += 7) {
        if ((x - 50) % 90 == 0)
            continue;
        EXPECT_TRUE(pic.Has(x, 20, Grey, 0)) << x;
        EXPECT_TRUE(pic.Has(x, 380, Grey, 0)) << x;
    }

    std::vector<float> M(2 * NB + 1, 1.0f), V(2 * NB + 1, -4.0f);
    EffortsDiagram::Inputs in;
    in.NB = NB;
    in.M = &M;
    in.V = &V;
    in.Show_M = in.Show_V = true;
    Picture both(1000, 400);
    EffortsDiagram::Tracer_Efforts(both.p, in);
    for (int x = 51; x <= 949; x += 7) {
        EXPECT_TRUE(both.Has(x, 360, Black, 0)) << x;
        EXPECT_TRUE(both.Has(x, 40, Blue, 0)) << x;
    }
}
