// The buckling-mode plot drawn from plain values on a picture of 1000 x 400 pixels:
// node i of NB = 100 lies in column 50 + 9 (i - 1), the axis is row 200 and a curve's
// largest value lies 160 pixels from it (0.4 H, 20 pixels inside the frame as on the
// diagrams), positive values below.
#include "PicturePixels.h"
#include "results/ModePlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using TestPictures::Picture;

constexpr double Pi = 3.14159265358979323846;
constexpr BgrColour Blue = 0xFF0000, Black = 0x000000, Red = 0x0000FF, Green = 0x00A500;
constexpr BgrColour Grey = 0x808080, LightGrey = 0xC0C0C0, White = 0xFFFFFF;
constexpr BgrColour Colours[4] = {Blue, Black, Red, Green};
constexpr int NB = 100;

// A mode of n nodes whose components at x/L = f are given.
Mod_Vorlix::Type_NodeMode Mode(int nodes, const std::function<double(int k, double f)> &component)
{
    Mod_Vorlix::Type_NodeMode mode(4 * std::size_t(nodes) + 1, 0.0);
    for (int i = 1; i <= nodes; ++i)
        for (int k = 1; k <= 4; ++k)
            mode[std::size_t(4 * (i - 1) + k)] = component(k, double(i - 1) / NB);
    return mode;
}

// The half sine of a beam with fork supports, each component at its own amplitude:
// v, theta = sin(pi x/L), v', theta' = cos(pi x/L) (theta' with the opposite sign).
double HalfSine(int k, double f)
{
    const double amplitude[4] = {1.0, 0.004, Pi / 1000, -0.004 * Pi / 1000};
    return amplitude[k - 1] * (k <= 2 ? std::sin(Pi * f) : std::cos(Pi * f));
}

ModePlot::Inputs Inputs(const Mod_Vorlix::Type_NodeMode &mode, int nodes, unsigned shown = 0xF)
{
    ModePlot::Inputs in;
    in.Has_Mode = true;
    in.NB = NB;
    in.Mode = &mode;
    in.Nb_Nodes = nodes;
    for (int k = 0; k < 4; ++k)
        in.Curves[k] = {bool(shown & (1u << k)), Colours[k]};
    return in;
}

int Column(double f) { return int(std::lround(50 + 900 * f)); }

// The rows of the colour in a column lie within a pixel of `row`, some of them at it.
::testing::AssertionResult At(const Picture &pic, double f, double row, BgrColour c)
{
    const std::vector<int> rows = pic.Rows(Column(f), c);
    if (rows.empty())
        return ::testing::AssertionFailure() << "nothing in column " << Column(f);
    bool near = false;
    for (int y : rows)
        near = near || std::abs(y - row) <= 1.0;
    if (!near)
        return ::testing::AssertionFailure() << "column " << Column(f) << ": rows " << rows.front() << ".."
                                             << rows.back() << ", expected " << row;
    return ::testing::AssertionSuccess();
}

int LegendPixels(const Picture &pic)
{
    int n = 0;
    for (BgrColour c : Colours)
        n += pic.Count(c);
    return n;
}

} // namespace

TEST(ModePlot, EachComponentOnItsOwnScaleReachesFourTenthsOfTheHeightInsideTheFrame)
{
    const Mod_Vorlix::Type_NodeMode mode = Mode(NB + 1, HalfSine);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Picture pic(1000, 400);
        ModePlot::Tracer_VecteurPropre(pic.p, Inputs(mode, NB + 1, 1u << k));
        const double sign = k == 3 ? -1.0 : 1.0;
        for (double f : {0.1, 0.25, 0.5, 0.75}) {
            const double shape = k <= 1 ? std::sin(Pi * f) : std::cos(Pi * f);
            EXPECT_TRUE(At(pic, f, 200 + 160 * sign * shape, Colours[k])) << f;
        }
        // The extremes (+-1 at the ends or mid-span) stay off the frame's top and
        // bottom lines (rows 20 and 380) and clear of them.
        EXPECT_EQ(pic.Count(Colours[k], QRect(0, 0, 1000, 38)) + pic.Count(Colours[k], QRect(0, 363, 1000, 37)), 0);
        EXPECT_GT(pic.Count(Colours[k], QRect(0, 38, 1000, 4)) + pic.Count(Colours[k], QRect(0, 358, 1000, 4)), 0);
        // 101 points from column 50 to column 950, nothing beyond.
        EXPECT_GT(pic.Rows(50, Colours[k]).size(), 0u);
        EXPECT_GT(pic.Rows(950, Colours[k]).size(), 0u);
        EXPECT_EQ(pic.Count(Colours[k], QRect(0, 0, 49, 400)) + pic.Count(Colours[k], QRect(952, 0, 48, 400)), 0);
        EXPECT_EQ(pic.p.ForeColor, LightGrey);
    }
}

