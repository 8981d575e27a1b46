// The editor's lifetime with scripted dialogs: opening other files, Save and Save As,
// closing with unsaved data (Save / Discard / Cancel), what the main window hears,
// Esc never closing, and the modal entry point.
#include "EditorFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace Mod_Vorlix;

namespace {

// The fixture adds a temporary folder for copied and written files, which is removed with it, and
// helpers that drive the window.
class LifecycleTest : public EditorTest {
protected:
    // A copy of an example file in the test's folder, named `name`.
    QString Example(const QString &name)
    {
        const QString path = dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"), path));
        return path;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        // An unreadable file gives an empty array, which no expected content can match.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The window closed by its close box (the closing rules run); whether it went.
    bool CloseBox()
    {
        // close() runs the closing rules. The deferred deletes are delivered so that a window
        // which accepted is destroyed, leaving editor null, or otherwise hidden.
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !editor || !editor->isVisible();
    }

    // Types a value into the first length cell and leaves it.
    void EditALength(const char *value)
    {
        // The first length is cell (2, 1) of the elements grid on page 1. The click opens
        // Txt_EditElements, and Return commits the typed value.
        editor->Tab_Data->setCurrentIndex(1);
        Click(*editor->Grd_Elements, 2, 1);
        QTest::keyClicks(editor->Txt_EditElements, QString::fromLatin1(value));
        QTest::keyClick(editor->Txt_EditElements, Qt::Key_Return);
    }

    QTemporaryDir dir;
};

} // namespace

// Answering No to the unsaved-data question (Yes/No/Cancel with a question icon) discards the new
// file. The main window is then told only the caption "Untitled".
TEST_F(LifecycleTest, NewFileDiscardedAtClosingGoesAndTheMainWindowNamesNoFile)
{
    Open(60);
    EXPECT_EQ(editor->windowTitle(), "Vorlix - New file");
    ui.msgAnswers = {MsgResult::No};
    EXPECT_TRUE(CloseBox());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_TRUE(ui.messages[0].text.startsWith("The data of \"New file\" are not saved."));
    // No file exists: the main window shows what it shows before any file.
    EXPECT_EQ(CurrentFileName, "Untitled");
    EXPECT_EQ(DirectData_State, DirectDataState::None);
    EXPECT_EQ(Path_DirectData, QString());
    EXPECT_EQ(client.calls, QStringList{"caption Untitled"});
}

// Cancel keeps the window, and so does Yes followed by a cancelled Save As dialog (mode 2, filter
// and proposed name "*.VRX"). In both cases the edited length stays and the main window hears
// nothing.
TEST_F(LifecycleTest, CancelOrACancelledSaveKeepsTheWindowAndItsData)
{
    Open(50);
    EditALength("12");
    ui.msgAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(CloseBox());
    ui.msgAnswers = {MsgResult::Yes};
    ui.fileAnswers = {QString()}; // the Save As dialog cancelled
    EXPECT_FALSE(CloseBox());
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_EQ(ui.fileDialogs[0].mode, 2);
    EXPECT_EQ(ui.fileDialogs[0].filter, "*.VRX");
    EXPECT_EQ(ui.fileDialogs[0].defaultName, "*.VRX");
    EXPECT_EQ(editor->Grd_Elements->TextMatrix(2, 1), "12");
    EXPECT_TRUE(client.calls.isEmpty());

    // A write that fails keeps it open too.
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    ui.msgAnswers = {MsgResult::Yes};
    ui.fileAnswers = {dir.filePath("file/beam.VRX")};
    EXPECT_FALSE(CloseBox());
    EXPECT_EQ(editor->Grd_Elements->TextMatrix(2, 1), "12");
}

// Yes on a named file writes it in place without a file dialog. The first element's line then
// carries the length 12 with two decimals, and the main window is told in the order shown.
TEST_F(LifecycleTest, EditedNamedFileSavedInPlaceAtClosingWithoutADialog)
{
    const QString path = Example("beam.vrx");
    Set_DirectData_Named(path);
    Open(50);
    EditALength("12");
    ui.msgAnswers = {MsgResult::Yes};
    EXPECT_TRUE(CloseBox());
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
    EXPECT_TRUE(Bytes(path).contains("\r\n  1    12.00      603.80"));
    EXPECT_EQ(client.calls, (QStringList{"InitProcessInfo", "InitEffortsInfo", "caption " + path}));
    EXPECT_EQ(CurrentFileName, path);
}

TEST_F(LifecycleTest, UnchangedNamedFileClosesWithoutAQuestion)
{
    const QString path = Example("beam.vrx");
    Set_DirectData_Named(path);
    Open(50);
    const QByteArray before = Bytes(path);
    EXPECT_TRUE(CloseBox());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(client.calls, QStringList{"caption " + path});
}

// A count of 52 is refused when closing even though the data count as saved, and again through
// Quit. Esc in a box, in an edit box or in the grid itself never closes the window and raises no
// message.
TEST_F(LifecycleTest, RefusedCountsAndEscKeepTheWindowOpen)
{
    Open(50);
    editor->Txt_NF->setText("52");
    editor->Data_Saved = true;
    EXPECT_FALSE(CloseBox());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.endsWith(" : NFmax = 51 !"));
    editor->Menu_File_Quit->trigger();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(ui.messages.size(), 2);
    editor->Txt_NF->setText("0");

