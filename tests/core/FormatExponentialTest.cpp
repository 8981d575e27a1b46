// The display text "0.0000E+00": four decimals rounded half away from zero, the
// exponent's sign always written, the locale's separator.
#include "../support/ValueGuard.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Mod_Vorlix;

TEST(FormatExponential, PatternRoundingAndSeparator)
{
    TestSupport::SepGuard dot(".");
    const struct {
        double v;
        const char *expected;
    } cases[] = {
        {1, "1.0000E+00"},
        {-1, "-1.0000E+00"},
        {0.99999, "9.9999E-01"},
        {0.000123456, "1.2346E-04"},
        {0, "0.0000E+00"},
        {-0.0, "0.0000E+00"},
        {1.23455, "1.2346E+00"},      // a half goes away from zero
        {-1.23455, "-1.2346E+00"},
        {9.99995, "1.0000E+01"},      // the carry moves the exponent
        {1E-25, "1.0000E-25"},
        {123456789, "1.2346E+08"},
        {1.5E+200, "1.5000E+200"},    // three exponent digits when needed
        {2.5E-300, "2.5000E-300"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatExponential(c.v), c.expected) << c.v;
    EXPECT_EQ(FormatExponential(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatExponential(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(FormatExponential, CommaLocale)
{
    TestSupport::SepGuard comma(",");
    EXPECT_EQ(FormatExponential(0.000123456), "1,2346E-04");
    EXPECT_EQ(FormatExponential(-0.5), "-5,0000E-01");
}