TEST(ModePlot, WithoutAModeOnlyTheMessage)
{
    Picture pic(1000, 400);
    const Mod_Vorlix::Type_NodeMode mode = Mode(NB + 1, HalfSine);
    ModePlot::Inputs in = Inputs(mode, NB + 1);
    in.Has_Mode = false;
    in.Message = QStringLiteral("No eigenmode");
    Mod_Form::Form_Data form;
    form.Restraints[Mod_Form::R_v1].Index = 1;
    in.Restraints = &form;
    ModePlot::Tracer_VecteurPropre(pic.p, in);
    // Frame corners, the axis' middle and grid crossings stay white.
    for (const QPoint &p : {QPoint(50, 20), QPoint(950, 20), QPoint(50, 380), QPoint(950, 380), QPoint(500, 200),
                            QPoint(140, 56), QPoint(860, 344), QPoint(50, 200)})
        EXPECT_TRUE(pic.Has(p.x(), p.y(), White, 0) && !pic.Has(p.x(), p.y(), Grey, 1)) << p.x() << "," << p.y();
    EXPECT_EQ(pic.Count(Grey) + pic.Count(LightGrey), 0);
    // The message in black, its top-left corner at (W/4, H/2).
    const int text = pic.Count(Black, QRect(250, 200, 750, 200));
    EXPECT_GT(text, 20);
    EXPECT_EQ(pic.Count(Black), text);
    EXPECT_EQ(pic.Count(Black, QRect(0, 0, 1000, 200)), 0);
}

TEST(ModePlot, TheMessageWrapsInsideANarrowPicture)
{
    // The French message in a picture 300 pixels wide: broken at its blanks, every
    // line ends short of the right side (W/16 = 19 pixels), none above H/2.
    Picture pic(300, 400);
    ModePlot::Inputs in;
    in.Message = QStringLiteral("Aucun mode de d\u00e9versement\u00a0: lancez d'abord le calcul");
    ModePlot::Tracer_VecteurPropre(pic.p, in);
    const int text = pic.Count(Black);
    EXPECT_GT(text, 60);
    EXPECT_EQ(pic.Count(Black, QRect(75, 200, 300 - 75 - 18, 200)), text);
    // more than one line: black below the first line's height
    EXPECT_GT(pic.Count(Black, QRect(75, 200 + int(pic.PxY(pic.p.TextHeight(QStringLiteral("A")))), 225, 200)), 0);
}

TEST(ModePlot, AModeWithNoBoxTickedShowsFrameGridAndCrossesOnly)
{
    Picture pic(1000, 400);
    const Mod_Vorlix::Type_NodeMode mode = Mode(NB + 1, HalfSine);
    ModePlot::Inputs in = Inputs(mode, NB + 1, 0);
    Mod_Form::Form_Data form;
    form.Restraints[Mod_Form::R_v1].Index = 1;  // end 1 held
    form.Restraints[Mod_Form::R_tp2].Index = -1; // end 2: a typed stiffness
    in.Restraints = &form;
    ModePlot::Tracer_VecteurPropre(pic.p, in);
    EXPECT_EQ(LegendPixels(pic), 0);
    EXPECT_TRUE(pic.Has(50, 100, Grey, 0));
    EXPECT_TRUE(pic.Has(140, 100, LightGrey, 0));
    // Crosses of size 0.03 H = 12 pixels at both ends.
    for (int x : {50, 950}) {
        EXPECT_TRUE(pic.Has(x - 10, 190, Grey, 1)) << x;
        EXPECT_TRUE(pic.Has(x + 13, 213, Grey, 1)) << x;
        EXPECT_TRUE(pic.Has(x + 13, 187, Grey, 1)) << x;
    }

    // Without the window's data (the file-data workflow): no cross.
    in.Restraints = nullptr;
    ModePlot::Tracer_VecteurPropre(pic.p, in);
    for (int x : {50, 950})
        EXPECT_FALSE(pic.Has(x + 13, 213, Grey, 1)) << x;
}

