#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace Mod_Vorlix {

std::string Decimal_Sep = ".";

namespace {

// The 15 significant decimal digits of |v| (v finite, non-zero) and the decimal
// exponent of the first one. Numbers are reduced to 15 digits before any rounding,
// so that 1.005 rounds to 1.01 as its decimal text says.
struct Digits {
    std::string d; // 15 digits
    int e = 0;
};

Digits decimalDigits(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    Digits out;
    out.d.reserve(15);
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            out.d.push_back(s[i]);
    int e = 0;
    std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), e);
    out.e = e;
    // The largest doubles round up to 1.79769313486232E+308, which no longer reads as a
    // number: keep their first 15 digits instead.
    if (out.e == 308 && out.d > "179769313486231")
        out.d = "179769313486231";
    return out;
}

// Keeps the first `keep` digits, rounding half away from zero. Returns the kept digits;
// a carry out of the first digit adds one digit in front ("999" -> "1000").
std::string roundDigits(const std::string &d, int keep)
{
    if (keep >= static_cast<int>(d.size()))
        return d + std::string(static_cast<size_t>(keep) - d.size(), '0');
    std::string r = d.substr(0, static_cast<size_t>(keep));
    if (d[static_cast<size_t>(keep)] >= '5') {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (r[static_cast<size_t>(i)] == '9') {
                r[static_cast<size_t>(i)] = '0';
            } else {
                ++r[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0)
            r.insert(r.begin(), '1');
    }
    return r;
}

// Whether digits d (read as d[0].d[1]d[2]... x 10^e) stand for more than the largest
// double, so that their text would read back as an overflow.
bool beyondMax(const std::string &d, int e)
{
    if (e != 308)
        return e > 308;
    std::string first = d.substr(0, 17);
    first.append(17 - first.size(), '0');
    return first > "17976931348623157";
}

// roundDigits, unless rounding up would carry the value past the largest double: the
// digits are then cut, so that every text written reads back as a finite number.
std::string roundFinite(const Digits &dg, int keep)
{
    std::string r = roundDigits(dg.d, keep);
    const int lead = dg.e + (static_cast<int>(r.size()) > keep ? 1 : 0);
    if (beyondMax(r, lead)) {
        r = dg.d.substr(0, static_cast<size_t>(keep));
        r.append(static_cast<size_t>(keep) - r.size(), '0');
    }
    return r;
}

const char *nonFinite(double v)
{
    if (std::isnan(v))
        return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

// Fixed notation rounded to maxDec decimals; trailing zeros dropped down to minDec
// decimals. The separator is written whenever maxDec > 0, even with no decimal left.
std::string fixedText(double v, int minDec, int maxDec, const std::string &sep)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    std::string n; // |v| * 10^maxDec, rounded, as a digit string
    if (v == 0) {
        n = "0";
    } else {
        Digits dg = decimalDigits(v);
        int keep = dg.e + maxDec + 1;
        if (keep < 0)
            n = "0";
        else if (keep == 0)
            n = dg.d[0] >= '5' ? "1" : "0";
        else
            n = roundFinite(dg, keep);
    }
    std::string text;
    if (maxDec <= 0) {
        text = n;
    } else {
        if (static_cast<int>(n.size()) < maxDec + 1)
            n.insert(0, static_cast<size_t>(maxDec + 1) - n.size(), '0');
        std::string intPart = n.substr(0, n.size() - static_cast<size_t>(maxDec));
        std::string frac = n.substr(n.size() - static_cast<size_t>(maxDec));
        while (static_cast<int>(frac.size()) > minDec && frac.back() == '0')
            frac.pop_back();
        text = intPart + sep + frac;
    }
    return v < 0 ? "-" + text : text;
}

// The five significant digits of the exponential patterns: |v| rounded half away from
// zero to five digits (a carry such as 9.99996 -> 10.000 moves into the exponent), and
// the decimal exponent of the first digit; "00000" and 0 for 0. v is finite.
struct FiveDigits {
    std::string d;
    int e = 0;
};

FiveDigits fiveDigits(double v)
{
    if (v == 0)
        return {"00000", 0};
    const Digits dg = decimalDigits(v);
    FiveDigits out{roundFinite(dg, 5), dg.e};
    if (out.d.size() > 5) {
        out.d.resize(5);
        ++out.e;
    }
    return out;
}

// The exponent part: "E", the sign ("-", or "+" when plusSign), at least two digits.
void appendExponent(std::string &text, int e, bool plusSign)
{
    text += 'E';
    if (e < 0)
        text += '-';
    else if (plusSign)
        text += '+';
    std::string ex = std::to_string(e < 0 ? -e : e);
    if (ex.size() < 2)
        ex.insert(0, "0");
    text += ex;
}

// "0.000#E+00" (plusSign) or "0.000#E-00".
std::string sciText(double v, bool plusSign, const std::string &sep)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    const FiveDigits f = fiveDigits(v);
    std::string text;
    text += f.d[0];
    text += sep;
    text += f.d.substr(1, 3);
    if (f.d[4] != '0')
        text += f.d[4];
    appendExponent(text, f.e, plusSign);
    return v < 0 ? "-" + text : text;
}

