/*
 * Tests the language layer against the shipped scrambled language files and against fixtures
 * written into a fresh temporary program folder. It covers reading the language code from the
 * settings file, reading and descrambling a language file into the entry table, filling the
 * message slots, rewriting the settings, switching language and listing the language files found.
 * The tests share the globals Path_App, Path_FileINI, Path_FileMSG, Language_Code, Msg_Error and
 * the tables; the fixture points them at its folder and puts them back afterwards. Start-up runs
 * Read_Language, then Read_FileMSG, then Load_Messages, while Change_Language reaches the same
 * state in one call and also rewrites the settings. The failure cases check that a failed read or
 * change leaves every one of these globals as it was.
 */
#include "engine/EngineState.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/LangFormat.h"
#include "core/Messages.h"
#include "support/LangFixture.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace Mod_Vorlix;

namespace {

using TestSupport::ReadAll;
using TestSupport::SlotSnapshot;
using TestSupport::TableSnapshot;
using TestSupport::WriteRaw;

// Writes a language file as the build tool does: scrambled.
void WriteMsg(const QString &path, const std::string &plain)
{
    // Lang_Scramble changes the string in place, so the plain text is copied first; the size is
    // passed explicitly so that zero bytes inside the text reach the file.
    std::string bytes = plain;
    Lang_Scramble(bytes);
    WriteRaw(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// A program folder of its own for each test; the shared state is put back after.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: File() and the code under test join file names straight onto
        // Path_App.
        Path_App = dir.path() + QLatin1Char('/');
        Path_FileINI = Path_App + QStringLiteral("Vorlix.INI");
        // Msg_Error is shared, so an error left by an earlier test must not satisfy an expectation
        // here.
        Msg_Error.clear();
    }
    QString File(const QString &name) const { return Path_App + name; }

    QTemporaryDir dir;

private:
    // Declared after dir, so it is destroyed first and the state is restored before the temporary
    // folder is removed.
    TestSupport::SavedLanguage saved;
};

// The entries of a readable language source, taken in the simplest way our sources
// allow: every line that is not blank, a comment or a head, messages after ">:".
QStringList SourceEntries(const QString &path, QList<int> *counts)
{
    QStringList entries;
    QString text = QString::fromUtf8(ReadAll(path));
    // CR LF is folded to LF so that the split leaves no CR at the end of an entry.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // An apostrophe opens a comment line; the empty piece after a final newline is skipped
        // here as well.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('\'')))
            continue;
        if (line.startsWith(QLatin1Char('$'))) {
            // A head such as "$65" records the entry count of the section it opens.
            counts->append(line.mid(1).toInt());
            continue;
        }
        const int mark = line.indexOf(QStringLiteral(">:"));
        // Only once twelve heads have been read, in the thirteenth section, is a line cut after
        // ">:" and trimmed, so "K>: Done " gives "Done"; lines of earlier sections are kept whole,
        // trailing blanks included.
        entries << (counts->size() >= 12 ? line.mid(mark + 2).trimmed() : line);
    }
    return entries;
}

} // namespace

