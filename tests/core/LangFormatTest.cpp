#include "../support/LangFixture.h"
#include "core/LangFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

TEST(LangScramble, ByteAtPositionPUsesKeyLetterPMod20PlusOne)
{
    // XOR of zero bytes shows the key letter used at each position.
    std::string zeros(41, '\0');
    Lang_Scramble(zeros);
    EXPECT_EQ(zeros[0], 'B');  // byte 1: letter 2
    EXPECT_EQ(zeros[18], 'G'); // byte 19: letter 20
    EXPECT_EQ(zeros[19], 'T'); // byte 20: letter 1
    EXPECT_EQ(zeros[20], 'B'); // byte 21: letter 2 again
    EXPECT_EQ(zeros[39], 'T'); // byte 40: letter 1

    const std::string text = LangFixture::Plain();
    std::string twice = text;
    Lang_Scramble(twice);
    EXPECT_NE(twice, text);
    Lang_Scramble(twice);
    EXPECT_EQ(twice, text);

    // A part of a file scrambles as the whole file does at the same positions.
    std::string whole = text, tail = text.substr(57);
    Lang_Scramble(whole);
    Lang_Scramble(tail, 58);
    EXPECT_EQ(tail, whole.substr(57));
}

TEST(LangParse, CompleteTextFillsEverySectionInOrder)
{
    std::vector<std::string> e;
    std::string why;
    ASSERT_TRUE(Lang_ParseText(LangFixture::Plain(), e, &why)) << why;
    ASSERT_EQ(e.size(), static_cast<std::size_t>(Lang_EntryTotal) + 1);
    EXPECT_EQ(e[0], "");
    EXPECT_EQ(e[1], "S0E1");
    EXPECT_EQ(e[2], "S1E1");
    EXPECT_EQ(e[66], "S1E65");
    EXPECT_EQ(e[67], "S2E1");
    EXPECT_EQ(e[145], "S10E4");
    EXPECT_EQ(e[146], "M0");
    EXPECT_EQ(e[146 + 40], "M40");
    EXPECT_EQ(e[244], "M98");
    EXPECT_EQ(e[245], "O0");
    EXPECT_EQ(e[249], "O4");
    EXPECT_EQ(e[250], "O5");
    EXPECT_EQ(e[Lang_EntryTotal], "O" + std::to_string(Lang_OwnMessagesCount - 1));
}

// A file in the twelve documented sections, without the program's own messages, is
// read; the own entries stay empty and the caller learns they are missing.
TEST(LangParse, TwelveSectionsWithoutTheOwnMessages)
{
    const std::vector<std::string> all = LangFixture::Lines();
    const std::vector<std::string> twelve(all.begin(), all.begin() + static_cast<long>(LangFixture::HeadLine(12)));
    std::vector<std::string> e;
    std::string why;
    bool ownMissing = false;
    ASSERT_TRUE(Lang_ParseText(LangFixture::Join(twelve), e, &why, &ownMissing)) << why;
    EXPECT_TRUE(ownMissing);
    EXPECT_EQ(e[244], "M98");
    for (int i = 245; i <= Lang_EntryTotal; ++i)
        EXPECT_EQ(e[static_cast<std::size_t>(i)], "") << i;
    // trailing comments and blank lines change nothing
    ASSERT_TRUE(Lang_ParseText(LangFixture::Join(twelve) + "' the end\r\n\r\n", e, &why, &ownMissing)) << why;
    EXPECT_TRUE(ownMissing);
    ASSERT_TRUE(Lang_ParseText(LangFixture::Plain(), e, &why, &ownMissing));
    EXPECT_FALSE(ownMissing);
}

TEST(LangParse, LineRules)
{
    std::vector<std::string> lines = LangFixture::Lines();
    const std::size_t win = LangFixture::HeadLine(1);
    const std::size_t msg = LangFixture::HeadLine(11);
    // from the end backwards, so that earlier indexes stay valid
    lines[msg + 2] = "label >:   b >: c   ";     // message 1: after the first ">:", trimmed
    lines[msg + 1] = "label >:";                 // message 0: empty
    lines.insert(lines.begin() + static_cast<long>(msg), "text outside a section is ignored");
    lines[win + 4] = "$ a window entry may start with $";
    lines[win + 3] = "  'not a comment  ";         // an apostrophe after blanks is an entry
    lines.insert(lines.begin() + static_cast<long>(win + 2), "' a comment between entries");
    lines.insert(lines.begin() + static_cast<long>(win + 2), "    ");
    lines.insert(lines.begin() + static_cast<long>(win + 2), "");
    lines[win] = "$ 65 ";                          // blanks around the count
    lines.insert(lines.begin(), "a line before the first head");

    // LF line ends and a byte-order mark read the same as CR LF.
    for (const std::string &text : {LangFixture::Join(lines), "\xEF\xBB\xBF" + LangFixture::Join(lines, "\n")}) {
        std::vector<std::string> e;
        std::string why;
        ASSERT_TRUE(Lang_ParseText(text, e, &why)) << why;
        EXPECT_EQ(e[2], "S1E1");
        EXPECT_EQ(e[3], "S1E2");
        EXPECT_EQ(e[4], "  'not a comment  ");
        EXPECT_EQ(e[5], "$ a window entry may start with $");
        EXPECT_EQ(e[6], "S1E5");
        EXPECT_EQ(e[146], "");
        EXPECT_EQ(e[147], "b >: c");
        EXPECT_EQ(e[148], "M2");
    }
}

