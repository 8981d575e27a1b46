// The symbols of the beam pictures, read back by colour from a picture 500 pixels high
// in its own scale (twips): the load arrows' lengths, sides and heads, the distributed
// load's zero end, the moment arrow's arc and head, and the restraint crosses.
#include "PicturePixels.h"
#include "results/PictureSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace PictureSymbols;
using TestPictures::Picture;

constexpr BgrColour Red = 0x0000C0, Black = 0x000000, Grey = 0x808080;

// Arrows at column 300 about an axis at row 250 of a picture 500 pixels high.
TEST(PictureSymbols, ALoadArrowHasItsLengthSideAndHeadFromItsRatioAndHeight)
{
    struct Case {
        double ratio;
        bool proportional;
        double z;
        double tail, head; // y of the tail and of the head less the axis, in H
        double level;      // y of the load's level less the axis, in H
    };
    const Case cases[] = {
        // a point load of ratio 0.01 still shows 0.0832 H; a distributed end 0.004 H
        {0.01, false, 1.0, -0.05, -0.05 - 0.0832, -0.05},
        {0.01, true, 1.0, -0.05, -0.054, -0.05},
        // z = 0: above the axis, the head on it when pointing down, the tail when up
        {-0.5, false, 0.0, -0.24, 0.0, 0.0},
        {0.5, false, 0.0, 0.0, -0.24, 0.0},
        // below the axis, pointing up onto the level y + 0.05 H
        {0.5, false, -1.0, 0.29, 0.05, 0.05},
        // above the axis, pointing down onto the level y - 0.05 H
        {-0.5, false, 1.0, -0.29, -0.05, -0.05},
        // below the axis, pointing down from the level
        {-1.0, false, -1.0, 0.05, 0.45, 0.05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << (c.proportional ? " distributed" : " point")
                                        << ", z " << c.z);
        Picture pic(600, 500);
        const double x = pic.X(300), y = pic.Y(250), H = pic.H;
        double yStart = -1, yEnd = -1;
        Draw_Force(pic.p, c.ratio, c.proportional, x, y, c.z, yStart, yEnd);
        EXPECT_NEAR(yStart, y + c.tail * H, 1e-9 * H);
        EXPECT_NEAR(yEnd, y + c.head * H, 1e-9 * H);

        // The shaft: the column holds exactly the rows from the tail to the head.
        const std::vector<int> rows = pic.Rows(300, Red);
        ASSERT_FALSE(rows.empty());
        const double top = 250 + std::min(c.tail, c.head) * 500, bottom = 250 + std::max(c.tail, c.head) * 500;
        EXPECT_NEAR(rows.front(), top, 1.0);
        EXPECT_NEAR(rows.back(), bottom, 1.0);
        EXPECT_EQ(int(rows.size()), rows.back() - rows.front() + 1);
        EXPECT_NEAR(rows.back() - rows.front(), std::fabs(c.head - c.tail) * 500, 1.0);

        // The head strokes run back along the shaft, 0.04 H to each side.
        const double back = c.head < c.tail ? 40.0 : -40.0;
        const double headRow = 250 + c.head * 500;
        EXPECT_TRUE(pic.Has(280.0, headRow + back, Red));
        EXPECT_TRUE(pic.Has(320.0, headRow + back, Red));
        EXPECT_FALSE(pic.Has(280.0, headRow - back, Red, 3));

        // The black tick at the load's level, 0.03 H to each side.
        const double levelRow = 250 + c.level * 500;
        EXPECT_TRUE(pic.Has(290.0, levelRow, Black, 0));
        EXPECT_TRUE(pic.Has(310.0, levelRow, Black, 0));
        EXPECT_FALSE(pic.Has(318.0, levelRow, Black, 1));
    }

    // A ratio of 0 draws nothing at all and leaves the heights as they were.
    Picture pic(600, 500);
    double yStart = 123, yEnd = 456;
    for (double z : {-1.0, 0.0, 1.0})
        for (bool proportional : {false, true})
            Draw_Force(pic.p, 0.0, proportional, pic.X(300), pic.Y(250), z, yStart, yEnd);
    EXPECT_TRUE(pic.Blank());
    EXPECT_EQ(yStart, 123);
    EXPECT_EQ(yEnd, 456);
}

