// The computation controller without a window: a scripted view records what the run
// asks of it, a scripted engine stands for the solver. The window's own behaviour
// (buttons, boxes, pictures) is tested in ProceedTest.
#include "mainwindow/computation/Computation.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "engine/EngineState.h"
#include "support/UiFake.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Mod_Vorlix;

// Each callback appends its name to a log shared with the fixture, so tests compare call order as
// one joined string. The results come from the public fields.
class ScriptedView final : public Computation::View {
public:
    explicit ScriptedView(QStringList &log) : log_(log) {}
    bool Data_OK() override
    {
        note("Data_OK");
        return dataOK;
    }
    void Buckling_Stale() override { note("Buckling_Stale"); }
    void Forces_Stale() override { note("Forces_Stale"); }
    double Mmax_Shown() const override
    {
        // Mmax_Shown is const, so it appends to the log directly instead of calling the non-const
        // note.
        log_.append(QStringLiteral("Mmax_Shown"));
        return mmaxShown;
    }
    Type_SolveOptions Solve_Options() const override { return {}; }
    bool Write_SolverFile() override
    {
        note("Write_SolverFile");
        if (!fileWritten)
            Msg_Error = "Solver file not written: /x/Vorlix.VRX\r\nNo such folder";
        return fileWritten;
    }
    void Run_Begin() override { note("Run_Begin"); }
    void Run_End() override { note("Run_End"); }
    void Engine_Begin() override { note("Engine_Begin"); }
    void Engine_End() override { note("Engine_End"); }
    void Show_Mmax(float, double) override { note("Show_Mmax"); }
    void Show_Buckling(const Type_Buckling &b) override
    {
        note("Show_Buckling");
        shownMu = b.mu_cr;
    }
    void Show_Failure(const Type_Buckling &b) override
    {
        note("Show_Failure");
        // Keeps the results' status line so tests can compare it with the expected text.
        failure = b.Status_Line();
    }
    void Redraw_Mode() override { note("Redraw_Mode"); }
    void Redraw_Forces() override { note("Redraw_Forces"); }
    void Close() override { note("Close"); }

    bool dataOK = true;
    bool fileWritten = true;
    std::string failure;
    // A non-zero default, so that runs get past the Mmax = 0 refusal. Its sign differs from
    // nothing in particular; the value is only read back.
    double mmaxShown = -50.0;
    double shownMu = -1.0;

private:
    void note(const char *call) { log_.append(QString::fromLatin1(call)); }
    QStringList &log_;
};

class ComputationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These globals persist between tests, so each test starts them from known values.
        Mode_FileData = false;
        Inhibit_Events = false;
        Err_Code = 0;
        Msg_Error.clear();
        Msg_Finished = "Computation finished";
        auto scripted = std::make_unique<ScriptedView>(log);
        // The raw pointer is taken before ownership moves into the Computation, so tests can still
        // script and read the view.
        view = scripted.get();
        computation = std::make_unique<Computation>(std::move(scripted));
        // The engine gives mu_cr = 2.5 and runs `during` while it works.
        Computation::Engine() = [this](const std::string &, const Type_SolveOptions &,
                                       Type_SolverResult &result, EngineObserver &) {
            log.append(QStringLiteral("engine"));
            // Records whether Running() reports true while the engine works. A later test expects
            // it to.
            running = computation->Running();
            if (during)
                during();
            result.mu_cr = 2.5;
            result.NB = 4;
            return 0;
        };
    }

    ScriptedUi ui;
    QStringList log;
    ScriptedView *view = nullptr;
    std::unique_ptr<Computation> computation;
    std::function<void()> during;
    bool running = false;
};

