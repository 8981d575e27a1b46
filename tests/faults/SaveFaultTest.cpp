// Saves under faults. Every file the program writes (project file, default data file,
// solver file, batch result file, settings file, direct data editor file, report RTF)
// is saved three ways that fail: the commit refused at the seam of the save, a full
// disk (a file-size limit), and the process killed between writing and renaming. Each
// save runs in a child process (this test program once more, running one of the
// SaveFaultChild tests below), since a limit or a kill must not reach the tests around
// it. Whatever the fault, the previous file stays byte for byte, nothing is left beside
// it, and, where the program lives on, the user is told (the child's own checks). The
// one exception is the batch result of an earlier run, which must never pass for the
// failed run's: a batch run that lives on to tell removes it.
#include "app/Frm_DirectSolve.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "directdata/Frm_DirectData.h"
#include "engine/EngineState.h"
#include "mainwindow/Frm_Vorlix.h"
#include "platform/FlexGrid.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/WholeFile.h"
#include "results/Frm_Edit.h"
#include "dialogs/Frm_Options.h"
#include "support/SampleReport.h"
#include "support/TestSupport.h"
#include "support/UiFake.h"
#include "app/DirectDataPath.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace Mod_Vorlix;

namespace {

const char *const FaultVariable = "VORLIX_SAVE_FAULT";
const char *const FolderVariable = "VORLIX_SAVE_DIR";

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString Example() { return QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"); }

// --- the child's side ------------------------------------------------------------

// The fault of this child, armed just before the save and disarmed after it.
class Fault {
public:
    Fault()
    {
        const QByteArray kind = qgetenv(FaultVariable);
        if (kind == "commit") {
            Set_SaveCommitHook([](const QString &) { return false; });
        } else if (kind == "kill") {
            // Killed once the new content is written, before it replaces the file.
            Set_SaveCommitHook([](const QString &) {
                ::kill(::getpid(), SIGKILL);
                return true;
            });
        } else {
            // A full disk: no file grows past 8 bytes (the new contents are longer).
            limit_ = std::make_unique<TestSupport::FileSizeLimit>(8);
            EXPECT_TRUE(limit_->Set());
        }
    }
    ~Fault() { Set_SaveCommitHook(nullptr); }
    Fault(const Fault &) = delete;
    Fault &operator=(const Fault &) = delete;

private:
    std::unique_ptr<TestSupport::FileSizeLimit> limit_;
};

// The folder of the files, when this process is such a child.
QString ChildFolder() { return QString::fromLocal8Bit(qgetenv(FolderVariable)); }

#define SKIP_UNLESS_CHILD()                                                                                    \
    if (ChildFolder().isEmpty())                                                                               \
    GTEST_SKIP() << "run by SaveFaults.EveryWriterKeepsThePreviousFileAndTellsTheUser"

TEST(SaveFaultChild, DISABLED_SolverFile)
{
    SKIP_UNLESS_CHILD();
    ScriptedUi ui;
    Msg_SolverFileNotWritten = "The solver file cannot be written";
    Path_FileVRX = ChildFolder() + QStringLiteral("/Vorlix.VRX");
    Mode_FileData = false;
    Frm_Vorlix w;
    w.Startup().Init_Default();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // a uniform moment on the default beam, its diagrams drawn as leaving the loads
    // page draws them
    w.Tab_Vorlix->setCurrentIndex(2);
    w.Txt_M1->setText(QStringLiteral("-50"));
    w.Txt_M2->setText(QStringLiteral("50"));
    w.Checks().Refresh_LoadsDiagrams();
    w.Tab_Vorlix->setCurrentIndex(3);
    {
        const Fault fault;
        w.Cmd_Proceed->click();
    }
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("The solver file cannot be written: ") + Path_FileVRX))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(w.Txt_mucr->text(), QStringLiteral("0"));
}

