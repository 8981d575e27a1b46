// The loads picture drawn from plain values on a picture of 1000 x 400 pixels: the
// beam axis runs at row 200 (H = 400, so 0.4 H is 160 pixels and a support 40) from
// column 92 to column 908, which leaves a whole moment arc of radius 0.2 H = 80 and
// 0.03 H more beside each end, and each beam of the table is checked by its pixels.
#include "PicturePixels.h"
#include "results/LoadsPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Mod_Form;
using TestPictures::Picture;

constexpr BgrColour Red = 0x0000C0, Blue = 0xC00000, Black = 0x000000, Grey = 0x808080;

// The beam's ends, and the column of a relative abscissa.
constexpr int XL = 92, XR = 908;
int At(double f) { return int(std::lround(XL + (XR - XL) * f)); }

// The red extent (top and bottom rows) of a column, or (-1, -1) when it has none.
std::pair<int, int> Extent(const Picture &pic, int column)
{
    const std::vector<int> rows = pic.Rows(column, Red);
    return rows.empty() ? std::pair{-1, -1} : std::pair{rows.front(), rows.back()};
}

struct Beam {
    const char *what;
    std::function<void(Form_Data &)> set;
    std::function<void(const Picture &)> check;
};

const Beam Beams[] = {
    {"nothing ticked",
     [](Form_Data &f) {
         // values in every field, no box ticked: none of them is read
         f.M1 = 10;
         f.C = 3;
         f.F[0].F = 5;
         f.q[0].q1 = 2;
     },
     [](const Picture &pic) {
         EXPECT_EQ(pic.Count(Red), 0);
         for (int x : {XL + 2, 500, XR - 2})
             EXPECT_TRUE(pic.Has(x, 200, Black, 0)) << x;
         EXPECT_EQ(pic.Count(Black, QRect(0, 0, XL - 2, 400)) + pic.Count(Black, QRect(XR + 3, 0, 1000 - XR - 3, 400)), 0);
         EXPECT_EQ(pic.Count(Grey), 0); // every restraint list free
     }},
    {"end moments 10 and -5",
     [](Form_Data &f) {
         f.EndMoments = 1;
         f.M1 = 10;
         f.M2 = -5;
     },
     [](const Picture &pic) {
         // Radii 0.2 H = 80 and (0.3 + 0.35) x 0.2 H = 52, read at the arcs' tops.
         EXPECT_NEAR(Extent(pic, XL).first, 200 - 80, 1);
         EXPECT_NEAR(Extent(pic, XR).first, 200 - 52, 1);
         // Whole: the left arc reaches 80 left of its end, the right one 52 right of it.
         EXPECT_NE(Extent(pic, XL - 79).first, -1);
         EXPECT_EQ(Extent(pic, XL - 83), std::pair(-1, -1));
         EXPECT_NE(Extent(pic, XR + 51).first, -1);
         EXPECT_EQ(Extent(pic, XR + 55), std::pair(-1, -1));
         // Left: counterclockwise, the head at the arc's lower end (7 pi / 4).
         EXPECT_TRUE(pic.Has(XL + 56.6 - 40, 256.6, Red));
         EXPECT_TRUE(pic.Has(XL + 56.6 - 20, 256.6 + 40, Red));
         EXPECT_FALSE(pic.Has(XL + 56.6 - 30, 143.4, Red));
         // Right: clockwise, the head at the arc's lower end (5 pi / 4).
         EXPECT_TRUE(pic.Has(XR - 36.8 + 26, 236.8, Red));
         EXPECT_TRUE(pic.Has(XR - 36.8 + 13, 236.8 + 26, Red));
         EXPECT_FALSE(pic.Has(XR - 36.8 + 13, 163.2, Red));
     }},
    {"a lone point load of 0.001 at mid-span, an unticked one of 1000",
     [](Form_Data &f) {
         f.F[1] = {1, 0.001, 0.5, 0.0};
         f.F[0] = {0, 1000, 0.2, 0.0};
     },
     [](const Picture &pic) {
         // Full length 0.4 H, up from the axis, in column 500.
         EXPECT_EQ(Extent(pic, 500), std::pair(40, 200));
         for (int x : {496, 504})
             for (int y : pic.Rows(x, Red))
                 EXPECT_LT(y, 80) << x; // only the head beside the shaft
         EXPECT_EQ(Extent(pic, At(0.2)), std::pair(-1, -1));
     }},
    {"two distributed loads (5, 0) and (20, 10)",
     [](Form_Data &f) {
         f.q[0] = {1, 5, 0.1, 0, 0.4, 1.0};
         f.q[1] = {1, 20, 0.5, 10, 0.9, 1.0};
     },
     [](const Picture &pic) {
         // One scale: 20 reaches 0.4 H; the zero end 1/20 of the 5 end's 40.
         const int at[4] = {At(0.1), At(0.4), At(0.5), At(0.9)};
         const double length[4] = {40, 2, 160, 80};
         for (int i = 0; i < 4; ++i) {
             const auto [top, bottom] = Extent(pic, at[i]);
             EXPECT_NEAR(bottom, 180, 1) << at[i]; // on the level 0.05 H above the axis
             EXPECT_NEAR(bottom - top, length[i], 1) << at[i];
         }
     }},
    {"point loads above and below the axis",
     [](Form_Data &f) {
         f.F[0] = {1, -1, 0.25, 1.0};
         f.F[2] = {1, -1, 0.75, -1.0};
     },
     [](const Picture &pic) {
         EXPECT_LT(Extent(pic, At(0.25)).second, 200);
         EXPECT_GT(Extent(pic, At(0.75)).first, 200);
     }},
    {"a concentrated moment at 0.3 with an end moment, one scale",
     [](Form_Data &f) {
         f.EndMoments = 1;
         f.M1 = 10;
         f.Couple = 1;
         f.C = -20;
         f.xfC = 0.3;
     },
     [](const Picture &pic) {
         // The arc right of its dot at x/L = 0.3, radius 0.2 H; the end moment of half
         // its magnitude has radius 52.
         EXPECT_TRUE(pic.Has(At(0.3) + 80, 200, Red));
         EXPECT_FALSE(pic.Has(At(0.3) - 80, 200, Red, 2));
         EXPECT_TRUE(pic.Has(At(0.3) + 4, 200, Red));
         EXPECT_NEAR(Extent(pic, XL).first, 200 - 52, 1);
     }},
    {"loads ticked with the value 0",
     [](Form_Data &f) {
         f.EndMoments = f.Couple = 1;
         f.xfC = 0.5;
         for (Point_Load &F : f.F)
             F = {1, 0.0, 0.5, 1.0};
         for (Dist_Load &q : f.q)
             q = {1, 0.0, 0.2, 0.0, 0.8, -1.0};
     },
     [](const Picture &pic) {
         EXPECT_EQ(pic.Count(Red), 0);
         EXPECT_EQ(pic.Count(Black, QRect(0, 0, 1000, 198)) + pic.Count(Black, QRect(0, 202, 1000, 198)), 0);
     }},
};

