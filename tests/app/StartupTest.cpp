/*
 * Runs the start-up routine Start inside the test process, each time in a fresh temporary program
 * folder made the current directory, with XDG_RUNTIME_DIR pointed at a private folder so that the
 * single-instance lock belongs to the test alone. The fixture replaces the batch, splash and
 * main-window hooks with lambdas that only count or record their calls, and ScriptedUi collects
 * message boxes and waits instead of showing them. Each test then checks the outcome and exit
 * code, globals such as Path_FileVRX and Mode_Batch, and which hooks fired. TearDown puts the
 * default hooks, the working directory and the runtime variable back, so no test sees another's
 * state.
 */
#include "app/Startup.h"

#include "engine/EngineState.h"
#include "platform/SingleInstance.h"
#include "support/UiFake.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

namespace {

// Makes the parent folders first, so that nested paths such as "My Beams/Span 2.VRX" can be
// created, and writes one line so that the file is not empty.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\n");
}

// Runs the start-up in a fresh program folder holding the program's settings and
// language files, with a scripted UI and recording hooks.
class StartupTest : public ::testing::Test {
protected:
    // The runtime variable is set before any SingleInstance is built, so every lock taken by a
    // start lands in this test's own runtime folder.
    void SetUp() override
    {
        savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        savedCwd_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(app_.path()));
        // Read back from the current path rather than taken from app_.path(), because this is the
        // string the path expectations compare against.
        folder_ = QDir::currentPath();

        const QStringList files{QStringLiteral("Vorlix.INI"), QStringLiteral("VORLIX_UK.MSG"),
                                QStringLiteral("VORLIX_FR.MSG")};
        // Fails the set-up if any one of the three shipped files could not be copied.
        ASSERT_EQ(TestSupport::CopyShippedFiles(folder_, files).size(), files.size());

