// Number texts of the largest doubles: rounding them up to the last digit shown would
// pass the largest double ("1.7977E+308" reads as nothing); the digits are cut instead,
// so that every text written reads back as a finite number near the value.
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

using namespace Mod_Vorlix;

TEST(LargestNumbers, EveryTextReadsBackAsAFiniteNumber)
{
    Decimal_Sep = ".";
    const double values[] = {1.79765E+308, DBL_MAX, -DBL_MAX, 1.7976931348623E+308, 9.99995E+307};
    for (double v : values) {
        SCOPED_TRACE(v);
        const std::string texts[] = {FormatSig(v),       FormatFixed(v, 15, 2), FormatFixed(v, 8, 1),
                                     FormatDecimals(v, 2), FormatExponential(v),  GeneralNumber(v, 5),
                                     GeneralNumber(v, 15), GeneralNumber(v)};
        for (const std::string &t : texts) {
            double read = 0;
            ASSERT_TRUE(IsNumText(t, &read)) << "\"" << t << "\"";
            EXPECT_NEAR(read / v, 1.0, 1.1E-4) << t;
        }
    }
    // cut, not rounded up; a value that rounds below the largest double is rounded
    EXPECT_EQ(FormatSig(1.79765E+308), "1.7976E+308");
    EXPECT_EQ(FormatFixed(DBL_MAX, 15, 2), "    1.7976E+308");
    EXPECT_EQ(FormatExponential(-DBL_MAX), "-1.7976E+308");
    EXPECT_EQ(GeneralNumber(DBL_MAX, 5), "1.7976E+308");
    EXPECT_EQ(GeneralNumber(DBL_MAX), "1.7976931348623157E+308"); // the shortest text is exact
    EXPECT_EQ(FormatSig(1.79764E+308), "1.7976E+308");
    EXPECT_EQ(FormatSig(9.99995E+307), "1.000E+308");
}
