// A text of any length shown bounded: cut at a character, never inside one, and marked.
#include "core/BoundedText.h"

#include <gtest/gtest.h>

using namespace Mod_Vorlix;

TEST(BoundedText, CutAtACharacterAndMarked)
{
    const std::string mark = "\xe2\x80\xa6";
    const std::string e = "\xc3\xa9"; // é, two bytes
    const struct {
        std::string text;
        std::size_t max;
        std::string shown;
    } cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc" + mark},
        {e + e + e, 3, e + e + e}, // six bytes, three characters: fits
        {e + e + e + e, 3, e + e + e + mark},
        {"a" + e + "bc", 2, "a" + e + mark}, // never half of é
        {"ab\xf0\x9f\x98\x80" "c", 3, "ab\xf0\x9f\x98\x80" + mark},
        // bytes that are no UTF-8: a stray continuation byte, or one more than its lead
        // announced, is a character of its own
        {"\x80\x80\x80\x80", 3, "\x80\x80\x80" + mark},
        {e + "\xa9\xa9", 2, e + "\xa9" + mark},
        {"\xff\xfe\x80", 2, "\xff\xfe" + mark},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Bounded_Text(c.text, c.max), c.shown);
        EXPECT_EQ(Text_Exceeds(c.text, c.max), c.shown != c.text);
    }
    const std::string megabyte(1000 * 1000, 'x');
    EXPECT_EQ(Bounded_Text(megabyte), std::string(Status_ShownChars, 'x') + mark);
    const std::string stray(1000 * 1000, '\x80');
    EXPECT_EQ(Bounded_Text(stray), std::string(Status_ShownChars, '\x80') + mark);
}
