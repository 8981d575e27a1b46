// A batch run on a real X display, as another program runs it: beside a window of the
// program, and with mu_cr left on the clipboard after the run (no clipboard manager
// runs on the virtual display), until another program takes the clipboard.
#include "xvfb/OnX.h"
#include "app/Frm_DirectSolve.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "platform/ClipboardKeeper.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <functional>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>

namespace {

const QString BinDir = QStringLiteral(VORLIX_BIN_DIR);
const QString Examples = QStringLiteral(VORLIX_SOURCE_DIR "/examples");

using OnX::WaitFor;

// What another program reads from the clipboard.
QString Pasted()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(10000))
        return QStringLiteral("<xclip did not end>");
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Another program takes the clipboard with `text`, and serves one paste of it (then the
// clipboard has no owner again, as the other tests on this display expect).
bool TakeClipboard(const QByteArray &text)
{
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-loops"), QStringLiteral("1")});
    if (!xclip.waitForStarted(5000))
        return false;
    xclip.write(text);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000); // it owns the clipboard once it has returned
}

// The clipboard keepers of this build's program that are running on this test's X
// display (other displays may have their own); a hand-over made in this test process
// starts this test program as the keeper.
QList<qint64> Keepers()
{
    QList<qint64> pids;
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    const QStringList programs{QFileInfo(BinDir + QStringLiteral("/vorlix")).canonicalFilePath(),
                               QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()};
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.size() < 2 || args[1] != "--keep-clipboard"
            || !programs.contains(QFileInfo(QString::fromLocal8Bit(args[0])).canonicalFilePath()))
            continue;
        QFile environ(QStringLiteral("/proc/") + entry + QStringLiteral("/environ"));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(display))
            pids << pid;
    }
    return pids;
}

// The clipboard's owner as the X server has it, asked on a connection of the test's
// own: the toolkit's events stay unread.
xcb_window_t ClipboardOwner()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_window_t owner = XCB_NONE;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "CLIPBOARD";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            xcb_get_selection_owner_reply_t *reply =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owner = reply ? reply->owner : XCB_NONE;
            std::free(reply);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return owner;
}

// The clipboard's owner once it is no longer `before` (another program is taking it),
// asked of the server without letting the toolkit's events run; `before` when it
// stays so for 10 s.
xcb_window_t OwnerOtherThan(xcb_window_t before)
{
    QElapsedTimer clock;
    clock.start();
    xcb_window_t owner = ClipboardOwner();
    while (owner == before && clock.elapsed() < 10000) {
        QThread::msleep(5);
        owner = ClipboardOwner();
    }
    return owner;
}

class BatchOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *tool : {"xclip", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        ASSERT_TRUE(folder.isValid() && runtime.isValid());
        ASSERT_GE(TestSupport::CopyShippedFiles(folder.path()).size(), 6);
    }
    void TearDown() override
    {
        if (interactive.state() != QProcess::NotRunning) {
            interactive.kill();
            interactive.waitForFinished(5000);
        }
        // the clipboard taken by another program: no keeper is left for the next test
        if (!Keepers().isEmpty()) {
            EXPECT_TRUE(TakeClipboard("end of test"));
            EXPECT_TRUE(WaitFor([] { return Keepers().isEmpty(); }, 10000));
            Pasted();
        }
        // none outlives the test, whatever it found
        for (qint64 pid : Keepers())
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    // The user's environment on the display: the platform left to the program.
    QProcessEnvironment Environment(const QString &lang = QStringLiteral("C.UTF-8")) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_NUMERIC"));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return env;
    }

    // A batch run as a shell script runs it: its output read through pipes to their
    // end, so a process that kept them open would hold the script. Returns the exit
    // status, -1 when it did not end.
    int Batch(const QString &file, const QString &lang = QStringLiteral("C.UTF-8"))
    {
        QProcess script;
        StartBatch(script, file, lang);
        return EndOf(script);
    }
    void StartBatch(QProcess &script, const QString &file, const QString &lang = QStringLiteral("C.UTF-8"))
    {
        script.setProcessEnvironment(Environment(lang));
        script.setWorkingDirectory(folder.path());
        script.start(QStringLiteral("/bin/bash"),
                     {QStringLiteral("-c"), QStringLiteral("said=$(\"$0\" \"$1\" 2>&1); s=$?; printf '%s' \"$said\"; exit $s"),
                      BinDir + QStringLiteral("/vorlix"), file});
    }
    // The exit status of a batch run started by StartBatch; what it said in `said`.
    int EndOf(QProcess &script)
    {
        if (!script.waitForFinished(60000)) {
            script.kill();
            script.waitForFinished();
            return -1;
        }
        said = QString::fromLocal8Bit(script.readAllStandardOutput());
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    QStringList ResultLines() const
    {
        QFile f(folder.filePath(QStringLiteral("Vorlix.TMP")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }

    QTemporaryDir folder, runtime;
    QProcess interactive;
    QString said;
};

TEST_F(BatchOnX, RunsWhileAWindowOfTheProgramIsOpen)
{
    interactive.setProcessEnvironment(Environment());
    interactive.setWorkingDirectory(folder.path());
    interactive.start(BinDir + QStringLiteral("/vorlix"), {});
    ASSERT_TRUE(interactive.waitForStarted(10000));
    // a window of the program on the display (the splash screen, then the main window)
    ASSERT_TRUE(WaitFor([this] {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(interactive.processId())});
        return search.waitForFinished(5000) && !search.readAllStandardOutput().trimmed().isEmpty();
    }, 30000));

    EXPECT_EQ(Batch(Examples + QStringLiteral("/ipe300_udl_top_flange.vrx")), 0) << said.toStdString();
    const QStringList lines = ResultLines();
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("            0.5"));
    EXPECT_EQ(lines[3], QStringLiteral("Convergence reached (0)"));
    EXPECT_EQ(interactive.state(), QProcess::Running); // the window's program goes on
}

