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
// The menu commands, the file-data workflow and the report (Commands()).
#include "mainwindow/input/WindowCommands.h"
#include "section/Frm_Section.h"
#include "section/SectionDrawing.h"
#include "dialogs/Frm_Options.h"
// The controls of the four pages, members of the window.
#include "mainwindow/pages/PageBeam.h"
#include "mainwindow/pages/PageLoads.h"
#include "mainwindow/pages/PageRestraints.h"
#include "mainwindow/pages/PageResults.h"
#include "mainwindow/MenuControls.h"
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
                   public Menu_Controls,
                   public Options_Client,
                   public Catalogue_Client {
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
    const Mod_Form::Form_Data &Form();
    // Reads every field into the held values: after the program has set the fields
    // as a whole (the defaults, a project file) in the units then in force.
    void Read_Form();
    // Shows `data` on the window, units first, with Inhibit_Events set as for any
    // whole rewrite of the fields; every number is then held exactly as given.
    void Write_Form(const Mod_Form::Form_Data &data);
    // Holds `value` (daN, cm) for a field the data include and shows it in the field's
    // unit, or shows `text` when one is given ("?" for a value that cannot be computed).
    // The field's change handling runs as for any write.
    void Show_Value(QLineEdit *field, double value, const QString &text = QString());
    // The value a control stands for in daN and cm: the held value of a field or list
    // the data include, otherwise the number of its text times `factor`.
    double Held_Value(const QWidget *control, double factor) const;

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

    // ---- window members ------------------------------------------------------------
    bool Data_Changed = false;       // the report is out of date
    // A project file is being read: the next change of section shape page leaves the
    // flange fields as they are (and clears the flag). The project-file reader sets it.
    bool Reading_Project = false;
    QString Psi_Previous;            // text of Txt_Psi before the last key typed in it

    // ---- computation: the solver file, Proceed and Stop ----------------------------
    // The solver file of the beam on display (Form_BeamData, Write_FileVRX): Commands().
    // The computation controller (computation/Computation.h): Proceed (Cmd_Proceed:
    // Proceed_Click), Stop (Cmd_StopProcess: Stop_Click), the computation, its running
    // flag (Running) and the engine's entry point (the static ::Computation::Engine()).
    ::Computation &Computation() { return m_computation; }
    const ::Computation &Computation() const { return m_computation; }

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

    // ---- project files (document/ProjectDocument.h, Frm_Vorlix_ProjectFile.cpp) --------
    // The project document: the project's file (Project_Path), its unmodified state
    // (Take_ProjectSnapshot), the question about unsaved changes (Ask_SaveChanges), Open
    // and the saves (Save_FileDAT, Load_FileDAT, Menu_File_Save_Click,
    // Menu_File_SaveAs_Click, Menu_File_SaveAsDefault_Click).
    Project_Document &Document() { return *m_document; }
    // The description as a project file keeps it, and the counts of the lists its
    // reader checks the file against.
    Mod_Project::Project_Data Project_Description();
    Mod_Project::Project_Limits Project_ListLimits() const;
    // Puts a description that Parse_Project accepted on the options and the window.
    void Apply_Project(const Mod_Project::Project_Data &data, const QString &path);

    // ---- menu commands and the file-data workflow (input/WindowCommands.h) -----------
    // File > New and Open, the Edit menu, the switch of workflow, full screen, the
    // report (Report_Gather, Build_Report), the direct data editor (Open_Editor, the
    // static Editor_Runner(); the editor's DirectData_Client) and the solver file.
    Window_Commands &Commands() { return m_commands; }
    const Window_Commands &Commands() const { return m_commands; }

    // ---- menus -----------------------------------------------------------------------
    // The menus and their entries are members of Menu_Controls (MenuControls.h), which
    // the window inherits; built and connected from one table (MenuTable.cpp).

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

    // The fields whose numbers the data hold, one per row of the field catalogue
    // (model/FieldCatalog.h): each field, where its number lives and the unit list of
    // its quantity (-1: a ratio without unit).
    struct Form_Field {
        QLineEdit *Box;
        double &(*Of)(Mod_Form::Form_Data &);
        int List;
        size_t Row;   // its row of the field catalogue, Mod_Fields::Field_Catalog()
        QLabel *Unit; // its unit label, or nullptr
    };
    void Bind_Form();
    void Field_Text(const Form_Field &field);
    void Restraint_Text(int slot);
    const Form_Field *Field_Of(const QWidget *control) const;
    void Read_States();
    // The display text of a held value in the unit of `list` (-1: none).
    static QString Display_Text(double value, int list);
    std::vector<Form_Field> m_fields;
    // The check boxes of the data, each with its row of Mod_Fields::Box_Catalog().
    std::vector<std::pair<QCheckBox *, size_t>> m_boxes;
    Mod_Form::Form_Data m_form;
    QWidget *m_writing = nullptr; // the field whose text the held value is written to

    // The project file's N lines shown in plain text fields, with their line numbers,
    // and its check-box lines.
    std::vector<std::pair<int, QLineEdit *>> Project_Fields() const;
    std::vector<std::pair<int, QCheckBox *>> Project_Boxes() const;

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
    friend class Window_Commands;
    Window_Commands m_commands{*this};
};
