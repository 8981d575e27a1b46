// The main window: the whole beam description on the four pages of Tab_Vorlix, the
// results on display, and the handlers that keep the two consistent. The numbers of
// the pages are held in a plain-values model (Form()), the results in one object
// (Results); the fields show texts derived from them.
//
// Where things are: the window keeps the tab widget, the menu bar, the results on
// display and the wiring; each concern is a class of its own, held by the window and
// reached through one accessor (in concerns/ unless another folder is named):
//   pages/         the four page widgets: each declares its controls in a struct the
//                  window inherits, and builds them; the shared controls and their named
//                  accessors are in pages/PageControls.h. Menu_Controls: the menus.
//   Document()     the project document: path, unmodified state, ask-to-save, saves;
//   Computation()  Proceed, Stop, the engine call and the results object;
//   Fields()       the data as plain values, bound to the fields; project-file lines;
//   Changes()      change handling, coupled quantities, restraint lists, check boxes;
//   Checks()       validation, page changes and the redraws that follow them;
//   Section()      the section modes, the plates and the section picture;
//   Pictures()     the loads, diagrams and mode pictures, their probes and buttons;
//   Options_Link() the window's side of the options dialog: units, caption;
//   Catalogue()    the catalogue window's client;
//   Commands()     the menu commands, the file-data workflow, the report, the solver file;
//   Startup()      load, start-up hooks, resizes, closing and the built-in defaults.
//   MenuTable.cpp declares the menus in one table; flow/ holds the window's own
//   construction, its results clearing and internal forces, what the computation,
//   the document, the eigenvector table and the 3D view see of it.
//
// Control arrays are indexed members whose object names carry the index:
// Txt_Iz[2] is the control "Txt_Iz[2]". Unused indexes hold nullptr.
#pragma once

// The data, the results and the files the window's classes share.
#include "model/FormData.h"
#include "model/FormVrx.h"
#include "model/ProjectFile.h"
#include "model/Results.h"
#include "model/SectionProps.h"
#include "engine/Solve_Mcr.h"
// Used through the window everywhere it is: the pictures, the restraint lists, the
// other windows it opens.
#include "platform/PictureBox.h"
#include "platform/RestraintCombo.h"
#include "results/Frm_Edit.h"
#include "directdata/Frm_DirectData.h"
#include "section/Frm_Section.h"
#include "section/SectionDrawing.h"
#include "dialogs/Frm_Options.h"
// The controls of the four pages and the menus, members of the window.
#include "mainwindow/pages/PageBeam.h"
#include "mainwindow/pages/PageLoads.h"
#include "mainwindow/pages/PageRestraints.h"
#include "mainwindow/pages/PageResults.h"
#include "mainwindow/MenuControls.h"
// The window's concerns.
#include "mainwindow/document/ProjectDocument.h"
#include "mainwindow/computation/Computation.h"
#include "mainwindow/concerns/FieldChanges.h"
#include "mainwindow/concerns/FormValidation.h"
#include "mainwindow/concerns/SectionModes.h"
#include "mainwindow/concerns/WindowCatalogue.h"
#include "mainwindow/concerns/WindowCommands.h"
#include "mainwindow/concerns/WindowForm.h"
#include "mainwindow/concerns/WindowOptions.h"
#include "mainwindow/concerns/WindowPictures.h"
#include "mainwindow/concerns/WindowStartup.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCloseEvent;
class QEvent;
class QResizeEvent;
class QTabWidget;