    ui.messages.clear();
    QTest::keyClick(editor->Txt_E, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    editor->Tab_Data->setCurrentIndex(3);
    Click(*editor->Grd_MV, 3, 1);
    QTest::keyClick(editor->Txt_EditMV, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->Grd_MV, Qt::Key_Escape); // the grid itself after the box
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());

    // The dialog's own rejection follows the closing rules as well.
    ui.msgAnswers = {MsgResult::Cancel};
    // reject() goes through the same question: Cancel keeps the window, and No lets it be deleted.
    editor->reject();
    EXPECT_TRUE(editor->isVisible());
    ui.msgAnswers = {MsgResult::No};
    editor->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
}

// A Save As whose write fails shows one exclamation message and leaves the name, the title, the
// remembered folder and the unsaved state as they were.
TEST_F(LifecycleTest, SaveAsWritesFirstAndRenamesOnlyOnSuccess)
{
    Open(50);
    EditALength("12");
    Path_DataDir = dir.path();
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    ui.fileAnswers = {dir.filePath("file/beam.VRX")};
    EXPECT_FALSE(editor->Menu_File_SaveAs_Click());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(DirectData_State, DirectDataState::New);
    EXPECT_EQ(Path_DirectData, "New file");
    EXPECT_EQ(editor->windowTitle(), "Vorlix - New file");
    EXPECT_EQ(Path_DataDir, dir.path());
    EXPECT_FALSE(editor->Data_Saved);
    EXPECT_TRUE(client.calls.isEmpty());

    // Saved: named, shown, the folder remembered, the data saved, the main window told.
    QDir(dir.path()).mkdir("data");
    const QString path = dir.filePath("data/Beam Two.vrx");
    ui.fileAnswers = {path};
    editor->Menu_File_SaveAs->trigger();
    EXPECT_EQ(DirectData_State, DirectDataState::Named);
    EXPECT_EQ(Path_DirectData, path);
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(editor->windowTitle(), "Vorlix - " + path);
    EXPECT_EQ(Path_DataDir, dir.filePath("data"));
    EXPECT_TRUE(editor->Data_Saved);
    // A successful Save As tells the main window about the reset information but sends no caption,
    // unlike closing.
    EXPECT_EQ(client.calls, (QStringList{"InitProcessInfo", "InitEffortsInfo"}));

    // Closed without a question, reopened: the edit is there.
    EXPECT_TRUE(CloseBox());
    // Closing asks nothing, so the count stays at the one message from the failed write.
    EXPECT_EQ(ui.messages.size(), 1);
    Open(50);
    EXPECT_EQ(editor->Grd_Elements->TextMatrix(2, 1), "12");
    EXPECT_EQ(editor->windowTitle(), "Vorlix - " + path);

    // The next Save As proposes the file's own name.
    ui.fileAnswers = {QString()};
    EXPECT_FALSE(editor->Menu_File_SaveAs_Click());
    EXPECT_EQ(ui.fileDialogs.back().defaultName, path);
}