TEST(SaveFaultChild, DISABLED_ResultFile)
{
    SKIP_UNLESS_CHILD();
    Mode_Batch = true;
    Msg_ResultFileNotWritten = "The result file cannot be written";
    Path_FileTMP = ChildFolder() + QStringLiteral("/Vorlix.TMP");
    Path_FileVRX = Example();
    // The batch tells its caller on the standard error and by its exit status.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int savedStderr = ::dup(2);
    ::dup2(pipeFds[1], 2);
    int status = 0;
    {
        const Fault fault;
        status = Run_Batch();
    }
    std::fflush(stderr);
    ::dup2(savedStderr, 2);
    ::close(pipeFds[1]);
    char buffer[4096] = {};
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    const QString told = QString::fromLocal8Bit(buffer, n > 0 ? static_cast<int>(n) : 0);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(told.contains(QStringLiteral("The result file cannot be written: ") + Path_FileTMP))
        << told.toStdString();
}

TEST(SaveFaultChild, DISABLED_SettingsFile)
{
    SKIP_UNLESS_CHILD();
    ScriptedUi ui;
    Path_App = ChildFolder() + QLatin1Char('/');
    Path_FileINI = Path_App + QStringLiteral("Vorlix.INI");
    ASSERT_TRUE(Read_Language() && Read_FileMSG()) << Msg_Error;
    Load_Messages();
    Frm_Vorlix w;
    Frm_Options o;
    o.Set_MainWindow(&w.Options_Link());
    o.Form_Load();
    o.BackUp_Options();
    o.Lst_Language->setCurrentIndex(o.Lst_Language->findData(QStringLiteral("FR")));
    {
        const Fault fault;
        o.Cmd_OKOptions->click();
    }
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Error in writing ") + Path_FileINI);
    EXPECT_EQ(Language_Code, QStringLiteral("UK")); // the language in use is kept
}

TEST(SaveFaultChild, DISABLED_EditorFile)
{
    SKIP_UNLESS_CHILD();
    ScriptedUi ui;
    const QString path = ChildFolder() + QStringLiteral("/beam.vrx");
    Msg_DD_WriteFailed = "The file could not be saved:";
    Msg_DD_PreviousKept = "The previous file is kept.";
    NbElements_New = 50;
    Set_DirectData_New();
    QPointer<Frm_DirectData> e = Frm_DirectData::Create();
    e->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.data()));
    ASSERT_TRUE(e->Read_FileVRX(path));
    Set_DirectData_Named(path);
    e->Grd_MV->SetTextMatrix(2, 1, QStringLiteral("12345")); // an edit to save
    {
        const Fault fault;
        e->Menu_File_Save->trigger();
    }
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("The file could not be saved:\n") + path + "\n"))
        << ui.messages[0].text.toStdString();
    EXPECT_TRUE(ui.messages[0].text.endsWith(QStringLiteral("\nThe previous file is kept.")));
    delete e.data();
}

TEST(SaveFaultChild, DISABLED_ReportRtf)
{
    SKIP_UNLESS_CHILD();
    ScriptedUi ui;
    const QString path = ChildFolder() + QStringLiteral("/report.RTF");
    Msg_ReportSaveFailed = "The report could not be saved as %1: %2";
    Path_DataDir = ChildFolder();
    Frm_Edit &f = Frm_Edit::instance();
    f.Begin_Report(600);
    SampleReport::Write(f.Writer());
    f.End_Report();
    ui.fileAnswers.push_back(path);
    ui.msgAnswers.push_back(MsgResult::Yes); // replace the previous report, if asked
    {
        const Fault fault;
        f.Menu_File_SaveAs->trigger();
    }
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.messages.last().text.startsWith(QStringLiteral("The report could not be saved as ") + path + ": "))
        << ui.messages.last().text.toStdString();
    EXPECT_EQ(ui.messages.last().icon, MsgIcon::Exclamation);
    f.hide();
}

// The project file and the default data file: the main window's description saved
// through its File menu, Save As naming the project file (scripted), Save As Default
// confirmed.
void SaveDescription(const std::function<void(Frm_Vorlix &, ScriptedUi &)> &command, const QString &path)
{
    ScriptedUi ui;
    Msg_ProjectNotWritten = "Cannot write";
    Frm_Vorlix w;
    w.Startup().Init_Default();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    {
        const Fault fault;
        command(w, ui);
    }
    ASSERT_FALSE(ui.messages.isEmpty());
    const MsgBoxRequest &told = ui.messages.last();
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Cannot write ") + path + QLatin1Char('\n')))
        << told.text.toStdString();
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
}

