// A language chosen in the options: the list shows the program folder's language
// files, OK reads and checks the new file before the settings are rewritten, then
// both windows take the new texts; a broken or missing file keeps the language in
// use, says why, and the next start still works.
#include "engine/EngineState.h"
#include "mainwindow/Frm_Vorlix.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "platform/SingleInstance.h"
#include "support/UiFake.h"
#include "app/Apply_Language.h"
#include "dialogs/Frm_About.h"
#include "dialogs/Frm_Options.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/Startup.h"
#include "platform/TextHelpers.h"
#include "core/LangFormat.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "support/LangFixture.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Mod_Vorlix;

namespace {

using TestSupport::ReadAll;
using TestSupport::WriteRaw;

// A few texts of both windows that the languages give.
struct Texts {
    // One text from each place: the options' Units group title and Cancel button, the main
    // window's method label, its second tab, and the first item of its restraint list Lst_v1.
    QString optionsUnits, cancel, method, mainTab, freeItem;
};

// The texts the shipped English file gives.
void ExpectEnglish(const Texts &t)
{
    EXPECT_EQ(t.optionsUnits, QStringLiteral("Units"));
    EXPECT_EQ(t.cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(t.method, QStringLiteral("Bisection on the determinant"));
    EXPECT_EQ(t.mainTab, QStringLiteral("Lateral Restraints"));
    EXPECT_EQ(t.freeItem, QStringLiteral("Free"));
}

// A program folder with the shipped English and French files, settings naming UK
// (LF line ends and a comment: a rewrite would give CR LF), English loaded, and the
// two windows as the program has them.
class OptionsLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.isValid());
        // The shipped language and help files are copied from the build's binary folder into a
        // fresh program folder, so the tests may spoil or rewrite them.
        const QDir bin(TestSupport::binDir());
        for (const char *name : {"VORLIX_UK.MSG", "VORLIX_FR.MSG", "VRX_UK.HLP", "VRX_FR.HLP"})
            ASSERT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), File(name))) << name;
        WriteRaw(File("Vorlix.INI"), "; Vorlix settings\nLANGUAGE=UK\n");

        // Path_App ends with a slash, the same form File builds on.
        Path_App = app.path() + QLatin1Char('/');
        Path_FileINI = File("Vorlix.INI");
        // Read_Language runs first and Read_FileMSG only if it succeeds; Msg_Error is printed when
        // either fails.
        ASSERT_TRUE(Read_Language() && Read_FileMSG()) << Msg_Error;
        Load_Messages();

        w = std::make_unique<Frm_Vorlix>();
        Apply_Language(w.get());
        // A file name is set before the caption is shown, so later checks can see it kept as
        // "Vorlix - beam.VRX".
        CurrentFileName = QStringLiteral("beam.VRX");
        w->Options_Link().Show_Caption();
        o = std::make_unique<Frm_Options>();
        // The options get the main window's link before Form_Load, and the method label is then
        // filled from the options' caption of the chosen method.
        o->Set_MainWindow(&w->Options_Link());
        o->Form_Load();
        w->Lbl_Method->setText(o->Method_Caption());
    }
    // The options are destroyed first: they were given a pointer into the main window.
    void TearDown() override
    {
        o.reset();
        w.reset();
    }

    QString File(const char *name) const { return app.path() + QLatin1Char('/') + QLatin1String(name); }

    // Items carry the language code as their data; the result is -1 when no item has it.
    int ItemOf(const char *code) const { return o->Lst_Language->findData(QLatin1String(code)); }

    // The options' OK after choosing a language.
    void ChooseLanguage(const char *code)
    {
        // BackUp_Options records the options in use, which the OK compares against; choosing FR
        // then UK before OK, as a later test does, changes nothing.
        o->BackUp_Options();
        // An ASSERT here returns from this helper only, so a missing code fails the test while the
        // caller goes on.
        ASSERT_GE(ItemOf(code), 0) << code;
        o->Lst_Language->setCurrentIndex(ItemOf(code));
        o->Cmd_OKOptions_Click();
    }

    Texts Shown() const
    {
        return {o->Cdr_Units->title(), o->Cmd_CancelOptions->text(), w->Lbl_Method->text(),
                w->Tab_Vorlix->tabText(1), w->Lst_v1->itemText(0)};
    }

    // Made first and put back last, once the windows are gone.
    QTemporaryDir app;
    std::unique_ptr<Frm_Vorlix> w;
    std::unique_ptr<Frm_Options> o;
    ScriptedUi ui;

};

