// The main window's menus and their entries, members of the window (which inherits
// this struct as it inherits the pages' controls). Built and connected from one table
// (MenuTable.cpp: Build_Menus, Wire_Menus); each keeps its name as object name.
#pragma once

class QAction;
class QMenu;

struct Menu_Controls {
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
};
