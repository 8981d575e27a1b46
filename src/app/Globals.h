// Shared state of the windows, set at start-up and by the windows themselves.
#pragma once

#include "core/AppTitle.h"
#include "platform/EventInhibit.h"

#include <QString>

namespace Mod_Vorlix {

extern bool Mode_Batch;       // a command-line batch computation is running
extern bool Mode_FileData;    // the data come from a direct-data file
extern bool MainForm_Loading; // the main window's load is running

// Paths built at start-up ("/" separates folders; case is kept).
extern QString Path_App;        // program folder (the current folder at start)
extern QString Path_FileINI;    // Vorlix.INI
extern QString Path_FileTMP;    // Vorlix.TMP
extern QString Path_SectionDB;  // SECTION.DB
extern QString Path_FileVRX;    // Vorlix.VRX, the solver file the main window writes
extern QString Path_FileDFT;    // Vorlix.DFT, the default data file
extern QString Path_FileHLP;    // help file of the language
extern QString Path_FileMSG;    // language file in use
// Direct-data file of the file-data workflow, or the text shown for its state; set
// with its state through app/DirectDataPath.h.
extern QString Path_DirectData;
// Elements of a new direct-data file, asked by File > New; a value outside 50..300
// opens as 50.
extern int NbElements_New;
extern QString Path_DataDir;    // the user's data folder
extern QString CurrentFileName; // project file in use

} // namespace Mod_Vorlix
