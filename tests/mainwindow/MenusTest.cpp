// The main window's menu commands pressed as the user does: the switch between the two
// workflows with everything it shows, hides and moves; File > New with its element
// count; the project files (Open, Save, Save As, Save As Default) and their failures;
// the question about unsaved changes on Quit, on closing and on Open; the Edit menu
// and the report; and a whole session from start-up to the file-data workflow and back.
#include "WindowFixture.h"

#include "app/DirectDataPath.h"
#include "directdata/Frm_DirectData.h"
#include "platform/FlexGrid.h"
#include "platform/ReportBox.h"
#include "results/Frm_Edit.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/SplashScreen.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"
#include "platform/TextHelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using namespace Mod_Vorlix;

// Every text field of a window by its name.
std::map<QString, QString> FieldTexts(const QWidget *window)
{
    std::map<QString, QString> texts;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        if (!box->objectName().isEmpty() && !box->objectName().startsWith(QLatin1String("qt_")))
            texts[box->objectName()] = box->text();
    return texts;
}

class MenusTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Msg_Untitled = "Untitled";
        Msg_DefaultData = "Default data";
        Msg_FileDataWarning = "File data: the form is not used";
        Msg_NbElements = "Number of elements ";
        Msg_ReadError = "Cannot read";
        Msg_ProjectChanged = "Changes to %1 not saved.";
        Msg_ConfirmDefault = "Replace the default data?";
        Msg_WaitEdit = "Building the report";
        Msg_NewFile = "New file";
        Msg_DD_NotSaved = "The data of %1 are not saved.";
        Window_Commands::Editor_Runner() = [this](DirectData_Client *client, QWidget *) {
            ++editorOpenings;
            editorStates.push_back(DirectData_State);
            if (DirectData_State == DirectDataState::New) {
                Frm_DirectData *e = Frm_DirectData::Create(client);
                editorRows.push_back(e->Grd_Elements->Rows());
                delete e;
            }
        };
        Decimal_Sep = ".";
        Path_DataDir = dir.path();
        Path_FileDFT = dir.filePath(QStringLiteral("Vorlix.DFT"));
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Mode_FileData = false;
        Set_DirectData_None();
        Frm_Options::Instance().Set_DefaultOptions();
        w->Startup().Init_Default();
        w->Fields().Read_Form();
        CurrentFileName = QStr(Msg_Untitled);
        w->Options_Link().Show_Caption();
        w->Document().Take_ProjectSnapshot();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->Startup().First_Drawings();
    }
    void TearDown() override
    {
        Frm_Options::Instance().Set_DefaultOptions();
        if (Frm_Edit::Loaded())
            Frm_Edit::instance().hide();
        MainWindowTest::TearDown();
    }

    // Types a new text into a field, as the user does.
    static void TypeInto(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    QString Caption(const QString &name) const { return QStringLiteral("Vorlix - ") + name; }

    // The window saved as a project file under `name` through Save As.
    QString SavedAs(const QString &name)
    {
        const QString path = dir.filePath(name);
        ui.fileAnswers.push_back(path);
        w->Menu_File_SaveAs->trigger();
        return path;
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const MsgBoxRequest &m : ui.messages)
            texts << m.text;
        return texts;
    }

    QTemporaryDir dir;
    int editorOpenings = 0;
    std::vector<DirectDataState> editorStates;
    std::vector<int> editorRows;
};

// ---- the two workflows ---------------------------------------------------------------------

struct Row {
    const char *when;
    // Visible entries of File and Edit and Tools, the enabled File Data, the mark.
    bool fileNew, fileSaves, editFileData, fileDataEnabled, editResults, toolsOptions, mark;
    bool pagesEnabled, draw3D, frameOnPage3, noForces;
    QString caption;
};