TEST_F(ComputationTest, AFormDataRunAsksTheViewInOrderAndKeepsMcrFromTheMomentOfTheFile)
{
    // A forces Mmax distinct from the view's -50, so Mcr can be traced to it: 2.5 x -500000 =
    // -1250000.
    computation->Results.Forces.Mmax = -500000.0f;
    computation->Proceed_Click();

    // A form-data run checks data, marks the buckling results stale and reads the shown Mmax
    // before Run_Begin. The engine call is bracketed inside the run, and Forces_Stale never
    // appears.
    EXPECT_EQ(log.join(QLatin1Char(' ')),
              QStringLiteral("Data_OK Buckling_Stale Mmax_Shown Run_Begin Write_SolverFile "
                             "Engine_Begin engine Engine_End Show_Buckling Redraw_Mode Run_End"));
    EXPECT_TRUE(running);
    EXPECT_FALSE(computation->Running());
    const Type_Buckling &b = computation->Results.Buckling;
    EXPECT_TRUE(b.Computed);
    EXPECT_EQ(b.mu_cr, 2.5);
    EXPECT_EQ(view->shownMu, 2.5);
    EXPECT_EQ(b.Mcr, -1250000.0); // mu_cr x the signed Mmax
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Computation finished (")));
    EXPECT_EQ(Err_Code, 0);
}

TEST_F(ComputationTest, RefusedDataOrAShownMmaxOfZeroStartNoRun)
{
    view->dataOK = false;
    computation->Proceed_Click();
    // Refused data stops the run at the first call; nothing is marked stale.
    EXPECT_EQ(log.join(QLatin1Char(' ')), QStringLiteral("Data_OK"));

    log.clear();
    view->dataOK = true;
    view->mmaxShown = 0.0;
    computation->Proceed_Click();
    // With a shown Mmax of zero, the buckling results are already stale but no run begins.
    EXPECT_EQ(log.join(QLatin1Char(' ')), QStringLiteral("Data_OK Buckling_Stale Mmax_Shown"));
    ASSERT_EQ(ui.messages.size(), 1); // the Mmax = 0 refusal
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Mmax = 0 !")));
}

TEST_F(ComputationTest, ACloseAskedDuringARunStopsItAndClosesOnceItHasReturned)
{
    // With no run, there is nothing to stop.
    EXPECT_FALSE(computation->Request_Close()); // no run: nothing to stop

    bool accepted = false;
    // Runs inside the engine call. The close is accepted and the second Proceed is ignored, so the
    // engine is entered once.
    during = [&] {
        accepted = computation->Request_Close();
        computation->Proceed_Click(); // a second Proceed meanwhile does nothing
    };
    computation->Proceed_Click();

    EXPECT_TRUE(accepted);
    EXPECT_TRUE(StopProcess);
    EXPECT_EQ(log.count(QStringLiteral("engine")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Close")), 1);
    EXPECT_EQ(log.last(), QStringLiteral("Close")); // after the run has ended
    EXPECT_TRUE(ui.messages.isEmpty());             // no closing message
    EXPECT_FALSE(computation->Running());
    EXPECT_FALSE(computation->Request_Close());
}

// A run that fails, before the engine or in it, leaves its message as the status of the
// results, in one line, and nothing drawn; the box says it with its code.
TEST_F(ComputationTest, AFailedRunLeavesItsMessageAsTheStatusInOneLine)
{
    // Each case lists what the run does, the expected call sequence, the status line and the
    // message-box title.
    struct Case {
        const char *what;
        bool fileData, fileWritten;
        int engineStatus;
        const char *engineMessage, *calls, *status, *title;
    };
    const Case cases[] = {
        {"the engine finds no buckling", false, true, 3, "No buckling up to 1000",
         "Run_Begin Write_SolverFile Engine_Begin engine Engine_End Show_Failure Run_End",
         "No buckling up to 1000", "Vorlix (3)"},
        {"the solver file cannot be written", false, false, 0, "", "Run_Begin Write_SolverFile Show_Failure Run_End",
         "Solver file not written: /x/Vorlix.VRX - No such folder", "Vorlix"},
        {"no direct-data file in use", true, true, 0, "", "Run_Begin Buckling_Stale Forces_Stale Show_Failure Run_End",
         "No data file: open one", "Vorlix (1)"},
        // the message says that the status code names the check: the code goes with it
        {"the reader refuses the direct-data file", true, true, 106, "Data file error (see the code)",
         "Run_Begin Buckling_Stale Forces_Stale Engine_Begin engine Engine_End Show_Failure Run_End",
         "Data file error (see the code) (106)", "Vorlix (106)"},
        {"the reader refuses the solver file", false, true, 1, "Data file error (see the code)",
         "Run_Begin Write_SolverFile Engine_Begin engine Engine_End Show_Failure Run_End",
         "Data file error (see the code) (1)", "Vorlix (1)"},
    };
    Msg_NoDataFile = "No data file";
    Msg_NoDataFileHint = "open one";
    // The reader's message is saved here and restored after the loop, since it is a shared global.
    const std::string readerMessage = Msg_DataFileError;
    Msg_DataFileError = "Data file error (see the code)";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the reader-refusal direct-data case has a named file. The other direct-data case
        // has none and yields "No data file: open one" with code 1.
        if (c.engineStatus == 106)
            Set_DirectData_Named(QStringLiteral("/x/beam.vrx"));
        else
            Set_DirectData_None();
        Mode_FileData = c.fileData;
        view->fileWritten = c.fileWritten;
        // The engine captures the case by reference. It sets Err_Code and Msg_Error as a failing
        // solver would and returns the status.
        Computation::Engine() = [this, &c](const std::string &, const Type_SolveOptions &, Type_SolverResult &,
                                           EngineObserver &) {
            log.append(QStringLiteral("engine"));
            Err_Code = c.engineStatus;
            Msg_Error = c.engineMessage;
            return c.engineStatus;
        };
        log.clear();
        ui.messages.clear();
        view->failure.clear();
        // Proceed rather than Proceed_Click, so the Data_OK and Mmax_Shown checks are skipped and
        // each sequence starts at Run_Begin.
        computation->Proceed();
        EXPECT_EQ(log.join(QLatin1Char(' ')), QLatin1String(c.calls));
        EXPECT_EQ(view->failure, c.status);
        const Type_Buckling &b = computation->Results.Buckling;
        EXPECT_EQ(b.Message, c.status);
        EXPECT_NE(b.Status, 0);
        EXPECT_FALSE(b.Computed);
        ASSERT_EQ(ui.messages.size(), 1);
        // The title carries the code in parentheses when it is non-zero. A file that was not
        // written leaves the code at 0, so its title is plain "Vorlix".
        EXPECT_EQ(ui.messages[0].title, QLatin1String(c.title));
        // Reset so that no case sees the previous case's code or message.
        Err_Code = 0;
        Msg_Error.clear();
    }
    // Restores the globals the cases changed, so later tests run in form-data mode with the
    // reader's message and no direct-data file.
    Mode_FileData = false;
    Msg_DataFileError = readerMessage;
    Set_DirectData_None();
}

} // namespace
