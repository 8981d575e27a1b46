// The program run from the command line on a direct-data file, as another program
// would run it: in its own program folder, headless, reading the result file after.
#include "BatchFiles.h"
#include "support/VrxFixture.h"
#include "support/WriteRefusals.h"

#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "platform/TextHelpers.h"
#include "app/Frm_DirectSolve.h"
#include "core/LangFormat.h"
#include "engine/ErrCodes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace Mod_Vorlix;

namespace {

class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid() && runtime_.isValid());
        // a copy of the program folder: settings and language files
        const QStringList files{QStringLiteral("Vorlix.INI"), QStringLiteral("VORLIX_UK.MSG"),
                                QStringLiteral("VORLIX_FR.MSG")};
        ASSERT_EQ(TestSupport::CopyShippedFiles(folder_.path(), files).size(), files.size());
    }
    QString file(const QString &name) const { return folder_.path() + QLatin1Char('/') + name; }
    // The settings file of the program folder naming the language `code`.
    void settings(const char *code) const
    {
        QFile ini(file(QStringLiteral("Vorlix.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("LANGUAGE=") + code + "\r\n");
    }

    // Runs the program on `argument` with the program folder as current folder; returns
    // its exit status, or -1 when it did not end normally.
    QProcessEnvironment environment(bool headless = false) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (headless) { // as on a server: no display and no platform asked for
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path()); // its own instance lock
        return env;
    }
    int run(const QString &argument, bool headless = false)
    {
        QProcess p;
        p.setProcessEnvironment(environment(headless));
        p.setWorkingDirectory(folder_.path());
        p.start(TestSupport::binDir() + QStringLiteral("/vorlix"), {argument});
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the batch run did not end";
            return -1;
        }
        stderr_ = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QStringList result() const { return BatchFiles::ResultLines(file(QStringLiteral("Vorlix.TMP"))); }

    BatchFiles::Language uk_{QStringLiteral("UK")};
    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    QString stderr_;
};

} // namespace

// Every example file: four lines, mu_cr, Mmax and its position as the engine gives them,
// the converged status, exit status 0. Their names end in ".vrx" (lower case).
TEST_F(BatchRunTest, EveryExampleSolvesInTheProgramFolder)
{
    const QStringList examples = BatchFiles::AllExamples();
    ASSERT_GE(examples.size(), 3);
    for (const QString &path : examples) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(path.endsWith(QLatin1String(".vrx")));
        Type_SolverResult expected;
        NullObserver quiet;
        ASSERT_EQ(Solve_Mcr(path.toStdString(), Batch_SolveOptions(), expected, quiet), 0) << Msg_Error;

        EXPECT_EQ(run(path), 0) << stderr_.toStdString();
        const QStringList lines = result();
        ASSERT_EQ(lines.size(), 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lines[i].size(), 15) << i;
        EXPECT_NEAR(lines[0].trimmed().toDouble(), expected.mu_cr, 5E-7);
        EXPECT_FLOAT_EQ(lines[1].trimmed().toFloat(), expected.Mmax);
        EXPECT_NEAR(lines[2].trimmed().toDouble(), expected.xf_Mmax, 5E-7);
        EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));
    }
}

TEST_F(BatchRunTest, FailedDataCheckWritesItsStatus)
{
    const QString path = file(QStringLiteral("forty.vrx"));
    BatchFiles::Elements(path, 40);
    EXPECT_EQ(run(path), 2);
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("       0.000000"));
    EXPECT_EQ(lines[3], QStr(Msg_DataFileError) + QStringLiteral(" (102)"));
}

// A path with blanks and an upper-case extension, relative to the program folder;
// the result file of an earlier run goes first.
TEST_F(BatchRunTest, RelativePathWithBlanksAndStaleResult)
{
    ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("my beams"))));
    ASSERT_TRUE(QFile::copy(BatchFiles::Example("ipe300_udl_top_flange.vrx"), file(QStringLiteral("my beams/Top Flange.VRX"))));
    QFile stale(file(QStringLiteral("Vorlix.TMP")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale\r\n");
    stale.close();

    EXPECT_EQ(run(QStringLiteral("my beams/Top Flange.VRX")), 0) << stderr_.toStdString();
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("            0.5"));
    EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));
}

