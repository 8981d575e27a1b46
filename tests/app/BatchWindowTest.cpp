// The batch run inside the test process: progress, Stop, statuses, the result file,
// the clipboard and the batch window's texts.
#include "BatchFiles.h"
#include "support/VrxFixture.h"
#include "support/TestSupport.h"

#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "app/Progress.h"
#include "app/Apply_Language.h"
#include "app/Frm_DirectSolve.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/SystemReason.h"
#include "platform/TextHelpers.h"
#include "engine/ErrCodes.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>


using namespace Mod_Vorlix;

namespace {

class BatchWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Mode_Batch = true;
        Decimal_Sep = ".";
        Path_FileTMP = file(QStringLiteral("Vorlix.TMP"));
        Err_Code = 0;
        Msg_Error.clear();
    }
    void TearDown() override
    {
        Frm_DirectSolve::Unload();
    }
    QString file(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Runs the batch on `path`; with `stop`, Stop is clicked as soon as the window
    // takes events.
    int run(const QString &path, bool stop = false)
    {
        Path_FileVRX = path;
        if (stop)
            QTimer::singleShot(0, [] { Frm_DirectSolve::Instance().Cmd_StopProcess->click(); });
        return Run_Batch();
    }

    BatchFiles::Language uk_{QStringLiteral("UK")};
    QTemporaryDir dir_;
};

// What this process writes on standard error while it lives: the descriptor is pointed
// at a file of its own and put back after.
class StandardError {
public:
    explicit StandardError(const QString &path) : path_(path)
    {
        std::fflush(stderr);
        saved_ = dup(2);
        if (FILE *f = std::fopen(qPrintable(path), "w")) {
            dup2(fileno(f), 2);
            std::fclose(f);
        }
    }
    ~StandardError() { Restore(); }
    QString Said()
    {
        Restore();
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QStringLiteral("<none>");
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    QString path_;
    int saved_ = -1;
};

double Number(const QString &line)
{
    bool ok = false;
    const double v = line.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << line.toStdString();
    return v;
}

} // namespace

TEST_F(BatchWindowTest, SolvedFileGivesFourLinesAndMuOnTheClipboard)
{
    const QString beam = BatchFiles::Example("ipe300_uniform_moment.vrx");
    Type_SolverResult reference;
    NullObserver quiet;
    ASSERT_EQ(Solve_Mcr(beam.toStdString(), Batch_SolveOptions(), reference, quiet), 0);

    QFile stale(Path_FileTMP); // a result file of an earlier run is replaced
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old\r\nold\r\nold\r\nold\r\nold\r\n");
    stale.close();

    EXPECT_EQ(run(beam), 0);
    EXPECT_FALSE(Frm_DirectSolve::Loaded()); // the window is gone after the run

    const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].size(), 15) << i;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ +\\d+\\.\\d{6}$")).match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_NEAR(Number(lines[0]), reference.mu_cr, 5E-7);
    EXPECT_NEAR(Number(lines[0]), 9.038, 0.002); // closed form 9.0382, from below
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("100000"));
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("0"));
    EXPECT_EQ(lines[3], QStr(Msg_Converged) + QStringLiteral(" (0)"));

    EXPECT_NEAR(QGuiApplication::clipboard()->text().toDouble(), reference.mu_cr, 1E-12);
}

TEST_F(BatchWindowTest, ProgressReachesTheBatchWindowAndStopGivesTheLowerBound)
{
    // The uniform moment buckles at 9.04: trials at 1 and 10 bracket it, the first
    // search trial (8.501262, a step on the determinant of [0, 10]) is stable, and the
    // stop ends the run there with it as the bound found.
    // Closing the window while it computes is a stop request too.
    Path_FileVRX = BatchFiles::Example("ipe300_uniform_moment.vrx");
    for (bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "closed" : "Stop clicked");
        QTimer::singleShot(0, [byClose] {
            Frm_DirectSolve &w = Frm_DirectSolve::Instance();
            if (byClose)
                w.close();
            else
                w.Cmd_StopProcess->click();
        });
        Frm_DirectSolve &window = Frm_DirectSolve::Instance();
        EXPECT_EQ(window.Form_Load(), 0);
        EXPECT_EQ(window.Lbl_Iteration->text(), QStringLiteral("3"));
        EXPECT_EQ(window.Lbl_CurrentValue->text(), IterationValueText(8.501262));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(window.isVisible());

        const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("       8.501262"));
        EXPECT_EQ(lines[3], QStr(Msg_Stopped) + QStringLiteral(" (0)"));
        Frm_DirectSolve::Unload();
    }
}

