// What a change of language or units in the options keeps: the results, the mode and
// the unsaved state stay, the status line and the report follow the language and the
// units, a project saved afterwards keeps its results, and a French window shows the
// status of a project computed in English in French. Everything pressed through the
// menus, the options dialog (its OK) and the file dialogs.
#include "support/LanguageWindows.h"

#include "app/Progress.h"
#include "platform/ReportBox.h"
#include "platform/TextHelpers.h"
#include "results/Frm_Edit.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Mod_Vorlix;

namespace {

class LanguageAndUnitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        language = std::make_unique<LanguageWindows::InLanguage>("UK");
        // A language change rewrites the settings file: one of the test's own.
        Path_FileINI = dir.filePath(QStringLiteral("Vorlix.INI"));
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Path_DataDir = dir.path();
        w = LanguageWindows::OpenMainWindow();
        Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        previousRunner = Frm_Options::Modal_Runner();
        // The shared options window lists the languages of the program folder, as its
        // first load does (an earlier test may have loaded it elsewhere); put back after.
        Frm_Options &o = Frm_Options::Instance();
        o.Form_Load();
        QList<LanguageItem> installed;
        ASSERT_TRUE(Load_LanguageList(&installed));
        const QSignalBlocker quiet(o.Lst_Language);
        for (int i = 0; i < o.Lst_Language->count(); ++i)
            listed.append({o.Lst_Language->itemText(i), o.Lst_Language->itemData(i).toString()});
        listedIndex = o.Lst_Language->currentIndex();
        o.Lst_Language->clear();
        for (const LanguageItem &l : installed)
            o.Lst_Language->addItem(l.item(), l.code);
        o.Lst_Language->setCurrentIndex(o.Lst_Language->findData(QStringLiteral("UK")));
    }
    void TearDown() override
    {
        Frm_Options::Modal_Runner() = previousRunner;
        Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
        if (Frm_Edit::Loaded())
            Frm_Edit::instance().hide();
        w.reset();
        Frm_Options &o = Frm_Options::Instance();
        o.Set_DefaultOptions();
        {
            const QSignalBlocker quiet(o.Lst_Language);
            o.Lst_Language->clear();
            for (const LanguageItem &l : listed)
                o.Lst_Language->addItem(l.name, l.code);
            o.Lst_Language->setCurrentIndex(listedIndex);
        }
        language.reset();
    }

    // Tools > Options, `choose` done in the dialog, then its OK pressed.
    void Options(const std::function<void(Frm_Options &)> &choose)
    {
        Frm_Options::Modal_Runner() = [&choose](Frm_Options &o) {
            choose(o);
            QTest::mouseClick(o.Cmd_OKOptions, Qt::LeftButton);
            return o.result();
        };
        w->Menu_Tools_Options->trigger();
    }
    void Language(const char *code)
    {
        Options([code](Frm_Options &o) {
            o.Lst_Language->setCurrentIndex(o.Lst_Language->findData(QLatin1String(code)));
        });
        ASSERT_EQ(Language_Code, QLatin1String(code)) << ui.messages.value(0).text.toStdString() << " "
                                                     << Frm_Options::Instance().Lst_Language->count();
    }

    void Compute()
    {
        {
            const Inhibit_Guard quiet;
            w->Tab_Vorlix->setCurrentIndex(3);
        }
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        ASSERT_EQ(w->Results.Buckling.Status, 0);
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
        ui.messages.clear(); // the computation's own "finished"
    }

    // Edit > Results as the user opens it: the menu, then the entry.
    QString Report()
    {
        w->Menu_Edit->popup(w->mapToGlobal(QPoint(0, 0)));
        w->Menu_Edit->hide();
        EXPECT_TRUE(w->Menu_Edit_Results->isEnabled());
        w->Menu_Edit_Results->trigger();
        return Frm_Edit::instance().RichTextBox->toPlainText();
    }

    // The window's results as they show.
    QStringList Results() const
    {
        return {w->Txt_mucr->text(), w->Txt_Mcr->text(), w->Txt_Mmax[0]->text(), w->Lbl_Iteration->text(),
                w->Lbl_CurrentValue->text()};
    }

    QString SaveAs(const char *name)
    {
        const QString path = dir.filePath(QLatin1String(name));
        ui.fileAnswers.push_back(path);
        w->Menu_File_SaveAs->trigger();
        return path;
    }

    QTemporaryDir dir;
    std::unique_ptr<LanguageWindows::InLanguage> language;
    TestSupport::ValueGuard<QString> ini{Path_FileINI, Path_FileINI};
    TestSupport::ValueGuard<QString> vrx{Path_FileVRX, Path_FileVRX};
    TestSupport::ValueGuard<QString> data{Path_DataDir, Path_DataDir};
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w;
    std::function<int(Frm_Options &)> previousRunner;
    QList<LanguageItem> listed; // the options' language list before the test: item text, code
    int listedIndex = -1;
};

