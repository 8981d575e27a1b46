// The main window's checks of the beam description before it is used (a computation,
// a save, a page change, a redraw), the page changes of Tab_Vorlix and the redraws of
// the loading page, which validate first. One instance per window
// (Frm_Vorlix::Checks()); it reaches the controls through the window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>

class Frm_Vorlix;

class Form_Validation {
public:
    explicit Form_Validation(Frm_Vorlix &window) : w(window) {}
    Form_Validation(const Form_Validation &) = delete;
    Form_Validation &operator=(const Form_Validation &) = delete;

    // ---- validation (FormValidation.cpp) ---------------------------------------------
    // The whole beam description checked before it is used (model/FormCheck.h): beam
    // page, then restraints, then loads; the first failure stops. On failure Msg_Error
    // holds the message, the offending field's page is in front and the field is
    // selected and focused; the message is empty when the section command has already
    // shown its own. Sets Inhibit_Events while it runs and puts back the value it found.
    // `fault`, when given, receives the field the failing check names and its page (no
    // field when the failure names none).
    struct Data_Fault {
        QPointer<QWidget> Field;
        int Page = 0;
    };
    bool IsDataOK(Data_Fault *fault = nullptr);
    bool IsDataBeamOK(Data_Fault *fault = nullptr);
    bool IsDataRestraintsOK(Data_Fault *fault = nullptr);
    bool IsDataLoadsOK(Data_Fault *fault = nullptr);
    // True when the text of `control` (a text box or a list) is a number; otherwise
    // Msg_Error = Msg_NotNumeric and Select_Text(control, page).
    bool IsNumValid(QWidget *control, int page);
    // True when the magnitude of the value the control stands for (Held_Value, internal
    // units) lies within 0.9999 lower .. 1.0001 upper; otherwise Msg_Error =
    // Msg_OutOfLimits followed by the limits in the unit shown, and
    // Select_Text(control, page).
    bool IsValueInLimits(QWidget *control, double factor, double lower, double upper,
                         int page);
    // True unless the value the control stands for (internal units) is below 0;
    // otherwise Msg_Error = Msg_OutOfLimits followed by the limits lower to upper of the
    // field (when upper < 0: at least lower), and Select_Text(control, page).
    bool IsNotNegative(QWidget *control, double factor, int page, double lower = 0.0,
                       double upper = -1.0);
    // The limits named after Msg_OutOfLimits: " (1 to 300 cm)" in the language in use,
    // bounds in internal units shown in the field's unit; a field that takes a sign and
    // is bounded in magnitude from 0 shows -upper to upper; upper < 0: " (at least 0 ...)".
    std::string Limits_Text(const QWidget *control, double factor, double lower, double upper) const;
    // Shows Msg_Error, when not empty, with the code in the box's title, then empties it.
    void Show_DataError(int code = 0);
    // Brings `page` to the front, selects the control's whole text and focuses it.
    void Select_Text(QWidget *control, int page);

    // ---- data applied from a file (FormValidation_Applied.cpp) -----------------------
    // The one rule for data just applied from a file (a project opened, the default
    // data file read at start-up), the file left as it is. Check_Applied decides once:
    // data that fail a check keep no result stored with them (InitProcessInfo,
    // InitEffortsInfo clear the results and the pictures of the data before), the
    // loads and diagrams stay blank (Window_Pictures::Hold_Blank), and the failing
    // field and its message are kept for Show_AppliedFault. `refused`: the section
    // command has refused the data already and said why (plates that make no section):
    // they fail with nothing more to show. Returns true when the data pass.
    bool Check_Applied(bool refused = false);
    // The pictures of the data applied: the section, the loads and the diagrams (of
    // data that passed Check_Applied only), the mode.
    void Draw_Applied();
    // True while a failure of Check_Applied has not been shown.
    bool AppliedFault_Pending() const { return m_appliedFault.has_value(); }
    // The failing field kept by Check_Applied, its page in front, selected and
    // focused, and its message; once, when the window is up. Nothing when none is kept.
    void Show_AppliedFault();

    // ---- page changes and redraws (FormValidation_Redraw.cpp) ------------------------
    // Page change of Tab_Vorlix connected, and the help context of the page in front set.
    // Run once, by the window's constructor.
    void Wire_PageChange();
    // Page change of Tab_Vorlix: validates, redraws the loads, puts the diagram frame on
    // pages 2 and 3, and sets the page's help context. Also called by the switch back
    // from the file-data workflow.
    void Tab_Vorlix_Click();
    // Help context of each page (0 to 3) of Tab_Vorlix.
    static int PageHelpContext(int page);
    // Puts the shared diagram frame (Diagram_Frame(), Cdr_Trad[17]) on page 2 or page 3.
    void Move_DiagramFrame(int page);
    // Loads picture, and the moments and shears recomputed and drawn.
    void Cmd_RefreshForces_Click();
    void Cmd_RefreshMV_Click();
    // Redraw after a change of the loads, run by the load fields when they lose the
    // focus. Does nothing while Inhibit_Events is set.
    void Refresh_LoadsDiagrams();

private:
    // One page's checks (model/FormCheck.h) over the data on display: on failure
    // Msg_Error holds the message, the field is selected on its page and named in
    // *fault. The beam's `plates` tells that the section of the plates is to be computed
    // (dimensions mode).
    bool Run_Check(int page, bool *plates, Data_Fault *fault);

    Frm_Vorlix &w;
    // The decision of Check_Applied: the data failed; the field and message still to
    // show (no field when the failure names none).
    bool m_appliedFailed = false;
    struct Applied_Fault {
        Data_Fault Where;
        std::string Message;
    };
    std::optional<Applied_Fault> m_appliedFault;
    // A redraw or page change that arrives while one of their messages is shown (the
    // box gives the event loop turns) would repeat the same message: it is dropped.
    int m_redrawMessageDepth = 0;
};