// The README's row "stopped": a stop with a bound found is a result, status 0 and
// nothing on standard error; a failure stopped keeps its status and its one line.
TEST_F(BatchWindowTest, AStoppedRunEndsLikeTheReadmeSays)
{
    const QString weak = file(QStringLiteral("weak.vrx"));
    BatchFiles::ScaledMoments(weak, 1E-3);
    const QString beam = BatchFiles::Example("ipe300_uniform_moment.vrx");
    for (const QString &path : {beam, weak}) {
        SCOPED_TRACE(path.toStdString());
        StandardError capture(file(QStringLiteral("stderr.txt")));
        const int status = run(path, true);
        const QString said = capture.Said();
        const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
        ASSERT_EQ(lines.size(), 4);
        if (path == beam) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(lines[3], QStr(Msg_Stopped) + QStringLiteral(" (0)"));
            EXPECT_EQ(said, QString());
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(said, QStringLiteral("vorlix: ") + path + QStringLiteral(": ") + lines[3] + QLatin1Char('\n'));
        }
    }
}

// The value boxes are painted at most every 40 ms but always hold the latest values,
// and are painted again when the run ends; the results frame draws its border.
TEST_F(BatchWindowTest, ValueBoxesHoldEveryValueAndTheFrameItsBorder)
{
    Path_FileVRX = BatchFiles::Example("ipe300_uniform_moment.vrx");
    Frm_DirectSolve &window = Frm_DirectSolve::Instance();
    EXPECT_EQ(window.Form_Load(), 0);
    for (QLabel *box : {window.Lbl_Iteration, window.Lbl_CurrentValue})
        EXPECT_TRUE(box->updatesEnabled());

    for (long k : {41L, 42L, 43L}) { // well within 40 ms of each other
        ShowIteration(k, 1.0 + static_cast<double>(k));
        EXPECT_EQ(window.Lbl_Iteration->text(), QString::number(k));
        EXPECT_EQ(window.Lbl_CurrentValue->text(), IterationValueText(1.0 + static_cast<double>(k)));
    }

    // the etched border: a dark line down the left side, below the title
    const QImage frame = window.Cdr_Trad->grab().toImage();
    const QColor background = window.Cdr_Trad->palette().color(QPalette::Window);
    const int y = frame.height() * 2 / 3;
    bool dark = false;
    for (int x = 0; x < 3; ++x)
        dark = dark || QColor(frame.pixel(x, y)).lightness() < background.lightness() - 40;
    EXPECT_TRUE(dark);
}

// A failure keeps its status and message, Stop or not; lines 1 to 3 then hold what the
// engine had (nothing before the file was read).
TEST_F(BatchWindowTest, FailuresKeepTheirStatusEvenWhenStopped)
{
    const QString weak = file(QStringLiteral("weak.vrx"));
    BatchFiles::ScaledMoments(weak, 1E-3); // buckles only near mu = 9038
    const QString short40 = file(QStringLiteral("short.vrx"));
    BatchFiles::Elements(short40, 40);

    const struct {
        QString path;
        bool stop;
        const std::string *message;
        int code;
        const char *mmax;
        int status; // the computation failed: 1; the reader refused the file: 2
    } cases[] = {
        {weak, false, &Msg_NoBuckling, 3, "100", 1},
        {weak, true, &Msg_NoBuckling, 3, "100", 1},
        {short40, false, &Msg_DataFileError, 102, "0", 2},
        {short40, true, &Msg_DataFileError, 102, "0", 2},
        {file(QStringLiteral("missing.vrx")), false, &Msg_DataFileError, 1, "0", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.stop ? " stopped" : ""));
        EXPECT_EQ(run(c.path, c.stop), c.status);
        const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QStringLiteral("       0.000000"));
        EXPECT_EQ(lines[1].trimmed(), QString::fromLatin1(c.mmax));
        EXPECT_EQ(lines[3], QStr(*c.message) + QStringLiteral(" (") + QString::number(c.code) + QLatin1Char(')'));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0"));
    }
}

