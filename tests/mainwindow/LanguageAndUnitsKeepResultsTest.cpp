// What a change of language or units in the options keeps: the results, the mode and
// the unsaved state stay, the status line and the report follow the language and the
// units, a project saved afterwards keeps its results, and a French window shows the
// status of a project computed in English in French. Everything pressed through the
// menus, the options dialog (its OK) and the file dialogs.
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"

#include "app/Progress.h"
#include "core/BoundedText.h"
#include "core/StatusText.h"
#include "mainwindow/concerns/WindowCommands.h"
#include "model/ProjectFile.h"
#include "platform/NumericField.h"
#include "platform/ReportBox.h"
#include "platform/TextHelpers.h"
#include "results/Frm_Edit.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLayout>
#include <QScrollArea>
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

    // Proceed clicked on the results page, whatever the run gives.
    void Proceed()
    {
        {
            const Inhibit_Guard quiet;
            w->Tab_Vorlix->setCurrentIndex(3);
        }
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    }

    // A field's text replaced by typing, on its page in front.
    void TypeInto(QLineEdit *box, int page, const char *text)
    {
        {
            const Inhibit_Guard quiet;
            w->Tab_Vorlix->setCurrentIndex(page);
        }
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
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

    // The results page in front with its diagrams, laid out: its size, then those of
    // the mode picture and the diagrams on it.
    QList<QSize> ResultsPage()
    {
        auto *area = qobject_cast<QScrollArea *>(w->Tab_Vorlix->widget(3));
        if (!area) {
            ADD_FAILURE() << "the results page is no scroll area";
            return {};
        }
        {
            const Inhibit_Guard quiet;
            w->Tab_Vorlix->setCurrentIndex(3);
        }
        w->Checks().Move_DiagramFrame(3); // the diagrams on it, as the tab's change puts them
        QCoreApplication::sendPostedEvents();
        if (QLayout *layout = area->widget()->layout())
            layout->activate();
        QCoreApplication::sendPostedEvents();
        return {area->widget()->size(), w->Img_Eigenmode->size(), w->Img_Forces->size()};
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
    TestSupport::SavedProgressViews progress_; // the views found before the test, put back after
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

// A project whose stored status line is a megabyte long (damaged or made by hand) opens,
// shows its results page and survives a language change both ways: the status is kept
// whole (and saved again byte for byte) but shown bounded, so that neither the page nor
// its pictures grow with it; the report shows it bounded too. Reading it was once in the
// square of its length, and laying it out as one label swelled the page to 230,000
// pixels.
TEST_F(LanguageAndUnitsTest, AProjectWithAMegabyteStatusLineOpensShowsAndChangesLanguageBounded)
{
    Compute();
    const QString path = SaveAs("long.DAT");
    // The results page as a short status leaves it.
    const QList<QSize> shortStatus = ResultsPage();
    ASSERT_FALSE(shortStatus.isEmpty());

    QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
    ASSERT_GT(lines.size(), 140);
    ASSERT_TRUE(lines[137].startsWith("Convergence reached"));
    QByteArray status;
    while (status.size() < 1000 * 1000) // a megabyte, within the reader's limit on the whole file
        status += "abc - ";
    status += "Convergence reached";
    const bool crlf = lines[137].endsWith('\r');
    lines[137] = status + (crlf ? "\r" : "");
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
    const QList<QSize> opened = ResultsPage();
    const qint64 shown = clock.restart();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    const auto expectBounded = [this](const QByteArray &whole) {
        EXPECT_EQ(w->Results.Buckling.Status_Line(), whole.toStdString());
        const QString label = w->Lbl_Comment->text();
        EXPECT_EQ(label, QString::fromLatin1(whole.left(int(Status_ShownChars))) + QChar(0x2026));
        EXPECT_FALSE(w->Lbl_Comment->toolTip().isEmpty());
        EXPECT_LT(w->Lbl_Comment->toolTip().size(), 4 * int(Status_ShownChars));
    };
    expectBounded(status);
    EXPECT_EQ(opened, shortStatus);

    Language("FR");
    const qint64 toFrench = clock.restart();
    const QByteArray head = status.left(status.size() - int(std::strlen("Convergence reached")));
    expectBounded(head + QByteArray("Convergence atteinte"));
    EXPECT_EQ(ResultsPage(), shortStatus);
    // The report shows the status bounded, as the page does.
    const QString report = Report();
    EXPECT_TRUE(report.contains(w->Lbl_Comment->text()));
    EXPECT_LT(report.size(), 20000);
    Language("UK");
    const qint64 toEnglish = clock.elapsed();
    expectBounded(status);

    // Saved again: the status line whole, the same bytes.
    const QString again = SaveAs("again.DAT");
    const QList<QByteArray> saved = TestSupport::FileBytes(again).split('\n');
    ASSERT_GT(saved.size(), 140);
    EXPECT_TRUE(saved[137] == status + (crlf ? "\r" : "")) << saved[137].size() << " bytes";
    // Seen, not judged: the times belong to the benchmarks.
    RecordProperty("open_ms", static_cast<int>(open));
    RecordProperty("page_ms", static_cast<int>(shown));
    RecordProperty("to_french_ms", static_cast<int>(toFrench));
    RecordProperty("to_english_ms", static_cast<int>(toEnglish));
}

// A status longer than the page shows that has no place to break (one long word) does not
// widen the page either, and a status that fits shows whole with no hover text.
TEST_F(LanguageAndUnitsTest, AStatusOfOneLongWordKeepsThePageWidth)
{
    Compute();
    const QList<QSize> before = ResultsPage();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(w->Lbl_Comment->toolTip().isEmpty());
    for (const std::string &status : {std::string(Status_ShownChars, 'x'), std::string(5000, 'x')}) {
        SCOPED_TRACE(status.size());
        w->Results.Buckling.Message = status;
        w->Show_Status();
        EXPECT_EQ(ResultsPage(), before);
        EXPECT_EQ(w->Lbl_Comment->toolTip().isEmpty(), status.size() <= Status_ShownChars);
    }
}

// The file-data workflow: a direct-data file the reader refuses (element 1 of length
// -10, status 106). The status line says the message with the code it refers to, in
// either language; a language change translates the message and keeps the code, and so
// does a project saved then and opened in a window of the other language.
TEST_F(LanguageAndUnitsTest, AReaderRefusalShowsItsCodeOnTheStatusLineInBothLanguages)
{
    QByteArray bytes = TestSupport::FileBytes(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"));
    ASSERT_TRUE(bytes.contains("\r\n  1    10.00 "));
    bytes.replace("\r\n  1    10.00 ", "\r\n  1   -10.00 ");
    const QString refused = dir.filePath(QStringLiteral("refused.vrx"));
    {
        QFile f(refused);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const TestSupport::ValueGuard<bool> workflow(Mode_FileData, Mode_FileData);
    const Window_Commands::Editor_Call editor = Window_Commands::Editor_Runner();
    Window_Commands::Editor_Runner() = [](DirectData_Client *, QWidget *) {}; // the file as it is
    const struct {
        const char *code, *other;
    } languages[] = {{"UK", "FR"}, {"FR", "UK"}};
    for (const auto &l : languages) {
        SCOPED_TRACE(l.code);
        Language(l.code);
        w->Menu_Tools_External->trigger();
        ASSERT_TRUE(Mode_FileData);
        ui.fileAnswers.push_back(refused);
        w->Menu_File_Open->trigger();
        ui.messages.clear();
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix (106)"));
        const QString status = QStr(Msg_DataFileError) + QStringLiteral(" (106)");
        EXPECT_EQ(w->Lbl_Comment->text(), status);
        const QString path = SaveAs("refused.DAT");
        const QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
        ASSERT_GT(lines.size(), 140);
        EXPECT_EQ(QString::fromUtf8(lines[137].trimmed()), status);

        // The other language in place: the message translated, the code kept.
        Language(l.other);
        const QString translated = QStr(Msg_DataFileError) + QStringLiteral(" (106)");
        EXPECT_NE(translated, status);
        EXPECT_EQ(w->Lbl_Comment->text(), translated);

        // The project opened in the form-data workflow, in the other language.
        w->Menu_Tools_External->trigger();
        ASSERT_FALSE(Mode_FileData);
        ui.messages.clear();
        ui.fileAnswers.push_back(path);
        w->Menu_File_Open->trigger();
        EXPECT_EQ(w->Lbl_Comment->text(), translated);
        EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
    }
    Window_Commands::Editor_Runner() = editor;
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

// A project and the default data file whose stored status line is longer than any the
// program writes, and grows when translated ("Locale" becomes "Paramètres régionaux"):
// opened in French, saved (File > Save, File > Save As Default) and opened again (File >
// Open, the next start), they keep their beam, loads and results, and the line is the
// same bytes as read. Saved translated, the line passed the reader's limit on the whole
// file: the next start refused the default data file and began with the built-in values.
TEST_F(LanguageAndUnitsTest, ALongStoredStatusIsSavedAsReadSoThatTheProgramOpensItAgain)
{
    const TestSupport::ValueGuard<QString> dft(Path_FileDFT, dir.filePath(QStringLiteral("Vorlix.DFT")));
    Compute();
    const QString path = SaveAs("long.DAT");
    QList<QByteArray> lines = TestSupport::FileBytes(path).split('\n');
    ASSERT_GT(lines.size(), 140);
    QByteArray status = "Locale";
    while (status.size() < 406 * 1000)
        status += " - Locale";
    const bool crlf = lines[137].endsWith('\r');
    lines[137] = status + (crlf ? "\r" : "");
    const QByteArray file = lines.join('\n');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    Language("FR");
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    // Shown in French: translated, it would no longer fit a project file.
    ASSERT_TRUE(w->Lbl_Comment->text().startsWith(QStringLiteral("Paramètres régionaux - ")));
    ASSERT_GT(w->Results.Buckling.Status_Line().size(), Mod_Project::Project_MaxBytes);
    const std::string opened = Mod_Project::Project_Text(w->Fields().Project_Description());
    const QStringList results = Results();
    ASSERT_NE(results[0], QStringLiteral("0"));

    // File > Save, and the file opened again.
    w->Menu_File_Save->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    const QByteArray resaved = TestSupport::FileBytes(path);
    EXPECT_LE(std::size_t(resaved.size()), Mod_Project::Project_MaxBytes);
    EXPECT_TRUE(resaved.split('\n').value(137) == lines[137]) << resaved.size() << " bytes";
    w->InitProcessInfo();
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    EXPECT_EQ(Results(), results);
    EXPECT_TRUE(Mod_Project::Project_Text(w->Fields().Project_Description()) == opened);

    // File > Save As Default, and the next start reads it.
    ui.msgAnswers.push_back(MsgResult::Ok); // the confirmation
    w->Menu_File_SaveAsDefault->trigger();
    EXPECT_TRUE(ui.messages.size() == 1) << ui.messages.value(1).text.toStdString();
    const QList<QByteArray> saved = TestSupport::FileBytes(Path_FileDFT).split('\n');
    ASSERT_GT(saved.size(), 140);
    EXPECT_TRUE(saved[137] == lines[137]) << saved[137].size() << " bytes";
    ui.messages.clear();
    const std::unique_ptr<Frm_Vorlix> next = LanguageWindows::OpenMainWindow();
    EXPECT_EQ(CurrentFileName, QStr(Msg_DefaultData)); // read, not refused
    EXPECT_EQ(next->Txt_mucr->text(), results[0]);
    EXPECT_EQ(next->Txt_Mcr->text(), results[1]);
    EXPECT_EQ(next->Lbl_Comment->text(), w->Lbl_Comment->text());
    EXPECT_TRUE(next->Results.Buckling.Line_ToStore() == status.toStdString());
    EXPECT_TRUE(Mod_Project::Project_Text(next->Fields().Project_Description()) == opened);

    // The default data so read, saved as the default again, read at the start after.
    ui.msgAnswers.push_back(MsgResult::Ok);
    next->Menu_File_SaveAsDefault->trigger();
    EXPECT_TRUE(TestSupport::FileBytes(Path_FileDFT).split('\n').value(137) == lines[137]);
    const std::unique_ptr<Frm_Vorlix> third = LanguageWindows::OpenMainWindow();
    EXPECT_EQ(CurrentFileName, QStr(Msg_DefaultData));
    EXPECT_TRUE(Mod_Project::Project_Text(third->Fields().Project_Description()) == opened);

    // A long line stored in French, shown in English after a language change, is
    // still saved as read.
    QByteArray french = "Paramètres régionaux";
    while (french.size() <= int(Status_LongestWritten))
        french += " - Paramètres régionaux";
    lines[137] = french + (crlf ? "\r" : "");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join('\n'));
    }
    ui.messages.clear();
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    Language("UK");
    EXPECT_TRUE(w->Lbl_Comment->text().startsWith(QStringLiteral("Locale - Locale")));
    w->Menu_File_Save->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
    EXPECT_TRUE(TestSupport::FileBytes(path).split('\n').value(137) == lines[137]);
}

// A save that the reader would refuse (here a status line of a megabyte that no file
// brought) is not made: File > Save and Save As Default say why, in the language in use,
// and leave the files as they were.
TEST_F(LanguageAndUnitsTest, ASaveThatTheReaderWouldRefuseIsRefusedWithItsReason)
{
    const TestSupport::ValueGuard<QString> dft(Path_FileDFT, dir.filePath(QStringLiteral("Vorlix.DFT")));
    Compute();
    Language("FR");
    const QString path = SaveAs("kept.DAT");
    const QByteArray kept = TestSupport::FileBytes(path);
    ASSERT_FALSE(kept.isEmpty());
    w->Results.Buckling.Message = std::string(Mod_Project::Project_MaxBytes, 'x');
    ui.messages.clear();
    w->Menu_File_Save->trigger();
    ui.msgAnswers.push_back(MsgResult::Ok); // the confirmation of Save As Default
    w->Menu_File_SaveAsDefault->trigger();
    EXPECT_TRUE(TestSupport::FileBytes(path) == kept);
    EXPECT_FALSE(QFile::exists(Path_FileDFT));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.D*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.DAT")}); // nothing left of the refused saves
    ASSERT_EQ(ui.messages.size(), 3); // the refusal, the confirmation, the refusal
    const QString reason = QStringLiteral("le projet occuperait plus de 1048576 octets, le maximum d'un fichier de projet");
    EXPECT_EQ(ui.messages[0].text, QStr(Msg_ProjectNotWritten) + QLatin1Char(' ') + path + QLatin1Char('\n') + reason);
    EXPECT_EQ(ui.messages[2].text, QStr(Msg_ProjectNotWritten) + QLatin1Char(' ') + Path_FileDFT + QLatin1Char('\n') + reason);
}

// A stored status line longer than any the program writes is saved as read only while
// the window still shows it: once a computation, a failed computation (the engine's
// failure, or a solver file that cannot be written) or a field edited has put the
// window's own status in its place, a project saved then holds that status, byte for
// byte, and nothing of the stored line.
TEST_F(LanguageAndUnitsTest, AStatusOfItsOwnReplacesALongStoredStatusInTheSavedProject)
{
    Compute();
    const QString computed = SaveAs("computed.DAT");
    // The default beam under end moments of 1 daN.m: no buckling up to 1000.
    TypeInto(w->Txt_M1, 2, "-0.01"); // kN.m
    TypeInto(w->Txt_M2, 2, "0.01");
    w->Checks().Refresh_LoadsDiagrams(); // as leaving the field does
    const QString noBuckling = SaveAs("no-buckling.DAT");
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();

    QByteArray stored;
    while (stored.size() < 40 * 1024)
        stored += "checked by hand - ";
    stored += "Convergence reached";
    ASSERT_GT(std::size_t(stored.size()), Status_LongestWritten);

    const struct {
        const char *what;
        const QString &project;
        std::function<void()> change;
        QString status; // how the window's own status begins
    } rows[] = {
        {"a computation", computed, [this] { Compute(); }, QStringLiteral("Convergence reached")},
        {"a computation the engine fails", noBuckling,
         [this] {
             Proceed();
             ASSERT_EQ(w->Results.Buckling.Status, 3);
         },
         QStr(Msg_NoBuckling)},
        {"a computation whose solver file cannot be written", computed,
         [this] {
             const TestSupport::ValueGuard<QString> vrx(Path_FileVRX,
                                                        dir.filePath(QStringLiteral("no-folder/Vorlix.VRX")));
             Proceed();
             ASSERT_EQ(w->Results.Buckling.Status, 1);
         },
         QStr(Msg_SolverFileNotWritten)},
        {"a field edited", computed, [this] { TypeInto(w->Txt_L, 0, "12"); }, QStr(Msg_ProcessComment)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QList<QByteArray> lines = TestSupport::FileBytes(row.project).split('\n');
        ASSERT_GT(lines.size(), 140);
        const QByteArray end = lines[137].endsWith('\r') ? "\r" : "";
        lines[137] = stored + end;
        const QString path = dir.filePath(QStringLiteral("long.DAT"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lines.join('\n'));
        }
        ui.messages.clear();
        ui.fileAnswers.push_back(path);
        w->Menu_File_Open->trigger();
        ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
        ASSERT_TRUE(w->Results.Buckling.Status_Line() == stored.toStdString());

        row.change();
        if (HasFatalFailure())
            return;
        const std::string status = w->Results.Buckling.Status_Line();
        EXPECT_TRUE(QStr(status).startsWith(row.status)) << status;
        EXPECT_TRUE(w->Lbl_Comment->text().startsWith(row.status)) << w->Lbl_Comment->text().toStdString();
        ui.messages.clear();
        const QString saved = SaveAs("saved.DAT");
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
        const QList<QByteArray> written = TestSupport::FileBytes(saved).split('\n');
        ASSERT_GT(written.size(), 140);
        EXPECT_TRUE(written[137] == QByteArray::fromStdString(status) + end)
            << written[137].size() << " bytes: " << written[137].left(80).toStdString();
    }
}

// The reader's size limit, which the writer keeps too, pinned from both sides: a
// project whose text comes to exactly Project_MaxBytes (its status line made long
// enough, two-byte characters in it) is saved with Save As over a file of that name and
// opens again with its status line byte for byte; one byte more is refused with its
// reason and the file of that name left as it was, and the same text written by hand is
// refused by File > Open.
TEST_F(LanguageAndUnitsTest, AProjectOfTheSizeLimitIsSavedAndOpensAgainAndOneByteMoreIsRefused)
{
    Compute();
    const QByteArray shortFile = TestSupport::FileBytes(SaveAs("short.DAT"));
    const QList<QByteArray> shortLines = shortFile.split('\n');
    ASSERT_GT(shortLines.size(), 140);
    const QByteArray end = shortLines[137].endsWith('\r') ? "\r" : "";
    const std::string shortStatus = w->Results.Buckling.Status_Line();
    ASSERT_TRUE(shortLines[137] == QByteArray::fromStdString(shortStatus) + end);
    // The file with `status` on line 138, every other line as the short status left it.
    auto withStatus = [&shortLines, &end](const std::string &status) {
        QList<QByteArray> lines = shortLines;
        lines[137] = QByteArray::fromStdString(status) + end;
        return lines.join('\n');
    };

    const struct {
        const char *what;
        std::size_t bytes;
        bool saved;
    } sizes[] = {
        {"the limit", Mod_Project::Project_MaxBytes, true},
        {"one byte more", Mod_Project::Project_MaxBytes + 1, false},
    };
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.what);
        const std::size_t length = shortStatus.size() + (size.bytes - std::size_t(shortFile.size()));
        std::string status;
        const std::string piece = "vérifié à la main - ";
        while (status.size() + piece.size() <= length)
            status += piece;
        status.resize(length, 'x');
        ASSERT_GT(status.size(), Status_LongestWritten);
        ASSERT_EQ(std::size_t(withStatus(status).size()), size.bytes);

        const QString path = dir.filePath(QStringLiteral("limit.DAT"));
        {
            QFile f(path); // a file already under that name
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(shortFile);
        }
        w->Results.Buckling.Message = status; // a status of that length, as no file brought it
        w->Show_Status();
        ui.messages.clear();
        ui.fileAnswers.push_back(path);
        w->Menu_File_SaveAs->trigger();
        const QByteArray onDisk = TestSupport::FileBytes(path);
        if (size.saved) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
            EXPECT_EQ(std::size_t(onDisk.size()), size.bytes);
            EXPECT_TRUE(onDisk == withStatus(status));
            // Opened again: the status line as saved, and saved again the same bytes.
            w->InitProcessInfo();
            ui.fileAnswers.push_back(path);
            w->Menu_File_Open->trigger();
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.value(0).text.toStdString();
            EXPECT_TRUE(w->Results.Buckling.Status_Line() == status);
            EXPECT_TRUE(TestSupport::FileBytes(SaveAs("again.DAT")) == onDisk);
        } else {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].text,
                      QStr(Msg_ProjectNotWritten) + QLatin1Char(' ') + path
                          + QStringLiteral("\nthe project would take more than 1048576 bytes, the most a project "
                                           "file may hold"));
            EXPECT_TRUE(onDisk == shortFile);
            EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("limit.DAT?*"), QStringLiteral(".*")},
                                                   QDir::Files | QDir::Hidden).isEmpty());
            // The reader refuses the same text.
            const QString byHand = dir.filePath(QStringLiteral("by-hand.DAT"));
            {
                QFile f(byHand);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(withStatus(status));
            }
            ui.messages.clear();
            ui.fileAnswers.push_back(byHand);
            w->Menu_File_Open->trigger();
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].text, QStr(Msg_ReadError) + QLatin1Char(' ') + byHand);
            EXPECT_TRUE(w->Results.Buckling.Status_Line() == status); // the window as it was
        }
    }
}

} // namespace
