// Number texts of data files and displays: rounding, widths, patterns, separators.
#include "core/NumberText.h"
#include "support/ValueGuard.h"
#include "platform/TextHelpers.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace Mod_Vorlix;

namespace {

using TestSupport::SepGuard;

// Builds a run of n spaces so that the padded texts below can be given by count; for example,
// blanks(10) + "-1.00" is the 15-wide text for -1 with 2 decimals.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// One call to FormatFixed, given as value, field width and decimals, together with the exact text
// it must return.
struct FixedCase {
    double v;
    int width, decimals;
    std::string expected;
};

// The parameter is the decimal separator, and the suite is instantiated with both "." and ",", so
// each file text is checked under both.
class FormatFixedTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FormatFixedTest, FileTextsIgnoreTheLocale)
{
    SepGuard g(GetParam());
    // A number stays in fixed form only if it leaves at least one blank before it. For example,
    // 5E+11 with 2 decimals gives "500000000000.00", which is 15 characters and so has no room for
    // a blank in width 15; it switches to exponent form. 5E+08 with 4 decimals gives 14 characters
    // and stays fixed.
    const FixedCase cases[] = {
        {3, 3, 0, "  3"},
        {1000, 9, 2, "  1000.00"},
        {-1, 15, 2, blanks(10) + "-1.00"},
        {1E+30, 15, 2, blanks(6) + "1.000E+30"},
        {1.23456789012E+11, 8, 2, " 1.2346E+11"},
        {123456.78, 9, 2, " 1.2346E+05"},      // fills its width: exponent form after a blank
        {123456.78, 10, 2, " 123456.78"},
        {123456, 5, 0, " 1.2346E+05"},
        {0, 2, 2, " 0.000E+00"},
        {0.5, 12, 3, blanks(7) + "0.500"},
        {0.125, 6, 2, "  0.13"},                 // halves away from zero
        {2.5, 3, 0, "  3"},
        {-2.5, 4, 0, "  -3"},
        {1.005, 6, 2, "  1.01"},                 // decimal view of 15 digits
        {2.675, 6, 2, "  2.68"},
        {-0.0, 6, 2, "  0.00"},                  // negative zero has no sign
        {-0.001, 6, 2, " -0.00"},
        {5E+11, 15, 2, blanks(6) + "5.000E+11"},
        {5E+08, 15, 4, " 500000000.0000"},
        {9.99996, 10, 4, "   10.0000"},
        {123456789012345678.0, 25, 0, "       123456789012346000"},
        {1E-300, 15, 2, blanks(11) + "0.00"},
    };
    // Each failure names the value, the width and the decimals, so a broken case can be found
    // within the table.
    for (const auto &c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.width, c.decimals), c.expected)
            << c.v << " w" << c.width << " d" << c.decimals;
}

TEST_P(FormatFixedTest, NumberAlwaysKeepsABlankBeforeIt)
{
    SepGuard g(GetParam());
    // Sweeps widths 1 to 15, seven values including a large negative, an exponent-sized and a tiny
    // value, and 0 to 4 decimals. Every result must start with a blank, be at least as long as the
    // width, and contain no comma under either separator.
    for (int w = 1; w < 16; ++w)
        for (double v : {0.0, 1.0, -1.0, 12345.678, -9.87654e12, 1e30, 3.3e-7})
            for (int d = 0; d < 5; ++d) {
                std::string s = FormatFixed(v, w, d);
                ASSERT_EQ(s[0], ' ') << v << " " << w << " " << d;
                ASSERT_GE(static_cast<int>(s.size()), w);
                ASSERT_EQ(s.find(','), std::string::npos);
            }
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatFixedTest, ::testing::Values(".", ","));

TEST(FormatSig, DisplayPatterns)
{
    // Plain or exponent form follows the value before rounding. 999999.6 is below 1E+06 and prints
    // plainly as "1000000". 0.0999996 is below 0.1 and prints as "1.000E-01" even though it rounds
    // to 0.1.
    const std::pair<double, const char *> dot[] = {
        {0, "0"}, {5, "5"}, {-12.5, "-12.5"}, {1234.56, "1234.6"}, {210000, "210000"},
        {0.3, "0.3"}, {0.1, "0.1"}, {0.09, "9.000E-02"}, {0.0123456, "1.2346E-02"},
        {2000000, "2.000E+06"}, {1.23456789E+08, "1.2346E+08"}, {999999.6, "1000000"},
        {9999.96, "10000"}, {99.9996, "100"}, {0.9999996, "1.0"}, {9.99996, "10"},
        {0.0999996, "1.000E-01"}, {9999996, "1.000E+07"}, {1E100, "1.000E+100"},
        {1.5E-300, "1.500E-300"}, {-0.0, "0"}, {-0.05, "-5.000E-02"}, {2.5, "2.5"},
        {0.123456789, "0.12346"}, {-1E-5, "-1.000E-05"},
    };
    SepGuard g(".");
    for (auto [v, s] : dot)
        EXPECT_EQ(FormatSig(v), s) << v;
}