TEST_F(MenusTest, TheWorkflowSwitchAndTheEntriesOfEachState)
{
    const QString vrx = QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx");
    auto observe = [this](const char *when) {
        Row r{};
        r.when = when;
        r.fileNew = w->Menu_File_New->isVisible();
        const bool saves[] = {w->Menu_File_Save->isVisible(), w->Menu_File_SaveAs->isVisible(),
                              w->Menu_File_Separator->isVisible(), w->Menu_File_SaveAsDefault->isVisible()};
        EXPECT_TRUE(saves[0] == saves[1] && saves[1] == saves[2] && saves[2] == saves[3]) << when;
        r.fileSaves = saves[0];
        r.editFileData = w->Menu_Edit_FileData->isVisible();
        r.fileDataEnabled = w->Menu_Edit_FileData->isEnabled();
        r.editResults = w->Menu_Edit_Results->isVisible();
        EXPECT_EQ(w->Menu_Tools_Options->isVisible(), w->Menu_Tools_Separator->isVisible()) << when;
        r.toolsOptions = w->Menu_Tools_Options->isVisible();
        r.mark = w->Menu_Tools_External->isChecked();
        const bool pages[] = {w->Tab_Vorlix->isTabEnabled(0), w->Tab_Vorlix->isTabEnabled(1),
                              w->Tab_Vorlix->isTabEnabled(2)};
        EXPECT_TRUE(pages[0] == pages[1] && pages[1] == pages[2]) << when;
        r.pagesEnabled = pages[0];
        r.draw3D = !w->Cmd_Draw3D->isHidden();
        r.frameOnPage3 = w->Cdr_Trad[18]->isAncestorOf(w->Cdr_Trad[17]);
        r.noForces = w->Results.Forces.No_Forces;
        r.caption = w->windowTitle();
        // Always there.
        for (QAction *a : {w->Menu_File_Open, w->Menu_File_Quit, w->Menu_Tools_Calculator,
                           w->Menu_Tools_FullScreen, w->Menu_Quid_Help, w->Menu_Quid_About})
            EXPECT_TRUE(a->isVisible() && a->isEnabled()) << when;
        return r;
    };
    const QString vrxCaption = Caption(vrx);
    const Row expected[] = {
        // A hidden entry is disabled too (Qt's rule); File Data's own state shows once
        // it is shown.
        // when         New    saves  FData  FDon   Res    Opts   mark   pages  3D     p3     noF    caption
        {"start-up", false, true, false, false, true, true, false, true, true, false, false, Caption("Untitled")},
        {"switched on", true, false, true, false, false, false, true, false, false, true, true, Caption("Untitled")},
        {"after New", true, false, true, true, false, false, true, false, false, true, true, Caption("Untitled")},
        {"after Open", true, false, true, true, false, false, true, false, false, true, true, vrxCaption},
        {"switched off", false, true, false, false, true, true, false, true, true, true, false, Caption("Untitled")},
    };
    // Start-up in the form-data workflow: File Data and New hidden (as the load leaves them).
    w->Menu_Edit_FileData->setVisible(false);
    w->Menu_File_New->setVisible(false);
    std::vector<Row> seen{observe("start-up")};
    const std::map<QString, QString> fields = FieldTexts(w.get());

    w->Menu_Tools_External->trigger();
    EXPECT_TRUE(Mode_FileData);
    EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 3);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("File data: the form is not used"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(Path_DirectData, QString());
    seen.push_back(observe("switched on"));

    ui.inputAnswers.push_back(QStringLiteral("60"));
    w->Menu_File_New->trigger();
    seen.push_back(observe("after New"));

    ui.fileAnswers.push_back(vrx);
    w->Menu_File_Open->trigger();
    EXPECT_EQ(DirectData_State, DirectDataState::Named);
    EXPECT_EQ(Path_DirectData, vrx);
    seen.push_back(observe("after Open"));
    EXPECT_EQ(editorOpenings, 2);

    w->Menu_Tools_External->trigger();
    EXPECT_FALSE(Mode_FileData);
    EXPECT_EQ(Path_DirectData, QString());
    EXPECT_EQ(DirectData_State, DirectDataState::None);
    seen.push_back(observe("switched off"));
    // The warning only when switching on; the form's fields as they were, results aside.
    EXPECT_EQ(ui.messages.size(), 1) << Texts().join('\n').toStdString();
    std::map<QString, QString> after = FieldTexts(w.get()), before = fields;
    for (const char *result : {"Txt_mucr", "Txt_Mcr", "Txt_Mmax[0]", "Txt_Mmax[1]"}) {
        before.erase(QString::fromLatin1(result));
        after.erase(QString::fromLatin1(result));
    }
    EXPECT_EQ(after, before);

    for (size_t i = 0; i < seen.size(); ++i) {
        const Row &e = expected[i], &s = seen[i];
        const bool got[] = {s.fileNew, s.fileSaves, s.editFileData, s.fileDataEnabled, s.editResults,
                            s.toolsOptions, s.mark, s.pagesEnabled, s.draw3D, s.frameOnPage3, s.noForces};
        const bool want[] = {e.fileNew, e.fileSaves, e.editFileData, e.fileDataEnabled, e.editResults,
                             e.toolsOptions, e.mark, e.pagesEnabled, e.draw3D, e.frameOnPage3, e.noForces};
        for (size_t k = 0; k < std::size(got); ++k)
            EXPECT_EQ(got[k], want[k]) << e.when << ", column " << k;
        EXPECT_EQ(s.caption, e.caption) << e.when;
    }
}

