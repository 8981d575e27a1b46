#include "app/Globals.h"

namespace Mod_Vorlix {

bool Mode_Batch = false;
bool Mode_FileData = false;
bool MainForm_Loading = false;

QString Path_App;
QString Path_FileINI;
QString Path_FileTMP;
QString Path_SectionDB;
QString Path_FileVRX;
QString Path_FileDFT;
QString Path_FileHLP;
QString Path_FileMSG;
QString Path_DirectData;
int NbElements_New = 50;
QString Path_DataDir;
QString CurrentFileName;

} // namespace Mod_Vorlix