class Frm_Vorlix : public QMainWindow,
                   public Page_Beam_Controls,
                   public Page_Restraints_Controls,
                   public Page_Loads_Controls,
                   public Page_Results_Controls,
                   public Page_Shared_Controls,
                   public Menu_Controls {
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
    // The buckling results' texts as none: iteration count, current value, mucr and Mcr
    // "0".
    void Show_NoResult();
    // The status line of Results.Buckling (or of `buckling`) on display, bounded (a
    // status of any length, read from a file, takes the room of a long one).
    void Show_Status() { Show_Status(Results.Buckling); }
    void Show_Status(const Mod_Vorlix::Type_Buckling &buckling);
    // Marks the moment and shear results stale: both Mmax and their abscissae "0",
    // the diagram and loads pictures erased, the report out of date (Results.Forces
    // cleared).
    void InitEffortsInfo();
    // Recomputes the moments and shears of the held loads into Results.Forces, and
    // shows Mmax (both frames, in the moment unit) and its abscissa. When every moment
    // is 0 the four display fields keep their texts.
    void Calculer_Efforts();

private:
    // Declared before Results, which refers into it.
    ::Computation m_computation{Computation_Display(*this)};
public:
    // The results on display: the internal forces and the last buckling computation.
    // The computation controller is their one owner; the pictures, the report, the
    // eigenvector table and the 3D view read them here.
    Mod_Vorlix::Type_Results &Results = m_computation.Results;

    bool Data_Changed = false; // the report is out of date
    // A project file is being read: the next change of section shape page leaves the
    // flange fields as they are (and clears the flag). The project-file reader sets it.
    bool Reading_Project = false;

    // Every number of the four pages is held in daN and cm (ratios as they are): it
    // follows the text typed or set into its field, and where the program writes a
    // field itself (a derived value, a unit change) the text is derived from the number,
    // which stays exact. Boxes, buttons and list indexes are read as they stand.
    const Mod_Form::Form_Data &Form() { return m_formFields.Data(); }

    // The options dialog this window works with (the program's one), and the options
    // it holds now as a value: the one place the window reads its options from.
    Frm_Options &Options_Dialog() const;
    Mod_Vorlix::Type_Options Options() const;

    // ---- the window's concerns, one class each ----------------------------------------
    // The project document: the project's file (Project_Path), its unmodified state
    // (Take_ProjectSnapshot), the question about unsaved changes (Ask_SaveChanges), Open
    // and the saves (Save_FileDAT, Load_FileDAT, Menu_File_Save_Click,
    // Menu_File_SaveAs_Click, Menu_File_SaveAsDefault_Click).
    Project_Document &Document() { return *m_document; }
    // The computation controller: Proceed (Cmd_Proceed: Proceed_Click), Stop
    // (Cmd_StopProcess: Stop_Click), the computation, its running flag (Running) and the
    // engine's entry point (the static ::Computation::Engine()).
    ::Computation &Computation() { return m_computation; }
    const ::Computation &Computation() const { return m_computation; }
    // The data's binding to the fields: read and written whole, values shown and held,
    // the project file's lines (concerns/WindowForm.h).
    Window_Form &Fields() { return m_formFields; }
    const Window_Form &Fields() const { return m_formFields; }
    // The coupled quantities, the change handling by kind, the restraint lists, the
    // check boxes and the support buttons (concerns/FieldChanges.h).
    Field_Changes &Changes() { return m_changes; }
    const Field_Changes &Changes() const { return m_changes; }
    // The checks of the beam description, the page changes of Tab_Vorlix and the
    // redraws of the loading page (concerns/FormValidation.h).
    Form_Validation &Checks() { return m_checks; }
    // The section modes, the section by plate dimensions, the section picture and zG
    // (concerns/SectionModes.h).
    Section_Modes &Section() { return m_section; }
    const Section_Modes &Section() const { return m_section; }
    // The loads, diagrams and mode pictures, their probes and result buttons
    // (concerns/WindowPictures.h).
    Window_Pictures &Pictures() { return m_pictures; }
    // The window's side of the options dialog: what its OK changes here, the unit labels
    // and the caption (concerns/WindowOptions.h).
    Window_Options &Options_Link() { return m_options; }
    // The catalogue window opened, what its OK writes here and the profile name's change
    // (concerns/WindowCatalogue.h).
    Window_Catalogue &Catalogue() { return m_catalogue; }
    // File > New and Open, the Edit menu, the switch of workflow, full screen, the
    // report (Report_Gather, Build_Report), the direct data editor (Open_Editor, the
    // static Editor_Runner(); the editor's DirectData_Client) and the solver file
    // (Form_BeamData, Write_FileVRX) (concerns/WindowCommands.h).
    Window_Commands &Commands() { return m_commands; }
    const Window_Commands &Commands() const { return m_commands; }
    // The load, the start-up hooks, the resizes, the closing question and the built-in
    // defaults (concerns/WindowStartup.h).
    Window_Startup &Startup() { return m_startup; }

    // ---- pages and menus -------------------------------------------------------------
    // The controls of the four pages are members of their pages' structs (pages/), which
    // the window inherits: each page builds its own, the shared ones in PageControls.h.
    // The menus and their entries are members of Menu_Controls (MenuControls.h), built
    // and connected from one table (MenuTable.cpp).
    QTabWidget *Tab_Vorlix = nullptr;

signals:
    // The mode picture must be drawn again with the ticked components; connected to
    // the mode plot.
    void Mode_Redraw();

protected:
    // Closing the window ends the program; during a computation it first stops it and
    // closes once the computation has returned.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The window as the computation sees it: validation, the solver file, the Stop
    // button and the result texts and pictures (flow/Frm_Vorlix_Proceed.cpp).
    static std::unique_ptr<::Computation::View> Computation_Display(Frm_Vorlix &window);
    // The project document, reaching the window through a host of its own.
    std::unique_ptr<Project_Document> Make_Document();
    void Build_Menus();
    void Wire_Menus();

    // The concerns, in the order they are built.
    Window_Options m_options{*this};
    Window_Catalogue m_catalogue{*this};
    Window_Startup m_startup{*this};
    std::unique_ptr<Project_Document> m_document = Make_Document();
    Window_Pictures m_pictures{*this};
    Window_Form m_formFields{*this};
    Field_Changes m_changes{*this};
    Form_Validation m_checks{*this};
    Section_Modes m_section{*this};
    Window_Commands m_commands{*this};
};
