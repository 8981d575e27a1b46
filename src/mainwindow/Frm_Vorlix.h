// The main window: the whole beam description on the four pages of Tab_Vorlix, the
// results on display, and the handlers that keep the two consistent. The numbers of
// the pages are held in a plain-values model (Form()), the results in one object
// (Results); the fields show texts derived from them.
//
// Where things are:
//   pages/        the four page widgets (beam and section, restraints, loads,
//                 results): each declares its controls in a struct the window
//                 inherits, and builds them; the controls the pages share (frames
//                 and captions by index, unit labels, the diagram frame) and their
//                 named accessors are in pages/PageControls.h;
//   document/     the project document: path, unmodified state, ask-to-save, saves;
//   computation/  Proceed, Stop, the engine call and the results object;
//   MenuTable.cpp the menus, declared in one table;
//   flow/         construction and lifetime of the window, load, menus, options,
//                 project file, report, solver file;
//   input/        fields and the numbers they hold, their change handling, coupled
//                 quantities, validation, results clearing, internal forces;
//                 SectionModes.h (Section()): the section modes, the plates and the
//                 section picture; WindowPictures.h (Pictures()): the loads, diagrams
//                 and mode pictures, their probes and the result buttons.
//
// Control arrays are indexed members whose object names carry the index:
// Txt_Iz[2] is the control "Txt_Iz[2]". Unused indexes hold nullptr.
#pragma once

#include "model/FormData.h"
#include "model/FormVrx.h"
#include "model/ProjectFile.h"
#include "mainwindow/input/WindowForm.h"
#include "mainwindow/document/ProjectDocument.h"
// The four pictures are drawn through their members everywhere the window is.
#include "platform/PictureBox.h"
#include "model/Results.h"
#include "mainwindow/computation/Computation.h"
#include "mainwindow/input/SectionModes.h"
#include "model/SectionProps.h"
#include "engine/Solve_Mcr.h"
#include "results/Frm_Edit.h"
// The restraint lists are used as QComboBox and QWidget everywhere the window is.
#include "platform/RestraintCombo.h"
#include "directdata/Frm_DirectData.h"
#include "section/Frm_Section.h"
#include "section/SectionDrawing.h"
#include "dialogs/Frm_Options.h"
// The controls of the four pages, members of the window.
#include "mainwindow/pages/PageBeam.h"
#include "mainwindow/pages/PageLoads.h"
#include "mainwindow/pages/PageRestraints.h"
#include "mainwindow/pages/PageResults.h"
#include "mainwindow/input/WindowPictures.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class NumericField;
class QCloseEvent;
class QEvent;
class QResizeEvent;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