// English to French and back, with results on display: the results, the mode and the
// unmodified state stay; the status line speaks the window's language; the report is
// built again in the new language; a project saved afterwards holds the results.
TEST_F(LanguageAndUnitsTest, ALanguageChangeKeepsTheResultsBothWays)
{
    Compute();
    const QStringList results = Results();
    const double mu = w->Results.Buckling.mu_cr;
    ASSERT_EQ(w->Lbl_Comment->text(), QStringLiteral("Convergence reached"));
    ASSERT_TRUE(Report().contains(QStringLiteral("Convergence reached")));
    ASSERT_FALSE(w->Document().Project_Modified());

    const struct {
        const char *code, *status;
    } steps[] = {{"FR", "Convergence atteinte"}, {"UK", "Convergence reached"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.code);
        Language(step.code);
        EXPECT_EQ(Results(), results);
        EXPECT_EQ(w->Results.Buckling.mu_cr, mu);
        EXPECT_GT(w->Results.Buckling.Max_ModeComponent, 0.0f);
        EXPECT_EQ(w->Lbl_Comment->text(), QString::fromUtf8(step.status));
        EXPECT_FALSE(w->Document().Project_Modified());
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
        EXPECT_TRUE(Report().contains(QString::fromUtf8(step.status)));

        const QString path = SaveAs(step.code[0] == 'F' ? "fr.DAT" : "uk.DAT");
        QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
        ASSERT_GT(lines.size(), 140);
        EXPECT_EQ(lines[137].trimmed(), QString::fromUtf8(step.status).toUtf8()); // the status
        EXPECT_EQ(lines[138].trimmed(), results[0].toLatin1());                     // mu_cr
    }
}

// A project computed and saved in English, opened in a French window: its results, its
// status in French.
TEST_F(LanguageAndUnitsTest, AFrenchWindowShowsTheStatusOfAnEnglishProjectInFrench)
{
    Compute();
    const QStringList results = Results();
    const QString path = SaveAs("english.DAT");
    ASSERT_TRUE(TestSupport::FileBytes(path).contains("Convergence reached"));
    Language("FR");
    w->InitProcessInfo(); // nothing on display any more
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    EXPECT_EQ(Results(), results);
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Convergence atteinte"));
    // A status of no program text is shown as it stands.
    QByteArray bytes = TestSupport::FileBytes(path);
    bytes.replace("Convergence reached", "Convergence reached - checked by hand");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    EXPECT_EQ(w->Lbl_Comment->text(), QStringLiteral("Convergence atteinte - checked by hand"));
}