        // Records Path_FileVRX as it stands at the moment of the call, which shows the file a
        // batch would have solved, and reports status 0; BatchStatusIsTheProgramsStatus replaces
        // this hook to return 3.
        StartupHooks().Run_Batch = [this] {
            batchRuns_ << Path_FileVRX;
            return 0;
        };
        StartupHooks().Show_Splash = [this] { ++splashes_; };
        // Returning false stands for a refused disclaimer, which RefusedDisclaimerEndsTheProgram
        // expects to end the start with Start_Result::Ended.
        StartupHooks().Load_MainWindow = [this] {
            ++mainLoads_;
            return mainWindowGoesOn_;
        };
    }
    void TearDown() override
    {
        // Assigning default hooks drops the lambdas that capture this, which would otherwise point
        // at a destroyed fixture in later tests.
        StartupHooks() = Startup_Hooks();
        QDir::setCurrent(savedCwd_);
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    }

    QString file(const QString &name) const { return folder_ + QLatin1Char('/') + name; }

    // Builds a fresh SingleInstance for each start, and that instance goes out of scope when the
    // call returns.
    Start_Outcome start(const QStringList &args)
    {
        SingleInstance instance(QStringLiteral("Vorlix"));
        return Start(args, instance);
    }

    // Copies the UK messages under the new code so that a language file exists, then rewrites the
    // settings file to hold only that language; for example, "FR" gives "LANGUAGE=FR\r\n".
    // QFile::copy does not overwrite an existing target, so the shipped French file stays.
    void setLanguage(const QString &code)
    {
        QFile::copy(file(QStringLiteral("VORLIX_UK.MSG")), file("VORLIX_" + code + ".MSG"));
        QFile ini(file(QStringLiteral("Vorlix.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("LANGUAGE=" + code.toLatin1() + "\r\n");
    }

    QTemporaryDir app_, runtime_;
    QString folder_, savedCwd_;
    QByteArray savedRuntime_;
    ScriptedUi ui_;
    QStringList batchRuns_;
    int splashes_ = 0;
    int mainLoads_ = 0;
    bool mainWindowGoesOn_ = true;
};

} // namespace

// An empty list and a blank-only argument both give an empty string, and pieces split at a blank
// are joined again with one blank.
TEST(CommandLine, ArgumentsJoinedByOneBlankAndTrimmed)
{
    EXPECT_EQ(CommandLine({}), QString());
    EXPECT_EQ(CommandLine({QStringLiteral("  ")}), QString());
    EXPECT_EQ(CommandLine({QStringLiteral("/data/My"), QStringLiteral("Beams/b.vrx ")}),
              QStringLiteral("/data/My Beams/b.vrx"));
}

TEST(DecimalSeparator, FollowsTheLocale)
{
    EXPECT_EQ(LocaleDecimalSep(QLocale(QLocale::German, QLocale::Germany)), ",");
    EXPECT_EQ(LocaleDecimalSep(QLocale(QLocale::French, QLocale::France)), ",");
    EXPECT_EQ(LocaleDecimalSep(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
    EXPECT_EQ(LocaleDecimalSep(QLocale::c()), ".");
}

TEST_F(StartupTest, CommandLineDecidesBetweenBatchAndInteractiveRuns)
{
    touch(file(QStringLiteral("Data/beam.vrx")));
    touch(file(QStringLiteral("My Beams/Span 2.VRX")));
    touch(file(QStringLiteral("beam.dat")));
    QDir().mkpath(file(QStringLiteral("Folder.VRX")));
    // Unreadable means the argument names a .VRX, but no readable file stands behind it.
    enum Run { Batch, Interactive, Unreadable };
    struct Case {
        QStringList args;
        Run run;
        QString path; // the batch file
    };
    const Case cases[] = {
        // lower case extension, path kept as given
        {{file(QStringLiteral("Data/beam.vrx"))}, Batch, file(QStringLiteral("Data/beam.vrx"))},
        // a path with blanks arrives in pieces and is joined again
        {{file(QStringLiteral("My")), QStringLiteral("Beams/Span"), QStringLiteral("2.VRX")}, Batch,
         file(QStringLiteral("My Beams/Span 2.VRX"))},
        {{QStringLiteral("  ") + file(QStringLiteral("Data/beam.vrx")) + QStringLiteral(" ")}, Batch,
         file(QStringLiteral("Data/beam.vrx"))},
        // quotes are part of the path: it does not end in .VRX
        {{'"' + file(QStringLiteral("Data/beam.vrx")) + '"'}, Interactive, QString()},
        // a .VRX that names no readable file ends the run with status 2, no window
        {{file(QStringLiteral("Data/missing.vrx"))}, Unreadable, file(QStringLiteral("Data/missing.vrx"))},
        {{file(QStringLiteral("DATA/BEAM.VRX"))}, Unreadable, file(QStringLiteral("DATA/BEAM.VRX"))}, // another file on Linux
        {{file(QStringLiteral("Folder.VRX"))}, Unreadable, file(QStringLiteral("Folder.VRX"))},
        {{file(QStringLiteral("beam.dat"))}, Interactive, QString()},
        {{}, Interactive, QString()},
        {{QString()}, Interactive, QString()},
    };
    // The fixture is shared by all cases, so the counters, recorded batches and waits are reset
    // before each start.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join('|').toStdString());
        batchRuns_.clear();
        splashes_ = mainLoads_ = 0;
        ui_.waits.clear();
        // In every kind of run the leftover result file must be gone once the start returns.
        touch(file(QStringLiteral("Vorlix.TMP"))); // the result of an earlier run
        const Start_Outcome out = start(c.args);
        EXPECT_TRUE(ui_.messages.isEmpty());
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("Vorlix.TMP"))));
        switch (c.run) {
        case Batch:
            EXPECT_EQ(out.result, Start_Result::BatchDone);
            EXPECT_EQ(out.exitCode, 0);
            EXPECT_TRUE(Mode_Batch);
            EXPECT_EQ(batchRuns_, QStringList{c.path});
            EXPECT_EQ(Path_FileVRX, c.path);
            EXPECT_FALSE(MainForm_Loading);
            EXPECT_EQ(splashes_ + mainLoads_, 0);
            EXPECT_TRUE(ui_.waits.isEmpty());
            break;
        case Unreadable:
            EXPECT_EQ(out.result, Start_Result::Failed);
            EXPECT_EQ(out.exitCode, 2);
            EXPECT_FALSE(Mode_Batch);
            EXPECT_TRUE(batchRuns_.isEmpty());
            EXPECT_EQ(splashes_ + mainLoads_, 0);
            // A non-zero problem code for the path confirms that the file, not the command line,
            // caused the failure.
            EXPECT_NE(BatchFileProblem(c.path), 0);
            break;
        case Interactive:
            EXPECT_EQ(out.result, Start_Result::Interactive);
            EXPECT_EQ(out.exitCode, 0);
            EXPECT_FALSE(Mode_Batch);
            EXPECT_TRUE(batchRuns_.isEmpty());
            // An interactive run does not keep the argument; it names the folder's own Vorlix.VRX.
            EXPECT_EQ(Path_FileVRX, file(QStringLiteral("Vorlix.VRX")));
            EXPECT_EQ(splashes_, 1);
            EXPECT_EQ(mainLoads_, 1);
            EXPECT_EQ(ui_.waits, QList<int>{2});
            break;
        }
    }
}