TEST_F(LanguageTest, ShippedLanguagesReadBackEveryEntry)
{
    // The shipped .MSG files lie in the binary folder, while the readable sources compared with
    // them are read from the source tree.
    Path_App = TestSupport::binDir() + QLatin1Char('/');
    // Each start is one past the entries before it: 1+1=2, 2+65=67, 67+30=97, and so on up to
    // 146+99=245, where the program's own messages begin.
    const short starts[13] = {1, 2, 67, 97, 100, 103, 121, 125, 126, 136, 142, 146, 245};
    const struct {
        const char *code, *name;
    } languages[] = {{"UK", "English"}, {"FR", "Français"}};

    for (const auto &lang : languages) {
        SCOPED_TRACE(lang.code);
        QList<int> counts;
        const QStringList source = SourceEntries(
            QStringLiteral(VORLIX_SOURCE_DIR "/data/lang/") + QLatin1String(lang.code) + QStringLiteral(".txt"), &counts);
        // Thirteen heads, the last section holding exactly the program's own messages.
        EXPECT_EQ(counts, (QList<int>{1, 65, 30, 3, 3, 18, 4, 1, 10, 6, 4, 99, Msg_OwnCount}));
        ASSERT_EQ(source.size(), Lang_NbEntries);

        Path_FileMSG = Path_App + QStringLiteral("VORLIX_") + QLatin1String(lang.code) + QStringLiteral(".MSG");
        ASSERT_TRUE(Read_FileMSG()) << Msg_Error;
        // Lang_Text is one-based, so source entry i-1 lands in slot i and slot 0 stays empty.
        for (int i = 1; i <= Lang_NbEntries; ++i)
            EXPECT_EQ(Lang_Text[i], source[i - 1]) << "entry " << i;
        EXPECT_TRUE(Lang_Text[0].isEmpty());
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ(Lang_SecStart[k], starts[k]);
        EXPECT_EQ(Lang_NbFormSec, 10);
        // The first section has a single entry, the language's name.
        EXPECT_EQ(Lang_Entry(0, 1), QString::fromUtf8(lang.name));

        Load_Messages();
        for (int s = 0; s < Msg_Count; ++s)
            EXPECT_FALSE(Lang_Messages[s]->empty()) << "slot " << s;
        // 146 is the first entry of the section starting there and 244 = 146+99-1 its last.
        EXPECT_EQ(Msg_Assembling, Lang_Text[146].toStdString());
        EXPECT_EQ(Msg_Rep_zLoad, Lang_Text[244].toStdString());
        for (int s = 0; s < Msg_OwnCount; ++s)
            EXPECT_EQ(*Own_Messages[s], Lang_Text[245 + s].toStdString()) << "own " << s;
        EXPECT_NE(Msg_NoBuckling.find("1000"), std::string::npos);
        EXPECT_NE(Msg_NbElementsRange.find("50"), std::string::npos);
        EXPECT_NE(Msg_NbElementsRange.find("300"), std::string::npos);
        // the series label keeps its trailing blank; the help menu carries no "&"
        EXPECT_TRUE(Lang_Entry(6, 2).endsWith(QLatin1Char(' ')));
        EXPECT_FALSE(Lang_Entry(1, 17).contains(QLatin1Char('&')));
    }
    // The main window's disclaimer box is English exactly when the text starts with "This".
    EXPECT_FALSE(Lang_Entry(9, 4).startsWith(QStringLiteral("This")));
    Path_FileMSG = Path_App + QStringLiteral("VORLIX_UK.MSG");
    ASSERT_TRUE(Read_FileMSG());
    EXPECT_TRUE(Lang_Entry(9, 4).startsWith(QStringLiteral("This")));
    EXPECT_EQ(Lang_Entry(1, 17), QStringLiteral("Help"));
    EXPECT_EQ(Lang_Entry(6, 2), QStringLiteral("Series "));
}

TEST_F(LanguageTest, ProgramFolderListsBothLanguages)
{
    Path_App = TestSupport::binDir() + QLatin1Char('/');
    QList<LanguageItem> items;
    ASSERT_TRUE(Load_LanguageList(&items)) << Msg_Error;
    // Items come sorted by code, FR before UK, and item() joins code and name with two blanks.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].item(), QStringLiteral("FR  Français"));
    EXPECT_EQ(items[1].item(), QStringLiteral("UK  English"));
    EXPECT_EQ(items[1].code, QStringLiteral("UK"));
}