TEST(FormatSig, CommaLocale)
{
    // Under a comma separator the same patterns appear with the comma, including inside the
    // exponent form.
    SepGuard g(",");
    EXPECT_EQ(FormatSig(5.5), "5,5");
    EXPECT_EQ(FormatSig(5), "5");
    EXPECT_EQ(FormatSig(0.09), "9,000E-02");
    EXPECT_EQ(FormatSig(0.9999996), "1,0");
}

TEST(FormatSig, NonFiniteIsNeverReadAsANumber)
{
    // NaN and both infinities must yield texts that IsNumText rejects, so they can never be read
    // back as numbers.
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(IsNumText(FormatSig(v)));
        EXPECT_FALSE(IsNumText(FormatFixed(v, 15, 2)));
    }
}

TEST(DotAndLocaleDecimal, Separators)
{
    // A width of 0 returns the text as given, without converting its separator. LocaleDecimal
    // trims blanks first, so an all-blank text becomes empty.
    SepGuard g(",");
    EXPECT_EQ(DotDecimal("1,5", 6), "   1.5");
    EXPECT_EQ(DotDecimal("1,5,6", 3), "1.5,6");  // only the first one, longer text whole
    EXPECT_EQ(DotDecimal("1,5", 0), "1,5");
    EXPECT_EQ(LocaleDecimal(" 1.5"), "1,5");
    EXPECT_EQ(LocaleDecimal("  1.5.2  "), "1,5.2");
    EXPECT_EQ(LocaleDecimal("   "), "");
}

TEST(SafeVal, StrictPlainNumbers)
{
    SepGuard g(".");
    // Accepts only surrounding spaces, an optional sign, digits with at most one point and an
    // optional exponent with digits. Everything else gives 0: overflow such as "1e400", inf and
    // nan words, hex, a tab, an inner blank, or a comma under ".".
    const std::pair<const char *, double> cases[] = {
        {"", 0}, {"abc", 0}, {"+", 0}, {"-", 0}, {"1E", 0}, {" 12 ", 12}, {"1e5", 1e5},
        {".5", 0.5}, {"5.", 5}, {"-2.5E-3", -2.5e-3}, {"+7", 7}, {"1E999", 0}, {"1e400", 0},
        {"inf", 0}, {"nan", 0}, {"Infinity", 0}, {"1,5", 0}, {"1.5.2", 0}, {"1 5", 0},
        {"0x10", 0}, {"\t3", 0}, {".", 0}, {"E5", 0}, {"--1", 0},
    };
    for (auto [t, v] : cases)
        EXPECT_DOUBLE_EQ(SafeVal(t), v) << '"' << t << '"';
}

TEST(SafeVal, CommaLocale)
{
    SepGuard g(",");
    EXPECT_DOUBLE_EQ(SafeVal("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(SafeVal("1.5"), 0);  // a point is not this locale's separator
    // Round trip through a display text: -0.0123456 shows as "-1,2346E-02" and reads back as
    // -0.012346.
    EXPECT_DOUBLE_EQ(SafeVal(FormatSig(-0.0123456)), -0.012346);
}

TEST(IsKeyNumValid, KeyRules)
{
    for (const char *sep : {".", ","}) {
        SepGuard g(sep);
        struct K { int in; int mode; bool ok; int out; };
        // The code is passed by reference and may be rewritten: either 'e' or 'E' becomes 'E', and
        // either separator key becomes the locale's separator. '-' is refused in mode 1 and
        // accepted in mode 0. Backspace (8) passes; 31 and a non-ASCII code are refused.
        const K keys[] = {
            {'e', 1, true, 'E'}, {'E', 1, true, 'E'}, {'.', 1, true, sep[0]}, {',', 1, true, sep[0]},
            {'-', 1, false, '-'}, {'-', 0, true, '-'}, {'+', 1, true, '+'}, {'x', 0, false, 'x'},
            {' ', 0, false, ' '}, {8, 1, true, 8}, {31, 0, false, 31}, {'7', 1, true, '7'},
            {0x00E9, 0, false, 0x00E9},
        };
        for (auto k : keys) {
            int code = k.in;
            EXPECT_EQ(IsKeyNumValid(code, k.mode), k.ok) << sep << " " << k.in;
            EXPECT_EQ(code, k.out) << sep << " " << k.in;
        }
    }
}

TEST(MaxiMini, TiesKeepTheFirstArgument)
{
    EXPECT_EQ(Maxi(1, 2), 2);
    EXPECT_EQ(Maxi(2, 1), 2);
    EXPECT_EQ(Mini(1, 2), 1);
    // -0.0 and 0.0 compare equal, so both calls keep the first argument, and its sign bit shows
    // which one was returned.
    EXPECT_TRUE(std::signbit(Maxi(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Mini(-0.0, 0.0)));
}

TEST(SelectTextAll, SelectsTheWholeText)
{
    QLineEdit e;
    e.setText(QStringLiteral("12.5"));
    // The cursor is placed inside the text first, to show that the whole text is selected
    // regardless of where the cursor stands.
    e.setCursorPosition(1);
    Select_TextAll(&e);
    EXPECT_EQ(e.selectedText(), QStringLiteral("12.5"));
}

} // namespace