TEST_F(StartupTest, BatchStatusIsTheProgramsStatus)
{
    touch(file(QStringLiteral("beam.VRX")));
    // Whatever the batch returns passes through unchanged as the exit code.
    StartupHooks().Run_Batch = [] { return 3; };
    const Start_Outcome out = start({file(QStringLiteral("beam.VRX"))});
    EXPECT_EQ(out.result, Start_Result::BatchDone);
    EXPECT_EQ(out.exitCode, 3);
}

TEST_F(StartupTest, PathsOfTheProgramFolder)
{
    // Cleared first, so the check proves that this start sets it.
    Path_DataDir.clear();
    ASSERT_EQ(start({}).result, Start_Result::Interactive);
    EXPECT_EQ(Path_DataDir, folder_);
    EXPECT_EQ(Path_App, folder_ + QLatin1Char('/'));
    EXPECT_EQ(Path_FileINI, file(QStringLiteral("Vorlix.INI")));
    EXPECT_EQ(Path_FileTMP, file(QStringLiteral("Vorlix.TMP")));
    EXPECT_EQ(Path_SectionDB, file(QStringLiteral("SECTION.DB")));
    EXPECT_EQ(Path_FileVRX, file(QStringLiteral("Vorlix.VRX")));
    EXPECT_EQ(Path_FileDFT, file(QStringLiteral("Vorlix.DFT")));
    EXPECT_EQ(Path_FileHLP, file(QStringLiteral("VRX_UK.HLP")));
    EXPECT_EQ(App_HelpFile, file(QStringLiteral("VRX_UK.HLP")));
}

TEST_F(StartupTest, HelpFileFallsBackToEnglish)
{
    setLanguage(QStringLiteral("FR"));
    ASSERT_EQ(start({}).result, Start_Result::Interactive);
    // Path_FileHLP names the French help file even while it is absent, but App_HelpFile falls back
    // to the UK file until VRX_FR.HLP exists, which the second start shows.
    EXPECT_EQ(Path_FileHLP, file(QStringLiteral("VRX_FR.HLP")));
    EXPECT_EQ(App_HelpFile, file(QStringLiteral("VRX_UK.HLP")));

    touch(file(QStringLiteral("VRX_FR.HLP")));
    ASSERT_EQ(start({}).result, Start_Result::Interactive);
    EXPECT_EQ(App_HelpFile, file(QStringLiteral("VRX_FR.HLP")));
}

TEST_F(StartupTest, LeftOverTemporaryFileIsDeletedBeforeTheLanguageIsRead)
{
    // with no settings file the start ends in the language step: the temporary
    // file must already be gone by then
    touch(file(QStringLiteral("Vorlix.TMP")));
    // Without a settings file the start fails at the language step, which comes after the
    // temporary file is deleted.
    QFile::remove(file(QStringLiteral("Vorlix.INI")));
    EXPECT_EQ(start({}).result, Start_Result::Failed);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Vorlix.TMP"))));

    // a folder of that name is left alone and the start goes on
    QDir().mkdir(file(QStringLiteral("Vorlix.TMP")));
    // Restores a settings file so that the start gets past the language step; the Interactive
    // result shows that a folder named Vorlix.TMP does not stop it.
    setLanguage(QStringLiteral("UK"));
    EXPECT_EQ(start({}).result, Start_Result::Interactive);
}

