/*
 * These tests cover the path helpers FileExists and PathOf, and then Show_FileDialog.
 * Show_FileDialog is first run against ScriptedUi, which records each request in fileDialogs and
 * takes its answers in order from fileAnswers, and then against the real Qt dialog, installed with
 * Set_Ui. Show_FileDialog takes a mode (1 opens, 2 saves), a folder passed by reference and an
 * extension with its leading dot. It returns the chosen path without that extension, moves the
 * folder to the chosen file's folder and can also hand back the full chosen name. The real-dialog
 * tests drive the modal dialog from zero-delay timers and then put back the UiServices that Set_Ui
 * returned.
 */
#include "platform/FileDialog.h"
#include "support/UiFake.h"
#include "platform/UiQt.h"
#include "app/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

TEST(FileExists, BlankPathsAreFalseFoldersAndFilesTrue)
{
    // The QTemporaryDir and everything created in it are removed when the test ends.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("beam.DAT")));
    // Opening the file for writing creates it empty on disk; nothing needs to be written into it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_FALSE(FileExists(QString()));
    // A path made only of blanks is treated like an empty one.
    EXPECT_FALSE(FileExists(QStringLiteral("   ")));
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_TRUE(FileExists(f.fileName()));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("beam.dat")))); // case counts
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("no/such/file"))));
}

TEST(PathOf, FolderPartOfAPath)
{
    // PathOf drops the last separator along with the name, keeps a lone root "/", and gives an
    // empty string for a bare name.
    EXPECT_EQ(PathOf(QStringLiteral("/data/My Beams/beam.dat")), QStringLiteral("/data/My Beams"));
    EXPECT_EQ(PathOf(QStringLiteral("/beam.dat")), QStringLiteral("/"));
    EXPECT_EQ(PathOf(QStringLiteral("beam.dat")), QString());
}

