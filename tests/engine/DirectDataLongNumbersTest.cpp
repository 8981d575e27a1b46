// Numbers of any length: the reader gives the correctly rounded double of every text it
// accepts, and refuses a value beyond the doubles (overflow) or one that would be read
// as 0 although it is not (underflow). The reference is the C library's strtod in the
// "C" locale.
#include "DirectDataTestHelpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace DirectDataTest;

namespace {

// What strtod makes of a text in the "C" locale, by the reader's rule: accepted when
// the value is finite and, for a text with a digit other than 0, not 0.
bool Reference(const std::string &text, double &value)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char *end = nullptr;
    value = strtod_l(text.c_str(), &end, c);
    if (end != text.c_str() + text.size())
        return false;
    const std::size_t e = text.find_first_of("eE");
    const bool nonZero = text.substr(0, e).find_first_of("123456789") != std::string::npos;
    return std::isfinite(value) && !(nonZero && value == 0.0);
}

// Decimal digits of a whole number, most significant first.
using Digits = std::string;

Digits Times(const Digits &a, std::uint64_t k)
{
    Digits out(a.size(), '0');
    std::uint64_t carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t d = static_cast<std::uint64_t>(a[i] - '0') * k + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    while (carry) {
        out.insert(out.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    return out;
}

Digits Power(std::uint64_t base, int exponent)
{
    Digits d = "1";
    for (int i = 0; i < exponent; ++i)
        d = Times(d, base);
    return d;
}

Digits MinusOne(Digits d)
{
    std::size_t i = d.size();
    while (d[--i] == '0')
        d[i] = '9';
    --d[i];
    return d;
}

struct Case {
    std::string name;
    std::string text;
    int expect; // 1 accepted, 0 refused, -1 as strtod has it (checked all the same)
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const std::string zeros(99999, '0');
    // The value 10^900000 written with 100 000 characters, which an exponent that stops
    // growing at 100 000 reads as 1; and its twin whose exponent does bring it to 1.
    cases.push_back({"0.(99999 zeros)1e1000000", "0." + zeros + "1e1000000", 0});
    cases.push_back({"-0.(99999 zeros)1e1000000", "-0." + zeros + "1e1000000", 0});
    cases.push_back({"0.(99999 zeros)1e100000", "0." + zeros + "1e100000", 1});
    cases.push_back({"1(99999 zeros)e-100000", "1" + zeros + "e-100000", 1});
    cases.push_back({"exponent of 30 digits", "1e" + std::string(30, '9'), 0});
    cases.push_back({"negative exponent of 30 digits", "1e-" + std::string(30, '9'), 0});
    cases.push_back({"0 with an exponent of 30 digits", "0.000e" + std::string(30, '9'), 1});
    cases.push_back({"underflow", "1e-400", 0});
    cases.push_back({"underflow, negative", "-1e-400", 0});
    cases.push_back({"below half the smallest subnormal", "2.47e-324", 0});
    cases.push_back({"smallest subnormal", "4.9406564584124654e-324", 1});
    cases.push_back({"overflow", "1.8e308", 0});

    // Exactly halfway between 0 and the smallest subnormal (2^-1075): rounds to even, 0,
    // and is refused; a digit 1 after 100 000 zeros more rounds it up.
    const Digits half = Power(5, 1075); // 2^-1075 = 5^1075 / 10^1075
    const std::string halfText = "0." + std::string(1075 - half.size(), '0') + half;
    cases.push_back({"half the smallest subnormal", halfText, 0});
    cases.push_back({"just above half the smallest subnormal", halfText + zeros + "1", 1});

    // Halfway between the largest double and 2^1024: rounds to even, beyond the doubles;
    // one less, however many nines follow, is the largest double.
    const Digits top = Times(Power(2, 970), (std::uint64_t{1} << 54) - 1); // 2^1024 - 2^970
    cases.push_back({"halfway past the largest double", top, 0});
    cases.push_back({"halfway past the largest double, long", top + "." + zeros + "1", 0});
    cases.push_back({"just below halfway past the largest double", MinusOne(top) + "." + std::string(99999, '9'), 1});

    // Halfway between two doubles near 2^53: to even, and up with a last digit far out.
    cases.push_back({"2^53 + 1 with 100 000 zeros", "9007199254740993." + zeros, 1});
    cases.push_back({"2^53 + 1 and a far digit", "9007199254740993." + zeros + "1", 1});
    cases.push_back({"2^53 + 1 and a far digit, shifted", "9007199254740993" + zeros + "1e-100000", 1});

    // Long random mantissas with exponents across the whole range and beyond.
    std::mt19937_64 random(58);
    for (const std::size_t length : {20u, 40u, 100u, 800u, 5000u, 100000u}) {
        for (int k = 0; k < 12; ++k) {
            std::string digits(length, '0');
            for (char &c : digits)
                c = static_cast<char>('0' + random() % 10);
            const std::size_t point = random() % (length + 1);
            std::string text = digits.substr(0, point) + "." + digits.substr(point);
            if (text == ".")
                text = "0.";
            // a power of ten that puts the value anywhere from 10^-420 to 10^+320
            const long long lead = static_cast<long long>(point) - 1;
            const long long exponent = -420 - lead + static_cast<long long>(random() % 741);
            text += "e" + std::to_string(exponent);
            if (random() % 2)
                text = "-" + text;
            cases.push_back({"random of " + std::to_string(length) + " digits", text, -1});
        }
    }
    return cases;
}

TEST(DirectDataNumbers, LongMantissasAndLargeExponentsReadAsStrtodReadsThem)
{
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name + ": " + c.text.substr(0, 60) + (c.text.size() > 60 ? "..." : ""));
        double expected = 0.0;
        const bool accepted = Reference(c.text, expected);
        if (c.expect >= 0) {
            ASSERT_EQ(accepted, c.expect == 1) << "the case's own expectation disagrees with strtod";
        }
        double value = -7.0;
        EXPECT_EQ(ParseFileNumber(c.text, value), accepted);
        if (accepted) {
            EXPECT_EQ(value, expected);
            EXPECT_EQ(std::signbit(value), std::signbit(expected));
        }
    }
}

// The 100 000 characters of 10^900000 in a field: never a number, so a spring written
// so is never read as rigid (-1), a length never as 1 cm.
TEST(DirectDataNumbers, AnOverflowingFieldFailsTheRead)
{
    const std::string huge = "0." + std::string(99999, '0') + "1e1000000";
    for (const auto &[field, column] : {std::pair{"node spring Rv", 1}, std::pair{"node spring Rtp", 4}}) {
        SCOPED_TRACE(field);
        DirectData model = BaseModel();
        Lines lines(DirectDataText(model), model);
        lines.setField(lines.node(20), column, "-" + huge);
        DirectData out;
        int status = 0;
        EXPECT_FALSE(ReadDirectDataText(lines.text(), out, &status));
        EXPECT_EQ(status, 1);
    }
    DirectData model = BaseModel();
    Lines lines(DirectDataText(model), model);
    lines.setField(lines.element(5), 1, huge);
    DirectData out;
    int status = 0;
    EXPECT_FALSE(ReadDirectDataText(lines.text(), out, &status));
    EXPECT_EQ(status, 1);
}

} // namespace