TEST_F(MenusTest, NewAsksForAWholeCountFrom50To300)
{
    w->Menu_Tools_External->trigger();
    ui.messages.clear();
    const struct {
        QStringList answers; // the last one ends the asking
        int asks;
        int rows; // 0: no editor
    } cases[] = {
        {{""}, 1, 0},
        {{"49", "301", "abc", "75.5", ""}, 5, 0},
        {{"50"}, 1, 52},
        {{"0", " 300 "}, 2, 302},
    };
    for (const auto &c : cases) {
        ui.inputs.clear();
        editorRows.clear();
        const int openings = editorOpenings;
        const DirectDataState state = DirectData_State;
        const bool enabled = w->Menu_Edit_FileData->isEnabled();
        for (const QString &a : c.answers)
            ui.inputAnswers.push_back(a);
        w->Menu_File_New->trigger();
        const std::string name = c.answers.join('|').toStdString();
        ASSERT_EQ(ui.inputs.size(), c.asks) << name;
        EXPECT_EQ(ui.inputs[0].prompt, QStringLiteral("Number of elements (50<N<300)"));
        EXPECT_EQ(ui.inputs[0].defaultText, QStringLiteral("50"));
        EXPECT_EQ(ui.inputs[0].title, QStringLiteral("Vorlix"));
        if (c.rows == 0) {
            EXPECT_EQ(editorOpenings, openings) << name;
            EXPECT_EQ(DirectData_State, state) << name;
            EXPECT_EQ(w->Menu_Edit_FileData->isEnabled(), enabled) << name;
        } else {
            ASSERT_EQ(editorRows.size(), 1u) << name;
            EXPECT_EQ(editorRows[0], c.rows) << name;
            EXPECT_EQ(NbElements_New, c.rows - 2);
            EXPECT_TRUE(w->Results.Forces.No_Forces);
            EXPECT_TRUE(w->Menu_Edit_FileData->isEnabled());
        }
    }
    // Each refused count says why before it is asked again: 49, 301, abc, 75.5 and 0.
    ASSERT_EQ(ui.messages.size(), 5);
    for (const auto &m : ui.messages) {
        EXPECT_EQ(m.text, QStringLiteral("The number of elements must be a whole number from 50 to 300, both included."));
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
    // Edit > File Data opens the editor on the file in hand.
    const int openings = editorOpenings;
    w->Menu_Edit_FileData->trigger();
    EXPECT_EQ(editorOpenings, openings + 1);
}

// ---- project files -------------------------------------------------------------------------

TEST_F(MenusTest, SaveAsksANameFirstThenWritesBackUnderTheNameGiven)
{
    // Started from the default or untitled data: Save asks for a name.
    ui.fileAnswers.push_back(dir.filePath(QStringLiteral("beam.dat")));
    w->Menu_File_Save->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_EQ(ui.fileDialogs[0].mode, 2);
    EXPECT_EQ(w->windowTitle(), Caption(dir.filePath("beam.dat")));
    EXPECT_EQ(w->Document().Project_Path(), dir.filePath("beam.dat"));
    EXPECT_FALSE(w->Document().Project_Modified());

    // A file opened in small letters is saved back as it is named.
    TypeInto(w->Txt_L, QStringLiteral("7.5"));
    EXPECT_TRUE(w->Document().Project_Modified());
    ui.fileAnswers.push_back(dir.filePath(QStringLiteral("beam.dat")));
    w->Menu_File_Open->trigger(); // asks first: Yes saves the change
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(w->Document().Last_ProjectFile, dir.filePath("beam.dat"));
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("7.5"));
    TypeInto(w->Txt_L, QStringLiteral("8"));
    w->Menu_File_Save->trigger();
    EXPECT_EQ(ui.fileDialogs.size(), 2); // only the Open's
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("beam.dat")});
    Frm_Vorlix reread;
    ASSERT_TRUE(reread.Document().Load_FileDAT(dir.filePath("beam.dat")));
    EXPECT_EQ(reread.Txt_L->text(), QStringLiteral("8"));
    EXPECT_FALSE(w->Document().Project_Modified());

    // Save As proposes the file last opened; Save As Default asks and keeps the caption.
    SavedAs(QStringLiteral("other.DAT"));
    EXPECT_EQ(ui.fileDialogs.last().defaultName, dir.filePath("beam.dat"));
    EXPECT_EQ(w->windowTitle(), Caption(dir.filePath("other.DAT")));
    ui.msgAnswers.push_back(MsgResult::Cancel);
    w->Menu_File_SaveAsDefault->trigger();
    EXPECT_FALSE(QFile::exists(Path_FileDFT));
    EXPECT_EQ(ui.messages.last().text, QStringLiteral("Replace the default data?"));
    EXPECT_EQ(ui.messages.last().icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages.last().buttons, MsgButtons::OkCancel);
    w->Menu_File_SaveAsDefault->trigger();
    EXPECT_TRUE(QFile::exists(Path_FileDFT));
    EXPECT_EQ(w->windowTitle(), Caption(dir.filePath("other.DAT")));
}