TEST(LoadsPicture, EachBeamShowsItsLoadsByTheirPixels)
{
    for (const Beam &b : Beams) {
        SCOPED_TRACE(b.what);
        Picture pic(1000, 400);
        Form_Data form;
        b.set(form);
        LoadsPicture::Tracer_Loads(pic.p, form);
        b.check(pic);
    }
}

TEST(LoadsPicture, SupportsFollowTheChosenCase)
{
    enum Kind { None, Pin, Clamp };
    struct Case {
        int support;
        Kind left, right;
    };
    const Case cases[] = {{Mod_Efforts::Support_AA, Pin, Pin},
                          {Mod_Efforts::Support_EE, Clamp, Clamp},
                          {Mod_Efforts::Support_EA, Clamp, Pin},
                          {Mod_Efforts::Support_EL, Clamp, None}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.support);
        Picture pic(1000, 400);
        Form_Data form;
        form.Support = c.support;
        pic.p.DrawWidth = 3;
        LoadsPicture::Tracer_Loads(pic.p, form);
        EXPECT_EQ(pic.p.DrawWidth, 1);
        for (const auto &[xe, kind] : {std::pair{XL, c.left}, std::pair{XR, c.right}}) {
            // Within 0.1 H of the end.
            const int near = pic.Count(Blue, QRect(xe - 40, 0, 81, 400));
            const int above = pic.Count(Blue, QRect(xe - 40, 0, 81, 197));
            switch (kind) {
            case None:
                EXPECT_EQ(near, 0) << xe;
                break;
            case Pin: // a triangle hanging below the axis, 2 pixels wide
                EXPECT_EQ(above, 0) << xe;
                EXPECT_TRUE(pic.Has(xe - 15, 240, Blue)) << xe;
                EXPECT_TRUE(pic.Has(xe + 15, 240, Blue)) << xe;
                EXPECT_TRUE(pic.Has(xe - 10, 220, Blue)) << xe;
                EXPECT_TRUE(pic.Has(xe + 10, 220, Blue)) << xe;
                EXPECT_NEAR(near, 2 * (40 + 2 * 45), 30) << xe;
                break;
            case Clamp: // a vertical bar 0.1 H either side of the axis
                EXPECT_TRUE(pic.Has(xe, 161, Blue, 0)) << xe;
                EXPECT_TRUE(pic.Has(xe, 239, Blue, 0)) << xe;
                EXPECT_EQ(pic.Count(Blue, QRect(xe - 40, 245, 81, 155)), 0) << xe;
                EXPECT_NEAR(near, 2 * 81, 6) << xe;
                break;
            }
        }
    }
}