TEST_F(BatchRunTest, FrenchSettingsGiveAFrenchStatus)
{
    ASSERT_NO_FATAL_FAILURE(settings("FR"));
    EXPECT_EQ(run(BatchFiles::Example("ipe300_uniform_moment.vrx")), 0);
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    BatchFiles::Language::Load(QStringLiteral("FR"));
    EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));
    EXPECT_NE(Msg_Converged, "Convergence reached");
}

// A batch run started by another program on a machine without a display: nothing on
// standard error (the toolkit's warnings about the platform are not the run's).
TEST_F(BatchRunTest, RunsWithoutADisplay)
{
    EXPECT_EQ(run(BatchFiles::Example("ipe300_uniform_moment.vrx"), true), 0) << stderr_.toStdString();
    EXPECT_EQ(stderr_, QString());
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));
}

// Two batch runs at once in one program folder: each ends with its own status and the
// result file is one whole result, never two halves.
TEST_F(BatchRunTest, TwoRunsAtOnceEachWriteAWholeResult)
{
    const QString files[2] = {BatchFiles::Example("ipe300_uniform_moment.vrx"),
                              BatchFiles::Example("ipe300_udl_top_flange.vrx")};
    QStringList expected[2];
    for (int i = 0; i < 2; ++i) {
        Type_SolverResult r;
        NullObserver quiet;
        ASSERT_EQ(Solve_Mcr(files[i].toStdString(), Batch_SolveOptions(), r, quiet), 0) << Msg_Error;
        expected[i] = Batch_ResultLines(r.mu_cr, r.Mmax, static_cast<float>(r.xf_Mmax), Msg_Converged, 0);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess p[2];
        for (int i = 0; i < 2; ++i) {
            p[i].setProcessEnvironment(environment());
            p[i].setWorkingDirectory(folder_.path());
            p[i].start(TestSupport::binDir() + QStringLiteral("/vorlix"), {files[i]});
        }
        for (QProcess &q : p) {
            ASSERT_TRUE(q.waitForFinished(120000));
            EXPECT_EQ(q.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
        }
        const QStringList lines = result();
        EXPECT_TRUE(lines == expected[0] || lines == expected[1]) << lines.join(QLatin1Char('|')).toStdString();
    }
}

// A translator's French file in the twelve documented sections: the run solves, its
// status is French, and one line on standard error names the file.
TEST_F(BatchRunTest, ATwelveSectionLanguageFileIsRead)
{
    QFile source(QStringLiteral(VORLIX_SOURCE_DIR "/data/lang/FR.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    const qsizetype ownHead = text.lastIndexOf("\n$") + 1; // the own messages' head
    ASSERT_GT(ownHead, 0);
    text.truncate(ownHead);
    text.replace("\r\n", "\n").replace("\n", "\r\n");
    std::string bytes = text.toStdString();
    Lang_Scramble(bytes);
    QFile msg(file(QStringLiteral("VORLIX_FR.MSG")));
    ASSERT_TRUE(msg.open(QIODevice::WriteOnly | QIODevice::Truncate));
    msg.write(bytes.data(), static_cast<qint64>(bytes.size()));
    msg.close();
    ASSERT_NO_FATAL_FAILURE(settings("FR"));

    EXPECT_EQ(run(BatchFiles::Example("ipe300_uniform_moment.vrx")), 0) << stderr_.toStdString();
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    BatchFiles::Language fr(QStringLiteral("FR"));
    EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));
    const QStringList errLines = stderr_.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     .filter(file(QStringLiteral("VORLIX_FR.MSG")));
    EXPECT_EQ(errLines.size(), 1) << stderr_.toStdString();
}

// A beam whose twist is held at its ends only by springs too weak for the rounding of
// its stiffness: the French run says so in French, with its code.
TEST_F(BatchRunTest, FrenchStatusOfAnIllConditionedBeam)
{
    ASSERT_NO_FATAL_FAILURE(settings("FR"));
    BatchFiles::Language fr(QStringLiteral("FR"));
    ASSERT_NE(Msg_IllConditioned, "");

    const QString path = file(QStringLiteral("weak twist.vrx"));
    bool found = false;
    for (double k : {1E-10, 1E-12, 1E-14}) {
        DirectData d;
        ASSERT_TRUE(ReadDirectData(BatchFiles::Example("ipe300_uniform_moment.vrx").toStdString(), d));
        d.Nodes.front().Rt = d.Nodes.back().Rt = k;
        std::string error;
        ASSERT_TRUE(TestSupport::WriteVrx(path.toStdString(), d, &error)) << error;
        Type_SolverResult r;
        NullObserver quiet;
        if (Solve_Mcr(path.toStdString(), Batch_SolveOptions(), r, quiet) == Err_Solving && Msg_Error == Msg_IllConditioned) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found) << "no spring weak enough";
    EXPECT_EQ(run(path), 1);
    const QStringList lines = result();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QStr(Msg_IllConditioned) + QStringLiteral(" (11)"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Problème dans le calcul de Mcr")));
}

// The README's table of exit statuses, row by row: the status, and on standard error
// nothing for a success, one line naming the file and the reason for a failure (the
// status line of the result file when there is one).
TEST_F(BatchRunTest, ExitStatusesAreTheReadmeTable)
{
    const QString weak = file(QStringLiteral("weak.vrx"));
    BatchFiles::ScaledMoments(weak, 1E-3); // buckles only near mu = 9038: no buckling up to 1000
    const QString forty = file(QStringLiteral("forty.vrx"));
    BatchFiles::Elements(forty, 40);
    const QString cut = file(QStringLiteral("cut.vrx"));
    {
        QFile whole(BatchFiles::Example("ipe300_uniform_moment.vrx"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QByteArray bytes;
        for (int i = 0; i < 30; ++i)
            bytes += whole.readLine();
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString folder = file(QStringLiteral("a folder.vrx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString example = BatchFiles::Example("ipe300_uniform_moment.vrx");

    const struct {
        const char *row; // as the README names it
        QString path;
        bool resultFileIsAFolder;
        int status;
        int code; // of the result file's status line; -1: no result file
    } rows[] = {
        {"solved", example, false, 0, 0},
        {"file missing", file(QStringLiteral("missing.vrx")), false, 2, -1},
        {"file unreadable (a folder)", folder, false, 2, -1},
        {"refused by the reader's checks (40 elements)", forty, false, 2, 102},
        {"refused by the reader's checks (cut after 30 lines)", cut, false, 2, 1},
        {"computation failed", weak, false, 1, 3},
        {"result file not writable", example, true, 2, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const QString tmp = file(QStringLiteral("Vorlix.TMP"));
        QDir(tmp).removeRecursively();
        QFile::remove(tmp);
        if (r.resultFileIsAFolder) { // what even the super-user cannot replace by a file
            ASSERT_TRUE(QDir().mkpath(tmp));
        }

        EXPECT_EQ(run(r.path), r.status) << stderr_.toStdString();
        const QStringList said = stderr_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (r.status == 0) {
            EXPECT_EQ(stderr_, QString());
            continue;
        }
        ASSERT_EQ(said.size(), 1) << stderr_.toStdString();
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("vorlix: ")));
        EXPECT_TRUE(said[0].contains(r.path)) << said[0].toStdString();
        if (r.code >= 0) {
            const QStringList lines = result();
            ASSERT_EQ(lines.size(), 4);
            EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" (") + QString::number(r.code) + QLatin1Char(')')));
            EXPECT_TRUE(said[0].endsWith(lines[3])) << said[0].toStdString();
        } else if (r.resultFileIsAFolder) {
            EXPECT_TRUE(said[0].contains(QStr(Msg_ColonJoin(Msg_ResultFileNotWritten, StdStr(tmp)))))
                << said[0].toStdString();
        }
    }
    QDir(file(QStringLiteral("Vorlix.TMP"))).removeRecursively();
}

// A program folder the run may not write, holding the result of an earlier run of
// another file: after the run the result file holds this run's four lines, or none
// when the run ended before a result (the earlier one is emptied at the start).
TEST_F(BatchRunTest, AnUnwritableProgramFolderNeverShowsAnotherRunsResult)
{
    const QString tmp = file(QStringLiteral("Vorlix.TMP"));
    ASSERT_EQ(run(BatchFiles::Example("ipe300_udl_top_flange.vrx")), 0) << stderr_.toStdString();
    const QByteArray earlier = TestSupport::FileBytes(tmp);
    ASSERT_EQ(result().size(), 4);

    const QString beam = BatchFiles::Example("ipe300_uniform_moment.vrx");
    Type_SolverResult solved;
    NullObserver quiet;
    ASSERT_EQ(Solve_Mcr(beam.toStdString(), Batch_SolveOptions(), solved, quiet), 0) << Msg_Error;
    const QStringList beamLines =
        Batch_ResultLines(solved.mu_cr, solved.Mmax, static_cast<float>(solved.xf_Mmax), Msg_Converged, 0);
    const QString forty = file(QStringLiteral("forty.vrx"));
    BatchFiles::Elements(forty, 40);

    const TestSupport::UnwritableFolder locked(folder_.path());
    if (!locked.Made())
        GTEST_SKIP() << "no way to make a folder refuse new files here";
    const struct {
        const char *row;
        QString path;
        int status;
        QStringList lines; // empty: an empty result file
    } rows[] = {
        {"solved", beam, 0, beamLines},
        {"refused by the reader's checks", forty, 2, {}},
        {"file missing", file(QStringLiteral("missing.vrx")), 2, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        QFile again(tmp); // the earlier run's result, written where it lies
        ASSERT_TRUE(again.open(QIODevice::WriteOnly | QIODevice::Truncate));
        again.write(earlier);
        again.close();

        EXPECT_EQ(run(r.path), r.status) << stderr_.toStdString();
        EXPECT_EQ(stderr_.count(QLatin1Char('\n')), r.status == 0 ? 0 : 1) << stderr_.toStdString();
        const QByteArray now = TestSupport::FileBytes(tmp);
        EXPECT_NE(now, earlier);
        if (r.status == 0) {
            EXPECT_EQ(result(), r.lines);
        } else if (r.path == forty) {
            const QStringList lines = result();
            ASSERT_EQ(lines.size(), 4);
            EXPECT_EQ(lines[3], QStr(Msg_DataFileError) + QStringLiteral(" (102)"));
        } else {
            EXPECT_EQ(now, QByteArray());
        }
    }
}

// Standard error in the language of the settings, the reasons met most included, with
// the colons each language writes: a missing file, a folder for a file, a result file
// that cannot be written (a folder in its place, which even the super-user cannot
// replace by a file).
TEST_F(BatchRunTest, StandardErrorSpeaksTheLanguageOfTheSettings)
{
    const QString missing = file(QStringLiteral("missing.vrx"));
    const QString folder = file(QStringLiteral("a folder.vrx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString beam = BatchFiles::Example("ipe300_uniform_moment.vrx");
    const QString tmp = file(QStringLiteral("Vorlix.TMP"));
    QStringList uk;
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        ASSERT_NO_FATAL_FAILURE(settings(code));
        BatchFiles::Language::Load(QString::fromLatin1(code));
        const auto unreadable = [](const QString &path, const std::string &reason) {
            return QStringLiteral("vorlix: ") + QStr(Msg_Args(Msg_BatchFileUnreadable, StdStr(path), reason));
        };
        const struct {
            QString path;
            bool resultFileIsAFolder;
            QString said;
        } rows[] = {
            {missing, false, unreadable(missing, Msg_NoSuchFile)},
            {folder, false, unreadable(folder, Msg_IsAFolder)},
            {beam, true,
             QStringLiteral("vorlix: ") + beam + QStringLiteral(": ")
                 + QStr(Msg_ColonJoin(Msg_ResultFileNotWritten, StdStr(tmp) + " (" + Msg_IsAFolder + ")"))},
        };
        QStringList lines;
        for (const auto &r : rows) {
            QDir(tmp).removeRecursively();
            if (r.resultFileIsAFolder) {
                ASSERT_TRUE(QDir().mkpath(tmp));
            }
            EXPECT_EQ(run(r.path), 2);
            EXPECT_EQ(stderr_, r.said + QLatin1Char('\n'));
            lines << stderr_;
        }
        QDir(tmp).removeRecursively();
        if (uk.isEmpty()) {
            uk = lines;
            continue;
        }
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i], uk[i]) << i;
            // a space before every colon of the French text (after the program's and
            // the file's names that begin the line)
            const QString text = QString(lines[i]).remove(QStringLiteral("vorlix: ")).remove(beam + QStringLiteral(": "));
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\S:")))) << text.toStdString();
        }
    }
}

// A result file the run cannot write, in both languages: a program folder that refuses
// a new file, an earlier run's result that nothing can remove, empty or write (a
// read-only file in a read-only folder: it stays as it was), a folder in the place of
// the file. Each ends with status 2 and one line on standard error giving the reason
// the system gave ("Permission denied" or "Operation not permitted" as it says, never a
// missing file) in the language of the settings. The folder and the file are made
// unwritable for the super-user too.
TEST_F(BatchRunTest, AResultFileItCannotWriteGivesTheSystemsReason)
{
    const QString beam = BatchFiles::Example("ipe300_uniform_moment.vrx");
    const QString tmp = file(QStringLiteral("Vorlix.TMP"));
    const QByteArray earlier = "earlier run\r\n";
    const struct {
        const char *row;
        bool lockFolder, earlierFile, folderInPlace;
    } rows[] = {
        {"a read-only folder without the file", true, false, false},
        {"a read-only file in a read-only folder", true, true, false},
        {"a folder in place of the file", false, false, true},
    };
    QStringList uk;
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        ASSERT_NO_FATAL_FAILURE(settings(code));
        BatchFiles::Language::Load(QString::fromLatin1(code));
        QStringList said;
        for (const auto &r : rows) {
            SCOPED_TRACE(r.row);
            QDir(tmp).removeRecursively();
            QFile::remove(tmp);
            if (r.earlierFile) {
                QFile f(tmp);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(earlier);
            }
            if (r.folderInPlace) {
                ASSERT_TRUE(QDir().mkpath(tmp + QStringLiteral("/inside")));
            }
            std::unique_ptr<TestSupport::UnwritableFile> lockedFile;
            if (r.earlierFile) {
                lockedFile = std::make_unique<TestSupport::UnwritableFile>(tmp);
                if (!lockedFile->Made())
                    GTEST_SKIP() << "no way to make a file refuse a write here";
            }
            std::unique_ptr<TestSupport::UnwritableFolder> lockedFolder;
            if (r.lockFolder) {
                lockedFolder = std::make_unique<TestSupport::UnwritableFolder>(folder_.path());
                if (!lockedFolder->Made())
                    GTEST_SKIP() << "no way to make a folder refuse new files here";
            }
            // what the system itself says of a write of the result file
            const int error = r.folderInPlace ? EISDIR : TestSupport::OpenError(tmp, !r.earlierFile);
            ASSERT_TRUE(error == EACCES || error == EPERM || error == EISDIR)
                << "the system lets the result file be written: " << error;
            const std::string reason = TestSupport::RefusalReason(error);

            EXPECT_EQ(run(beam), 2);
            EXPECT_EQ(stderr_, QStringLiteral("vorlix: ") + beam + QStringLiteral(": ")
                                   + QStr(Msg_ColonJoin(Msg_ResultFileNotWritten, StdStr(tmp) + " (" + reason + ")"))
                                   + QLatin1Char('\n'));
            EXPECT_FALSE(stderr_.contains(QStr(Msg_NoSuchFile)));
            if (r.earlierFile)
                EXPECT_EQ(TestSupport::FileBytes(tmp), earlier); // nothing could take it away
            else if (r.folderInPlace)
                EXPECT_TRUE(QFileInfo(tmp + QStringLiteral("/inside")).isDir());
            else
                EXPECT_FALSE(QFileInfo::exists(tmp));
            said << stderr_;
        }
        QDir(tmp).removeRecursively();
        QFile::remove(tmp);
        if (uk.isEmpty())
            uk = said;
        else
            for (int i = 0; i < said.size(); ++i)
                EXPECT_NE(said[i], uk[i]) << rows[i].row;
    }
}