TEST(PictureSymbols, ADistributedLoadsZeroEndTakesATwentiethOfTheOtherEnd)
{
    struct Case {
        double r1, r2;       // given
        double new1, new2;   // as the caller finds them afterwards
    };
    const Case cases[] = {{0.0, 1.0, 0.05, 1.0}, {0.0, -0.6, -0.03, -0.6}, {0.4, 0.0, 0.4, 0.02}, {0.5, -1.0, 0.5, -1.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << ", " << c.r2);
        Picture pic(600, 500);
        double r1 = c.r1, r2 = c.r2;
        Draw_DistributedLoad(pic.p, r1, r2, pic.X(100), pic.X(500), pic.Y(250), 1.0);
        EXPECT_DOUBLE_EQ(r1, c.new1);
        EXPECT_DOUBLE_EQ(r2, c.new2);
        // Each end's arrow is its ratio x 0.4 H, the same way as its ratio.
        for (const auto &[column, ratio] : {std::pair{100, c.new1}, std::pair{500, c.new2}}) {
            const std::vector<int> rows = pic.Rows(column, Red);
            ASSERT_FALSE(rows.empty());
            EXPECT_NEAR(rows.back() - rows.front(), std::fabs(ratio) * 200, 1.0) << column;
            // z > 0: above the level y - 0.05 H, touching it
            EXPECT_NEAR(rows.back(), 225, 1.0) << column;
        }
        // The tails are joined, and so are the heads (rows at the middle column).
        auto tail = [](double r) { return r > 0 ? 225.0 : 225.0 + r * 200; };
        auto head = [](double r) { return r > 0 ? 225.0 - r * 200 : 225.0; };
        EXPECT_TRUE(pic.Has(300.0, (tail(c.new1) + tail(c.new2)) / 2, Red));
        EXPECT_TRUE(pic.Has(300.0, (head(c.new1) + head(c.new2)) / 2, Red));
    }

    // Both ends 0: nothing, and the ratios stay 0.
    Picture pic(600, 500);
    double r1 = 0, r2 = 0;
    Draw_DistributedLoad(pic.p, r1, r2, pic.X(100), pic.X(500), pic.Y(250), -1.0);
    EXPECT_TRUE(pic.Blank());
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(r2, 0.0);
}

TEST(PictureSymbols, AMomentArrowTurnsByItsSignOnTheSideAsked)
{
    constexpr double c = 0.7071;
    struct Case {
        Side side;
        double ratio;
        double ex, ey;                 // arc end carrying the head, in R
        double dx1, dy1, dx2, dy2;     // stroke ends from it, in h = R / 2
    };
    const Case cases[] = {
        {Side::G, 1.0, c, c, -1, 0, -0.5, 1},   // counterclockwise
        {Side::D, 1.0, -c, -c, 1, 0, 0.5, -1},  // counterclockwise
        {Side::G, -1.0, c, -c, -1, 0, -0.5, -1}, // clockwise
        {Side::D, -1.0, -c, c, 1, 0, 0.5, 1},   // clockwise
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << (k.side == Side::G ? "G " : "D ") << k.ratio);
        Picture pic(600, 500);
        Draw_Moment(pic.p, k.ratio, pic.X(300), pic.Y(250), k.side);
        const double R = 100, h = 50; // (0.3 + 0.7) x 0.2 H
        // The arc lies on its side and spans three quarters: open on the other side.
        const double open = k.side == Side::G ? 1 : -1;
        EXPECT_FALSE(pic.Has(300 + open * R, 250.0, Red));
        EXPECT_TRUE(pic.Has(300 - open * R, 250.0, Red));
        EXPECT_TRUE(pic.Has(300.0, 250 - R, Red));
        EXPECT_TRUE(pic.Has(300.0, 250 + R, Red));
        // The dot, radius 0.01 H.
        EXPECT_TRUE(pic.Has(305.0, 250.0, Red));
        EXPECT_FALSE(pic.Has(300.0, 250.0, Red, 2));
        // The head's two strokes from the arc's end, at its middle and its far end.
        const double ex = 300 + k.ex * R, ey = 250 + k.ey * R;
        for (double t : {0.5, 1.0}) {
            EXPECT_TRUE(pic.Has(ex + t * k.dx1 * h, ey + t * k.dy1 * h, Red)) << t;
            EXPECT_TRUE(pic.Has(ex + t * k.dx2 * h, ey + t * k.dy2 * h, Red)) << t;
        }
    }

    // Smaller ratios, smaller arcs; 0 draws nothing, not even the dot.
    Picture pic(600, 500);
    Draw_Moment(pic.p, -0.5, pic.X(300), pic.Y(250), Side::D);
    EXPECT_TRUE(pic.Has(300 + 65.0, 250.0, Red));
    EXPECT_FALSE(pic.Has(300 + 75.0, 250.0, Red, 3));
    Picture none(600, 500);
    Draw_Moment(none.p, 0.0, none.X(300), none.Y(250), Side::G);
    Draw_Moment(none.p, 0.0, none.X(300), none.Y(250), Side::D);
    EXPECT_TRUE(none.Blank());
}