TEST_F(OptionsLanguageTest, ListShowsExactlyTheLanguageFilesAndSelectsTheOneInUse)
{
    // Each decoy differs from a shipped name by case, suffix, code length or prefix; none of them
    // may be listed.
    for (const char *decoy : {"vorlix_de.msg", "VORLIX_DE.MSG.bak", "VORLIX_TOOLONG.MSG", "XVORLIX_DE.MSG"})
        ASSERT_TRUE(QFile::copy(File("VORLIX_UK.MSG"), File(decoy)));

    Frm_Options fresh;
    fresh.Form_Load();
    ASSERT_EQ(fresh.Lst_Language->count(), 2);
    // Each item is the code, two blanks and the language's own name, FR before UK, with UK chosen
    // as the one in use.
    EXPECT_EQ(fresh.Lst_Language->itemText(0), QString::fromUtf8("FR  Français"));
    EXPECT_EQ(fresh.Lst_Language->itemText(1), QStringLiteral("UK  English"));
    EXPECT_EQ(fresh.Lst_Language->currentIndex(), 1);
    EXPECT_EQ(fresh.Cdr_Units->title(), QStringLiteral("Units"));

    // No item for the language in use: nothing chosen, and OK changes no language.
    Language_Code = QStringLiteral("DE");
    Frm_Options other;
    other.Form_Load();
    EXPECT_EQ(other.Lst_Language->currentIndex(), -1);
    // The settings' bytes are compared whole, so any rewrite, even of line ends alone, would show.
    const QByteArray ini = ReadAll(Path_FileINI);
    other.BackUp_Options();
    other.Cmd_OKOptions_Click();
    EXPECT_EQ(ReadAll(Path_FileINI), ini);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(OptionsLanguageTest, FrenchAndBackTranslatesBothWindows)
{
    // The typed stiffness must come through the change of language both as text and as a typed
    // entry.
    w->Lst_t1->SetText(QStringLiteral("250")); // a typed stiffness
    ExpectEnglish(Shown());
    // any other window of ours that is open follows the language too
    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    const QString englishAbout = about->windowTitle();

    ChooseLanguage("FR");
    EXPECT_NE(about->windowTitle(), englishAbout);
    about->close();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Language_Code, QStringLiteral("FR"));
    // The settings are rewritten: the comment stays, the code becomes FR and every line ends in CR
    // LF.
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("; Vorlix settings\r\nLANGUAGE=FR\r\n"));
    const Texts french = Shown();
    EXPECT_EQ(french.optionsUnits, QString::fromUtf8("Unités"));
    EXPECT_EQ(french.cancel, QStringLiteral("Annuler"));
    EXPECT_EQ(french.method, QString::fromUtf8("Méthode dichotomique sur le déterminant"));
    EXPECT_EQ(french.mainTab, QString::fromUtf8("Maintiens latéraux"));
    EXPECT_EQ(french.freeItem, QStringLiteral("Libre"));
    // The message table behind QStr changes too, not only the widgets' texts.
    EXPECT_EQ(QStr(Msg_Free), QStringLiteral("Libre"));
    EXPECT_EQ(w->Lst_t1->currentText(), QStringLiteral("250"));
    EXPECT_EQ(w->Lst_t1->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - beam.VRX"));
    // The help file follows the language.
    EXPECT_EQ(App_HelpFile, File("VRX_FR.HLP"));
    // the toolkit's own texts follow: the buttons of a message box
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuler"));

    ChooseLanguage("UK");
    EXPECT_EQ(Language_Code, QStringLiteral("UK"));
    EXPECT_EQ(ReadAll(Path_FileINI), QByteArray("; Vorlix settings\r\nLANGUAGE=UK\r\n"));
    ExpectEnglish(Shown());
    EXPECT_EQ(App_HelpFile, File("VRX_UK.HLP"));
    QMessageBox english(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(english.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
}

TEST_F(OptionsLanguageTest, CaptionWithoutAFileFollowsTheLanguage)
{
    // The untitled name and Path_DirectData both hold texts from the message table, which a change
    // of language must translate again.
    CurrentFileName = QStr(Msg_Untitled);
    Path_DirectData = QStr(Msg_NewFile);
    w->Options_Link().Show_Caption();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Untitled"));
    ChooseLanguage("FR");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Sans titre"));
    EXPECT_EQ(Path_DirectData, QStringLiteral("Nouveau fichier"));
    ChooseLanguage("UK");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Untitled"));
    EXPECT_EQ(Path_DirectData, QStringLiteral("New file"));

    // the default data keep their name's role too
    CurrentFileName = QStr(Msg_DefaultData);
    ChooseLanguage("FR");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Vorlix - Données par défaut"));
    ChooseLanguage("UK");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorlix - Default data"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(OptionsLanguageTest, HelpFileFallsBackToEnglish)
{
    // With the French help file gone, Path_FileHLP still names it while App_HelpFile falls back to
    // the English one.
    ASSERT_TRUE(QFile::remove(File("VRX_FR.HLP")));
    ChooseLanguage("FR");
    EXPECT_EQ(Path_FileHLP, File("VRX_FR.HLP"));
    EXPECT_EQ(App_HelpFile, File("VRX_UK.HLP"));
}

TEST_F(OptionsLanguageTest, ChoosingNoOtherLanguageRunsNoLanguageStep)
{
    const QByteArray ini = ReadAll(Path_FileINI);
    o->BackUp_Options();
    // The list is moved away and back before OK, so only the final choice counts, and it equals
    // the one backed up.
    o->Lst_Language->setCurrentIndex(ItemOf("FR"));
    o->Lst_Language->setCurrentIndex(ItemOf("UK"));
    o->Cmd_OKOptions_Click();
    EXPECT_EQ(ReadAll(Path_FileINI), ini);
    EXPECT_EQ(Language_Code, QStringLiteral("UK"));
}

TEST_F(OptionsLanguageTest, ABrokenOrMissingFileKeepsTheLanguageInUse)
{
    std::vector<std::string> lines = LangFixture::Lines("X");
    lines[LangFixture::HeadLine(2)] = "$29"; // the options section one entry short
    std::string broken = LangFixture::Join(lines);
    // The text passes through Lang_Scramble before it is written, and brokenBytes takes it with
    // its length, so every byte is kept.
    Lang_Scramble(broken);
    const QByteArray brokenBytes(broken.data(), static_cast<qsizetype>(broken.size()));

    // Each case spoils the French file its own way and names the start of the message that should
    // follow.
    struct Case {
        const char *name;
        std::function<void()> spoil;
        const char *message;
    };
    const Case cases[] = {
        {"broken", [&] { WriteRaw(File("VORLIX_FR.MSG"), brokenBytes); }, "Error in reading "},
        {"missing", [&] { QFile::remove(File("VORLIX_FR.MSG")); }, "File "},
    };
    // The cases share one fixture and run in order, so the second removes the file the first one
    // broke.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // Messages of the case before are cleared, so the count below is this case's alone.
        ui.messages.clear();
        const QByteArray ini = ReadAll(Path_FileINI);
        // The span holds 10; the unit change chosen with the language must still turn it into
        // 10000 although the language fails.
        w->Txt_L->setText(QStringLiteral("10"));

        o->BackUp_Options();
        o->Lst_Unit_L->setCurrentIndex(0); // changed together with the language
        o->Lst_Language->setCurrentIndex(ItemOf("FR"));
        o->Cmd_OKOptions_Click();

        // A single Critical message names the file, while the language, its file, the settings and
        // the list all stay at UK.
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QLatin1String(c.message)))
            << ui.messages[0].text.toStdString();
        EXPECT_TRUE(ui.messages[0].text.contains(File("VORLIX_FR.MSG")));
        EXPECT_TRUE(Msg_Error.empty());
        EXPECT_EQ(Language_Code, QStringLiteral("UK"));
        EXPECT_EQ(Path_FileMSG, File("VORLIX_UK.MSG"));
        EXPECT_EQ(ReadAll(Path_FileINI), ini);
        EXPECT_EQ(o->Lst_Language->currentIndex(), ItemOf("UK"));
        ExpectEnglish(Shown());
        EXPECT_EQ(QStr(Msg_Free), QStringLiteral("Free"));
        // The rest of OK is done.
        EXPECT_EQ(w->Txt_L->text(), QStringLiteral("10000"));
        EXPECT_EQ(o->result(), QDialog::Accepted);
        // The span unit goes back to index 2, with factors and backup following, so the next case
        // starts from the same units.
        o->Lst_Unit_L->setCurrentIndex(2);
        Set_UnitFactors(*o); // the next span typed in m
        o->BackUp_Options();
    }

    // The next run starts in English from this folder.
    QTemporaryDir runtime;
    // XDG_RUNTIME_DIR points at a fresh folder and the current folder at the program folder while
    // Start runs; both are put back afterwards.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString savedCwd = QDir::currentPath();
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ASSERT_TRUE(QDir::setCurrent(app.path()));
    int mainLoads = 0;
    // The hook counts the main window loads and reports success in place of making one.
    StartupHooks().Load_MainWindow = [&] {
        ++mainLoads;
        return true;
    };
    // Failed is the value Start must replace for the test to pass.
    Start_Outcome outcome{Start_Result::Failed, 1};
    {
        // The instance lives only while Start runs, and the hooks, folder and environment are
        // restored before any check, so a failing check leaves them as they were.
        SingleInstance instance(QStringLiteral("Vorlix"));
        outcome = Start({}, instance);
    }
    StartupHooks() = Startup_Hooks();
    QDir::setCurrent(savedCwd);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    // Start goes on interactively, loads the main window once and keeps English.
    EXPECT_EQ(outcome.result, Start_Result::Interactive);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_EQ(Language_Code, QStringLiteral("UK"));
    EXPECT_EQ(QStr(Msg_Free), QStringLiteral("Free"));
}

} // namespace