TEST(ModePlot, ARestraintAtAHeightGetsACircleThatTheVScaleCovers)
{
    // v = sin, theta = -0.05 sin: at node 51 (mid-span), restrained 10 cm above the
    // shear centre, w = v - z theta = 1.5 v. The scale of v is 1.5: the curve stays at
    // 0.4 H / 1.5, the circle about 0.4 H.
    Mod_Vorlix::Type_NodeMode mode = Mode(NB + 1, [](int k, double f) {
        return k == 1 ? std::sin(Pi * f) : k == 2 ? -0.05 * std::sin(Pi * f) : 0.0;
    });
    std::vector<float> z(NB + 2, 0.0f);
    z[51] = 10.0f;
    Picture pic(1000, 400);
    ModePlot::Inputs in = Inputs(mode, NB + 1, 0x3);
    in.Node_z = &z;
    ModePlot::Tracer_VecteurPropre(pic.p, in);
    EXPECT_TRUE(At(pic, 0.25, 200 + 160 / 1.5 * std::sin(Pi / 4), Blue));
    EXPECT_TRUE(At(pic, 0.5, 200 + 160 / 1.5, Blue));
    // The curve's lowest pixel away from the circle is at 0.4 H / 1.5.
    for (int x : {400, 490, 510, 600}) {
        const std::vector<int> rows = pic.Rows(x, Blue);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_LE(rows.back(), 308) << x;
    }
    // The circle: radius 0.005 H = 2 pixels about (500, 360), reaching 0.4 H.
    EXPECT_GE(pic.Count(Blue, QRect(497, 357, 7, 7)), 8);
    EXPECT_EQ(pic.Count(Blue, QRect(0, 310, 1000, 47)), 0); // nothing between curve and circle
    EXPECT_EQ(pic.Count(Blue, QRect(0, 364, 1000, 36)), 0);
    // theta keeps its own scale: 0.4 H, above the axis; no circle of its own.
    EXPECT_TRUE(At(pic, 0.5, 40, Black));
    EXPECT_EQ(pic.Count(Black, QRect(480, 360, 40, 40)), 0);
}

TEST(ModePlot, EdgeRows)
{
    const Mod_Vorlix::Type_NodeMode full = Mode(NB + 1, HalfSine);
    const Mod_Vorlix::Type_NodeMode half = Mode(51, HalfSine);
    const Mod_Vorlix::Type_NodeMode thetaZero = Mode(NB + 1, [](int k, double f) {
        return k == 2 ? 0.0 : HalfSine(k, f);
    });
    const Mod_Vorlix::Type_NodeMode empty;
    const std::vector<float> shortZ = {0.0f, 5.0f}; // node 1 only

    struct Row {
        const char *what;
        std::function<void(ModePlot::Inputs &)> set;
        std::function<void(const Picture &)> check;
    };
    const Row rows[] = {
        {"a mode of 51 nodes for 100 elements: drawn over its nodes",
         [&](ModePlot::Inputs &in) {
             in.Mode = &half;
             in.Nb_Nodes = 51;
         },
         [](const Picture &pic) {
             EXPECT_TRUE(At(pic, 0.1, 200 + 160 * std::sin(0.1 * Pi), Black));
             EXPECT_TRUE(At(pic, 0.1, 200 + 160 * std::cos(0.1 * Pi), Red));
             for (BgrColour c : Colours)
                 EXPECT_EQ(pic.Count(c, QRect(502, 0, 498, 400)), 0) << c;
         }},
        {"a node count larger than the mode holds",
         [&](ModePlot::Inputs &in) {
             in.Mode = &half;
             in.Nb_Nodes = NB + 1;
         },
         [](const Picture &pic) { EXPECT_EQ(pic.Count(Blue, QRect(502, 0, 498, 400)), 0); }},
        {"theta zero at every node: skipped, the others drawn",
         [&](ModePlot::Inputs &in) { in.Mode = &thetaZero; },
         [](const Picture &pic) {
             EXPECT_EQ(pic.Count(Black), 0);
             EXPECT_TRUE(At(pic, 0.5, 360, Blue));
             EXPECT_GT(pic.Count(Red), 0);
         }},
        {"no element: frame and grid, no curve",
         [&](ModePlot::Inputs &in) { in.NB = 0; },
         [](const Picture &pic) {
             EXPECT_EQ(LegendPixels(pic), 0);
             EXPECT_TRUE(pic.Has(50, 100, Grey, 0));
         }},
        {"a negative element count", [&](ModePlot::Inputs &in) { in.NB = -1; },
         [](const Picture &pic) { EXPECT_EQ(LegendPixels(pic), 0); }},
        {"an empty mode", [&](ModePlot::Inputs &in) {
             in.Mode = &empty;
             in.Nb_Nodes = 0;
         },
         [](const Picture &pic) { EXPECT_EQ(LegendPixels(pic), 0); }},
        {"heights for node 1 only: the rest count as none",
         [&](ModePlot::Inputs &in) {
             in.Node_z = &shortZ;
             for (int k = 1; k < 4; ++k)
                 in.Curves[k].Shown = false;
         },
         [](const Picture &pic) {
             EXPECT_TRUE(At(pic, 0.5, 360, Blue));
             EXPECT_GE(pic.Count(Blue, QRect(47, 197, 7, 7)), 8); // w = 0 at node 1: a circle on the axis
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Picture pic(1000, 400);
        ModePlot::Inputs in = Inputs(full, NB + 1);
        r.set(in);
        ModePlot::Tracer_VecteurPropre(pic.p, in);
        r.check(pic);
    }
}