// A project whose stored status line is long (damaged or made by hand: 100,000 bytes of
// no message) opens and survives a language change both ways with the line shown as it
// stands; reading it was once in the square of its length (a quarter of a minute here).
TEST_F(LanguageAndUnitsTest, AProjectWithAVeryLongStatusLineOpensAndChangesLanguage)
{
    Compute();
    const QString path = SaveAs("long.DAT");
    QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
    ASSERT_GT(lines.size(), 140);
    ASSERT_TRUE(lines[137].startsWith("Convergence reached"));
    QByteArray status;
    while (status.size() < 100000)
        status += "abc - ";
    status += "Convergence reached";
    lines[137] = status + (lines[137].endsWith('\r') ? "\r" : "");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
    }
    w->InitProcessInfo();
    QElapsedTimer clock;
    clock.start();
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    const qint64 open = clock.restart();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    EXPECT_EQ(w->Lbl_Comment->text(), QString::fromLatin1(status));
    Language("FR");
    const qint64 toFrench = clock.restart();
    const QByteArray head = status.left(status.size() - int(std::strlen("Convergence reached")));
    EXPECT_EQ(w->Lbl_Comment->text(), QString::fromLatin1(head) + QStringLiteral("Convergence atteinte"));
    Language("UK");
    const qint64 toEnglish = clock.elapsed();
    EXPECT_EQ(w->Lbl_Comment->text(), QString::fromLatin1(status));
    // Seen, not judged: the times belong to the benchmarks.
    RecordProperty("open_ms", static_cast<int>(open));
    RecordProperty("to_french_ms", static_cast<int>(toFrench));
    RecordProperty("to_english_ms", static_cast<int>(toEnglish));
}

// Without a mode, the mode picture's message is in the new language as soon as the
// language changes, as a redraw would write it; a picture cleared by a change of the
// data stays clear.
TEST_F(LanguageAndUnitsTest, TheNoModeMessageFollowsALanguageChangeAtOnce)
{
    {
        const Inhibit_Guard quiet;
        w->Tab_Vorlix->setCurrentIndex(3);
    }
    QTest::mouseClick(w->Cmd_RefreshEigen, Qt::LeftButton);
    ASSERT_EQ(w->Results.Buckling.Max_ModeComponent, 0.0f);
    const QImage english = w->Img_Eigenmode->image();
    QImage white(english.size(), english.format());
    white.fill(Qt::white);
    ASSERT_NE(english, white);

    Language("FR");
    const QImage french = w->Img_Eigenmode->image();
    EXPECT_NE(french, english);
    QTest::mouseClick(w->Cmd_RefreshEigen, Qt::LeftButton);
    EXPECT_EQ(w->Img_Eigenmode->image(), french); // what a redraw writes
    Language("UK");
    EXPECT_EQ(w->Img_Eigenmode->image(), english);

    w->InitProcessInfo();
    ASSERT_EQ(w->Img_Eigenmode->image(), white);
    Language("FR");
    EXPECT_EQ(w->Img_Eigenmode->image(), white);
}

// The report after a change of the moment unit states the moments in the new unit; the
// window's results stay as they were.
TEST_F(LanguageAndUnitsTest, TheReportFollowsAUnitChange)
{
    Compute();
    const double mu = w->Results.Buckling.mu_cr;
    const QString before = Report();
    ASSERT_TRUE(before.contains(QStringLiteral("kN.m"))) << before.toStdString();
    ASSERT_FALSE(before.contains(QStringLiteral("daN.m")));
    Options([](Frm_Options &o) { o.Lst_Unit_M->setCurrentIndex(o.Lst_Unit_M->findText(QStringLiteral("daN.m"))); });
    ASSERT_EQ(w->Mcr_Unit()->text(), QStringLiteral("daN.m"));
    EXPECT_EQ(w->Results.Buckling.mu_cr, mu);
    EXPECT_FALSE(w->Data_Changed);
    const QString after = Report();
    EXPECT_TRUE(after.contains(QStringLiteral("daN.m"))) << after.toStdString();
    EXPECT_TRUE(after.contains(w->Txt_Mcr->text())) << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("kN.m"))) << after.toStdString();
}

} // namespace