TEST_F(MenusTest, InvalidDataIsSavedNowhere)
{
    TypeInto(w->Txt_L, QStringLiteral("0"));
    for (QAction *save : {w->Menu_File_Save, w->Menu_File_SaveAs, w->Menu_File_SaveAsDefault}) {
        ui.messages.clear();
        ui.fileAnswers.push_back(dir.filePath(QStringLiteral("x.DAT")));
        save->trigger();
        ASSERT_EQ(ui.messages.size(), 1) << save->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix"));
        EXPECT_TRUE(ui.fileDialogs.isEmpty());
        ui.fileAnswers.clear();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MenusTest, ACorruptProjectOrAFailedSaveChangesNothing)
{
    const QString good = SavedAs(QStringLiteral("good.DAT"));
    const std::map<QString, QString> fields = FieldTexts(w.get());
    const QString bad = dir.filePath(QStringLiteral("bad.DAT"));
    TestSupport::WriteRaw(bad, TestSupport::FileBytes(good).replace("\n", "\nnan\n"));
    ui.fileAnswers.push_back(bad);
    w->Menu_File_Open->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cannot read ") + bad);
    EXPECT_EQ(FieldTexts(w.get()), fields);
    EXPECT_EQ(w->windowTitle(), Caption(good));
    EXPECT_EQ(w->Document().Project_Path(), good);
    EXPECT_EQ(w->Document().Last_ProjectFile, QString());
    EXPECT_EQ(Path_DataDir, dir.path());

    // A folder that is a file: the writer's message, the names kept, still modified.
    TypeInto(w->Txt_L, QStringLiteral("9"));
    const QString folderFile = dir.filePath(QStringLiteral("afile"));
    TestSupport::WriteRaw(folderFile, "x");
    ui.messages.clear();
    SavedAs(QStringLiteral("afile/p.DAT"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w->windowTitle(), Caption(good));
    EXPECT_EQ(w->Document().Project_Path(), good);
    EXPECT_EQ(Path_DataDir, dir.path());
    EXPECT_TRUE(w->Document().Project_Modified());
}

TEST_F(MenusTest, AfterOpenTheLoadsPictureShowsTheFileLoads)
{
    // A file whose loads differ from the window's.
    const QString path = dir.filePath(QStringLiteral("loads.DAT"));
    {
        Frm_Vorlix other;
        other.Startup().Init_Default();
        other.Chk_F1->setChecked(true);
        other.Txt_F1->setText(QStringLiteral("30"));
        other.Fields().Read_Form();
        ASSERT_TRUE(other.Document().Save_FileDAT(path));
    }
    w->Tab_Vorlix->setCurrentIndex(2);
    w->Pictures().Tracer_Loads();
    const QImage before = w->Img_Loads->image();
    ui.fileAnswers.push_back(path);
    w->Menu_File_Open->trigger();
    ASSERT_TRUE(ui.messages.isEmpty()) << Texts().join('\n').toStdString();
    const QImage opened = w->Img_Loads->image();
    w->Pictures().Tracer_Loads();
    EXPECT_EQ(opened, w->Img_Loads->image());
    EXPECT_NE(opened, before);
}

// ---- unsaved changes -----------------------------------------------------------------------

TEST_F(MenusTest, NoQuestionWithoutAChangeAfterOneUndoneOrAfterAProceed)
{
    w->Menu_File_Quit->trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(w->isVisible());

    w->show();
    const QString span = w->Txt_L->text();
    TypeInto(w->Txt_L, QStringLiteral("11"));
    TypeInto(w->Txt_L, span);
    w->close();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(w->isVisible());

    w->show();
    w->Tab_Vorlix->setCurrentIndex(3);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_NE(w->Txt_mucr->text(), QStringLiteral("0")) << Texts().join('\n').toStdString();
    ui.messages.clear();
    w->Menu_File_Quit->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << Texts().join('\n').toStdString();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MenusTest, CancelKeepsTheEditDiscardLeavesTheFileSaveWritesIt)
{
    const QString path = SavedAs(QStringLiteral("p.DAT"));
    const QByteArray saved = TestSupport::FileBytes(path);
    TypeInto(w->Txt_L, QStringLiteral("12"));

    ui.msgAnswers.push_back(MsgResult::Cancel);
    w->Menu_File_Quit->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text.left(23), QStringLiteral("Changes to ") + path.left(12));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("12"));

    // The close box asks the same.
    ui.msgAnswers.push_back(MsgResult::No);
    w->close();
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(TestSupport::FileBytes(path), saved);

    w->show();
    ui.msgAnswers.push_back(MsgResult::Yes);
    w->Menu_File_Quit->trigger();
    EXPECT_EQ(ui.messages.size(), 3);
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(TestSupport::FileBytes(path), saved);
    Frm_Vorlix reread;
    ASSERT_TRUE(reread.Document().Load_FileDAT(path));
    EXPECT_EQ(reread.Txt_L->text(), QStringLiteral("12"));

    // A save that does not happen cancels: the dialog cancelled.
    w->show();
    w->Menu_Tools_External->trigger(); // the project's file is left: Save asks a name
    w->Menu_Tools_External->trigger();
    TypeInto(w->Txt_L, QStringLiteral("13"));
    ui.messages.clear();
    ui.msgAnswers.push_back(MsgResult::Yes);
    w->Menu_File_Quit->trigger();
    EXPECT_EQ(ui.fileDialogs.last().mode, 2);
    EXPECT_TRUE(w->isVisible());
}

