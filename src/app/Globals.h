// Shared state of the windows, set at start-up and by the windows themselves, in three
// objects with one owner each. The old names stay as references into them.
#pragma once

#include "core/AppTitle.h"
#include "platform/EventInhibit.h"

#include <QString>

namespace Mod_Vorlix {

// How the program runs. Owner: the start-up (Batch), the main window (FileData, its
// load). Shared because the editor, the batch window and the start-up act on it too.
struct Type_Workflow {
    bool Batch = false;       // a command-line batch computation is running
    bool FileData = false;    // the data come from a direct-data file
    bool Loading = false;     // the main window's load is running
    // Elements of a new direct-data file, asked by File > New; a value outside 50..300
    // opens as 50.
    int NbElements_New = 50;
};

// The program's files and folders, built at start-up ("/" separates folders; case is
// kept). Owner: the start-up, and the options (data folder, language and help files).
// Shared because every window that reads or writes a file finds it here.
struct Type_Paths {
    QString App;      // program folder (the current folder at start)
    QString FileINI;  // Vorlix.INI
    QString FileTMP;  // Vorlix.TMP
    QString SectionDB; // SECTION.DB
    QString FileVRX;  // Vorlix.VRX, the solver file the main window writes
    QString FileDFT;  // Vorlix.DFT, the default data file
    QString FileHLP;  // help file of the language
    QString FileMSG;  // language file in use
    QString DataDir;  // the user's data folder
};

// What the direct-data path of the file-data workflow stands for (app/DirectDataPath.h).
enum class DirectDataState { None, New, Named, Untitled };

// The data in use. Owner: the main window (its project, the file-data workflow).
// Shared because the window captions, the editor and the report name them.
struct Type_DataInUse {
    QString CurrentFileName; // project file in use
    // Direct-data file of the file-data workflow, or the text shown for its state; set
    // with its state through app/DirectDataPath.h.
    QString DirectData;
    DirectDataState DirectDataKind = DirectDataState::None;
};

extern Type_Workflow Workflow;
extern Type_Paths Paths;
extern Type_DataInUse DataInUse;

inline bool &Mode_Batch = Workflow.Batch;
inline bool &Mode_FileData = Workflow.FileData;
inline bool &MainForm_Loading = Workflow.Loading;
inline int &NbElements_New = Workflow.NbElements_New;

inline QString &Path_App = Paths.App;
inline QString &Path_FileINI = Paths.FileINI;
inline QString &Path_FileTMP = Paths.FileTMP;
inline QString &Path_SectionDB = Paths.SectionDB;
inline QString &Path_FileVRX = Paths.FileVRX;
inline QString &Path_FileDFT = Paths.FileDFT;
inline QString &Path_FileHLP = Paths.FileHLP;
inline QString &Path_FileMSG = Paths.FileMSG;
inline QString &Path_DataDir = Paths.DataDir;

inline QString &CurrentFileName = DataInUse.CurrentFileName;
inline QString &Path_DirectData = DataInUse.DirectData;

} // namespace Mod_Vorlix
