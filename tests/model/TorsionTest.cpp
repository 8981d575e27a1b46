#include <gtest/gtest.h>

#include <cmath>

#include "model/Torsion.h"

using Mod_Section::Calculer_It;
using Mod_Section::It_Rectangle;

namespace {

// The rectangle of sides x and y with its smaller side as thickness.
double Rect(double x, double y)
{
    return x < y ? It_Rectangle(x, y) : It_Rectangle(y, x);
}

// Kind 2 less its flange-1 junction term K1 (J1 - O1), from the rectangles by hand.
double Kind2WithoutJunction1(double h, double b1, double b2, double tf1, double tf2, double tw,
                             double r2)
{
    const double O1 = Rect(tf1, tw), O2 = Rect(tf2, tw);
    const double J2 = Rect(tf2 + 0.4 * r2, tw + 0.4 * r2);
    const double K2 = 6 * tw + tf2 > b2 ? 8 / (1 + (6 * tw + tf2) / b2) : 4;
    return Rect(tf1, b1) + Rect(tf2, b2) + Rect(h, tw) - (tw / b1) * (tw / b1) * O1
           - (tw / b2) * (tw / b2) * O2 + K2 * (J2 - O2);
}

} // namespace

TEST(Torsion, RectangleFollowsTheClosedForm)
{
    // (10/3)(1 - 0.0633 + 0.0000055)
    EXPECT_NEAR(It_Rectangle(1, 10), 3.12235166667, 1e-10);
    EXPECT_NEAR(It_Rectangle(2, 2), 2 * 8 / 3.0 * (1 - 0.633 + 0.055), 1e-12);
    EXPECT_EQ(It_Rectangle(0, 10), 0.0);
}

TEST(Torsion, TheThreeApproximationsOfTheDefaultSection)
{
    // h 30, b 15/15, tf 1.07/1.07, tw 0.71, r 1.5/1.5
    const struct {
        int kind;
        double it;
    } cases[] = {{2, 19.8681}, {1, 19.9187}, {3, 20.1185}, {4, 0}, {0, 0}, {-1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const double it = Calculer_It(c.kind, 30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5);
        if (c.it == 0)
            EXPECT_EQ(it, 0.0);
        else
            EXPECT_NEAR(it, c.it, 5e-5);
    }
}

TEST(Torsion, Kind2JunctionCoefficientMeetsAtTheNarrowFlangeLimit)
{
    // 6 tw + tf1 = 8 = b1 exactly; the coefficient K1 is read back from the whole It.
    const double h = 20, b2 = 20, tf1 = 2, tf2 = 1, tw = 1, r1 = 1, r2 = 0.5;
    const auto K1 = [&](double b1) {
        const double J1 = Rect(tf1 + 0.4 * r1, tw + 0.4 * r1), O1 = Rect(tf1, tw);
        return (Calculer_It(2, h, b1, b2, tf1, tf2, tw, r1, r2)
                - Kind2WithoutJunction1(h, b1, b2, tf1, tf2, tw, r2))
               / (J1 - O1);
    };
    EXPECT_NEAR(K1(8), 4, 1e-12);
    EXPECT_NEAR(K1(std::nextafter(8.0, 100.0)), 4, 1e-12);
    EXPECT_NEAR(K1(std::nextafter(8.0, 0.0)), 4, 1e-12); // 8 / (1 + q), q just over 1
    EXPECT_NEAR(K1(10), 4, 1e-12);
    EXPECT_NEAR(K1(6), 8 / (1 + 8 / 6.0), 1e-12);
}

TEST(Torsion, Kind2WithoutFilletAddsOnlyTheSquareDeduction)
{
    // r1 = 0: J1 = O1, so flange 1's junction adds -(tw/b1)^2 O1 alone.
    const double it = Calculer_It(2, 30, 15, 12, 1.07, 1.2, 0.71, 0, 1.5);
    EXPECT_NEAR(it, Kind2WithoutJunction1(30, 15, 12, 1.07, 1.2, 0.71, 1.5), 1e-12);
}

TEST(Torsion, Kind1DropsANegativeJunctionTerm)
{
    // Without fillets the junction term of kind 1 comes out negative and is taken as 0:
    // only the thin rectangles remain.
    const double h = 30, b = 15, tf = 1.4, tw = 0.7;
    const double plates = 2 * b * tf * tf * tf / 3 + (h - 2 * tf) * tw * tw * tw / 3;
    EXPECT_NEAR(Calculer_It(1, h, b, b, tf, tf, tw, 0, 0), plates, 1e-12);
}
