// The loads picture drawn from plain values on a picture of 1000 x 400 pixels: the
// beam axis runs from column 50 to column 950 at row 200 (H = 400, so 0.4 H is 160
// pixels and a support 40), and each beam of the table is checked by its pixels.
#include "PicturePixels.h"
#include "results/LoadsPicture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Mod_Form;
using TestPictures::Picture;

constexpr BgrColour Red = 0x0000C0, Blue = 0xC00000, Black = 0x000000, Grey = 0x808080;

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
         for (int x : {52, 500, 948})
             EXPECT_TRUE(pic.Has(x, 200, Black, 0)) << x;
         EXPECT_EQ(pic.Count(Black, QRect(0, 0, 48, 400)) + pic.Count(Black, QRect(953, 0, 47, 400)), 0);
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
         EXPECT_NEAR(Extent(pic, 50).first, 200 - 80, 1);
         EXPECT_NEAR(Extent(pic, 950).first, 200 - 52, 1);
         // Left: counterclockwise, the head at the arc's lower end (7 pi / 4).
         EXPECT_TRUE(pic.Has(50 + 56.6 - 40, 256.6, Red));
         EXPECT_TRUE(pic.Has(50 + 56.6 - 20, 256.6 + 40, Red));
         EXPECT_FALSE(pic.Has(50 + 56.6 - 30, 143.4, Red));
         // Right: clockwise, the head at the arc's lower end (5 pi / 4).
         EXPECT_TRUE(pic.Has(950 - 36.8 + 26, 236.8, Red));
         EXPECT_TRUE(pic.Has(950 - 36.8 + 13, 236.8 + 26, Red));
         EXPECT_FALSE(pic.Has(950 - 36.8 + 13, 163.2, Red));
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
         EXPECT_EQ(Extent(pic, 230), std::pair(-1, -1));
     }},
    {"two distributed loads (5, 0) and (20, 10)",
     [](Form_Data &f) {
         f.q[0] = {1, 5, 0.1, 0, 0.4, 1.0};
         f.q[1] = {1, 20, 0.5, 10, 0.9, 1.0};
     },
     [](const Picture &pic) {
         // One scale: 20 reaches 0.4 H; the zero end 1/20 of the 5 end's 40.
         const int at[4] = {140, 410, 500, 860};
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
         EXPECT_LT(Extent(pic, 275).second, 200);
         EXPECT_GT(Extent(pic, 725).first, 200);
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
         // The arc right of its dot at column 320, radius 0.2 H; the end moment of
         // half its magnitude has radius 52.
         EXPECT_TRUE(pic.Has(400, 200, Red));
         EXPECT_FALSE(pic.Has(240, 200, Red, 2));
         EXPECT_TRUE(pic.Has(324, 200, Red));
         EXPECT_NEAR(Extent(pic, 50).first, 200 - 52, 1);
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
        for (const auto &[xe, kind] : {std::pair{50, c.left}, std::pair{950, c.right}}) {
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
    EXPECT_TRUE(pic.Has(275 - 20, 180, Grey, 0));
    EXPECT_TRUE(pic.Has(275 + 26, 226, Grey, 0));
    EXPECT_TRUE(pic.Has(50 - 20, 220, Grey, 0));
    EXPECT_EQ(pic.Count(Grey, QRect(900, 0, 100, 400)), 0);
}

} // namespace
