// The main window's menu commands and the file-data workflow: File > New and Open, the
// Edit menu, the switch between the form-data and the file-data workflow, full
// screen; the direct data editor and what it tells the window; the results report's
// content; the solver file of the beam on display. One instance per window
// (Frm_Vorlix::Commands()); it reaches the controls through the window.
#pragma once

#include "directdata/Frm_DirectData.h"
#include "model/FormVrx.h"
#include "model/ReportContent.h"
#include "results/Frm_Edit.h"

#include <QString>

#include <functional>

class Frm_Vorlix;
class QWidget;

class Window_Commands final : public DirectData_Client {
public:
    explicit Window_Commands(Frm_Vorlix &window) : w(window) {}
    Window_Commands(const Window_Commands &) = delete;
    Window_Commands &operator=(const Window_Commands &) = delete;

    // ---- menu commands and the file-data workflow -------------------------------------
    // File > New (file-data workflow): the element count asked (a whole number from 50
    // to 300, asked again otherwise; empty or Cancel changes nothing), then a new file
    // in the direct data editor; File Data enabled once it has closed.
    void Menu_File_New_Click();
    // File > Open. File-data workflow: a ".VRX" file handed to the editor; form-data
    // workflow: the project document's Open. File > Save, Save As, Save As Default:
    // the project document's (Frm_Vorlix::Document()).
    void Menu_File_Open_Click();
    // The Edit menu opens: Results enabled when a mu_cr is shown in the form-data
    // workflow.
    void Menu_Edit_Click();
    // Edit > File Data: the direct data editor on Path_DirectData (file-data workflow).
    void Menu_Edit_FileData_Click();
    // Edit > Results: the report window shown, its report built again when the data
    // changed since the last build, or the units or the language it was written in are
    // no longer those in force.
    void Menu_Edit_Results_Click();
    // Tools > Proceed using File Data: the workflow follows the entry's mark (which the
    // menu has already set), with the menus, pages, buttons and results of the table of
    // the two workflows. The form's fields are left as they are. Unsaved changes of the
    // workflow left are asked about first (Ask_SaveChanges); Cancel puts the mark back
    // and changes nothing.
    void Menu_Tools_External_Click();
    // Tools > Full Screen Display: maximised when the mark is set, normal otherwise.
    void Menu_Tools_FullScreen_Click();
    // The report's content written into the report window.
    void Build_Report();

    // The direct data editor on screen, or nullptr.
    Frm_DirectData *Open_Editor() const;

    // How the direct data editor is shown: modally, for `client`, over `parent`
    // (Frm_DirectData::Show_Editor). Tests put a script in its place.
    using Editor_Call = std::function<void(DirectData_Client *, QWidget *)>;
    static Editor_Call &Editor_Runner();

    // What the editor tells the window (DirectData_Client).
    void DirectData_InitProcessInfo() override;
    void DirectData_InitEffortsInfo() override;
    void DirectData_ShowFileName(const QString &name) override;

    // ---- results report (WindowCommands_Report.cpp) -----------------------------------
    // What the report window's Edit_Results takes: the window as it is displayed now
    // (field and list texts, captions, unit labels, boxes and buttons, legend colours,
    // result texts, the language code, the version and the clock) and the images of
    // its pictures. The pictures of the pages not in front are first laid out at the
    // size of the page in front, where each redraws itself.
    struct Report_Source {
        Mod_Report::Report_Data Data;
        Frm_Edit::Report_Pictures Pictures;
    };
    Report_Source Report_Gather();

    // ---- the solver file (WindowCommands_SolverFile.cpp) -------------------------------
    // The beam on display in daN and cm, as the solver file describes it. Recomputes
    // the internal forces first (Calculer_Efforts), so the end moments are current.
    Mod_FormVrx::Form_Beam Form_BeamData();
    // Writes the beam on display to Path_FileVRX, replacing the old file whole.
    // Returns false with the reason in Msg_Error when the file cannot be written.
    bool Write_FileVRX();

private:
    // The editor shown for this client over the window.
    void Run_Editor();
    // The language and display units the report is written in now.
    QString Report_Basis() const;

    Frm_Vorlix &w;
    // Report_Basis() of the report last built; empty before the first build.
    QString m_reportBasis;
};
