// The settings file: the language line read and rewritten, every other line kept.
#include "core/SettingsFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace Mod_Vorlix;

TEST(SettingsFormat, LanguageCodeOfTheFirstLineHoldingTheKey)
{
    const struct {
        const char *text;
        bool found;
        const char *code;
    } cases[] = {
        {"LANGUAGE=UK\r\n", true, "UK"},
        {"; settings\nLANGUAGE= fr \nLANGUAGE=DE\n", true, "FR"}, // blanks, case, first line
        {"xLANGUAGE=it", true, "IT"},                             // anywhere in the line, no line end
        {"LANGUAGE=\tAB12\r", true, "AB12"},
        {"language=UK\n", false, ""},                             // the key's case counts
        {"LANGUAGE=../X\nLANGUAGE=UK\n", false, ""},              // the first one decides
        {"LANGUAGE=ABCDE\n", false, ""},
        {"LANGUAGE=\n", false, ""},
        {"LANGUAGE=\xC4\xB1T\n", false, ""},                       // letters beyond A-Z
        {"", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string code = "unchanged";
        EXPECT_EQ(Settings_LanguageCode(c.text, code), c.found);
        EXPECT_EQ(code, c.found ? c.code : "unchanged");
    }
}

TEST(SettingsFormat, RewriteKeepsEveryOtherLineByteForByte)
{
    EXPECT_EQ(Settings_WithLanguage("; settings\r\nLANGUAGE=UK\r\nOTHER=\xE9t\xE9\nxLANGUAGE=UK", "FR"),
              "; settings\r\nLANGUAGE=FR\r\nOTHER=\xE9t\xE9\r\nLANGUAGE=FR\r\n"); // bytes that are no UTF-8 kept
    EXPECT_EQ(Settings_WithLanguage("OTHER=1\r\n", "UK"), "OTHER=1\r\nLANGUAGE=UK\r\n");
    EXPECT_EQ(Settings_WithLanguage("", "UK"), "LANGUAGE=UK\r\n");
    EXPECT_EQ(Settings_WithLanguage("\n\n", "UK"), "\r\n\r\nLANGUAGE=UK\r\n");
}
