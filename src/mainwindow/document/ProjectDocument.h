// The project document of the main window: the project file the window's data came
// from, whether the data changed since they were opened or saved, the question about
// unsaved changes, and File > Open, Save, Save As and Save As Default. It reaches the
// window through Document_Host alone: it never touches a control.
#pragma once

#include "model/FormData.h"
#include "model/ProjectFile.h"

#include <QString>

#include <memory>

class QWidget;

// What a project file keeps and the unmodified state compares: the form's data and the
// options a project file holds.
struct Project_State {
    Mod_Form::Form_Data Form;
    int Duration = 0, Tolerance = 0, Iterations = 0;
    bool Eigen = false;
    QString Folder;
    bool operator==(const Project_State &o) const;
};

// What the document needs of the window.
class Document_Host {
public:
    virtual ~Document_Host() = default;
    // The whole description checked before a save; on failure its message has been
    // shown and the offending field selected.
    virtual bool Document_Check() = 0;
    // The description a save writes, and the counts of the lists a read checks against.
    virtual Mod_Project::Project_Data Document_Description() = 0;
    virtual Mod_Project::Project_Limits Document_Limits() const = 0;
    // A description read whole put on the options and the window.
    virtual void Document_Apply(const Mod_Project::Project_Data &data, const QString &path) = 0;
    // The data of an earlier description put back on the window (changes discarded), in
    // the units now in force, every picture drawn again; the options' folder and the
    // file dialogs' folder stay.
    virtual void Document_Restore(const Mod_Project::Project_Data &data) = 0;
    // A read that failed: the window is reading no project file.
    virtual void Document_ReadFailed() = 0;
    // Every picture drawn again from the data as they are.
    virtual void Document_Redraw() = 0;
    // A project file just opened: its data checked at once. Valid data are drawn
    // (Document_Redraw); otherwise its stored results are cleared, the section drawn,
    // and the first failing field's message shown with the field selected on its page.
    virtual void Document_Opened() = 0;
    // CurrentFileName becomes `name` and the caption shows it.
    virtual void Document_ShowName(const QString &name) = 0;
    // The data and options as they are now.
    virtual Project_State Document_State() = 0;
    // The file-data workflow: the direct data editor's own question about its file,
    // true when no editor is open.
    virtual bool Document_AskEditor() = 0;
};

class Project_Document {
public:
    // Message boxes and file dialogs open over `window`.
    Project_Document(std::unique_ptr<Document_Host> host, QWidget *window);
    ~Project_Document();

    // The project file the window's data came from or were last saved to; empty for
    // the default data, untitled data and in the file-data workflow. File > Save
    // writes there.
    const QString &Project_Path() const { return m_projectPath; }
    // The window's data belong to no project file any more: Save asks for a name.
    void Clear_Path() { m_projectPath.clear(); }
    // The path of the last project file opened, proposed by Save As.
    QString Last_ProjectFile;

    // The data and the options a project file keeps, as they are now.
    Project_State Project_Now() { return m_host->Document_State(); }
    // They differ from those at start-up or at the last Open, Save or Save As that
    // succeeded.
    bool Project_Modified() { return !(Project_Now() == m_snapshot); }
    // Takes the data as they are now as the unmodified state, with the description
    // that puts them back.
    void Take_ProjectSnapshot();
    // The changes since the unmodified state discarded: the window shows the data as
    // they were last opened or saved (the defaults for a new project).
    void Discard_Changes();

    // With unsaved changes, asks Save / Discard / Cancel, naming what a save writes,
    // and saves that: in the form-data workflow the project (its file, or the caption's
    // name when Save asks for one), in the file-data workflow the file of the direct
    // data editor when one is open (the editor's own question). True when the caller
    // may go on: nothing to save, saved, or discarded; false on Cancel or when the save
    // did not happen. Asked before the window closes and before the workflow switch.
    // *discarded tells whether the user chose to discard the project's changes.
    bool Ask_SaveChanges(bool *discarded = nullptr);

    // File > Open in the form-data workflow: unsaved changes first (Ask_SaveChanges),
    // then a project file read; only a file read whole names the project. Its data are
    // checked at once (Document_Opened): every picture drawn again, or the first
    // failing field shown with its message and the file's results cleared (the file
    // itself is left as it is). A file that cannot be read changes nothing.
    void Menu_File_Open_Click();
    // File > Save: the data checked, then written to the project's file, or through
    // Save As when there is none. True when written.
    bool Menu_File_Save_Click();
    // File > Save As: the data checked, a name chosen, the file written; only then do
    // the caption, CurrentFileName, Path_DataDir and the project's file change.
    bool Menu_File_SaveAs_Click();
    // File > Save As Default: the data checked, confirmed, written to Path_FileDFT;
    // the caption stays.
    void Menu_File_SaveAsDefault_Click();
    // The data checked before any save.
    bool Data_ReadyToSave() { return m_host->Document_Check(); }

    // Writes the whole description (options, fields, profile, results, mode) to `path`,
    // replacing the file whole. False when it cannot be written: the old file is then
    // as it was and a message naming the path has been shown. Writes what the fields
    // hold; the caller validates first.
    bool Save_FileDAT(const QString &path);
    // Reads a project file into the options and the window, in the file's order with
    // the handlers that setting each control raises, then the unit factors and labels,
    // and Path_DataDir = the file's folder. The whole file is read and checked before
    // anything changes: a missing, unreadable or malformed file changes nothing and
    // shows Msg_ReadError and the path (exclamation). Neither redraws nor validates:
    // the callers do. Inhibit_Events is set while it applies and Reading_Project is
    // clear when it returns.
    bool Read_FileDAT(const QString &path);
    // Read_FileDAT without its message: false, with the fault in *why, on failure.
    bool Load_FileDAT(const QString &path, QString *why = nullptr);

private:
    // The project's file becomes `path`, and the caption names it.
    void Set_CurrentFile(const QString &path);

    std::unique_ptr<Document_Host> m_host;
    QWidget *m_window;
    QString m_projectPath;
    Project_State m_snapshot;
    Mod_Project::Project_Data m_snapshotData;
};