class Frm_Vorlix : public QMainWindow,
                   public Page_Beam_Controls,
                   public Page_Restraints_Controls,
                   public Page_Loads_Controls,
                   public Page_Results_Controls,
                   public Page_Shared_Controls,
                   public Options_Client,
                   public Catalogue_Client,
                   public DirectData_Client {
    Q_OBJECT
public:
    // The one shared instance, created on first use.
    static Frm_Vorlix &Instance();

    explicit Frm_Vorlix(QWidget *parent = nullptr);
    ~Frm_Vorlix() override;

    // ---- results on display ----------------------------------------------------
    // Marks the buckling results stale: iteration count, current value, mucr and Mcr
    // "0", the idle comment, the mode picture erased, the report out of date, no mode
    // (Results.Buckling cleared). Does not look at Inhibit_Events: the callers do.
    void InitProcessInfo();
    // Marks the moment and shear results stale: both Mmax and their abscissae "0",
    // the diagram and loads pictures erased, the report out of date (Results.Forces
    // cleared).
    void InitEffortsInfo();

    // The results on display: the internal forces and the last buckling computation.
    // The computation controller is their one owner; the pictures, the report, the
    // eigenvector table and the 3D view read them here.
private:
    ::Computation m_computation{Computation_Display(*this)};
public:
    Mod_Vorlix::Type_Results &Results = m_computation.Results;

    // Brings `page` to the front, selects the control's whole text and focuses it.
    void Select_Text(QWidget *control, int page);

    // One-time layout of the section-mode panels, run once at load after the window
    // texts: the catalogue panel shown, the other two hidden.
    void Arrange_Form();

    // Puts the shared diagram frame (Diagram_Frame(), Cdr_Trad[17]) on page 2 or page 3.
    void Move_DiagramFrame(int page);

    // Recomputes the moments and shears of the held loads into Results.Forces, and
    // shows Mmax (both frames, in the moment unit) and its abscissa. When every moment
    // is 0 the four display fields keep their texts.
    void Calculer_Efforts();

    // The section modes, the section by plate dimensions, the section picture and zG
    // (input/SectionModes.h).
    Section_Modes &Section() { return m_section; }
    const Section_Modes &Section() const { return m_section; }

    // ---- the window's data as plain values ------------------------------------------
    // Every number of the four pages is held in daN and cm (ratios as they are): it
    // follows the text typed or set into its field, and where the program writes a
    // field itself (a derived value, a unit change) the text is derived from the number,
    // which stays exact. Boxes, buttons and list indexes are read as they stand.
    const Mod_Form::Form_Data &Form() { return m_formFields.Data(); }
    // The data's binding to the fields: read and written whole, values shown and held,
    // the project file's lines (input/WindowForm.h).
    Window_Form &Fields() { return m_formFields; }
    const Window_Form &Fields() const { return m_formFields; }

    // Redraw after a change of the loads, run by the load fields when they lose the
    // focus. Does nothing while Inhibit_Events is set.
    void Refresh_LoadsDiagrams();

    // ---- coupled quantities ------------------------------------------------------
    void Calculer_Psi();
    void Opt_Nu_Click();
    void Opt_G_Click();
    void Opt_M2_Click();
    void Opt_Psi_Click();
    void Txt_E_Change();
    void Txt_G_Change();
    void Txt_Nu_Change();
    void Txt_M1_Change();
    void Txt_M2_Change();
    void Txt_Psi_Change();
    void Txt_Psi_KeyPress();

    // ---- change handling by kind (run only while Inhibit_Events is clear) --------
    void Txt_NB_Click();                      // the element count: buckling results
    void Field_Results_Change();              // buckling results stale
    void Field_ResultsForces_Change();        // buckling and internal-force results stale
    void Field_IfTicked_Change(QCheckBox *restraint); // stale only while ticked
    void Field_Plates_Change();               // properties computed from plates emptied

    // ---- restraint lists, check boxes and support buttons ---------------------------
    // The fifteen restraint lists in their fixed order (left end v, t, v', t'; right
    // end; point 1 v, t; point 2 v, t; continuous v, t, v').
    static constexpr int Nb_RestraintLists = 15;
    RestraintCombo *Restraint_List(int k) const;
    // The box whose tick puts an intermediate list in the model; nullptr for an end list.
    QCheckBox *Restraint_Box(const RestraintCombo *list) const;
    // Lists: change (text typed or written) and click (an item chosen, also from code).
    void Lst_Restraint_Change(RestraintCombo *list);
    void Lst_Restraint_Click(RestraintCombo *list);
    // Chk_M, Chk_F1 to Chk_F3, Chk_CC, Chk_q1, Chk_q2 and the support buttons Opt_AA,
    // Opt_EA, Opt_EL, Opt_EE (when chosen): results stale, loads and moments redrawn.
    void Load_Click();
    // Chk_Punctual1, Chk_Punctual2, Chk_Continuous: the notice NoRestraint_Notice() follows them
    // and the buckling results are reset, whatever Inhibit_Events is.
    void Restraint_Box_Click();
    // Chk_EffM, Chk_EffV: the diagrams redrawn after validation.
    void Diagram_Legend_Click();
    // Chk_v, Chk_t, Chk_vp, Chk_tp: the mode picture redrawn (Mode_Redraw).
    void Mode_Legend_Click();
signals:
    // The mode picture must be drawn again with the ticked components; connected to
    // the mode plot.
    void Mode_Redraw();

public:
    // ---- options dialog (Tools > Options) --------------------------------------------
    // The options dialog this window works with (the program's one), and the options
    // it holds now as a value: the one place the window reads its options from.
    Frm_Options &Options_Dialog() const;
    Mod_Vorlix::Type_Options Options() const;
    // Every unit label names the unit chosen in the options dialog (as the window is
    // built; the defaults and a project file name them again as they set the units).
    void Show_UnitNames();
    // Saves the option state, shows the options dialog modally and, when it is left by
    // OK, clears the buckling results when the tolerance or the iteration limit changed
    // (the method clears them as the dialog applies it) and runs Options_Accepted. A
    // cancelled dialog changes nothing here.
    void Menu_Tools_Options_Click();
    // What follows an accepted options dialog (nothing while Inhibit_Events is set): in
    // the dimensions mode the section of the plates computed again and drawn, the
    // buckling results cleared only when the section's texts changed; in the other
    // modes the section drawn again. A unit change has already shown the held values
    // again; it clears nothing.
    void Options_Accepted();
    // The texts of the section computed from the plates: Iz, It, Iw, betaz, zS (2).
    QList<QLineEdit *> Section_Texts() const;
    // What the options' OK changes here (Options_Client).
    void Options_MethodChanged() override;
    void Options_ShowMethod(const QString &caption) override;
    void Options_ShowTolerance(const QString &text) override;
    std::vector<Mod_Vorlix::Type_UnitField> Options_UnitFields() override;
    // The values shown in the units of `lists` are shown again from their held
    // numbers, in the units now in force.
    void Options_UnitsChanged(const std::vector<Mod_Vorlix::UnitList> &lists) override;
    void Options_LanguageChanged() override;
    // The caption: the application title, " - " and CurrentFileName.
    void Show_Caption();

    // ---- section catalogue (Frm_Vorlix_Catalogue.cpp) --------------------------------
    // Opens the catalogue window, or brings it to the front when it is open.
    void Cmd_Catalogue_Click();
    // The catalogue profile's name changed: unless Inhibit_Events is set, the results
    // are stale and the section is drawn again. Called explicitly after the caption of
    // Lbl_SelectedProfile is set (a label raises no change).
    void Lbl_SelectedProfile_Change();
    // A click on the section picture draws it again.
    void Img_Section_Click();
    // A double click on the loads picture redraws the loads and the diagrams.
    void Img_Loads_DblClick();
    // The refresh button of the mode picture, and a double click on it: the mode plot
    // drawn again.
    void Cmd_RefreshEigen_Click();
    void Img_Eigenmode_DblClick();
    // A double click on the diagrams: after the data are validated, as the diagrams'
    // refresh button; otherwise the validation's message, once.
    void Img_Forces_DblClick();
    // What the catalogue's OK writes here (Catalogue_Client).
    QString Catalogue_ProfileName() const override;
    bool Catalogue_Busy() const override;
    void Catalogue_SetField(Catalogue_Field field, const QString &text) override;
    void Catalogue_SetProfileName(const QString &name) override;

    // ---- results report (Frm_Vorlix_Report.cpp) ----------------------------------------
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

    // ---- window members ------------------------------------------------------------
    bool Data_Changed = false;       // the report is out of date
    // A project file is being read: the next change of section shape page leaves the
    // flange fields as they are (and clears the flag). The project-file reader sets it.
    bool Reading_Project = false;
    QString Psi_Previous;            // text of Txt_Psi before the last key typed in it

    // ---- computation: the solver file, Proceed and Stop ----------------------------
    // The beam on display in daN and cm, as the solver file describes it. Recomputes
    // the internal forces first (Calculer_Efforts), so the end moments are current.
    Mod_FormVrx::Form_Beam Form_BeamData();
    // Writes the beam on display to Path_FileVRX, replacing the old file whole.
    // Returns false with the reason in Msg_Error when the file cannot be written.
    bool Write_FileVRX();
    // Proceed, Stop, the computation, its running flag and the engine's entry point:
    // the computation controller's (computation/Computation.h).
    void Cmd_Proceed_Click() { m_computation.Proceed_Click(); }
    void Cmd_StopProcess_Click() { m_computation.Stop_Click(); }
    void Proceed() { m_computation.Proceed(); }
    bool Computing() const { return m_computation.Running(); }
    using Engine_Call = ::Computation::Engine_Call;
    static Engine_Call &Engine() { return ::Computation::Engine(); }

    // ---- load of the window and start-up -------------------------------------------
    // The window's load: texts, layout, the default data file or the built-in
    // defaults, shown and drawn at its final size, the splash screen closed and the
    // disclaimer asked. A message of the load (an unreadable default data file, a
    // section the plates cannot make) is shown after the splash screen has gone.
    // Returns false when the program is to end (disclaimer refused or the window
    // closed meanwhile).
    bool Form_Load();
    // The window's set-up at load: options, file-data entries hidden, shape pages, the
    // default data file when there is one (an unreadable one is left as it is: the
    // built-in defaults are used and a message is kept for Form_Load), caption, the
    // section of the plates, the no-restraint notice.
    void Initialisations();
    // The first drawings, in order: section, diagrams, loads, mode.
    void First_Drawings();
    // A resize or a change of window state: the Full Screen mark follows the window
    // (ticked maximised, clear in the normal state) and the help pictures are hidden.
    // Nothing while the window loads. The pictures redraw themselves on their own
    // resize.
    void Form_Resize();
    // Closing the window, whatever asks it (the close box, File > Quit, the window
    // manager). Form_QueryUnload asks the closing question when one is set: false keeps
    // the window and the program. Form_Unload ends the program at once, whatever other
    // window is open.
    bool Form_QueryUnload();
    void Form_Unload();
    // The question asked before the window closes (unsaved changes); it returns false
    // to keep the window open. None by default.
    void Set_CloseQuestion(std::function<bool()> question) { m_closeQuestion = std::move(question); }
    // Lets start-up show the splash screen and load the shared main window.
    static void Install_StartupHooks();

    // ---- project files (document/ProjectDocument.h, input/WindowForm_Project.cpp) -------
    // The project document: the project's file, its unmodified state, the question
    // about unsaved changes, Open and the saves. The window forwards the names it is
    // called by.
    Project_Document &Document() { return *m_document; }
    bool Save_FileDAT(const QString &path) { return m_document->Save_FileDAT(path); }
    bool Load_FileDAT(const QString &path, QString *why = nullptr) { return m_document->Load_FileDAT(path, why); }

    // ---- menu commands and the file-data workflow (Frm_Vorlix_Menus.cpp) --------------
    // File > New (file-data workflow): the element count asked (a whole number from 50
    // to 300, asked again otherwise; empty or Cancel changes nothing), then a new file
    // in the direct data editor; File Data enabled once it has closed.
    void Menu_File_New_Click();
    // File > Open. File-data workflow: a ".VRX" file handed to the editor; form-data
    // workflow: the project document's Open. File > Save, Save As, Save As Default:
    // the project document's.
    void Menu_File_Open_Click();
    bool Menu_File_Save_Click() { return m_document->Menu_File_Save_Click(); }
    bool Menu_File_SaveAs_Click() { return m_document->Menu_File_SaveAs_Click(); }
    void Menu_File_SaveAsDefault_Click() { m_document->Menu_File_SaveAsDefault_Click(); }
    // The Edit menu opens: Results enabled when a mu_cr is shown in the form-data
    // workflow.
    void Menu_Edit_Click();
    // Edit > File Data: the direct data editor on Path_DirectData (file-data workflow).
    void Menu_Edit_FileData_Click();
    // Edit > Results: the report window shown, its report built again when the data
    // changed since the last build.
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

    // The project document's file, unmodified state and question (ProjectDocument.h).
    const QString &Project_Path() const { return m_document->Project_Path(); }
    void Take_ProjectSnapshot() { m_document->Take_ProjectSnapshot(); }
    bool Ask_SaveChanges() { return m_document->Ask_SaveChanges(); }
    // The direct data editor on screen, or nullptr.
    Frm_DirectData *Open_Editor() const;

    // How the direct data editor is shown: modally, for `client`, over `parent`
    // (Frm_DirectData::Show_Editor). Tests put a script in its place.
    using Editor_Call = std::function<void(DirectData_Client *, QWidget *)>;
    static Editor_Call &Editor_Runner();

    // What the editor tells the window (DirectData_Client).
    void DirectData_InitProcessInfo() override { InitProcessInfo(); }
    void DirectData_InitEffortsInfo() override { InitEffortsInfo(); }
    void DirectData_ShowFileName(const QString &name) override;

    // ---- menus -----------------------------------------------------------------------
    // Built and connected from one table (MenuTable.cpp): Build_Menus, Wire_Menus.
    QMenu *Menu_File = nullptr;
    QAction *Menu_File_New = nullptr;
    QAction *Menu_File_Open = nullptr;
    QAction *Menu_File_Save = nullptr;
    QAction *Menu_File_SaveAs = nullptr;
    QAction *Menu_File_Separator = nullptr;
    QAction *Menu_File_SaveAsDefault = nullptr;
    QAction *Menu_File_Quit = nullptr;
    QMenu *Menu_Edit = nullptr;
    QAction *Menu_Edit_FileData = nullptr;
    QAction *Menu_Edit_Results = nullptr;
    QMenu *Menu_Tools = nullptr;
    QAction *Menu_Tools_External = nullptr;
    QAction *Menu_Tools_Calculator = nullptr;
    QAction *Menu_Tools_FullScreen = nullptr;
    QAction *Menu_Tools_Separator = nullptr;
    QAction *Menu_Tools_Options = nullptr;
    QMenu *Menu_Quid = nullptr;
    QAction *Menu_Quid_Help = nullptr;
    QAction *Menu_Quid_About = nullptr;

    // ---- pages ----------------------------------------------------------------------------
    // The controls of the four pages are members of their pages' structs (pages/), which
    // the window inherits: each page builds its own, the shared ones in PageControls.h.
    QTabWidget *Tab_Vorlix = nullptr;

protected:
    // Closing the window ends the program; during a computation it first stops it and
    // closes once the computation has returned.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // ---- computation and load: private state ------------------------------------------
    void Wire_Commands();
    void Wire_Catalogue();
    // The window as the computation sees it: validation, the solver file, the Stop
    // button and the result texts and pictures (Frm_Vorlix_Proceed.cpp).
    static std::unique_ptr<::Computation::View> Computation_Display(Frm_Vorlix &window);
    // The load: the splash screen taken down before a message (its disclaimer kept),
    // and the message of an unreadable default data file, shown once the window is.
    void Splash_Out();
    QString m_disclaimer;
    QString m_loadMessage;
    std::function<bool()> m_closeQuestion;

    // Menus: the commands connected.
    void Wire_Menus();
    // The project document, reaching the window through a host of its own.
    std::unique_ptr<Project_Document> Make_Document();
    std::unique_ptr<Project_Document> m_document = Make_Document();
    // The result pictures and their probes, reached through Pictures().
    Window_Pictures m_pictures{*this};

    void Build_Menus();
    void Wire_Fields();
    void Wire_Restraints();
    void Wire_CheckBoxes();
    void Set_CoupledLook(NumericField *typed, NumericField *derived, NumericField *typedLike);

    // The data as plain values and their binding to the fields, reached through Fields().
    Window_Form m_formFields{*this};

    bool m_psiUndoing = false;

    // ---- validation, page changes, redraws and defaults ------------------------------
public:
    // The whole beam description checked before it is used (model/FormCheck.h): beam
    // page, then restraints, then loads; the first failure stops. On failure Msg_Error
    // holds the message, the offending field's page is in front and the field is
    // selected and focused; the message is empty when the section command has already
    // shown its own. Sets Inhibit_Events while it runs and puts back the value it found.
    bool IsDataOK();
    bool IsDataBeamOK();
    bool IsDataRestraintsOK();
    bool IsDataLoadsOK();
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
private:
    // One page's checks (model/FormCheck.h) over the data on display: on failure
    // Msg_Error holds the message and the field is selected on its page. The beam's
    // `plates` tells that the section of the plates is to be computed (dimensions mode).
    bool Run_Check(int page, bool *plates = nullptr);
public:

    // Page change of Tab_Vorlix: validates, redraws the loads, puts the diagram frame on
    // pages 2 and 3, and sets the page's help context. Also called by the switch back
    // from the file-data workflow.
    void Tab_Vorlix_Click();
    // Help context of each page (0 to 3) of Tab_Vorlix.
    static int PageHelpContext(int page);
    // Loads picture, and the moments and shears recomputed and drawn.
    void Cmd_RefreshForces_Click();
    void Cmd_RefreshMV_Click();
    // File > Quit: the main window closes, which ends the program (a computation
    // running is stopped first).
    void Menu_File_Quit_Click();

    // The built-in options and beam when there is no default data file.
    void Init_Default();

    // ---- pictures ------------------------------------------------------------------------
    // The loads, diagrams and mode pictures, their probes and result buttons
    // (input/WindowPictures.h).
    Window_Pictures &Pictures() { return m_pictures; }

private:
    void Wire_PageChange();
    // A redraw or page change that arrives while one of their messages is shown (the
    // box gives the event loop turns) would repeat the same message: it is dropped.
    int m_redrawMessageDepth = 0;

    friend class Section_Modes;
    Section_Modes m_section{*this};
};