TEST_F(BatchOnX, MuCrStaysOnTheClipboardUntilAnotherProgramTakesIt)
{
    const QString file = Examples + QStringLiteral("/ipe300_uniform_moment.vrx");
    Mod_Vorlix::Type_SolverResult r;
    NullObserver quiet;
    ASSERT_EQ(Mod_Vorlix::Solve_Mcr(file.toStdString(), Mod_Vorlix::Batch_SolveOptions(), r, quiet), 0);

    const struct {
        const char *lang;
        const char *sep;
    } locales[] = {{"C.UTF-8", "."}, {"fr_FR.UTF-8", ","}};
    for (const auto &l : locales) {
        SCOPED_TRACE(l.lang);
        const QString expected = Mod_Vorlix::GeneralNumberText(r.mu_cr, 15, QString::fromLatin1(l.sep));
        ASSERT_TRUE(expected.contains(QLatin1String(l.sep)));

        ASSERT_EQ(Batch(file, QString::fromLatin1(l.lang)), 0) << said.toStdString();
        // the program has ended; its value is still there for another program
        EXPECT_EQ(Pasted(), expected);
        ASSERT_EQ(Keepers().size(), 1);

        // another program takes the clipboard: the keeper ends
        ASSERT_TRUE(TakeClipboard("x"));
        EXPECT_TRUE(WaitFor([] { return Keepers().isEmpty(); }, 10000)) << "the keeper lingers";
        EXPECT_EQ(Pasted(), QStringLiteral("x"));
    }
}