TEST_F(LanguageTest, SettingsFileNamesTheLanguage)
{
    WriteMsg(File(QStringLiteral("VORLIX_FR.MSG")), LangFixture::Plain());
    WriteMsg(File(QStringLiteral("VORLIX_UK.MSG")), LangFixture::Plain());
    const QString iniError = QStringLiteral("Error in reading ") + Path_FileINI;
    const struct {
        const char *name;
        QByteArray ini; // null: no settings file
        QString code;   // empty: failure
        QString error;
    } cases[] = {
        {"text before the key, blanks and lower case", "[x]\r\nxx LANGUAGE=  fr  \r\n", "FR", {}},
        {"LF line ends, the first key wins", "LANGUAGE=UK\nLANGUAGE=FR\n", "UK", {}},
        {"lower-case key is not the key", "language=fr\r\n", {}, iniError},
        {"no settings file", QByteArray(), {}, iniError},
        {"empty code", "LANGUAGE=\r\n", {}, iniError},
        {"code that leaves the folder", "LANGUAGE=../UK\r\n", {}, iniError},
        {"code longer than four", "LANGUAGE=FRENCH\r\n", {}, iniError},
        {"no file for the code", "LANGUAGE=DE\r\n", {},
         QStringLiteral("File ") + File(QStringLiteral("VORLIX_DE.MSG")) + QStringLiteral(" not found")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed each round so that a case without a settings file does not see the previous
        // case's file.
        QFile::remove(Path_FileINI);
        if (!c.ini.isNull())
            WriteRaw(Path_FileINI, c.ini);
        // Sentinel values: a failing read must leave both untouched.
        Language_Code = QStringLiteral("OLD");
        Path_FileMSG = QStringLiteral("old path");
        Msg_Error.clear();
        // From the cases: the key is found anywhere in a line but only in upper case, the first
        // match wins, and the value is trimmed and upper-cased; an empty code, one over four
        // characters or one such as "../UK" fails with "Error in reading" and the settings path,
        // while a missing .MSG for an acceptable code reports "File ... not found".
        const bool ok = Read_Language();
        EXPECT_EQ(ok, !c.code.isEmpty());
        if (ok) {
            EXPECT_EQ(Language_Code, c.code);
            EXPECT_EQ(Path_FileMSG, File(QStringLiteral("VORLIX_") + c.code + QStringLiteral(".MSG")));
        } else {
            EXPECT_EQ(QString::fromStdString(Msg_Error), c.error);
            EXPECT_EQ(Language_Code, QStringLiteral("OLD"));
            EXPECT_EQ(Path_FileMSG, QStringLiteral("old path"));
        }
    }
}

TEST_F(LanguageTest, BrokenLanguageFileLeavesTheTablesAsTheyWere)
{
    Path_FileMSG = File(QStringLiteral("VORLIX_UK.MSG"));
    WriteMsg(Path_FileMSG, LangFixture::Plain("good "));
    ASSERT_TRUE(Read_FileMSG()) << Msg_Error;
    Load_Messages();
    // Snapshots of the good table and message slots that every failing case below must leave
    // unchanged.
    const QStringList table = TableSnapshot();
    const std::vector<std::string> messages = SlotSnapshot();
    ASSERT_EQ(table[146], QStringLiteral("good M0"));

    std::vector<std::string> wrongCount = LangFixture::Lines();
    // A wrong entry count in the head of section 3 must make the whole file fail.
    wrongCount[LangFixture::HeadLine(3)] = "$4";
    std::vector<std::string> longEntry = LangFixture::Lines();
    longEntry[7] = std::string(1200, 'x');
    const std::vector<std::string> all = LangFixture::Lines();
    const std::vector<std::string> truncated(all.begin(), all.begin() + 80); // inside the main window
    std::string noise(3000, '\0');
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 gen(3);
    for (char &ch : noise)
        ch = static_cast<char>(gen() & 0xFF);

    const struct {
        const char *name;
        const char *file; // null: no file at all
        std::string plain;
        bool scrambled;
    } cases[] = {
        {"missing file", nullptr, {}, true},
        {"section cut short", "VORLIX_T1.MSG", LangFixture::Join(truncated), true},
        {"wrong section count", "VORLIX_T2.MSG", LangFixture::Join(wrongCount), true},
        {"entry too long", "VORLIX_T3.MSG", LangFixture::Join(longEntry), true},
        {"empty file", "VORLIX_T4.MSG", {}, true},
        {"random bytes", "VORLIX_T5.MSG", noise, false},
        {"plain text that was never scrambled", "VORLIX_T6.MSG", LangFixture::Plain(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Path_FileMSG = File(QLatin1String(c.file ? c.file : "VORLIX_NONE.MSG"));
        if (c.file) {
            if (c.scrambled)
                WriteMsg(Path_FileMSG, c.plain);
            else
                WriteRaw(Path_FileMSG, QByteArray(c.plain.data(), static_cast<qsizetype>(c.plain.size())));
        }
        // Read_FileMSG rejects unscrambled text as well as cut, miscounted or oversized content.
        EXPECT_FALSE(Read_FileMSG());
        EXPECT_EQ(QString::fromStdString(Msg_Error), QStringLiteral("Error in reading ") + Path_FileMSG);
        EXPECT_EQ(TableSnapshot(), table);
        // Reloading the messages after a failed read must give the same slots, showing that the
        // table was not partly overwritten.
        Load_Messages();
        EXPECT_EQ(SlotSnapshot(), messages);
    }
    // nothing descrambled is left on disk
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral(".TMP")).size(), 0);
}

// A translator's file in the twelve documented sections loads, at start-up and on a
// change of language: its texts and messages are its own, the program's own messages
// the English ones, which are those of the shipped English file.
TEST_F(LanguageTest, TwelveSectionFileLoadsWithTheOwnMessagesInEnglish)
{
    Path_FileMSG = TestSupport::binDir() + QStringLiteral("/VORLIX_UK.MSG");
    ASSERT_TRUE(Read_FileMSG()) << Msg_Error;
    Load_Messages();
    std::vector<std::string> shipped;
    // The shipped English own messages, recorded before the fixtures below write a different
    // VORLIX_UK.MSG into the temporary folder.
    for (std::string *m : Own_Messages)
        shipped.push_back(*m);
    ASSERT_EQ(Own_MessagesEnglishCount, Msg_OwnCount);
    for (int i = 0; i < Msg_OwnCount; ++i)
        EXPECT_EQ(shipped[static_cast<std::size_t>(i)], Own_MessagesEnglish[i]) << i;

    const std::vector<std::string> all = LangFixture::Lines("tr ");
    // The lines before the head of the last section: the first twelve sections without the own
    // messages.
    const std::vector<std::string> twelve(all.begin(), all.begin() + static_cast<long>(LangFixture::HeadLine(12)));
    WriteMsg(File(QStringLiteral("VORLIX_TR.MSG")), LangFixture::Join(twelve));
    WriteMsg(File(QStringLiteral("VORLIX_UK.MSG")), LangFixture::Plain("uk "));
    WriteRaw(Path_FileINI, "LANGUAGE=TR\r\n");
    for (bool change : {false, true}) {
        SCOPED_TRACE(change ? "language change" : "start-up");
        if (change) {
            // Switching to the "uk " fixture first, checked through Msg_Converged, shows that the
            // English own messages come back on TR whatever was loaded before.
            ASSERT_TRUE(Change_Language(QStringLiteral("UK"))) << Msg_Error;
            ASSERT_EQ(Msg_Converged, "uk M5");
            ASSERT_TRUE(Change_Language(QStringLiteral("TR"))) << Msg_Error;
        } else {
            ASSERT_TRUE(Read_Language()) << Msg_Error;
            ASSERT_TRUE(Read_FileMSG()) << Msg_Error;
            Load_Messages();
        }
        EXPECT_EQ(Language_Code, QStringLiteral("TR"));
        EXPECT_EQ(Lang_Entry(1, 1), QStringLiteral("tr S1E1"));
        EXPECT_EQ(Msg_Converged, "tr M5");
        for (int i = 0; i < Msg_OwnCount; ++i)
            EXPECT_EQ(*Own_Messages[i], shipped[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(LanguageTest, SettingsRewriteKeepsOtherLines)
{
    // every line holding the key is replaced, the others kept, CR LF written
    WriteRaw(Path_FileINI, "; settings\r\nLANGUAGE=UK\r\nOTHER=1\nxLANGUAGE=UK\n");
    // The code is upper-cased, "fr" giving "FR"; the bare LF after OTHER=1 is written back as CR
    // LF, and "xLANGUAGE=UK" is replaced as a whole line.
    ASSERT_TRUE(Write_Language(QStringLiteral("fr"))) << Msg_Error;
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("; settings\r\nLANGUAGE=FR\r\nOTHER=1\r\nLANGUAGE=FR\r\n"));

    // a file without the key gets it: the next start must find its language
    WriteRaw(Path_FileINI, "OTHER=1\r\n");
    ASSERT_TRUE(Write_Language(QStringLiteral("UK")));
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("OTHER=1\r\nLANGUAGE=UK\r\n"));

    QFile::remove(Path_FileINI);
    ASSERT_TRUE(Write_Language(QStringLiteral("UK")));
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("LANGUAGE=UK\r\n"));
    // Only the settings file is in the folder, so no temporary file outlives the write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Vorlix.INI")});

    QString error;
    // A code that would leave the folder is refused and the settings file is not rewritten.
    EXPECT_FALSE(Write_Language(QStringLiteral("../X"), &error));
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("LANGUAGE=UK\r\n"));

    Path_FileINI = File(QStringLiteral("missing/Vorlix.INI"));
    EXPECT_FALSE(Write_Language(QStringLiteral("FR"), &error));
    // The error goes both to the out parameter and to Msg_Error.
    EXPECT_EQ(error, QStringLiteral("Error in writing ") + Path_FileINI);
    EXPECT_EQ(QString::fromStdString(Msg_Error), error);
}

TEST_F(LanguageTest, LanguageChangeIsAllOrNothing)
{
    WriteMsg(File(QStringLiteral("VORLIX_UK.MSG")), LangFixture::Plain("uk "));
    WriteMsg(File(QStringLiteral("VORLIX_FR.MSG")), LangFixture::Plain("fr "));
    std::vector<std::string> broken = LangFixture::Lines("de ");
    // A wrong entry count in the head of section 11 breaks the DE file.
    broken[LangFixture::HeadLine(11)] = "$98";
    WriteMsg(File(QStringLiteral("VORLIX_DE.MSG")), LangFixture::Join(broken));
    WriteRaw(Path_FileINI, "LANGUAGE=UK\r\n");
    ASSERT_TRUE(Read_Language() && Read_FileMSG()) << Msg_Error;
    Load_Messages();
    // UK is the baseline that every failed change must leave in place.
    ASSERT_EQ(Msg_Free, "uk M27");
    const QStringList ukTable = TableSnapshot();

    const QString iniPath = Path_FileINI;
    const struct {
        const char *name;
        const char *code;
        QString iniPath;
        QString error;
    } failures[] = {
        {"broken file", "DE", iniPath, QStringLiteral("Error in reading ") + File(QStringLiteral("VORLIX_DE.MSG"))},
        {"missing file", "ES", iniPath,
         QStringLiteral("File ") + File(QStringLiteral("VORLIX_ES.MSG")) + QStringLiteral(" not found")},
        {"settings cannot be written", "FR", File(QStringLiteral("missing/Vorlix.INI")),
         QStringLiteral("Error in writing ") + File(QStringLiteral("missing/Vorlix.INI"))},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        Path_FileINI = f.iniPath;
        QString error;
        // The FR file is valid, yet the change fails when the settings cannot be written, and
        // nothing stays switched.
        EXPECT_FALSE(Change_Language(QLatin1String(f.code), &error));
        EXPECT_EQ(error, f.error);
        EXPECT_EQ(Language_Code, QStringLiteral("UK"));
        EXPECT_EQ(Path_FileMSG, File(QStringLiteral("VORLIX_UK.MSG")));
        EXPECT_EQ(TableSnapshot(), ukTable);
        EXPECT_EQ(Msg_Free, "uk M27");
        // The real settings file keeps UK in every case, including the one that tried to write
        // elsewhere.
        EXPECT_EQ(ReadAll(iniPath), QByteArray("LANGUAGE=UK\r\n"));
    }

    Path_FileINI = iniPath;
    // A lower-case code is accepted and stored as "FR".
    ASSERT_TRUE(Change_Language(QStringLiteral("fr"))) << Msg_Error;
    EXPECT_EQ(Language_Code, QStringLiteral("FR"));
    EXPECT_EQ(Path_FileMSG, File(QStringLiteral("VORLIX_FR.MSG")));
    EXPECT_EQ(Lang_Entry(1, 1), QStringLiteral("fr S1E1"));
    EXPECT_EQ(Msg_Free, "fr M27");
    EXPECT_EQ(ReadAll(iniPath), QByteArray("LANGUAGE=FR\r\n"));
}

TEST_F(LanguageTest, ListKeepsOnlyExactLanguageFileNames)
{
    // The stale item must be cleared even when no file is found.
    QList<LanguageItem> items{{QStringLiteral("XX"), QStringLiteral("stale")}};
    EXPECT_FALSE(Load_LanguageList(&items));
    EXPECT_EQ(Msg_Error, "No language files VORLIX_*.MSG found");
    EXPECT_TRUE(items.isEmpty());

    const std::string plain = LangFixture::Plain();
    WriteMsg(File(QStringLiteral("VORLIX_UK.MSG")), plain);
    // Each stray name breaks the pattern: a suffix or prefix, a code of five characters, lower
    // case, an empty code or a blank.
    for (const char *stray : {"VORLIX_UK.MSG.BAK", "OLD_VORLIX_DE.MSG", "VORLIX_ABCDE.MSG", "vorlix_es.msg",
                              "VORLIX_.MSG", "VORLIX_U K.MSG"})
        WriteMsg(File(QLatin1String(stray)), plain);
    // A folder with a matching name is not a language file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("VORLIX_NL.MSG")));
    // a name that lies beyond the first 100 bytes is not found
    WriteMsg(File(QStringLiteral("VORLIX_IT.MSG")), "' " + std::string(120, '-') + "\r\n" + plain);
    // A file of only two sections is still listed, since the list needs nothing but the name near
    // the start.
    WriteMsg(File(QStringLiteral("VORLIX_PT.MSG")), "' short\r\n$1\r\nPortugu\xC3\xAAs\r\n$65\r\n");

    ASSERT_TRUE(Load_LanguageList(&items)) << Msg_Error;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].item(), QStringLiteral("PT  Português"));
    // Fixture entries are named S<section>E<entry>, so the unprefixed fixture's language name
    // reads "S0E1".
    EXPECT_EQ(items[1].item(), QStringLiteral("UK  S0E1"));
}
