// Number texts. Reading: the strict numeric test of fields (IsNumText, SafeVal) and of
// files (ParseFileNumber) never fail on any text and agree with each other. Writing:
// every number text the program writes reads back as a finite number within the
// rounding of its pattern (the data-file texts of every width and decimals, the
// display text, the exponent text, the general texts), whatever the value and the
// decimal separator; the shortest general text reads back exactly.
#include "FuzzCheck.h"

#include "core/NumberText.h"
#include "engine/DirectDataFile.h"
#include "model/SectionCatalog.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace Mod_Vorlix;

namespace {

const char *const Separators[] = {".", ",", "\xD9\xAB"}; // the Arabic decimal separator: two bytes

// The value of a text written with Decimal_Sep (or "." for file texts).
bool ReadBack(const std::string &text, double &value) { return IsNumText(text, &value); }

// |read - value| within `relative` of |value| plus `absolute`.
bool Near(double read, double value, double relative, double absolute)
{
    return std::fabs(read - value) <= relative * std::fabs(value) + absolute;
}

void CheckReading(const std::string &text)
{
    double v = 0;
    const bool number = IsNumText(text, &v);
    if (number)
        FUZZ_CHECK(std::isfinite(v), "IsNumText gave %g for \"%s\"", v, text.c_str());
    FUZZ_CHECK(SafeVal(text) == (number ? v : 0.0), "SafeVal of \"%s\"", text.c_str());
    // with "." as separator a field of a file (no blanks) reads alike
    if (Decimal_Sep == "." && text.find(' ') == std::string::npos) {
        double f = 0;
        const bool field = ParseFileNumber(text, f);
        FUZZ_CHECK(field == number, "file field and numeric test disagree on \"%s\"", text.c_str());
        if (field)
            FUZZ_CHECK(f == v, "file field %g and numeric test %g on \"%s\"", f, v, text.c_str());
    }
    std::string s = LocaleDecimal(text);
    (void)DotDecimal(s, static_cast<int>(text.size() % 20));
}

void CheckWriting(double value, int width, int decimals)
{
    double r = 0;
    // the data-file text: "." whatever the locale, at least one blank before it
    const std::string fixed = FormatFixed(value, width, decimals);
    FUZZ_CHECK(static_cast<int>(fixed.size()) >= width, "FormatFixed(%.17g, %d, %d) \"%s\" is short", value, width,
               decimals, fixed.c_str());
    if (width > 0)
        FUZZ_CHECK(fixed[0] == ' ', "FormatFixed(%.17g, %d, %d) \"%s\" has no blank", value, width, decimals,
                   fixed.c_str());
    const std::size_t first = fixed.find_first_not_of(' ');
    FUZZ_CHECK(first != std::string::npos && ParseFileNumber(fixed.substr(first), r),
               "FormatFixed(%.17g, %d, %d) \"%s\" does not read back", value, width, decimals, fixed.c_str());
    const bool exponent = fixed.find('E') != std::string::npos;
    FUZZ_CHECK(exponent ? Near(r, value, 1.1E-4, 0) : Near(r, value, 1E-14, 0.51 * std::pow(10.0, -decimals)),
               "FormatFixed(%.17g, %d, %d) \"%s\" reads back as %.17g", value, width, decimals, fixed.c_str(), r);

    const std::string sig = FormatSig(value);
    FUZZ_CHECK(ReadBack(sig, r), "FormatSig(%.17g) \"%s\" does not read back", value, sig.c_str());
    FUZZ_CHECK(Near(r, value, 1.1E-4, 0.51E-5) || (std::fabs(value) >= 1 && Near(r, value, 0, 0.51)),
               "FormatSig(%.17g) \"%s\" reads back as %.17g", value, sig.c_str(), r);

    const std::string dec = FormatDecimals(value, decimals);
    FUZZ_CHECK(ReadBack(dec, r), "FormatDecimals(%.17g, %d) does not read back", value, decimals);
    FUZZ_CHECK(Near(r, value, 1E-14, 0.51 * std::pow(10.0, -decimals)), "FormatDecimals(%.17g, %d) reads back as %.17g",
               value, decimals, r);

    const std::string e = FormatExponential(value);
    FUZZ_CHECK(ReadBack(e, r), "FormatExponential(%.17g) \"%s\" does not read back", value, e.c_str());
    FUZZ_CHECK(Near(r, value, 1.1E-4, 0), "FormatExponential(%.17g) \"%s\" reads back as %.17g", value, e.c_str(), r);

    // general texts always use "."
    const std::string shortest = GeneralNumber(value);
    FUZZ_CHECK(ParseFileNumber(shortest, r) && r == value, "GeneralNumber(%.17g) \"%s\" reads back as %.17g", value,
               shortest.c_str(), r);
    const int significant = 1 + decimals % 17;
    const std::string general = GeneralNumber(value, significant);
    FUZZ_CHECK(ParseFileNumber(general, r), "GeneralNumber(%.17g, %d) \"%s\" does not read back", value, significant,
               general.c_str());
    FUZZ_CHECK(Near(r, value, 1.1 * std::pow(10.0, 1 - std::min(significant, 15)), 0),
               "GeneralNumber(%.17g, %d) \"%s\" reads back as %.17g", value, significant, general.c_str(), r);

    const std::string catalogue = Mod_Section::FormatValue(value, decimals % 4, width);
    const std::size_t c0 = catalogue.find_first_not_of(' ');
    FUZZ_CHECK(c0 != std::string::npos && ReadBack(catalogue.substr(c0), r),
               "FormatValue(%.17g, %d, %d) \"%s\" does not read back", value, decimals % 4, width, catalogue.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Decimal_Sep = Separators[in.ConsumeIntegralInRange<int>(0, 2)];
    const int width = in.ConsumeIntegralInRange<int>(0, 24);
    const int decimals = in.ConsumeIntegralInRange<int>(0, 8);
    double value = 0;
    if (in.remaining_bytes() >= sizeof value) {
        const std::string raw = in.ConsumeBytesAsString(sizeof value);
        std::memcpy(&value, raw.data(), sizeof value);
    }
    const std::string text = in.ConsumeRemainingBytesAsString();
    CheckReading(text);
    if (std::isfinite(value))
        CheckWriting(value, width, decimals);
    // and a value that the text holds
    double typed = 0;
    if (IsNumText(text, &typed))
        CheckWriting(typed, width, decimals);
    Decimal_Sep = ".";
    return 0;
}
