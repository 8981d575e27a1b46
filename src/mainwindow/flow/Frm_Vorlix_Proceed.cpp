// The computation from the main window: Proceed checks the data, writes the solver
// file (or takes the file of the file-data workflow), calls the engine with the
// options of this moment and shows mu_cr, Mcr and the mode; Stop asks the running
// computation to end at its next iteration.
//
// Everything runs on the one user-interface thread. The engine gives the event loop a
// turn at each progress report; during the call only the Stop button takes input, so
// that no second computation starts and no data change slips in between the file and
// its results. Closing the window during a run stops it first and closes afterwards.
#include "mainwindow/Frm_Vorlix.h"
#include "dialogs/SolverOptions.h"

#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Efforts.h"
#include "engine/Solve_Mcr.h"
#include "app/Progress.h"
#include "platform/Ui.h"
#include "dialogs/Frm_Options.h"
#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "dialogs/UnitLists.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Mod_Vorlix;

namespace {

// While installed, user input for the main window reaches only its Stop button.
// Other windows (a message box the engine shows, the calculator) stay usable.
class RunInputGuard final : public QObject {
public:
    RunInputGuard(QWidget *window, QWidget *stop) : window_(window), stop_(stop)
    {
        qApp->installEventFilter(this);
    }
    ~RunInputGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !window_)
            return false;
        if (widget->window() != window_ && !window_->isAncestorOf(widget))
            return false;
        return !(stop_ && (widget == stop_ || stop_->isAncestorOf(widget)));
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> stop_;
};

} // namespace

Frm_Vorlix::Engine_Call &Frm_Vorlix::Engine()
{
    static Engine_Call call = [](const std::string &file, const Type_SolveOptions &options,
                                 Type_SolverResult &result, EngineObserver &observer) {
        return Solve_Mcr(file, options, result, observer);
    };
    return call;
}

void Frm_Vorlix::Cmd_StopProcess_Click() { StopProcess = true; }

void Frm_Vorlix::Cmd_Proceed_Click()
{
    if (m_computing)
        return; // one computation at a time

    if (!Mode_FileData) {
        if (!IsDataOK()) {
            if (!Msg_Error.empty())
                ShowError(Msg_Error, 2); // refused data: code 2 in the title
            Msg_Error.clear();
            return;
        }
        InitProcessInfo();
        if (SafeVal(StdStr(Txt_Mmax[0]->text())) == 0.0 && !Inhibit_Events) {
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
        close();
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

void Frm_Vorlix::Proceed()
{
    m_computing = true;
    Frm_Section::Computation_Changed(); // no catalogue transfer until the end
    RunInputGuard guard(this, Cmd_StopProcess);
    struct Done {
        bool &flag;
        ~Done()
        {
            flag = false;
            Frm_Section::Computation_Changed();
        }
    } done{m_computing};

    // 1. The data file of the workflow.
    std::string dataFile;
    float mmax = 0.0f; // the Mmax of Mcr, signed, daN.cm
    if (Mode_FileData) {
        InitProcessInfo();
        InitEffortsInfo();
        if (!DirectData_IsFile()) {
            // No file chosen yet: never hand a placeholder name to the engine.
            Err_Code = 1;
            Msg_Error = Msg_DataFileError;
            ShowError(Msg_Error, Err_Code);
            return;
        }
        dataFile = StdStr(Path_DirectData);
    } else {
        if (!Write_FileVRX()) {
            Err_Code = 1;
            ShowError(Msg_Error, 0);
            return;
        }
        dataFile = StdStr(Path_FileVRX);
        // Kept now: a redraw during the run may replace the Mmax by its magnitude.
        mmax = Results.Forces.Mmax;
    }

    // 2.-5. The engine, with the options of this moment and Stop at hand.
    const Type_SolveOptions options = Options_Solve(Options());
    Cmd_StopProcess->setVisible(true);
    Cmd_StopProcess->setFocus(Qt::OtherFocusReason);
    Type_SolverResult result;
    ProgressObserver observer;
    Engine()(dataFile, options, result, observer);
    if (Cmd_StopProcess->hasFocus())
        Cmd_Proceed->setFocus(Qt::OtherFocusReason); // rather than the next box in line
    Cmd_StopProcess->setVisible(false);

    Type_Buckling &b = Results.Buckling;
    b = Type_Buckling();
    b.Stopped = StopProcess;

    // A stop that came before a safe lower bound of mu_cr was known is no failure: the
    // run ends as stopped, with no value (an estimate that may lie above mu_cr is never
    // shown).
    const bool stoppedWithoutValue = Err_Code == Err_Stopped;
    b.Status = stoppedWithoutValue ? int(Err_Stopped) : Err_Code;

    // 6. A failure: its message titled with its code, nothing of the results. A window
    // closed meanwhile just closes.
    if (Err_Code != 0 && !stoppedWithoutValue) {
        b.Message = Msg_Error;
        if (!m_closeRequested)
            ShowError(Msg_Error, Err_Code);
        return;
    }

    // 7. Status line: stopped, or the engine's closing text (the vector iteration
    // leaves none: it ends only by convergence), with the solver's warning.
    b.Computed = true;
    if (StopProcess)
        b.Message = stoppedWithoutValue ? Msg_Stopped + " - " + Msg_StoppedNoValue : Msg_Stopped;
    else
        b.Message = Msg_Error.empty() ? Msg_Converged : Msg_Error;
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
        const QString mmaxText = QStr(FormatSig(double(result.Mmax) / double(Coef_M)));
        const QString xfText = QStr(FormatDecimals(result.xf_Mmax, 3));
        for (int k = 0; k < 2; ++k) {
            Txt_Mmax[k]->setText(mmaxText);
            Lbl_xfMmax[k]->setText(xfText);
        }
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
    Show_Buckling();
    emit Mode_Redraw();

    // 13. File data: the engine's moments and shears become the diagrams' data.
    if (Mode_FileData && result.NB > 0) {
        Type_Forces &forces = Results.Forces;
        forces.NB = result.NB;
        forces.M = result.M;
        forces.V = result.V;
        forces.xf = Mod_Efforts::Sample_Abscissae(result.NB);
        Tracer_Efforts();
    }
}

void Frm_Vorlix::Show_Buckling()
{
    const Type_Buckling &b = Results.Buckling;
    QString status = QStr(b.Message);
    if (!b.Warning.empty())
        status += QStringLiteral(" - ") + QStr(b.Warning);
    ShowComment(status);
    if (b.mu_cr > 0) {
        Txt_mucr->setText(QStr(FormatSig(b.mu_cr)));
        Txt_Mcr->setText(QStr(FormatSig(b.Mcr / double(Coef_M))));
        // The iteration's last value gives way to the result.
        Lbl_CurrentValue->setText(IterationValueText(b.mu_cr));
    } else {
        Txt_mucr->setText(QStringLiteral("0"));
        Txt_Mcr->setText(QStringLiteral("0"));
    }
}
