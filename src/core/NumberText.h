// Number texts shared by the whole program: the fixed-width texts of data files
// (always "." as decimal mark) and the display texts (the locale's separator).
// Standard C++ only, so that the engine can write and read data files with them.
#pragma once

#include <string>

namespace Mod_Vorlix {

// The decimal separator of the user's locale (UTF-8, normally one character).
// Set once at start-up; tests set it directly.
extern std::string Decimal_Sep;

// Number text of data files: `decimals` fixed decimals, right-aligned in `width`,
// "." as decimal mark. A number always keeps at least one blank before it: a fixed
// text that fills the width goes to the exponent form "0.000#E+00", and an exponent
// text that fills it too is returned after one blank.
std::string FormatFixed(double value, int width, int decimals);

// Replaces the first Decimal_Sep by "." and right-aligns in `width`; a longer text
// is returned whole, a width of 0 or less returns the text unchanged.
std::string DotDecimal(const std::string &text, int width);

// Replaces the first "." by Decimal_Sep and trims the blanks at both ends.
std::string LocaleDecimal(const std::string &text);

// Strict numeric test: blanks, an optional sign, digits with at most one Decimal_Sep,
// an optional exponent, blanks. Infinite, NaN and out-of-range values are not numbers.
// On success stores the value in *value when it is given.
bool IsNumText(const std::string &text, double *value = nullptr);

// The number the text holds, or 0 when it is not a plain decimal number.
double SafeVal(const std::string &text);

// Display text of a number, with the pattern chosen by its magnitude.
std::string FormatSig(double value);

// General text of a number, "." as decimal mark, no padding, no trailing zeros:
//  - significant = 0: the shortest text that reads back as the same double;
//  - significant > 0: rounded (half away from zero) to that many significant digits,
//    as a value of that precision is shown (15 for double, 7 for single precision).
// Plain decimals from 1E-05 up to 10^15 (10^significant when given), the exponent
// form "2.5E+16", "1E-06" outside; "NaN", "Inf", "-Inf" for values that are not finite.
std::string GeneralNumber(double value, int significant = 0);

// The shortest text that reads back as the same single-precision value, in the layout
// of GeneralNumber: "." as decimal mark, plain decimals from 1E-05 up to 1E+15.
std::string SingleNumber(float value);

// A whole number as a print item of a data line: its sign place (blank or "-"), its
// digits, one blank (" 3 ", "-1 ").
std::string PrintNumber(long n);

// Appends an item at the first print zone (columns 1, 15, 29, ...) after the end of
// the line so far (at column 1 on an empty line).
void AppendInZone(std::string &line, const std::string &item);

// Text of `value` with exactly `decimals` decimals and Decimal_Sep (no padding); a
// value that rounds to zero has no sign ("0.000" for -1E-20, never "-0.000").
std::string FormatDecimals(double value, int decimals);

// Text of `value` in the pattern "0.0000E+00": one digit, Decimal_Sep, four decimals
// rounded half away from zero, "E", the exponent's sign and at least two digits
// ("-1.2346E-04", "1.0000E+00"); 0 gives "0.0000E+00".
std::string FormatExponential(double value);

// Key filter of numeric fields. `keyCode` is a character code and may be rewritten
// ("," or "." to Decimal_Sep, "e" to "E"). Sign mode 0 allows "-", 1 refuses it.
bool IsKeyNumValid(int &keyCode, int signMode);

// The larger / smaller of two values; on a tie the first argument is returned.
inline double Maxi(double a, double b) { return b > a ? b : a; }
inline double Mini(double a, double b) { return b < a ? b : a; }

// Code point of Decimal_Sep.
int DecimalSepCode();

} // namespace Mod_Vorlix