TEST(LangParse, BrokenTextsFailWithoutTouchingTheTable)
{
    const std::string good = LangFixture::Plain();
    auto with = [](std::size_t line, const std::string &text) {
        std::vector<std::string> l = LangFixture::Lines();
        l[line] = text;
        return LangFixture::Join(l);
    };
    std::string randomBytes(5000, '\0');
    std::mt19937 gen(17);
    for (char &c : randomBytes)
        c = static_cast<char>(gen() & 0xFF);
    const std::size_t msg = LangFixture::HeadLine(11);
    const std::vector<std::string> all = LangFixture::Lines();
    // the own messages (head and entries) and the last ten slots cut off
    const std::vector<std::string> allButLast(all.begin(), all.end() - (11 + Lang_OwnMessagesCount));
    const std::vector<std::string> firstFive(all.begin(), all.begin() + static_cast<long>(LangFixture::HeadLine(5)));

    struct Case {
        const char *name;
        std::string text;
        const char *why;
    } cases[] = {
        {"first head announces 2", with(0, "$2"), "section 0 announces"},
        {"count with trailing letter", with(LangFixture::HeadLine(1), "$65x"), "section 1 announces"},
        {"count of 64 for the main window", with(LangFixture::HeadLine(1), "$64"), "section 1 announces"},
        {"text ends inside the messages", LangFixture::Join(allButLast), "ends inside section 11 after 89 of"},
        {"only the first five sections", LangFixture::Join(firstFive), "ends after 5 of the 13 sections"},
        {"empty file", "", "ends after 0"},
        {"a fourteenth head", good + "$1\r\nmore\r\n", "after the last section"},
        {"message without >:", with(msg + 7, "no mark here"), "without \">:\""},
        {"head line inside the messages", with(msg + 7, "$5"), "without \">:\""},
        {"entry too long", with(5, std::string(1001, 'x')), "longer than 1000"},
        {"message too long", with(msg + 3, "x >: " + std::string(1001, 'y')), "longer than 1000"},
        {"broken UTF-8", with(5, "caf\xC3"), "not UTF-8"},
        {"random bytes", randomBytes, ""},
        {"oversized file", std::string(Lang_MaxFileBytes + 1, 'x'), "too large"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> e{"kept"};
        std::string why;
        EXPECT_FALSE(Lang_ParseText(c.text, e, &why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        EXPECT_EQ(e, std::vector<std::string>{"kept"}) << c.name;
    }

    // the longest accepted entry, counted in characters, not bytes
    std::vector<std::string> e;
    std::string accents;
    for (int i = 0; i < 500; ++i)
        accents += "\xC3\xA9\xC3\xA8"; // 1000 characters, 2000 bytes
    EXPECT_TRUE(Lang_ParseText(with(5, accents), e));
}

TEST(LangName, LineAfterTheFirstHeadOfOne)
{
    std::string name;
    EXPECT_TRUE(Lang_NameFromStart("' comment\r\n$1\r\nEnglish\r\n$65\r\n", name));
    EXPECT_EQ(name, "English");
    EXPECT_TRUE(Lang_NameFromStart("\xEF\xBB\xBF$1\nFran\xC3\xA7" "ais\n", name));
    EXPECT_EQ(name, "Fran\xC3\xA7" "ais");
    // a start of file cut inside the name keeps its whole characters
    EXPECT_TRUE(Lang_NameFromStart("$1\r\nFran\xC3", name));
    EXPECT_EQ(name, "Fran");
    EXPECT_FALSE(Lang_NameFromStart("$1\r\n", name));
    EXPECT_FALSE(Lang_NameFromStart("' nothing but comments\r\n", name));
}