// A script that solves files one after another, and two at a time: each run writes
// nothing on standard error, the last value is on the clipboard, and one keeper is left
// on the display, which ends as soon as another program takes the clipboard.
TEST_F(BatchOnX, RunsOneAfterAnotherAndTwoAtOnceLeaveOneKeeper)
{
    const QString files[2] = {Examples + QStringLiteral("/ipe300_uniform_moment.vrx"),
                              Examples + QStringLiteral("/ipe300_udl_top_flange.vrx")};
    QString values[2];
    for (int i = 0; i < 2; ++i) {
        Mod_Vorlix::Type_SolverResult r;
        NullObserver quiet;
        ASSERT_EQ(Mod_Vorlix::Solve_Mcr(files[i].toStdString(), Mod_Vorlix::Batch_SolveOptions(), r, quiet), 0);
        values[i] = Mod_Vorlix::GeneralNumberText(r.mu_cr, 15, QStringLiteral("."));
    }
    ASSERT_NE(values[0], values[1]);

    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(Batch(files[run % 2]), 0) << said.toStdString();
        EXPECT_EQ(said, QString());
    }
    EXPECT_EQ(Pasted(), values[1]); // the last run's
    for (int pair = 0; pair < 5; ++pair) {
        SCOPED_TRACE(pair);
        QProcess scripts[2];
        for (int i = 0; i < 2; ++i)
            StartBatch(scripts[i], files[i]);
        for (QProcess &script : scripts) {
            EXPECT_EQ(EndOf(script), 0) << said.toStdString();
            EXPECT_EQ(said, QString());
        }
    }
    const QList<qint64> left = Keepers();
    std::printf("Keepers alive after 20 runs and 5 pairs: %lld\n", static_cast<long long>(left.size()));
    EXPECT_EQ(left.size(), 1);
    const QString pasted = Pasted();
    EXPECT_TRUE(pasted == values[0] || pasted == values[1]) << pasted.toStdString();

    ASSERT_TRUE(TakeClipboard("x"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(WaitFor([] { return Keepers().isEmpty(); }, 5000)) << "a keeper outlives the clipboard";
    std::printf("Last keeper ended %lld ms after the clipboard was taken\n", static_cast<long long>(clock.elapsed()));
    EXPECT_EQ(Pasted(), QStringLiteral("x"));
}

// The hand-over of a run's clipboard to a keeper, made in this process, which plays a
// run that has put its value on the clipboard; the toolkit's events are left unread
// where a run has not yet seen what another program did.
class HandOver : public BatchOnX {
protected:
    void TearDown() override
    {
        // this process's toolkit learns what happened, and holds no clipboard of its own
        QCoreApplication::processEvents();
        if (clipboard->ownsClipboard())
            clipboard->clear();
        BatchOnX::TearDown();
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
};

// Another program takes the clipboard after the run put its value there, and the run's
// toolkit has not seen it: no keeper takes the clipboard back.
TEST_F(HandOver, AClipboardAnotherProgramTookStaysItsThoughTheRunMissedTheTake)
{
    clipboard->setText(QStringLiteral("2.5"));
    const xcb_window_t run = ClipboardOwner();
    ASSERT_NE(run, xcb_window_t(XCB_NONE));
    ASSERT_TRUE(TakeClipboard("the user's copy"));
    const xcb_window_t other = OwnerOtherThan(run);
    ASSERT_NE(other, run);
    ASSERT_TRUE(clipboard->ownsClipboard()) << "the toolkit saw the take: the case is not made";

    QString why;
    EXPECT_TRUE(ClipboardKeeper::KeepAfterExit(QStringLiteral("2.5"), &why)) << why.toStdString();
    EXPECT_TRUE(Keepers().isEmpty()) << "a keeper was started";
    EXPECT_EQ(ClipboardOwner(), other);
    EXPECT_EQ(Pasted().toStdString(), "the user's copy");
}

// A run whose take the server refused (stamped with a time older than an earlier
// keeper's take) while its toolkit believes it made it: the earlier keeper, a window of
// the program, hands over to the run's keeper, and the run's value is on the clipboard.
TEST_F(HandOver, ARunWhoseTakeWasRefusedHandsItsValueOnFromTheEarlierKeeper)
{
    clipboard->setText(QStringLiteral("first")); // the time this process's takes bear
    ASSERT_EQ(Batch(Examples + QStringLiteral("/ipe300_uniform_moment.vrx")), 0) << said.toStdString();
    ASSERT_EQ(Keepers().size(), 1);
    const xcb_window_t earlier = ClipboardOwner();

    clipboard->setText(QStringLiteral("2.5"));
    ASSERT_EQ(ClipboardOwner(), earlier) << "the take was not refused: the case is not made";
    ASSERT_TRUE(clipboard->ownsClipboard());

    QString why;
    EXPECT_TRUE(ClipboardKeeper::KeepAfterExit(QStringLiteral("2.5"), &why)) << why.toStdString();
    EXPECT_EQ(Pasted().toStdString(), "2.5");
    EXPECT_TRUE(WaitFor([] { return Keepers().size() == 1; }, 10000)) << "the earlier keeper lingers";
}

// A keeper asked to take the clipboard from a window of another program leaves it there.
TEST_F(BatchOnX, AKeeperTakesNoClipboardFromAnotherProgram)
{
    const xcb_window_t before = ClipboardOwner();
    ASSERT_TRUE(TakeClipboard("the user's copy"));
    const xcb_window_t other = OwnerOtherThan(before);
    ASSERT_NE(other, before);

    QProcess keeper;
    keeper.start(BinDir + QStringLiteral("/vorlix"),
                 {QStringLiteral("--keep-clipboard"), QStringLiteral("2.5"), QString::number(other)});
    ASSERT_TRUE(keeper.waitForFinished(10000)) << "the keeper serves";
    EXPECT_EQ(keeper.exitCode(), 1);
    EXPECT_EQ(ClipboardOwner(), other);
    EXPECT_EQ(Pasted().toStdString(), "the user's copy");
}

} // namespace
