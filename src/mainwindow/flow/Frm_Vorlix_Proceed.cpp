// The window's side of the computation (computation/Computation.h): the checks and
// the solver file of the beam on display, input held back from the window but for the
// Stop button while a run is on, and the results shown.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Progress.h"
#include "app/Globals.h"
#include "app/Options.h"
#include "platform/TextHelpers.h"
#include "dialogs/UnitLists.h"
#include "core/NumberText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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


// The computation's view of the main window.
class Window_Display final : public Computation::View {
public:
    explicit Window_Display(Frm_Vorlix &window) : w(window) {}

    bool Data_OK() override { return w.Checks().IsDataOK(); }
    Type_SolveOptions Solve_Options() const override { return Options_Solve(w.Options()); }
    void Buckling_Stale() override { w.InitProcessInfo(); }
    void Forces_Stale() override { w.InitEffortsInfo(); }
    double Mmax_Shown() const override { return SafeVal(StdStr(w.Txt_Mmax[0]->text())); }
    bool Write_SolverFile() override { return w.Commands().Write_FileVRX(); }

    void Run_Begin() override
    {
        Frm_Section::Computation_Changed(); // no catalogue transfer until the end
        guard = std::make_unique<RunInputGuard>(&w, w.Cmd_StopProcess);
    }
    void Run_End() override
    {
        Frm_Section::Computation_Changed();
        guard.reset();
    }
    void Engine_Begin() override
    {
        w.Cmd_StopProcess->setVisible(true);
        w.Cmd_StopProcess->setFocus(Qt::OtherFocusReason);
    }
    void Engine_End() override
    {
        if (w.Cmd_StopProcess->hasFocus())
            w.Cmd_Proceed->setFocus(Qt::OtherFocusReason); // rather than the next box in line
        w.Cmd_StopProcess->setVisible(false);
    }

    void Show_Mmax(float mmax, double xf) override
    {
        const QString mmaxText = QStr(FormatSig(double(mmax) / double(Coef_M)));
        const QString xfText = QStr(FormatDecimals(xf, 3));
        for (int k = 0; k < 2; ++k) {
            w.Txt_Mmax[k]->setText(mmaxText);
            w.Lbl_xfMmax[k]->setText(xfText);
        }
    }
    // mu_cr, Mcr, the current value and the status line with its warning, of the
    // results handed.
    void Show_Buckling(const Type_Buckling &b) override
    {
        w.Show_Status(b);
        if (b.mu_cr > 0) {
            w.Txt_mucr->setText(QStr(FormatSig(b.mu_cr)));
            w.Txt_Mcr->setText(QStr(FormatSig(b.Mcr / double(Coef_M))));
            // The iteration's last value gives way to the result.
            w.Lbl_CurrentValue->setText(IterationValueText(b.mu_cr));
        } else {
            w.Txt_mucr->setText(QStringLiteral("0"));
            w.Txt_Mcr->setText(QStringLiteral("0"));
        }
    }
    void Show_Failure(const Type_Buckling &b) override
    {
        w.Show_NoResult();
        w.Show_Status(b);
    }
    void Redraw_Mode() override { emit w.Mode_Redraw(); }
    void Redraw_Forces() override { w.Pictures().Tracer_Efforts(); }
    void Close() override { w.close(); }

private:
    Frm_Vorlix &w;
    std::unique_ptr<RunInputGuard> guard;
};

} // namespace

std::unique_ptr<Computation::View> Frm_Vorlix::Computation_Display(Frm_Vorlix &window)
{
    return std::make_unique<Window_Display>(window);
}