// Crosses along a beam from column 50 to column 950 at row 200 of a 1000 x 400 picture.
TEST(PictureSymbols, RestraintCrossesMarkTheRestrainedPointsOnly)
{
    using namespace Mod_Form;
    struct Case {
        const char *what;
        std::function<void(Form_Data &)> set;
        std::vector<double> crosses; // columns
    };
    const Case cases[] = {
        {"all free", [](Form_Data &) {}, {}},
        {"a typed stiffness at end 2", [](Form_Data &f) { f.Restraints[R_tp2].Index = -1; }, {950}},
        {"a spring item at end 1", [](Form_Data &f) { f.Restraints[R_vp1].Index = 2; }, {50}},
        {"rigid at both ends", [](Form_Data &f) { f.Restraints[R_v1].Index = f.Restraints[R_t2].Index = 1; }, {50, 950}},
        {"point restraint not ticked", [](Form_Data &f) {
             f.Restraints[R_vi_p1].Index = f.Restraints[R_ti_p1].Index = 1;
             f.xfint1 = 0.25;
         }, {}},
        {"point restraint ticked", [](Form_Data &f) {
             f.Punctual1 = 1;
             f.Restraints[R_ti_p1].Index = 1;
             f.xfint1 = 0.25;
         }, {275}},
        {"point restraint ticked, both lists free", [](Form_Data &f) {
             f.Punctual2 = 1;
             f.xfint2 = 0.5;
         }, {}},
        {"second point restraint, typed", [](Form_Data &f) {
             f.Punctual2 = 1;
             f.Restraints[R_vi_p2].Index = -1;
             f.xfint2 = 0.5;
         }, {500}},
        {"continuous restraint", [](Form_Data &f) {
             f.Continuous = 1;
             f.Restraints[R_vi_c].Index = f.Restraints[R_ti_c].Index = f.Restraints[R_vpi_c].Index = 1;
         }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Picture pic(1000, 400);
        Form_Data form;
        c.set(form);
        pic.p.DrawWidth = 3;
        Mark_LateralRestraints(pic.p, pic.X(50), pic.X(950), pic.Y(200), 0.05 * pic.H, Grey, form);
        EXPECT_EQ(pic.p.DrawWidth, 1);
        // Arms from -s to +1.3 s (s = 20 pixels) crossing at the point; one pixel wide.
        int expected = 0;
        for (double p : c.crosses) {
            EXPECT_TRUE(pic.Has(p, 200.0, Grey, 0)) << p;
            for (double t : {-20.0, -10.0, 13.0, 26.0}) {
                EXPECT_TRUE(pic.Has(p + t, 200 + t, Grey)) << p << " " << t;
                EXPECT_TRUE(pic.Has(p + t, 200 - t, Grey)) << p << " " << t;
            }
            EXPECT_FALSE(pic.Has(p - 24, 200.0, Grey, 2));
            expected += 2 * 47 - 1;
        }
        EXPECT_NEAR(pic.Count(Grey), expected, 4 * c.crosses.size());
    }
}

} // namespace