// An opened project changed, then the workflow switched: the question first, naming the
// project's file; Cancel changes nothing (the mark, the workflow, the caption, the field
// and the file as they were); Save writes the project, then the switch is made. In the
// file-data workflow, Quit with the editor's file edited asks about that file by its
// name, and its Save writes that file.
TEST_F(MenusTest, TheSwitchAndQuitAskAboutWhatWouldBeLostAndSaveThat)
{
    const QString path = SavedAs(QStringLiteral("beam.DAT"));
    TypeInto(w->Txt_L, QStringLiteral("9"));
    ui.fileAnswers.push_back(path);
    ui.msgAnswers.push_back(MsgResult::No);
    w->Menu_File_Open->trigger();
    ASSERT_NE(w->Txt_L->text(), QStringLiteral("9"));
    ASSERT_EQ(w->windowTitle(), Caption(path));
    const QByteArray saved = TestSupport::FileBytes(path);

    TypeInto(w->Txt_L, QStringLiteral("12"));
    ui.messages.clear();
    ui.msgAnswers.push_back(MsgResult::Cancel);
    w->Menu_Tools_External->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text.left(11 + path.size()), QStringLiteral("Changes to ") + path);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_FALSE(Mode_FileData);
    EXPECT_FALSE(w->Menu_Tools_External->isChecked());
    EXPECT_TRUE(w->Tab_Vorlix->isTabEnabled(0));
    EXPECT_EQ(w->windowTitle(), Caption(path));
    EXPECT_EQ(w->Document().Project_Path(), path);
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("12"));
    EXPECT_TRUE(w->Document().Project_Modified());
    EXPECT_EQ(TestSupport::FileBytes(path), saved);

    ui.messages.clear();
    ui.msgAnswers.push_back(MsgResult::Yes);
    w->Menu_Tools_External->trigger();
    ASSERT_EQ(ui.messages.size(), 2) << Texts().join('\n').toStdString();
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Changes to ") + path));
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("File data: the form is not used"));
    EXPECT_TRUE(Mode_FileData);
    EXPECT_TRUE(w->Menu_Tools_External->isChecked());
    EXPECT_EQ(w->windowTitle(), Caption("Untitled"));
    EXPECT_NE(TestSupport::FileBytes(path), saved);
    {
        Frm_Vorlix reread;
        ASSERT_TRUE(reread.Document().Load_FileDAT(path));
        EXPECT_EQ(reread.Txt_L->text(), QStringLiteral("12"));
    }

    // The file-data workflow: a direct-data file opened in an editor that stays on
    // screen while the main window is asked to quit.
    const QString vrx = dir.filePath(QStringLiteral("udl.VRX"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"), vrx));
    QPointer<Frm_DirectData> editor;
    Window_Commands::Editor_Runner() = [&editor](DirectData_Client *client, QWidget *parent) {
        editor = Frm_DirectData::Create(client, parent);
        editor->show();
    };
    ui.fileAnswers.push_back(vrx);
    w->Menu_File_Open->trigger();
    ASSERT_TRUE(editor);
    const QByteArray vrxBytes = TestSupport::FileBytes(vrx);
    // Unchanged: the main window quits without a question (shown again afterwards).
    ui.messages.clear();
    w->Menu_File_Quit->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << Texts().join('\n').toStdString();
    EXPECT_FALSE(w->isVisible());
    w->show();

    editor->Txt_E->selectAll();
    QTest::keyClicks(editor->Txt_E, QStringLiteral("200000"));
    ASSERT_FALSE(editor->Data_Saved);
    ui.msgAnswers.push_back(MsgResult::Cancel);
    w->Menu_File_Quit->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(vrx)) << ui.messages[0].text.toStdString();
    EXPECT_FALSE(ui.messages[0].text.contains(path));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(TestSupport::FileBytes(vrx), vrxBytes);

    ui.msgAnswers.push_back(MsgResult::Yes);
    w->Menu_File_Quit->trigger();
    ASSERT_EQ(ui.messages.size(), 2) << Texts().join('\n').toStdString();
    EXPECT_TRUE(ui.messages[1].text.contains(vrx));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(editor->Data_Saved);
    EXPECT_NE(TestSupport::FileBytes(vrx), vrxBytes);
    EXPECT_TRUE(TestSupport::FileBytes(vrx).contains("200000"));
    delete editor;
}