// The settings message: a box in an interactive run on a screen; in a batch run or
// without a display no box (it goes to standard error, see the process tests).
TEST_F(StartupTest, NoSettingsFileEndsWithTheSettingsMessageAlsoInBatch)
{
    QFile::remove(file(QStringLiteral("Vorlix.INI")));
    touch(file(QStringLiteral("beam.vrx")));
    // A box appears only in an interactive run with a display; a batch run never shows one, even
    // on a screen.
    const struct {
        QStringList args;
        bool display;
        bool box;
    } cases[] = {
        {{}, true, true},
        {{}, false, false},
        {{file(QStringLiteral("beam.vrx"))}, true, false},
        {{file(QStringLiteral("beam.vrx"))}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join('|').toStdString() + (c.display ? " on a screen" : " without a display"));
        ui_.messages.clear();
        SingleInstance instance(QStringLiteral("Vorlix"));
        // The third argument tells Start whether a display exists.
        const Start_Outcome out = Start(c.args, instance, c.display);
        EXPECT_EQ(out.result, Start_Result::Failed);
        EXPECT_EQ(out.exitCode, 1);
        if (c.box) {
            ASSERT_EQ(ui_.messages.size(), 1);
            EXPECT_EQ(ui_.messages[0].text, "Error in reading " + file(QStringLiteral("Vorlix.INI")));
            EXPECT_EQ(ui_.messages[0].title, QStringLiteral("Vorlix"));
            EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Critical);
            EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(ui_.messages.isEmpty());
        }
        EXPECT_TRUE(Msg_Error.empty());
    }
    EXPECT_TRUE(batchRuns_.isEmpty());
    EXPECT_EQ(splashes_ + mainLoads_, 0);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Vorlix.TMP")))); // no result file
}

TEST_F(StartupTest, WithoutADisplayOnlyABatchRuns)
{
    touch(file(QStringLiteral("beam.vrx")));
    SingleInstance instance(QStringLiteral("Vorlix"));
    // Without a display an interactive start fails with status 1, and no splash, main window or
    // box appears.
    Start_Outcome out = Start({}, instance, false);
    EXPECT_EQ(out.result, Start_Result::Failed);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_EQ(splashes_ + mainLoads_, 0);
    EXPECT_TRUE(ui_.messages.isEmpty());

    // The same instance object is reused, and a batch start still runs without a display.
    out = Start({file(QStringLiteral("beam.vrx"))}, instance, false);
    EXPECT_EQ(out.result, Start_Result::BatchDone);
    EXPECT_EQ(batchRuns_, QStringList{file(QStringLiteral("beam.vrx"))});
}

// One interactive program at a time; a batch run is a computation of its own.
TEST_F(StartupTest, SecondInstanceEndsAtOnceAndSilentlyButABatchRuns)
{
    // Holds the lock in the test's runtime folder before start builds its own SingleInstance under
    // the same name.
    SingleInstance running(QStringLiteral("Vorlix"));
    ASSERT_TRUE(running.tryAcquire());
    touch(file(QStringLiteral("beam.vrx")));
    touch(file(QStringLiteral("Vorlix.TMP")));

    Start_Outcome out = start({});
    // The second interactive start reports AlreadyRunning with status 0, so it ends silently.
    EXPECT_EQ(out.result, Start_Result::AlreadyRunning);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(ui_.messages.isEmpty());
    EXPECT_EQ(splashes_ + mainLoads_, 0);
    // it ended before touching the program folder
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Vorlix.TMP"))));

    // The held lock does not stop a batch run.
    out = start({file(QStringLiteral("beam.vrx"))});
    EXPECT_EQ(out.result, Start_Result::BatchDone);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(batchRuns_, QStringList{file(QStringLiteral("beam.vrx"))});
    EXPECT_TRUE(ui_.messages.isEmpty());
}

TEST_F(StartupTest, RefusedDisclaimerEndsTheProgram)
{
    // The main-window hook now reports a refused disclaimer, and the start ends with status 0
    // rather than failing.
    mainWindowGoesOn_ = false;
    const Start_Outcome out = start({});
    EXPECT_EQ(out.result, Start_Result::Ended);
    EXPECT_EQ(out.exitCode, 0);
}