TEST(ShowFileDialog, ConfiguresTheDialog)
{
    ScriptedUi ui;
    QString folder = QStringLiteral("/home/u/projects");
    // No fileAnswers are queued here, so only the request is checked. The extension goes in with
    // its dot but comes out as the filter "*.DAT" and the suffix "DAT", which has no dot.
    Show_FileDialog(nullptr, 2, folder, QStringLiteral(".DAT"), QStringLiteral("BEAM"));
    ASSERT_EQ(ui.fileDialogs.size(), 1);
    const FileDialogRequest &r = ui.fileDialogs.first();
    EXPECT_EQ(r.mode, 2);
    EXPECT_EQ(r.folder, QStringLiteral("/home/u/projects"));
    EXPECT_EQ(r.filter, QStringLiteral("*.DAT"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("DAT"));
    EXPECT_EQ(r.defaultName, QStringLiteral("BEAM"));
}

TEST(ShowFileDialog, ResultFolderAndChosenFile)
{
    // result is the returned stem, folder is the folder argument afterwards, and chosen is the
    // full file name.
    struct Case {
        int mode;
        QString answer;
        QString result, folder, chosen;
    };
    const QString start = QStringLiteral("/start");
    // Worked row: mode 2 with "/d/beam1.DAT" returns "/d/beam1", sets the folder to "/d" and sets
    // chosen to the answer. Every row that yields no choice leaves the folder at start and chosen
    // empty. The extension is matched without regard to case.
    const Case cases[] = {
        {2, "/d/beam1.DAT", "/d/beam1", "/d", "/d/beam1.DAT"},
        // the user's case is kept, and so is the real extension
        {1, "/d/My Beams/Beam1.dat", "/d/My Beams/Beam1", "/d/My Beams", "/d/My Beams/Beam1.dat"},
        // a folder named like the extension is not cut
        {1, "/d/Sub.DAT/beam1.dat", "/d/Sub.DAT/beam1", "/d/Sub.DAT", "/d/Sub.DAT/beam1.dat"},
        {1, "/beam.DAT", "/beam", "/", "/beam.DAT"},
        // open: another extension is no choice at all
        {1, "/d/notes.txt", "", start, ""},
        // save: the data are saved under the name with the extension added
        {2, "/d/notes.txt", "/d/notes.txt", "/d", "/d/notes.txt.DAT"},
        {2, "/d/*.DAT", "", start, ""},
        {1, "/d/.DAT", "", start, ""},
        {1, "", "", start, ""}, // Cancel
    };
    // Each case gets a new ScriptedUi and a fresh folder, so no answer or folder change carries
    // over to the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        ScriptedUi ui;
        ui.fileAnswers.push_back(c.answer);
        QString folder = start;
        QString chosen;
        EXPECT_EQ(Show_FileDialog(nullptr, c.mode, folder, QStringLiteral(".DAT"), QString(), &chosen),
                  c.result);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(ShowFileDialog, MovesTheDataFolder)
{
    ScriptedUi ui;
    ui.fileAnswers.push_back(QStringLiteral("/srv/Beams/span12.vrx"));
    // The second queued answer is empty, which stands for Cancel in the second call.
    ui.fileAnswers.push_back(QString());
    // Path_DataDir is a global, so it is set here rather than taken from whatever an earlier test
    // left in it.
    Path_DataDir = QStringLiteral("/home/u");
    EXPECT_EQ(Show_FileDialog(nullptr, 1, Path_DataDir, QStringLiteral(".VRX"), QString()),
              QStringLiteral("/srv/Beams/span12"));
    EXPECT_EQ(Path_DataDir, QStringLiteral("/srv/Beams"));
    // A cancelled open returns an empty string and must leave the data folder where the first call
    // moved it.
    EXPECT_EQ(Show_FileDialog(nullptr, 1, Path_DataDir, QStringLiteral(".VRX"), QString()), QString());
    EXPECT_EQ(Path_DataDir, QStringLiteral("/srv/Beams"));
}

// The real dialog, driven from a timer while it is modal.
namespace {
// The timer cannot fire until an event loop runs, and the first one to run is the modal dialog's
// own. So activeModalWidget is that dialog when the action runs. If no file dialog is found,
// ASSERT_NE returns from the lambda only, and the action is skipped with a recorded failure.
template <typename F>
void whenDialogShows(F action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
}
} // namespace

TEST(QtFileDialog, SaveAddsTheDefaultExtension)
{
    QTemporaryDir dir;
    QtUiServices qt;
    // Set_Ui returns the services it replaces; they are restored at the end so later tests see the
    // same setup.
    UiServices *previous = Set_Ui(&qt);
    whenDialogShows([](QFileDialog *dialog) {
        // The name field is found by its object name, so this test needs Qt's widget-based dialog
        // rather than a native one.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Only "beam1" is typed, replacing the default name "BEAM". The ".DAT" in the chosen name
        // therefore comes from the dialog's default suffix.
        edit->setText(QStringLiteral("beam1"));
        // QDialog::accept is called through a QDialog pointer, so the file dialog's own accept
        // still runs with its checks and suffix handling.
        static_cast<QDialog *>(dialog)->accept();
    });
    QString folder = dir.path();
    QString chosen;
    const QString stem = Show_FileDialog(nullptr, 2, folder, QStringLiteral(".DAT"),
                                         QStringLiteral("BEAM"), &chosen);
    EXPECT_EQ(stem, dir.filePath(QStringLiteral("beam1")));
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("beam1.DAT")));
    // The two paths are compared as QDir objects, so two spellings of the same folder do not fail
    // the test.
    EXPECT_EQ(QDir(folder), QDir(dir.path()));

    whenDialogShows([](QFileDialog *dialog) { dialog->reject(); });
    folder = dir.path();
    // A rejected dialog makes Show_FileDialog return an empty string.
    EXPECT_EQ(Show_FileDialog(nullptr, 1, folder, QStringLiteral(".DAT"), QString()), QString());
    Set_Ui(previous);
}

// The save dialog asks before it returns the name of a file that exists.
TEST(QtFileDialog, SaveAsksBeforeReplacingAFile)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("beam1.RTF")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtUiServices qt;
    UiServices *previous = Set_Ui(&qt);
    // The file already exists, so saving over it raises the replace question twice: answered No
    // first, then Yes.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        whenDialogShows([&question, answer](QFileDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QStringLiteral("beam1"));
            // This timer is queued before accept, so it fires inside the question box that accept
            // opens, while that box is the active modal widget.
            QTimer::singleShot(0, [&question, answer] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                // The text is kept so the test can check that the question names the existing
                // file.
                question = box->text();
                box->button(answer)->click();
            });
            static_cast<QDialog *>(dialog)->accept();
            if (dialog->isVisible())
                dialog->reject(); // not replaced: the user gives up
        });
        QString folder = dir.path();
        const QString stem = Show_FileDialog(nullptr, 2, folder, QStringLiteral(".RTF"), QString());
        EXPECT_TRUE(question.contains(QStringLiteral("beam1.RTF"))) << question.toStdString();
        // Yes returns the stem of the existing file. After No the dialog stays open, is rejected
        // by the action, and the result is empty.
        EXPECT_EQ(stem, answer == QMessageBox::Yes ? dir.filePath(QStringLiteral("beam1")) : QString());
    }
    Set_Ui(previous);
}