TEST(SaveFaultChild, DISABLED_ProjectFile)
{
    SKIP_UNLESS_CHILD();
    const QString path = ChildFolder() + QStringLiteral("/beam.DAT");
    SaveDescription(
        [&path](Frm_Vorlix &w, ScriptedUi &ui) {
            ui.fileAnswers.push_back(path);
            w.Menu_File_SaveAs->trigger();
            EXPECT_TRUE(w.Document().Project_Path().isEmpty()); // the window keeps no name of a file not written
        },
        path);
}

TEST(SaveFaultChild, DISABLED_DefaultDataFile)
{
    SKIP_UNLESS_CHILD();
    Path_FileDFT = ChildFolder() + QStringLiteral("/Vorlix.DFT");
    SaveDescription(
        [](Frm_Vorlix &w, ScriptedUi &ui) {
            ui.msgAnswers.push_back(MsgResult::Ok); // yes, replace the default data
            w.Menu_File_SaveAsDefault->trigger();
        },
        Path_FileDFT);
}

// --- the parent's side -----------------------------------------------------------

struct Writer {
    const char *child; // the SaveFaultChild test that saves
    const char *file;  // the file it saves into the folder
    std::function<void(const QDir &)> prepare; // the previous file and what else the child needs
    bool previousGoes = false; // a result of an earlier run: removed by a failure the program outlives
};

TEST(SaveFaults, EveryWriterKeepsThePreviousFileAndTellsTheUser)
{
    const auto previous = [](const char *name, QByteArray bytes) {
        return [name, bytes](const QDir &dir) { WriteBytes(dir.filePath(QLatin1String(name)), bytes); };
    };
    const QByteArray golden = ReadBytes(QStringLiteral(VORLIX_TEST_DATA_DIR "/project-golden/Golden.DAT"));
    const Writer writers[] = {
        {"ProjectFile", "beam.DAT", previous("beam.DAT", golden)},
        {"DefaultDataFile", "Vorlix.DFT", previous("Vorlix.DFT", golden)},
        {"SolverFile", "Vorlix.VRX", previous("Vorlix.VRX", "the previous solver file\r\n")},
        {"ResultFile", "Vorlix.TMP", previous("Vorlix.TMP", "   1.000000\r\n"), true},
        {"SettingsFile", "Vorlix.INI",
         [](const QDir &dir) {
             WriteBytes(dir.filePath(QStringLiteral("Vorlix.INI")), "; settings\nLANGUAGE=UK\n");
             for (const char *name : {"VORLIX_UK.MSG", "VORLIX_FR.MSG"})
                 ASSERT_TRUE(QFile::copy(QDir(TestSupport::binDir()).filePath(QLatin1String(name)),
                                         dir.filePath(QLatin1String(name))));
         }},
        {"EditorFile", "beam.vrx", previous("beam.vrx", ReadBytes(Example()))},
        {"ReportRtf", "report.RTF", previous("report.RTF", "{\\rtf1 the previous report}\r\n")},
    };
    for (const Writer &w : writers)
        for (const char *fault : {"commit", "full", "kill"}) {
            SCOPED_TRACE(std::string(w.child) + ", fault " + fault);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QDir dir(folder.path());
            w.prepare(dir);
            const QString path = dir.filePath(QLatin1String(w.file));
            const QByteArray before = ReadBytes(path);
            const QStringList files = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(FaultVariable), QLatin1String(fault));
            env.insert(QLatin1String(FolderVariable), folder.path());
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=SaveFaultChild.DISABLED_") + QLatin1String(w.child),
                         QStringLiteral("--gtest_also_run_disabled_tests")});
            ASSERT_TRUE(child.waitForFinished(120000));
            const std::string output = child.readAll().toStdString();
            if (std::string(fault) == "kill") {
                EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << output;
            } else {
                EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
                EXPECT_EQ(child.exitCode(), 0) << output; // the child's checks: the user was told
                EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
            }
            if (w.previousGoes && std::string(fault) != "kill") {
                QStringList left = files;
                left.removeAll(QLatin1String(w.file));
                EXPECT_FALSE(QFile::exists(path));
                EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), left);
                continue;
            }
            EXPECT_EQ(ReadBytes(path), before);
            EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
        }
}

} // namespace
