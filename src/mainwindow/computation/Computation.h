// The computation controller of the main window: Proceed (the checks, the solver file,
// the engine call with the options of this moment, the results), Stop, the running flag
// and a close asked for during a run. It owns the results object that the pictures, the
// report, the eigenvector table and the 3D view read.
//
// It knows no widget: what it needs of the window (the validation, the solver file of
// the beam on display, the Stop button, the result texts and pictures) goes through
// Computation::View, which the window implements.
#pragma once

#include "engine/Solve_Mcr.h"
#include "model/FormVrx.h"
#include "model/Results.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class Computation {
public:
    // What the computation asks of the window that shows it.
    class View {
    public:
        virtual ~View() = default;
        // The beam description checked before a run of the form-data workflow; on a
        // failure Msg_Error holds the message (empty when already shown) and the
        // offending field is selected.
        virtual bool Data_OK() = 0;
        // The buckling results, and for file data the internal forces, shown as stale.
        virtual void Buckling_Stale() = 0;
        virtual void Forces_Stale() = 0;
        // The number of the Mmax text on display (page 3), 0 when it is none.
        virtual double Mmax_Shown() const = 0;
        // The method, tolerance and iteration limit of the options at this moment.
        virtual Mod_Vorlix::Type_SolveOptions Solve_Options() const = 0;
        // Writes the beam on display to Path_FileVRX; false with Msg_Error set.
        virtual bool Write_SolverFile() = 0;
        // A run begins and ends (input held back from the window but for Stop), and the
        // engine call inside it begins and ends (Stop shown and focused, then hidden).
        virtual void Run_Begin() = 0;
        virtual void Run_End() = 0;
        virtual void Engine_Begin() = 0;
        virtual void Engine_End() = 0;
        // File data: the engine's Mmax (daN.cm) and its relative abscissa shown.
        virtual void Show_Mmax(float mmax, double xf) = 0;
        // The buckling results shown: mu_cr, Mcr, the current value and the status line.
        virtual void Show_Buckling(const Mod_Vorlix::Type_Buckling &buckling) = 0;
        // A failed run: the status line (the failure's message, in one line) says why;
        // mu_cr and Mcr read "0" and the run's progress (iteration count, current value)
        // is gone.
        virtual void Show_Failure(const Mod_Vorlix::Type_Buckling &buckling) = 0;
        // The mode picture drawn again, and (file data) the diagrams of the new forces.
        virtual void Redraw_Mode() = 0;
        virtual void Redraw_Forces() = 0;
        // The window closes (asked for during the run, now over).
        virtual void Close() = 0;
    };

    explicit Computation(std::unique_ptr<View> view);
    ~Computation();
    Computation(const Computation &) = delete;
    Computation &operator=(const Computation &) = delete;

    // The results on display: the internal forces and the last buckling computation.
    Mod_Vorlix::Type_Results Results;

    // The Proceed button: checks, the computation, the closing beep and time.
    void Proceed_Click();
    // The Stop button: asks the running computation to stop at its next iteration.
    void Stop_Click();
    // The computation itself: the data file of the workflow, the engine call and the
    // results shown. On return Err_Code tells whether it failed.
    void Proceed();
    // A computation is running (its progress reports give the event loop turns).
    bool Running() const { return m_running; }
    // Closing the window during a run: the run is asked to stop and the window closes
    // once it has returned. Returns false (nothing done) when no run is on.
    bool Request_Close();

    // The engine's entry point the computation calls: Mod_Vorlix::Solve_Mcr. Tests put
    // a script in its place to meet outcomes that no small beam gives on demand.
    using Engine_Call = std::function<int(const std::string &, const Mod_Vorlix::Type_SolveOptions &,
                                          Mod_Vorlix::Type_SolverResult &, EngineObserver &)>;
    static Engine_Call &Engine();

    // Writes `beam` as the solver file Path_FileVRX, replacing the old file whole.
    // Returns false with the reason in Msg_Error when the beam has no valid element
    // count (`nbText` is the count as typed) or the file cannot be written.
    static bool Write_SolverFile(const Mod_FormVrx::Form_Beam &beam, const QString &nbText);

private:
    // A run that failed before or in the engine: the buckling results say why (code
    // `status`, message `message`) and the status line shows it, in every workflow.
    void Failed(int status, const std::string &message);

    std::unique_ptr<View> m_view;
    bool m_running = false;
    bool m_closeRequested = false;
};