TEST_F(BatchWindowTest, CommaLocaleKeepsDotsInTheFileAndCommaOnTheClipboard)
{
    Decimal_Sep = ",";
    EXPECT_EQ(run(BatchFiles::Example("ipe300_udl_top_flange.vrx")), 0);
    const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(QLatin1Char('.')) && !lines[0].contains(QLatin1Char(',')));
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("450000"));
    EXPECT_EQ(lines[2], QStringLiteral("            0.5"));
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(clip.contains(QLatin1Char(',')) && !clip.contains(QLatin1Char('.'))) << clip.toStdString();
    EXPECT_NEAR(QString(clip).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), Number(lines[0]), 5E-7);
}

// The result file cannot be written: the run still ends and says why.
TEST_F(BatchWindowTest, UnwritableResultFileEndsWithItsOwnStatus)
{
    Path_FileTMP = file(QStringLiteral("no-such-folder/Vorlix.TMP"));
    EXPECT_EQ(run(BatchFiles::Example("ipe300_uniform_moment.vrx")), 2);
    EXPECT_FALSE(QFile::exists(Path_FileTMP));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
}

// A failed write leaves no result of an earlier run to pass for this one's: the earlier
// file of that name goes. The write fails by a limit on the size of the files this
// process may write, which the super-user meets as well (folder permissions would not
// stop it); the limit is lifted again at once.
TEST_F(BatchWindowTest, AFailedWriteLeavesNoEarlierResult)
{
    QFile old(Path_FileTMP);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier\r\n");
    old.close();
    Msg_ResultFileNotWritten = "The result file cannot be written";

    int status = 0;
    QString error;
    {
        const TestSupport::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.Set());
        status = run(BatchFiles::Example("ipe300_uniform_moment.vrx"));
        // What the batch prints on stderr when it cannot write.
        EXPECT_FALSE(Write_BatchResult(Path_FileTMP, {QStringLiteral("12345678901234567890")}, &error));
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("The result file cannot be written: ") + Path_FileTMP + QStringLiteral(" (")))
        << error.toStdString();
    EXPECT_EQ(status, 2);
    // Nothing is left of it or beside it.
    EXPECT_EQ(QDir(QFileInfo(Path_FileTMP).path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The exit status by the engine's status, whether the engine read the file and whether
// the result file was written. Status 1 is the reader's only before the file was read
// (the vector iteration ends with 1 at its limit); only the reader's own statuses are
// "cannot be read".
TEST_F(BatchWindowTest, ExitStatusTellsTheReadersRefusalsFromTheComputationsFailures)
{
    const struct {
        int code;
        bool fileRead;
        bool written;
        int status;
    } cases[] = {
        {0, true, true, 0},    {0, true, false, 2},    {Err_Stopped, true, true, 1},
        {1, false, true, 2},   {1, true, true, 1},     {102, false, true, 2},
        {116, false, true, 2}, {120, false, true, 2},  {117, false, true, 1},
        {121, false, true, 1}, {2, true, true, 1},     {3, true, true, 1},
        {11, false, true, 1},  {11, true, true, 1},    {3, true, false, 2},
        {102, false, false, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Batch_ExitStatus(c.code, c.fileRead, c.written), c.status)
            << c.code << (c.fileRead ? " read" : " not read") << (c.written ? "" : ", not written");
}

// The reasons met most in the language in use, any other in the system's words.
TEST_F(BatchWindowTest, ReasonsInTheLanguageInUse)
{
    QString uk[3];
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        BatchFiles::Language::Load(QString::fromLatin1(code));
        const struct {
            int error;
            const std::string *message;
        } own[] = {{ENOENT, &Msg_NoSuchFile}, {EACCES, &Msg_PermissionDenied}, {EISDIR, &Msg_IsAFolder}};
        for (int i = 0; i < 3; ++i) {
            const QString reason = SystemReason(own[i].error, QStringLiteral("the system's text"));
            EXPECT_EQ(reason, QStr(*own[i].message));
            EXPECT_FALSE(reason.isEmpty());
            if (qstrcmp(code, "UK") == 0)
                uk[i] = reason;
            else
                EXPECT_NE(reason, uk[i]);
        }
        EXPECT_EQ(SystemReason(EROFS, QStringLiteral("the system's text")), QStringLiteral("the system's text"));
        EXPECT_EQ(SystemReason(EROFS), QString::fromLocal8Bit(std::strerror(EROFS)));
        EXPECT_EQ(SystemReason(ENOSPC, QStringLiteral("Unknown error")), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
}

// Data so ill-conditioned that the critical factor cannot be located within the
// tolerance: the result is written with the engine's warning on its status line.
TEST_F(BatchWindowTest, AnInaccurateCriticalFactorCarriesTheWarningOnTheStatusLine)
{
    DirectData d;
    ASSERT_TRUE(ReadDirectData(BatchFiles::Example("ipe300_uniform_moment.vrx").toStdString(), d));
    ASSERT_GE(d.NB(), 60);
    for (int e = 40; e < 60; ++e) {
        d.Elements[e].Iz = 1E+10; // a stretch stiff laterally with no torsional stiffness
        d.Elements[e].It = 1E-3;
    }
    const QString path = file(QStringLiteral("ill.vrx"));
    std::string error;
    ASSERT_TRUE(TestSupport::WriteVrx(path.toStdString(), d, &error)) << error;
    EXPECT_EQ(run(path), 0);
    const QStringList lines = BatchFiles::ResultLines(Path_FileTMP);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_GT(Number(lines[0]), 0.0);
    EXPECT_TRUE(lines[3].startsWith(QStr(Msg_Converged) + QStringLiteral(" - The critical load factor may not be accurate")))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(" (0)")));
}

TEST_F(BatchWindowTest, ResultLinesFormatNumbersAsTheFileNeeds)
{
    const QStringList lines = Batch_ResultLines(2.5, -1.2345678E+07f, 0.3333333f, "Done", 0);
    EXPECT_EQ(lines, QStringList({QStringLiteral("       2.500000"), QStringLiteral("  -1.234568E+07"),
                                  QStringLiteral("      0.3333333"), QStringLiteral("Done (0)")}));
    // a message on several lines stays on the status line
    EXPECT_EQ(Batch_ResultLines(0, 0, 0, "one\r\ntwo\nthree", 11)[3], QStringLiteral("one two three (11)"));

    const struct {
        double value;
        int digits;
        const char *text;
    } cases[] = {
        {-0.0, 7, "0"},           {1E-4, 7, "0.0001"},      {1.5E-5, 7, "1.5E-05"},
        {1234567, 7, "1234567"},  {12345678, 7, "1.234568E+07"}, {9.03808593750, 15, "9.0380859375"},
        {1.0 / 3.0, 15, "0.333333333333333"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GeneralNumberText(c.value, c.digits, QStringLiteral(".")), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(GeneralNumberText(2.5, 15, QStringLiteral(",")), QStringLiteral("2,5"));
}

TEST_F(BatchWindowTest, WindowTextsComeFromTheLanguageFile)
{
    QString uk[5];
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        BatchFiles::Language::Load(QString::fromLatin1(code));
        Frm_DirectSolve::Unload();
        Frm_DirectSolve &w = Frm_DirectSolve::Instance();
        Apply_Language(&w);
        const QString texts[5] = {w.Lbl_Description->text(), w.Lbl_Trad[0]->text(), w.Lbl_Trad[1]->text(),
                                  w.Cmd_StopProcess->text(), w.Cdr_Trad->title()};
        EXPECT_EQ(texts[0], Lang_Entry(9, 2));
        EXPECT_EQ(texts[1], QStr(Msg_IterationNo));
        EXPECT_EQ(texts[2], QStr(Msg_CurrentValue));
        EXPECT_EQ(texts[3], QStr(Msg_StopProcess));
        EXPECT_EQ(texts[4], QStr(Msg_Results));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Vorlix"));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(texts[i].isEmpty()) << i;
            if (qstrcmp(code, "UK") == 0) {
                uk[i] = texts[i];
            } else {
                EXPECT_NE(texts[i], uk[i]) << i; // every one of them is translated
            }
        }
    }
}
