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
#include "mainwindow/input/FieldChanges.h"
#include "mainwindow/input/WindowStartup.h"
#include "model/SectionProps.h"
#include "mainwindow/input/FormValidation.h"
#include "engine/Solve_Mcr.h"
#include "results/Frm_Edit.h"
// The restraint lists are used as QComboBox and QWidget everywhere the window is.
#include "platform/RestraintCombo.h"
#include "directdata/Frm_DirectData.h"
#include "section/Frm_Section.h"
#include "section/SectionDrawing.h"
#include "dialogs/Frm_Options.h"
#include "mainwindow/input/WindowOptions.h"
#include "mainwindow/input/WindowCatalogue.h"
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

    // ---- change handling (input/FieldChanges.h) ---------------------------------------
    // The coupled quantities, the change handling by kind, the restraint lists, the
    // check boxes and the support buttons.
    Field_Changes &Changes() { return m_changes; }
    const Field_Changes &Changes() const { return m_changes; }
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
    // The window's side of the options dialog: what its OK changes here, the unit labels
    // and the caption (input/WindowOptions.h).
    Window_Options &Options_Link() { return m_options; }
private:
    friend class Window_Options;
    Window_Options m_options{*this};
public:

    // ---- section catalogue (input/WindowCatalogue.h) ----------------------------------
    // The catalogue window opened, what its OK writes here and the profile name's change.
    Window_Catalogue &Catalogue() { return m_catalogue; }
private:
    Window_Catalogue m_catalogue{*this};
public:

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
    // The load, the start-up hooks, the resizes, the closing question and the built-in
    // defaults (input/WindowStartup.h).
    Window_Startup &Startup() { return m_startup; }
private:
    Window_Startup m_startup{*this};
public:

    // ---- project files (document/ProjectDocument.h, Frm_Vorlix_ProjectFile.cpp) --------
    // The project document: the project's file, its unmodified state, the question
    // about unsaved changes, Open and the saves. The window forwards the names it is
    // called by.
    Project_Document &Document() { return *m_document; }
    bool Save_FileDAT(const QString &path) { return m_document->Save_FileDAT(path); }
    bool Load_FileDAT(const QString &path, QString *why = nullptr) { return m_document->Load_FileDAT(path, why); }
    // The description as a project file keeps it, and the counts of the lists its
    // reader checks the file against.
    Mod_Project::Project_Data Project_Description();
    Mod_Project::Project_Limits Project_ListLimits() const;
    // Puts a description that Parse_Project accepted on the options and the window.
    void Apply_Project(const Mod_Project::Project_Data &data, const QString &path);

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
    // The window as the computation sees it: validation, the solver file, the Stop
    // button and the result texts and pictures (Frm_Vorlix_Proceed.cpp).
    static std::unique_ptr<::Computation::View> Computation_Display(Frm_Vorlix &window);

    // Menus: the commands connected.
    void Wire_Menus();
    // The project document, reaching the window through a host of its own.
    std::unique_ptr<Project_Document> Make_Document();
    std::unique_ptr<Project_Document> m_document = Make_Document();
    // The result pictures and their probes, reached through Pictures().
    Window_Pictures m_pictures{*this};

    void Build_Menus();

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

    // The change handling of the data, reached through Changes().
    friend class Field_Changes;
    Field_Changes m_changes{*this};

    // ---- validation, page changes, redraws and defaults ------------------------------
public:
    // The checks of the beam description, the page changes of Tab_Vorlix and the
    // redraws of the loading page (input/FormValidation.h).
    Form_Validation &Checks() { return m_checks; }

    // ---- pictures ------------------------------------------------------------------------
    // The loads, diagrams and mode pictures, their probes and result buttons
    // (input/WindowPictures.h).
    Window_Pictures &Pictures() { return m_pictures; }

private:
    friend class Form_Validation;
    Form_Validation m_checks{*this};

    friend class Section_Modes;
    Section_Modes m_section{*this};
};
