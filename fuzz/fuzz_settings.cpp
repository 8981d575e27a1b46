// The settings file: reading its language code never fails on any bytes and gives a
// valid code or none; rewriting it for a code keeps every other line byte for byte,
// reads back as that code, and rewriting twice changes nothing more.
#include "FuzzCheck.h"

#include "core/SettingsFormat.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > Settings_MaxFileBytes)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string code;
    if (Settings_LanguageCode(text, code))
        FUZZ_CHECK(Settings_IsLanguageCode(code), "code \"%s\"", code.c_str());

    for (const char *newCode : {"FR", "UK", "Z9"}) {
        const std::string written = Settings_WithLanguage(text, newCode);
        std::string read;
        FUZZ_CHECK(Settings_LanguageCode(written, read) && read == newCode, "rewritten for %s, reads \"%s\"",
                   newCode, read.c_str());
        FUZZ_CHECK(Settings_WithLanguage(written, newCode) == written, "a second rewrite differs");
        const std::vector<std::string> before = Settings_Lines(text), after = Settings_Lines(written);
        std::size_t kept = 0;
        for (const std::string &line : before) {
            if (line.find(Settings_LanguageKey) != std::string::npos)
                continue;
            while (kept < after.size() && after[kept].find(Settings_LanguageKey) != std::string::npos)
                ++kept;
            FUZZ_CHECK(kept < after.size() && after[kept] == line, "a line was not kept");
            ++kept;
        }
        FUZZ_CHECK(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0, "line end");
    }
    return 0;
}