// "No: discard the changes" at the workflow switch discards them: back in the form-data
// workflow the form shows the data as last saved (the defaults of a new project, a
// saved project's file in the units now in force), nothing is marked unsaved and Quit
// has nothing to ask about; nothing was written.
TEST_F(MenusTest, ChangesDiscardedAtTheSwitchAreGoneWhenTheFormComesBack)
{
    const QString defaultSpan = w->Txt_L->text();
    w->Tab_Vorlix->setCurrentIndex(0);
    TypeInto(w->Txt_L, QStringLiteral("9"));
    QTest::keyClick(w->Txt_L, Qt::Key_Tab);
    ASSERT_TRUE(w->Document().Project_Modified());
    ui.messages.clear();
    ui.msgAnswers.push_back(MsgResult::No);
    w->Menu_Tools_External->trigger();
    ASSERT_EQ(ui.messages.size(), 2) << Texts().join('\n').toStdString(); // the question, the warning
    ASSERT_TRUE(Mode_FileData);
    w->Menu_Tools_External->trigger();
    ASSERT_FALSE(Mode_FileData);
    EXPECT_EQ(w->Txt_L->text(), defaultSpan);
    EXPECT_FALSE(w->Document().Project_Modified());
    // Proceed computes the beam shown.
    w->Tab_Vorlix->setCurrentIndex(3);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    EXPECT_GT(w->Results.Buckling.mu_cr, 0.0);
    EXPECT_EQ(w->Form().L, Frm_Vorlix().Form().L);
    ui.messages.clear();
    w->Menu_File_Quit->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << Texts().join('\n').toStdString();
    EXPECT_FALSE(w->isVisible());

    // A saved project, its span unit changed since (m to cm), then an edit discarded:
    // the saved span, shown in cm.
    w->show();
    w->Tab_Vorlix->setCurrentIndex(0);
    TypeInto(w->Txt_L, QStringLiteral("7"));
    const QString path = SavedAs(QStringLiteral("beam.DAT"));
    const QByteArray saved = TestSupport::FileBytes(path);
    Frm_Options &o = Frm_Options::Instance();
    o.Set_MainWindow(&w->Options_Link());
    o.BackUp_Options();
    QComboBox *spanUnit = o.Lst_Unit(UnitList::L);
    const int metres = spanUnit->currentIndex();
    ASSERT_EQ(spanUnit->currentText(), QStringLiteral("m"));
    spanUnit->setCurrentIndex(spanUnit->findText(QStringLiteral("cm")));
    o.Traiter_Units();
    ASSERT_EQ(w->Txt_L->text(), QStringLiteral("700"));
    TypeInto(w->Txt_L, QStringLiteral("1200"));
    ui.messages.clear();
    ui.msgAnswers.push_back(MsgResult::No);
    w->Menu_Tools_External->trigger();
    w->Menu_Tools_External->trigger();
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("700"));
    EXPECT_EQ(spanUnit->currentText(), QStringLiteral("cm"));
    EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("cm"));
    EXPECT_FALSE(w->Document().Project_Modified());
    EXPECT_EQ(TestSupport::FileBytes(path), saved);
    ui.messages.clear();
    w->Menu_File_Quit->trigger();
    EXPECT_TRUE(ui.messages.isEmpty()) << Texts().join('\n').toStdString();
    spanUnit->setCurrentIndex(metres);
}

