// The computation: Proceed checks the data, writes the solver file (or takes the file
// of the file-data workflow), calls the engine with the options of this moment and keeps
// mu_cr, Mcr and the mode; Stop asks the running computation to end at its next
// iteration.
//
// Everything runs on the one user-interface thread. The engine gives the event loop a
// turn at each progress report; while it runs the window takes no input but Stop (its
// View), so that no second computation starts and no data change slips in between the
// file and its results. Closing the window during a run stops it first and closes
// afterwards.
#include "mainwindow/computation/Computation.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "app/Progress.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/StatusText.h"
#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Efforts.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Mod_Vorlix;

Computation::Computation(std::unique_ptr<View> view) : m_view(std::move(view)) {}

Computation::~Computation() = default;

Computation::Engine_Call &Computation::Engine()
{
    static Engine_Call call = [](const std::string &file, const Type_SolveOptions &options,
                                 Type_SolverResult &result, EngineObserver &observer) {
        return Solve_Mcr(file, options, result, observer);
    };
    return call;
}

void Computation::Stop_Click() { StopProcess = true; }

bool Computation::Request_Close()
{
    if (!m_running)
        return false;
    StopProcess = true;
    m_closeRequested = true;
    return true;
}

void Computation::Proceed_Click()
{
    if (m_running)
        return; // one computation at a time

    if (!Mode_FileData) {
        if (!m_view->Data_OK()) {
            if (!Msg_Error.empty())
                ShowError(Msg_Error, 2); // refused data: code 2 in the title
            Msg_Error.clear();
            return;
        }
        m_view->Buckling_Stale();
        if (m_view->Mmax_Shown() == 0.0 && !Inhibit_Events) {
            Msg_Error = "Mmax = 0 ! - " + Msg_MmaxZero;
            ShowError(Msg_Error, 2);
            Msg_Error.clear();
            return;
        }
    }

    // Whole seconds as second boundaries passed.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    StopProcess = false;
    Results.Forces.No_Forces = false;
    Proceed();

    if (m_closeRequested) {
        // The window was closed during the run: no closing message, just close.
        m_closeRequested = false;
        Err_Code = 0;
        Msg_Error.clear();
        m_view->Close();
        return;
    }
    if (Err_Code != 0) {
        if (Mode_FileData)
            Results.Forces.No_Forces = true;
        Err_Code = 0;
        Msg_Error.clear();
        return;
    }
    const qint64 seconds = QDateTime::currentSecsSinceEpoch() - start;
    QApplication::beep();
    // A success carries no error code in its title.
    ShowError(QStr(Msg_Finished) + QStringLiteral(" (%1 s)").arg(seconds), 0);
}

namespace {

// The status line's words for a run that ended with a value or was stopped (a failure
// says its own message), from how it ended and the engine's closing text (none after
// the vector iteration): the one place that decides them. The window shows them in its
// language whatever language they were written in (Status_InLanguage).
std::string Result_Status(bool stopped, bool withoutValue, const std::string &engineText)
{
    if (stopped)
        return withoutValue ? Msg_Stopped + " - " + Msg_StoppedNoValue : Msg_Stopped;
    return engineText; // empty after a vector-iteration result
}

} // namespace

