// The general number text: shortest round-trip digits, or a given precision with
// halves away from zero; plain within 1E-05 .. 10^15 (10^digits), exponent form outside.
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <limits>

using namespace Mod_Vorlix;

TEST(GeneralNumber, ShortestRoundTripAndPrecisionGiven)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int digits;
        const char *expected;
    } cases[] = {
        {0, 0, "0"},
        {10.0, 0, "10"},
        {603.78, 0, "603.78"},
        {-3.5, 0, "-3.5"},
        {1E+30, 0, "1E+30"},
        {2.5E+16, 0, "2.5E+16"},
        {999999999999999, 0, "999999999999999"},
        {1E+15, 0, "1E+15"},
        {0.00001, 0, "0.00001"},
        {0.000001, 0, "1E-06"},
        {0.1 + 0.2, 0, "0.30000000000000004"},   // every digit the double needs
        {0.1 + 0.2, 15, "0.3"},
        {static_cast<float>(0.3), 7, "0.3"},      // a single shown with its 7 digits
        {static_cast<float>(500.0 / 3), 7, "166.6667"},
        {static_cast<float>(2999.99998), 7, "3000"},
        {1234567, 7, "1234567"},
        {12345678, 7, "1.234568E+07"},
        {9.99999996, 7, "10"},                    // the carry moves the exponent
        {-0.125, 2, "-0.13"},                     // a half away from zero
        {std::numeric_limits<double>::quiet_NaN(), 0, "NaN"},
        {-inf, 0, "-Inf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GeneralNumber(c.v, c.digits), c.expected) << c.v << " / " << c.digits;
}

TEST(GeneralNumber, ShortestTextReadsBackAsTheSameDouble)
{
    const double values[] = {1.0 / 3, 2.0 / 3 * 1E-7, 123456.789e10, 5E+08, -7.000000000000001, 1E-300};
    for (double v : values)
        EXPECT_EQ(std::strtod(GeneralNumber(v).c_str(), nullptr), v) << GeneralNumber(v);
}

TEST(SingleNumber, ShortestTextOfASinglePrecisionValueAndPrintItems)
{
    const struct {
        float v;
        const char *expected;
    } cases[] = {
        {0.0f, "0"},          {30.0f, "30"},        {1.07f, "1.07"},   {-1234000.0f, "-1234000"},
        {0.9999999f, "0.9999999"}, {1E+30f, "1E+30"}, {3.4E+38f, "3.4E+38"}, {1E-06f, "1E-06"},
        {1.0f / 3, "0.33333334"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SingleNumber(c.v), c.expected) << c.v;
        EXPECT_EQ(std::strtof(SingleNumber(c.v).c_str(), nullptr), c.v);
    }
    EXPECT_EQ(PrintNumber(3), " 3 ");
    EXPECT_EQ(PrintNumber(-1), "-1 ");
    std::string line;
    AppendInZone(line, PrintNumber(201));
    AppendInZone(line, "x");
    EXPECT_EQ(line, " 201 " + std::string(9, ' ') + "x"); // the second print zone starts at column 15
}