// A project whose span line fails a check opens on that field: its message, the beam
// page in front with the field selected, the file's results not shown; the file is
// left as it is and nothing is marked unsaved.
TEST_F(MenusTest, AProjectWithAFailingFieldOpensOnThatField)
{
    Msg_NotNumeric = "Not a number";
    Msg_OutOfLimits = "Out of limits";
    w->Tab_Vorlix->setCurrentIndex(3);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
    const QString good = SavedAs(QStringLiteral("good.DAT"));
    QList<QByteArray> lines = TestSupport::FileBytes(good).split('\n');
    ASSERT_GT(lines.size(), 150);
    ASSERT_EQ(lines[57].trimmed(), w->Txt_L->text().toLatin1()); // line 58: the span

    const struct {
        const char *span, *message;
    } rows[] = {{"abc", "Not a number"}, {"-8", "Out of limits"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.span);
        lines[57] = QByteArray(row.span).rightJustified(15) + '\r';
        const QString bad = dir.filePath(QStringLiteral("bad.DAT"));
        {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lines.join('\n'));
        }
        const QByteArray bytes = TestSupport::FileBytes(bad);
        ui.fileAnswers.push_back(good); // the good one first: results on display
        w->Menu_File_Open->trigger();
        ASSERT_GT(w->Results.Buckling.mu_cr, 0.0);
        w->Tab_Vorlix->setCurrentIndex(3);
        ui.messages.clear();
        ui.fileAnswers.push_back(bad);
        w->Menu_File_Open->trigger();
        ASSERT_EQ(ui.messages.size(), 1) << Texts().join('\n').toStdString();
        EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String(row.message))) << ui.messages[0].text.toStdString();
        EXPECT_EQ(w->windowTitle(), Caption(bad));
        EXPECT_EQ(w->Tab_Vorlix->currentIndex(), 0);
        EXPECT_EQ(w->Txt_L->text(), QLatin1String(row.span));
        EXPECT_EQ(w->Txt_L->selectedText(), w->Txt_L->text());
        EXPECT_EQ(w->Txt_mucr->text(), QStringLiteral("0"));
        EXPECT_EQ(w->Txt_Mcr->text(), QStringLiteral("0"));
        EXPECT_FALSE(w->Results.Buckling.Computed);
        EXPECT_EQ(w->Results.Buckling.Max_ModeComponent, 0.0f);
        EXPECT_EQ(TestSupport::FileBytes(bad), bytes);
        EXPECT_FALSE(w->Document().Project_Modified());
    }
}

// The file-data workflow names its file: a file that cannot be read leaves the caption
// saying that no file is in use, and Proceed says so; a file read whose computation
// fails is named in Proceed's message.
TEST_F(MenusTest, TheFileDataWorkflowNamesItsFileOrSaysThereIsNone)
{
    Msg_NoDataFile = "No direct-data file in use";
    Msg_NoDataFileHint = "open one";
    Msg_DataFileInUse = "Direct-data file: %1";
    QString captionWhileEditing;
    Window_Commands::Editor_Runner() = [this, &captionWhileEditing](DirectData_Client *client, QWidget *parent) {
        Frm_DirectData *editor = Frm_DirectData::Create(client, parent);
        editor->show();
        captionWhileEditing = w->windowTitle();
        editor->close();
        delete editor;
    };
    w->Menu_Tools_External->trigger();
    // A file cut after 30 lines: the editor's reader refuses it.
    const QString cut = dir.filePath(QStringLiteral("cut.VRX"));
    {
        const QList<QByteArray> lines =
            TestSupport::FileBytes(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx")).split('\n');
        ASSERT_GT(lines.size(), 30);
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.mid(0, 30).join('\n') + '\n');
    }
    ui.messages.clear();
    ui.fileAnswers.push_back(cut);
    w->Menu_File_Open->trigger();
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages[0].text.contains(cut)) << ui.messages[0].text.toStdString();
    EXPECT_EQ(captionWhileEditing, Caption("No direct-data file in use"));
    EXPECT_EQ(w->windowTitle(), Caption("No direct-data file in use"));
    ui.messages.clear();
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("No direct-data file in use: open one"));

    // A file the editor reads but the solver refuses: named.
    const QString wrong = dir.filePath(QStringLiteral("wrong.VRX"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"), wrong));
    Window_Commands::Editor_Runner() = [](DirectData_Client *, QWidget *) {};
    ui.fileAnswers.push_back(wrong);
    w->Menu_File_Open->trigger();
    EXPECT_EQ(w->windowTitle(), Caption(wrong));
    {
        QFile f(wrong);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(TestSupport::FileBytes(cut));
    }
    ui.messages.clear();
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.endsWith(QStringLiteral("\nDirect-data file: ") + wrong))
        << ui.messages[0].text.toStdString();
}

// ---- Edit ------------------------------------------------------------------------------------

TEST_F(MenusTest, ResultsFollowMuCrAndTheReportIsBuiltOncePerChange)
{
    auto openEdit = [this] {
        w->Menu_Edit->popup(w->mapToGlobal(QPoint(0, 0)));
        w->Menu_Edit->hide();
    };
    w->Txt_mucr->setText(QStringLiteral("0"));
    openEdit();
    EXPECT_FALSE(w->Menu_Edit_Results->isEnabled());
    w->Tab_Vorlix->setCurrentIndex(3);
    QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
    ASSERT_GT(SafeVal(StdStr(w->Txt_mucr->text())), 0.0);
    openEdit();
    EXPECT_TRUE(w->Menu_Edit_Results->isEnabled());

    ui.waits.clear();
    w->Data_Changed = true;
    w->Menu_Edit_Results->trigger();
    Frm_Edit &report = Frm_Edit::instance();
    EXPECT_TRUE(report.isVisible());
    EXPECT_EQ(report.Pnl_WaitEdit->text(), QStringLiteral("Building the report"));
    EXPECT_TRUE(report.Pnl_WaitEdit->isHidden());
    EXPECT_FALSE(w->Data_Changed);
    // the report holds the computed result as the window shows it
    EXPECT_TRUE(report.RichTextBox->toPlainText().contains(w->Txt_mucr->text()));
    w->Menu_Edit_Results->trigger();
    EXPECT_TRUE(ui.waits.isEmpty()); // the notice stands while the report is built, no longer

    w->Menu_Tools_External->trigger();
    openEdit();
    EXPECT_FALSE(w->Menu_Edit_Results->isVisible());
    EXPECT_FALSE(w->Menu_Edit_Results->isEnabled());
}