void Computation::Proceed()
{
    m_running = true;
    m_view->Run_Begin(); // no catalogue transfer, no input but Stop until the end
    struct Done {
        Computation &c;
        ~Done()
        {
            c.m_running = false;
            c.m_view->Run_End();
        }
    } done{*this};

    // 1. The data file of the workflow.
    std::string dataFile;
    float mmax = 0.0f; // the Mmax of Mcr, signed, daN.cm
    if (Mode_FileData) {
        m_view->Buckling_Stale();
        m_view->Forces_Stale();
        if (!DirectData_IsFile()) {
            // No file chosen yet (or none could be read): never hand a placeholder name
            // to the engine, and say that there is no file rather than blame one.
            Err_Code = 1;
            Msg_Error = Msg_ColonJoin(Msg_Text(Msg_NoDataFile, "No direct-data file in use"),
                                      Msg_Text(Msg_NoDataFileHint, "open one with File > Open or create one with File > New"));
            Failed(Err_Code, Msg_Error);
            ShowError(Msg_Error, Err_Code);
            return;
        }
        dataFile = StdStr(Path_DirectData);
    } else {
        if (!m_view->Write_SolverFile()) {
            Err_Code = 1;
            Failed(Err_Code, Msg_Error);
            ShowError(Msg_Error, 0);
            return;
        }
        dataFile = StdStr(Path_FileVRX);
        // Kept now: a redraw during the run may replace the Mmax by its magnitude.
        mmax = Results.Forces.Mmax;
    }

    // 2.-5. The engine, with the options of this moment and Stop at hand.
    const Type_SolveOptions options = m_view->Solve_Options();
    m_view->Engine_Begin();
    Type_SolverResult result;
    ProgressObserver observer;
    Engine()(dataFile, options, result, observer);
    m_view->Engine_End();

    Type_Buckling &b = Results.Buckling;
    b = Type_Buckling();
    b.Stopped = StopProcess;

    // A stop that came before a safe lower bound of mu_cr was known is no failure: the
    // run ends as stopped, with no value (an estimate that may lie above mu_cr is never
    // shown).
    const bool stoppedWithoutValue = Err_Code == Err_Stopped;
    b.Status = stoppedWithoutValue ? int(Err_Stopped) : Err_Code;

    // 6. A failure: its message titled with its code, nothing of the results, and the
    // status line saying why rather than the progress of the run. A window closed
    // meanwhile just closes.
    if (Err_Code != 0 && !stoppedWithoutValue) {
        // The reader's refusal names no check but says that its status code does: the
        // status line carries the code, as the box's title and a batch run's result do.
        Failed(Err_Code, Msg_Error == Msg_DataFileError ? Status_WithCode(Msg_Error, Err_Code) : Msg_Error);
        // The file-data workflow's message names the file it read.
        if (Mode_FileData)
            Msg_Error += "\n" + Msg_Args(Msg_Text(Msg_DataFileInUse, "Direct-data file: %1"), dataFile);
        if (!m_closeRequested)
            ShowError(Msg_Error, Err_Code);
        return;
    }

    // 7. Status line: stopped, or the engine's closing text, with the solver's
    // warning. The bisection closes with the converged or the iteration-limit text;
    // the vector iteration closes with none, and the line is left empty.
    b.Computed = true;
    b.Message = Result_Status(StopProcess, stoppedWithoutValue, Msg_Error);
    if (!result.Warning.empty() && !stoppedWithoutValue) // about the mode shown
        b.Warning = Msg_ModeInaccurate;
    if (!result.MuWarning.empty() && !stoppedWithoutValue) // about mu_cr itself
        b.Warning = b.Warning.empty() ? result.MuWarning : b.Warning + " - " + result.MuWarning;
    Err_Code = 0;
    Msg_Error.clear();

    // 8. File data: Mmax and its place come from the engine (read with the file).
    if (Mode_FileData && result.NB > 0) {
        Type_Forces &forces = Results.Forces;
        forces.Mmax = result.Mmax;
        forces.xf_Mmax = result.xf_Mmax;
        m_view->Show_Mmax(result.Mmax, result.xf_Mmax);
        mmax = result.Mmax;
    }

    // 9.-12. mu_cr, Mcr = mu_cr x Mmax and the mode, when the run gave a value.
    if (!stoppedWithoutValue) {
        b.mu_cr = result.mu_cr;
        b.Mmax = mmax;
        b.Mcr = result.mu_cr * double(mmax);
        b.Mode = result.Mode;
        b.Nb_Nodes = Nb_Nodes;
        b.Node_z = Node_z;
        b.Max_ModeComponent = Max_Component(b.Mode, result.NB + 1);
    }
    m_view->Show_Buckling(b);
    m_view->Redraw_Mode();

    // 13. File data: the engine's moments and shears become the diagrams' data.
    if (Mode_FileData && result.NB > 0) {
        Type_Forces &forces = Results.Forces;
        forces.NB = result.NB;
        forces.M = result.M;
        forces.V = result.V;
        forces.xf = Mod_Efforts::Sample_Abscissae(result.NB);
        m_view->Redraw_Forces();
    }
}

void Computation::Failed(int status, const std::string &message)
{
    // The status line is one line: the lines of a longer message joined as its pieces.
    std::string line;
    for (std::size_t at = 0; at <= message.size();) {
        std::size_t end = message.find('\n', at);
        if (end == std::string::npos)
            end = message.size();
        std::string piece = message.substr(at, end - at);
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        if (!piece.empty())
            line += (line.empty() ? "" : " - ") + piece;
        at = end + 1;
    }
    Type_Buckling &b = Results.Buckling;
    b.Status = status;
    b.Message = line;
    b.Warning.clear();
    m_view->Show_Failure(b);
}

bool Computation::Write_SolverFile(const Mod_FormVrx::Form_Beam &beam, const QString &nbText)
{
    if (beam.NB < 1 || beam.Eff_M.size() < static_cast<std::size_t>(2 * beam.NB + 1)) {
        Msg_Error = Msg_NbElementsInvalid + " (" + StdStr(nbText) + ")";
        return false;
    }
    const DirectData data = Mod_FormVrx::Build_DirectData(beam);
    VrxHeader header;
    header.Style = VrxStyle::Flow;
    header.AppTitle = App_Title;
    header.Version = std::to_string(App_Major) + "." + std::to_string(App_Minor) + "."
        + std::to_string(App_Revision);
    // The solver file is the program's own: a link in its place (planted in a shared
    // folder) is replaced by the file, never followed to overwrite what it points to.
    if (QFileInfo(Path_FileVRX).isSymLink())
        QFile::remove(Path_FileVRX);
    std::string reason;
    QString writeReason;
    if (!CheckDirectData(data, &reason)
        || !Write_WholeFile(Path_FileVRX, QByteArray::fromStdString(DirectDataText(data, header)), &writeReason)) {
        if (reason.empty())
            reason = StdStr(writeReason);
        Msg_Error = Msg_ColonJoin(Msg_SolverFileNotWritten, StdStr(Path_FileVRX)) + "\n" + reason;
        return false;
    }
    return true;
}
