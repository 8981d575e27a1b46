// The program itself, started as a process: a second start beside a running program,
// and the start-up failures of a machine without a display, each of which must end
// the process with the reason on standard error, never with a box nobody can close.
#include "BatchFiles.h"
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Ended {
    bool ended = false; // within the time allowed
    int status = -1;    // -1: not a normal exit
    QString err;
    QString out;
};

// Runs `program` with `args` in `folder`, with the environment given; kills it when
// it has not ended after `ms`.
Ended RunProcess(const QString &program, const QStringList &args, const QString &folder,
                 const QProcessEnvironment &env, int ms)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(program, args);
    Ended e;
    e.ended = p.waitForFinished(ms);
    if (!e.ended) {
        p.kill();
        p.waitForFinished();
    }
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.err = QString::fromLocal8Bit(p.readAllStandardError());
    e.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return e;
}

// A machine without a display: none named, no platform asked for.
QProcessEnvironment Headless(const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime); // its own instance lock
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LC_ALL"));
    return env;
}

QString Program() { return TestSupport::binDir() + QStringLiteral("/vorlix"); }

// A program folder: settings and language files.
void FillFolder(const QString &folder)
{
    const QStringList files{QStringLiteral("Vorlix.INI"), QStringLiteral("VORLIX_UK.MSG"),
                            QStringLiteral("VORLIX_FR.MSG")};
    ASSERT_EQ(TestSupport::CopyShippedFiles(folder, files).size(), files.size());
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(ProgramProcess, SecondStartEndsAtOnceWithoutAWordButABatchRuns)
{
    QTemporaryDir runtime; // the user's runtime folder, mode 0700
    QTemporaryDir folder;  // program folder with its files
    FillFolder(folder.path());
    const QString tmp = folder.filePath(QStringLiteral("Vorlix.TMP"));
    Write(tmp, "");

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    SingleInstance running(QStringLiteral("Vorlix"));
    ASSERT_TRUE(running.tryAcquire());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // an interactive start beside the running program: no word, status 0, nothing touched
    Ended second = RunProcess(Program(), {}, folder.path(), env, 20000);
    ASSERT_TRUE(second.ended) << "the second start did not end";
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(second.out.isEmpty());
    EXPECT_TRUE(QFile::exists(tmp));

    // a batch run is a computation of its own: it solves and writes its result
    Ended batch = RunProcess(Program(), {BatchFiles::Example("ipe300_udl_top_flange.vrx")}, folder.path(), env, 120000);
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 0) << batch.err.toStdString();
    BatchFiles::Language uk(QStringLiteral("UK"));
    const QStringList lines = BatchFiles::ResultLines(tmp);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QString::fromStdString(Mod_Vorlix::Msg_Converged) + QStringLiteral(" (0)"));
}

// Every start-up failure without a display: a non-zero status within 10 s, the
// reason on standard error, no result file.
TEST(ProgramProcess, StartUpFailuresWithoutADisplayEndWithTheReasonOnStandardError)
{
    const QString example = BatchFiles::Example("ipe300_uniform_moment.vrx");
    struct Row {
        const char *what;
        std::function<void(const QString &folder)> setUp;
        QStringList args; // "%F" stands for the program folder
        int status;       // 0: any non-zero status
        QStringList reason;
    };
    const QList<Row> rows = {
        {"a missing file on the command line", {}, {QStringLiteral("%F/no/such/beam.VRX")}, 2,
         {QStringLiteral("%F/no/such/beam.VRX"), QStringLiteral("No such file or directory")}},
        {"a folder on the command line",
         [](const QString &f) { QDir().mkpath(f + QStringLiteral("/beams.VRX")); },
         {QStringLiteral("%F/beams.VRX")}, 2, {QStringLiteral("%F/beams.VRX")}},
        {"no settings file, batch", [](const QString &f) { QFile::remove(f + QStringLiteral("/Vorlix.INI")); },
         {example}, 1, {QStringLiteral("Error in reading %F/Vorlix.INI")}},
        {"no settings file, interactive",
         [](const QString &f) { QFile::remove(f + QStringLiteral("/Vorlix.INI")); }, {}, 1,
         {QStringLiteral("Error in reading %F/Vorlix.INI")}},
        {"no language file, batch", [](const QString &f) { Write(f + QStringLiteral("/Vorlix.INI"), "LANGUAGE=XX\r\n"); },
         {example}, 1, {QStringLiteral("File %F/VORLIX_XX.MSG not found")}},
        {"a damaged language file, batch",
         [](const QString &f) { Write(f + QStringLiteral("/VORLIX_UK.MSG"), "$1\r\nbroken\r\n"); }, {example}, 1,
         {QStringLiteral("Error in reading %F/VORLIX_UK.MSG")}},
        {"an interactive start with everything in place", {}, {}, 1, {QStringLiteral("No display")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir runtime, dir;
        const QString folder = dir.path();
        FillFolder(folder);
        if (row.setUp)
            row.setUp(folder);
        QStringList args;
        for (const QString &a : row.args)
            args << QString(a).replace(QStringLiteral("%F"), folder);
        const Ended e = RunProcess(Program(), args, folder, Headless(runtime.path()), 10000);
        ASSERT_TRUE(e.ended) << "still running after 10 s: a box waits for nobody";
        if (row.status)
            EXPECT_EQ(e.status, row.status) << e.err.toStdString();
        else
            EXPECT_NE(e.status, 0);
        for (const QString &r : row.reason)
            EXPECT_TRUE(e.err.contains(QString(r).replace(QStringLiteral("%F"), folder))) << e.err.toStdString();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Vorlix.TMP")));
    }
}

// The program folder gone from under the program: it cannot be read by anyone, root
// included.
TEST(ProgramProcess, AnUnreadableProgramFolderEndsTheRun)
{
    QTemporaryDir runtime, dir;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    for (const QStringList &args : {QStringList{BatchFiles::Example("ipe300_uniform_moment.vrx")}, QStringList{}}) {
        SCOPED_TRACE(args.isEmpty() ? "interactive" : "batch");
        ASSERT_TRUE(QDir().mkpath(gone));
        const Ended e = RunProcess(QStringLiteral("/bin/sh"),
                                   QStringList{QStringLiteral("-c"),
                                               QStringLiteral("cd \"$1\" && rmdir \"$1\" && shift && exec \"$@\""),
                                               QStringLiteral("sh"), gone, Program()} + args,
                                   dir.path(), Headless(runtime.path()), 10000);
        ASSERT_TRUE(e.ended);
        EXPECT_EQ(e.status, 1);
        EXPECT_TRUE(e.err.contains(QStringLiteral("Error in reading ./Vorlix.INI"))) << e.err.toStdString();
    }
}