// An untitled file's Save opens the Save As dialog. The working folder is switched to the
// temporary one so that the check can confirm the cancelled dialog left no file there.
TEST_F(LifecycleTest, UntitledSaveAsksForANameAndNeverWritesThePlaceholder)
{
    Set_DirectData_Untitled();
    Open(50);
    EXPECT_EQ(editor->windowTitle(), "Vorlix - Untitled");
    EXPECT_EQ(editor->Grd_Elements->Rows(), 52);
    EXPECT_TRUE(ui.messages.isEmpty()); // no file, nothing to say about reading it
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ui.fileAnswers = {QString()};
    editor->Menu_File_Save->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_EQ(ui.fileDialogs[0].defaultName, "*.VRX");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QDir::setCurrent(current);
    // Unchanged and untitled: closing asks nothing.
    EXPECT_TRUE(CloseBox());
    EXPECT_EQ(ui.messages.size(), 0);
}

TEST_F(LifecycleTest, OpenKeepsTheCaseOfTheNameAndAFailedOpenChangesNothing)
{
    const QString first = Example("first.vrx");
    Set_DirectData_Named(first);
    Open(50);
    const QString beam = Example("beam.vrx");
    {
        QFile f(beam);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The copy's "100000.0" becomes "250000.0", so the opened file is recognisable by the
        // value read into the MV grid.
        QByteArray text = f.readAll().replace("100000.0", "250000.0");
        f.resize(0);
        f.write(text);
    }
    ui.fileAnswers = {beam};
    editor->Menu_File_Open->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_EQ(ui.fileDialogs[0].mode, 1);
    EXPECT_EQ(ui.fileDialogs[0].filter, "*.VRX");
    EXPECT_EQ(ui.fileDialogs[0].defaultName, "*.VRX");
    EXPECT_EQ(Path_DirectData, beam);
    EXPECT_TRUE(Path_DirectData.endsWith("/beam.vrx"));
    EXPECT_EQ(editor->windowTitle(), "Vorlix - " + beam);
    EXPECT_EQ(editor->Grd_MV->TextMatrix(2, 1), "250000");
    EXPECT_EQ(client.calls, (QStringList{"InitProcessInfo", "InitEffortsInfo"}));

    // A file that cannot be read: its message, and nothing else changes.
    const QString broken = dir.filePath("broken.vrx");
    QFile b(broken);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // A file announcing 49 elements, outside 50 to 300, is refused with a message ending
    // "(50<N<300)". Snapshot shows that the grids stayed unchanged.
    b.write("Vorlix\r\nUnits : daN cm\r\nNb Elements, E, G\r\n 49 2100000 807690\r\n");
    b.close();
    const QStringList before = Snapshot(*editor);
    client.calls.clear();
    ui.fileAnswers = {broken};
    editor->Menu_File_Open->trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.endsWith("(50<N<300)"));
    EXPECT_EQ(Snapshot(*editor), before);
    EXPECT_EQ(Path_DirectData, beam);
    EXPECT_EQ(editor->windowTitle(), "Vorlix - " + beam);
    EXPECT_TRUE(client.calls.isEmpty());

    // A cancelled dialog changes nothing either.
    ui.fileAnswers = {QString()};
    editor->Menu_File_Open->trigger();
    EXPECT_EQ(Snapshot(*editor), before);
}

// Opening with unsaved data asks first. Cancel opens no dialog and keeps the edit. No opens the
// chosen file of 60 elements, which then counts as saved.
TEST_F(LifecycleTest, OpenAsksAboutUnsavedData)
{
    Open(50);
    const QString beam = Example("beam.vrx");
    EditALength("12");
    ui.msgAnswers = {MsgResult::Cancel};
    editor->Menu_File_Open->trigger();
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
    EXPECT_EQ(editor->Grd_Elements->TextMatrix(2, 1), "12");

    ui.msgAnswers = {MsgResult::No};
    ui.fileAnswers = {beam};
    editor->Menu_File_Open->trigger();
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(editor->Txt_NB->text(), "60");
    EXPECT_TRUE(editor->Data_Saved);
    EXPECT_EQ(Path_DirectData, beam);
}

TEST_F(LifecycleTest, ShownModallyThroughItsEntryPoint)
{
    const QString path = Example("beam.vrx");
    Set_DirectData_Named(path);
    // The zero-delay timer fires inside the modal loop started by Show_Editor and quits the
    // editor. Show_Editor then returns with no modal widget left.
    QTimer::singleShot(0, [] {
        if (auto *e = qobject_cast<Frm_DirectData *>(QApplication::activeModalWidget()))
            e->Menu_File_Quit->trigger();
    });
    Frm_DirectData::Show_Editor(&client);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(client.calls, QStringList{"caption " + path});
}