TEST_F(MenusTest, FullScreenFollowsItsMark)
{
    w->Menu_Tools_FullScreen->trigger();
    QTest::qWait(0);
    EXPECT_TRUE(w->isMaximized());
    w->Menu_Tools_FullScreen->trigger();
    TestSupport::FlushEvents();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_FALSE(w->Menu_Tools_FullScreen->isChecked());
}

} // namespace

namespace {

// ---- a whole session ---------------------------------------------------------------------

class SessionTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        w.reset();
        Path_App = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        session.reset();
        SplashScreen::Unload();
        MenusTest::TearDown();
    }

    // Start-up as the program runs it, with the shared state as at a real start.
    void StartUp()
    {
        session.reset();
        if (Frm_Edit::Loaded())
            Frm_Edit::instance().hide();
        Mode_FileData = false;
        Set_DirectData_None();
        CurrentFileName.clear();
        Path_DataDir = dir.path();
        Frm_Options &options = Frm_Options::Instance();
        options.Set_DefaultOptions();
        Set_UnitFactors(options);
        SplashScreen::Show_Splash();
        session = std::make_unique<Frm_Vorlix>();
        ASSERT_TRUE(session->Startup().Form_Load());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(session.get()));
    }

    QString Proceed()
    {
        ui.messages.clear();
        QTest::mouseClick(session->Cmd_Proceed, Qt::LeftButton);
        EXPECT_EQ(ui.messages.size(), 1) << Texts().join('\n').toStdString();
        return session->Txt_mucr->text();
    }

    static std::map<QString, QString> FormTexts(const QWidget *window)
    {
        std::map<QString, QString> texts = FieldTexts(window);
        for (const char *result : {"Txt_mucr", "Txt_Mcr", "Txt_Mmax[0]", "Txt_Mmax[1]"})
            texts.erase(QString::fromLatin1(result));
        return texts;
    }

    std::unique_ptr<Frm_Vorlix> session;

private:
};

TEST_F(SessionTest, SavedOpenedAgainSolvedInBothWorkflows)
{
    StartUp();
    EXPECT_EQ(session->windowTitle(), Caption("Untitled"));
    session->Tab_Vorlix->setCurrentIndex(0);
    TypeInto(session->Txt_L, QStringLiteral("7"));
    session->Tab_Vorlix->setCurrentIndex(3);
    const QString mu = Proceed();
    ASSERT_GT(SafeVal(StdStr(mu)), 0.0);
    const QString path = dir.filePath(QStringLiteral("p.dat"));
    ui.fileAnswers.push_back(path);
    session->Menu_File_SaveAs->trigger();
    ASSERT_TRUE(QFile::exists(path));
    const std::map<QString, QString> fields = FieldTexts(session.get());

    // All windows gone, the program started again.
    StartUp();
    EXPECT_NE(session->Txt_L->text(), QStringLiteral("7"));
    ui.fileAnswers.push_back(path);
    session->Menu_File_Open->trigger();
    EXPECT_EQ(FieldTexts(session.get()), fields);
    EXPECT_EQ(session->windowTitle(), Caption(path));
    session->Tab_Vorlix->setCurrentIndex(3);
    EXPECT_EQ(Proceed(), mu);
    const std::map<QString, QString> form = FormTexts(session.get());

    // The file-data workflow: an example file solved as in a batch run.
    session->Menu_Tools_External->trigger();
    ui.fileAnswers.push_back(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"));
    session->Menu_File_Open->trigger();
    // The batch run's lower bound within the tolerance 1E-4 of the critical factor
    // 9.0382122 (closed form 9.0382), shown to five digits.
    EXPECT_EQ(Proceed(), QStringLiteral("9.0382"));
    EXPECT_LE(session->Results.Buckling.mu_cr, 9.0382122 * (1 + 1E-8));
    EXPECT_GE(session->Results.Buckling.mu_cr, 9.0382122 * (1 - 1E-4));

    // Back: the form as it was, and its mu_cr again.
    session->Menu_Tools_External->trigger();
    EXPECT_EQ(FormTexts(session.get()), form);
    session->Tab_Vorlix->setCurrentIndex(3);
    EXPECT_EQ(Proceed(), mu);
}

} // namespace
