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
#include "startup/SolverOptions.h"

#include "engine/EngineState.h"
#include "engine/Mod_Efforts.h"
#include "engine/Solve_Mcr.h"
#include "app/Progress.h"
#include "platform/Ui.h"
#include "startup/Frm_Options.h"
#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "startup/Units.h"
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

#include <cmath>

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

void Frm_Vorlix::Cmd_StopProcess_Click() { StopProcess = true; }

void Frm_Vorlix::Cmd_Proceed_Click()
{
    if (m_computing)
        return; // one computation at a time

    if (!Mode_FileData) {
        if (!IsDataOK()) {
            if (!Msg_Error.empty())
                ShowError(Msg_Error, 0);
            Msg_Error.clear();
            return;
        }
        InitProcessInfo();
        if (SafeVal(StdStr(Txt_Mmax[0]->text())) == 0.0 && !Inhibit_Events) {
            Msg_Error = "Mmax = 0 ! - " + Msg_MmaxZero;
            ShowError(Msg_Error, 0);
            Msg_Error.clear();
            return;
        }
    }

    // Whole seconds as second boundaries passed.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    StopProcess = false;
    No_Forces = false;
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
            No_Forces = true;
        Err_Code = 0;
        Msg_Error.clear();
        return;
    }
    const qint64 seconds = QDateTime::currentSecsSinceEpoch() - start;
    QApplication::beep();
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
        // Kept now: a redraw during the run may replace Eff_Mmax by its magnitude.
        mmax = Eff_Mmax;
    }

    // 2.-5. The engine, with the options of this moment and Stop at hand.
    const Type_SolveOptions options = Options_Solve();
    Cmd_StopProcess->setVisible(true);
    Cmd_StopProcess->setFocus(Qt::OtherFocusReason);
    Type_SolverResult result;
    ProgressObserver observer;
    Solve_Mcr(dataFile, options, result, observer);
    if (Cmd_StopProcess->hasFocus())
        Cmd_Proceed->setFocus(Qt::OtherFocusReason); // rather than the next box in line
    Cmd_StopProcess->setVisible(false);

    // 6. A failure: its message titled with its code, nothing of the results. A window
    // closed meanwhile just closes.
    if (Err_Code != 0) {
        if (!m_closeRequested)
            ShowError(Msg_Error, Err_Code);
        return;
    }

    // 7. Status line.
    if (StopProcess) {
        ShowComment(Msg_Stopped);
    } else {
        ShowComment(Msg_Error);
        Msg_Error.clear();
    }

    // 8. File data: Mmax and its place come from the engine.
    if (Mode_FileData) {
        const QString mmaxText = QStr(FormatSig(double(result.Mmax) / double(Coef_M)));
        const QString xfText = QStr(FormatDecimals(result.xf_Mmax, 3));
        for (int k = 0; k < 2; ++k) {
            Txt_Mmax[k]->setText(mmaxText);
            Lbl_xfMmax[k]->setText(xfText);
        }
        Eff_Mmax = result.Mmax;
        mmax = result.Mmax;
    }
    Solver_Mmax = mmax;

    // 9.-10. mu_cr and Mcr = mu_cr x Mmax in the moment unit.
    Txt_mucr->setText(QStr(FormatSig(result.mu_cr)));
    Txt_Mcr->setText(QStr(FormatSig(result.mu_cr * double(mmax) / double(Coef_M))));

    // 11. Largest mode component; EigenVector holds the mode for the mode plot, the
    // eigenvector table and the 3D view.
    Nb_Elements = result.NB;
    Max_ModeComponent = 0.0f;
    const std::size_t last = std::min<std::size_t>(4 * static_cast<std::size_t>(result.NB + 1),
                                                   EigenVector.empty() ? 0 : EigenVector.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        const float c = static_cast<float>(std::fabs(EigenVector[i]));
        if (c > Max_ModeComponent)
            Max_ModeComponent = c;
    }

    // 12. The mode plot draws EigenVector scaled by Max_ModeComponent.
    emit Mode_Redraw();

    // 13. File data: the engine's moments and shears become the diagrams' data.
    if (Mode_FileData) {
        Solver_M = result.M;
        Solver_V = result.V;
        Eff_M = Solver_M;
        Eff_V = Solver_V;
        Eff_xf = Mod_Efforts::Sample_Abscissae(result.NB);
        Tracer_Efforts();
    }
}

void Frm_Vorlix::closeEvent(QCloseEvent *event)
{
    if (m_computing) {
        // Stop first; Cmd_Proceed_Click closes the window once the engine returned.
        StopProcess = true;
        m_closeRequested = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