std::string padLeft(const std::string &s, int width)
{
    if (width > 0 && static_cast<int>(s.size()) < width)
        return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FormatFixed(double value, int width, int decimals)
{
    std::string text = fixedText(value, decimals, decimals, ".");
    if (static_cast<int>(text.size()) >= width) {
        text = sciText(value, true, ".");
        if (static_cast<int>(text.size()) >= width)
            return " " + text;
    }
    return padLeft(text, width);
}

std::string DotDecimal(const std::string &text, int width)
{
    if (width <= 0)
        return text;
    std::string s = text;
    if (!Decimal_Sep.empty()) {
        auto p = s.find(Decimal_Sep);
        if (p != std::string::npos)
            s.replace(p, Decimal_Sep.size(), ".");
    }
    return padLeft(s, width);
}

std::string LocaleDecimal(const std::string &text)
{
    std::string s = text;
    auto p = s.find('.');
    if (p != std::string::npos)
        s.replace(p, 1, Decimal_Sep);
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return std::string();
    auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

bool IsNumText(const std::string &text, double *value)
{
    const std::string &sep = Decimal_Sep;
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    std::string plain; // the number with "." as separator, for from_chars
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    size_t intDigits = 0, fracDigits = 0;
    while (i < n && isDigit(text[i])) {
        plain += text[i++];
        ++intDigits;
    }
    if (!sep.empty() && text.compare(i, sep.size(), sep) == 0 && i + sep.size() <= n) {
        i += sep.size();
        plain += '.';
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    double v = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

double SafeVal(const std::string &text)
{
    double v = 0;
    return IsNumText(text, &v) ? v : 0.0;
}

std::string FormatSig(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const double a = std::fabs(value);
    std::string t;
    if (a == 0)
        return "0";
    if (a < 0.1)
        t = sciText(value, false, Decimal_Sep);
    else if (a < 1)
        t = fixedText(value, 1, 5, Decimal_Sep);
    else if (a < 10)
        t = fixedText(value, 0, 4, Decimal_Sep);
    else if (a < 100)
        t = fixedText(value, 0, 3, Decimal_Sep);
    else if (a < 1000)
        t = fixedText(value, 0, 2, Decimal_Sep);
    else if (a < 10000)
        t = fixedText(value, 0, 1, Decimal_Sep);
    else if (a < 1000000)
        t = fixedText(value, 0, 0, Decimal_Sep);
    else
        t = sciText(value, true, Decimal_Sep);
    if (!Decimal_Sep.empty() && t.size() >= Decimal_Sep.size()
        && t.compare(t.size() - Decimal_Sep.size(), Decimal_Sep.size(), Decimal_Sep) == 0)
        t.resize(t.size() - Decimal_Sep.size());
    return t;
}

namespace {

// The digits and decimal exponent of |v|'s shortest scientific text (to_chars).
template <class T>
void shortestDigits(T v, std::string &digits, int &exponent)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t ePos = s.find('e');
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits += s[i];
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
}

// A number from its significant digits and the decimal exponent of the first one:
// plain decimals from 1E-05 up to 10^plainBelow, the exponent form outside.
std::string numberLayout(std::string digits, int exponent, bool negative, int plainBelow)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text;
    if (exponent >= -5 && exponent < plainBelow) {
        if (exponent >= 0) {
            const size_t intLen = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intLen)
                text = digits + std::string(intLen - digits.size(), '0');
            else
                text = digits.substr(0, intLen) + "." + digits.substr(intLen);
        } else {
            text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        const int a = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (a < 10)
            text += '0';
        text += std::to_string(a);
    }
    return negative ? "-" + text : text;
}

} // namespace

std::string GeneralNumber(double value, int significant)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return "0";
    std::string digits;
    int exponent = 0;
    if (significant <= 0) {
        // the shortest digits that read back as the same double
        shortestDigits(value, digits, exponent);
    } else {
        const Digits dg = decimalDigits(value);
        digits = roundFinite(dg, std::min(significant, 15));
        exponent = dg.e;
        if (static_cast<int>(digits.size()) > std::min(significant, 15)) { // carry: 9.9999999 -> 10
            digits.pop_back();
            ++exponent;
        }
    }
    return numberLayout(digits, exponent, value < 0, significant > 0 ? significant : 15);
}

std::string SingleNumber(float value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(value, digits, exponent);
    return numberLayout(digits, exponent, value < 0, 15);
}

std::string PrintNumber(long n)
{
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " ";
}

void AppendInZone(std::string &line, const std::string &item)
{
    if (!line.empty()) {
        const std::size_t start = (line.size() + 13) / 14 * 14;
        line.append(start - line.size(), ' ');
    }
    line += item;
}

std::string FormatDecimals(double value, int decimals)
{
    std::string text = fixedText(value, decimals, decimals, Decimal_Sep);
    // A small negative value that rounds to zero shows as zero, not "-0.000".
    if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatExponential(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const FiveDigits f = fiveDigits(value);
    std::string text(1, f.d[0]);
    text += Decimal_Sep;
    text += f.d.substr(1);
    appendExponent(text, f.e, true);
    return value < 0 ? "-" + text : text;
}

int DecimalSepCode()
{
    // decode the first UTF-8 character of the separator
    const std::string &s = Decimal_Sep;
    if (s.empty())
        return '.';
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80)
        return c;
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    int code = c & (0x3F >> (len - 1));
    for (int k = 1; k < len && k < static_cast<int>(s.size()); ++k)
        code = (code << 6) | (static_cast<unsigned char>(s[static_cast<size_t>(k)]) & 0x3F);
    return code;
}

bool IsKeyNumValid(int &keyCode, int signMode)
{
    if (keyCode < 31)
        return true;
    const int sep = DecimalSepCode();
    if (keyCode == sep)
        return true;
    if (keyCode == ',' || keyCode == '.') {
        keyCode = sep;
        return true;
    }
    if (keyCode >= '0' && keyCode <= '9')
        return true;
    if (keyCode == 'e' || keyCode == 'E') {
        keyCode = 'E';
        return true;
    }
    if (keyCode == '+')
        return true;
    if (keyCode == '-')
        return signMode == 0;
    return false;
}

} // namespace Mod_Vorlix
