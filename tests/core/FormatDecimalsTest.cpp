// The display text with fixed decimals: rounded half away from zero, the locale's
// separator, and no sign before a text that shows zero.
#include "../support/ValueGuard.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

using namespace Mod_Vorlix;

TEST(FormatDecimals, RoundingSeparatorAndNoNegativeZero)
{
    TestSupport::SepGuard comma(",");
    const struct {
        double v;
        int decimals;
        const char *expected;
    } cases[] = {
        {-1E-20, 3, "0,000"}, // psi for M1 = 1E+20 and M2 = 1
        {-0.0, 3, "0,000"},
        {-0.0004999, 3, "0,000"},
        {-0.0005, 3, "-0,001"}, // a half goes away from zero
        {-0.4, 0, "0"},
        {-0.5, 0, "-1"},
        {-1E-9, 5, "0,00000"},
        {-12.5, 1, "-12,5"},
        {0.0005, 3, "0,001"},
        {1.0, 3, "1,000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDecimals(c.v, c.decimals), c.expected) << c.v << " to " << c.decimals;
}