TEST(LoadsPicture, RestraintCrossesAreGreyAndTheRedrawClearsThePicture)
{
    Picture pic(1000, 400);
    pic.p.Line(0, 0, pic.W, pic.H, 0x0000FF);
    Form_Data form;
    form.Restraints[R_v1].Index = 1;
    form.Punctual1 = 1;
    form.Restraints[R_vi_p1].Index = -1;
    form.xfint1 = 0.25;
    LoadsPicture::Tracer_Loads(pic.p, form);
    EXPECT_EQ(pic.Count(0x0000FF), 0);
    // Crosses of size 0.05 H = 20 at the left end and at x/L = 0.25, none at the right.
    EXPECT_TRUE(pic.Has(At(0.25) - 20, 180, Grey, 0));
    EXPECT_TRUE(pic.Has(At(0.25) + 26, 226, Grey, 0));
    EXPECT_TRUE(pic.Has(XL - 20, 220, Grey, 0));
    EXPECT_EQ(pic.Count(Grey, QRect(XR - 50, 0, 1000 - XR + 50, 400)), 0);
}

// Whatever the picture's proportions, every mark stays inside it: the largest moment
// arcs at both ends and at either end of the span, point loads at the ends. Where the
// picture is wide against its height the beam keeps its ends at 0.05 W.
TEST(LoadsPicture, EveryMarkLiesInsideThePicture)
{
    struct Size {
        int w, h, left; // left: the beam's left end, column
    };
    for (const Size &size : {Size{1000, 400, 92}, Size{600, 300, 69}, Size{1000, 200, 50},
                             Size{2000, 200, 100}}) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        for (double xfC : {0.0, 1.0}) {
            Picture pic(size.w, size.h);
            Form_Data form;
            form.EndMoments = 1;
            form.M1 = -7;
            form.M2 = 7;
            form.Couple = 1;
            form.C = 7;
            form.xfC = xfC;
            form.F[0] = {1, -3, 0.0, 1.0};
            form.F[1] = {1, 3, 1.0, -1.0};
            form.Restraints[R_v1].Index = 1;
            form.Restraints[R_v2].Index = 1;
            LoadsPicture::Tracer_Loads(pic.p, form);
            const QRect inner(2, 2, size.w - 4, size.h - 4);
            EXPECT_EQ(pic.Count(Red), pic.Count(Red, inner));
            EXPECT_EQ(pic.Count(Grey), pic.Count(Grey, inner));
            EXPECT_EQ(pic.Count(Blue), pic.Count(Blue, inner));
            // The left arc at its full radius 0.2 H, left of the beam's end.
            const double R = 0.2 * size.h;
            EXPECT_FALSE(pic.Rows(int(std::lround(size.left - R + 1)), Red).empty());
            EXPECT_TRUE(pic.Rows(int(std::lround(size.left - R - 3)), Red).empty());
        }
    }
}

} // namespace
