// The main window's menu commands: the report, the direct data editor, the switch
// between the form-data and the file-data workflow, full screen.
#include "mainwindow/concerns/WindowCommands.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "directdata/Frm_DirectData.h"
#include "platform/EventInhibit.h"
#include "platform/FileDialog.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "results/Frm_Edit.h"
#include "dialogs/Frm_Options.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Mod_Vorlix;

namespace {
const QString VrxExtension = QStringLiteral(".VRX");
constexpr int Min_NewElements = 50;
constexpr int Max_NewElements = 300;
} // namespace

Window_Commands::Editor_Call &Window_Commands::Editor_Runner()
{
    static Editor_Call runner = [](DirectData_Client *client, QWidget *parent) {
        Frm_DirectData::Show_Editor(client, parent);
    };
    return runner;
}

void Window_Commands::DirectData_InitProcessInfo() { w.InitProcessInfo(); }
void Window_Commands::DirectData_InitEffortsInfo() { w.InitEffortsInfo(); }

void Window_Commands::DirectData_ShowFileName(const QString &name)
{
    // A file chosen that could not be read: the caption says that no file is in use,
    // whatever untitled beam the editor shows in its place.
    const bool noFile = Mode_FileData && DirectData_State == DirectDataState::Untitled;
    CurrentFileName = noFile ? QStr(Msg_NoDataFile) : name;
    w.Options_Link().Show_Caption();
}

void Window_Commands::Run_Editor() { Editor_Runner()(this, &w); }

Frm_DirectData *Window_Commands::Open_Editor() const
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<Frm_DirectData *>(window); editor && editor->isVisible())
            return editor;
    return nullptr;
}

// ---- File ---------------------------------------------------------------------------------

void Window_Commands::Menu_File_New_Click()
{
    // A whole number of elements within the range, both ends included; anything else
    // is asked again. An empty answer or Cancel leaves everything as it was.
    const QString prompt = QStr(Msg_NbElements) + QStringLiteral("(%1<N<%2)").arg(Min_NewElements).arg(Max_NewElements);
    QString answer = QString::number(Min_NewElements);
    int count = 0;
    for (;;) {
        if (!InputBox(prompt, QString::number(Min_NewElements), answer, &w) || answer.trimmed().isEmpty())
            return;
        bool whole = false;
        count = answer.trimmed().toInt(&whole);
        if (whole && count >= Min_NewElements && count <= Max_NewElements)
            break;
        // Why the question comes again.
        const char *range = "The number of elements must be a whole number from %1 to %2, both included.";
        MsgBox(QStr(Msg_Text(Msg_NewCountRange, range)).arg(Min_NewElements).arg(Max_NewElements),
               MsgButtons::Ok, MsgIcon::Exclamation, 0, &w);
    }
    Set_DirectData_New();
    NbElements_New = count;
    w.InitProcessInfo();
    w.InitEffortsInfo();
    w.Results.Forces.No_Forces = true;
    Run_Editor();
    w.Menu_Edit_FileData->setEnabled(true);
}

void Window_Commands::Menu_File_Open_Click()
{
    if (Mode_FileData) {
        QString chosen;
        if (Show_FileDialog(&w, 1, Path_DataDir, VrxExtension, QStringLiteral("*") + VrxExtension, &chosen)
                .isEmpty())
            return;
        Set_DirectData_Named(chosen);
        w.Menu_Edit_FileData->setEnabled(true);
        CurrentFileName = chosen;
        w.Options_Link().Show_Caption();
        w.InitProcessInfo();
        w.InitEffortsInfo();
        w.Results.Forces.No_Forces = true;
        Run_Editor();
        return;
    }

    w.Document().Menu_File_Open_Click();
}

// ---- Edit -------------------------------------------------------------------------------

void Window_Commands::Menu_Edit_Click()
{
    w.Menu_Edit_Results->setEnabled(!Mode_FileData && SafeVal(StdStr(w.Txt_mucr->text())) != 0.0);
}

void Window_Commands::Menu_Edit_FileData_Click()
{
    if (Mode_FileData)
        Run_Editor();
}

void Window_Commands::Menu_Edit_Results_Click()
{
    Frm_Edit &report = Frm_Edit::instance();
    report.show();
    report.raise();
    report.activateWindow();
    // A change of units or language leaves the results as they are, but the report
    // states them in the units and words of the window.
    if (!w.Data_Changed && m_reportBasis == Report_Basis())
        return;
    // The report window shows its wait notice while it builds; nothing waits after.
    report.Pnl_WaitEdit->setText(QStr(Msg_WaitEdit));
    Build_Report();
    report.Pnl_WaitEdit->hide();
    w.Data_Changed = false;
}

void Window_Commands::Build_Report()
{
    // The report window writes the content from what the window shows.
    Report_Source source = Report_Gather();
    Frm_Edit::instance().Edit_Results(source.Data, source.Pictures);
    m_reportBasis = Report_Basis();
}

QString Window_Commands::Report_Basis() const
{
    QString basis = Language_Code;
    const Type_Options options = w.Options();
    for (int k = 0; k < UnitList_Count; ++k)
        basis += QLatin1Char(' ') + QString::number(options.Units[k]);
    return basis;
}

// ---- Tools -------------------------------------------------------------------------------

void Window_Commands::Menu_Tools_External_Click()
{
    // The menu has already toggled the mark: it is the new state.
    const bool on = w.Menu_Tools_External->isChecked();
    // Unsaved changes of the workflow left are asked about first; Cancel (or a save
    // that did not happen) leaves everything as it was, the mark included.
    bool discarded = false;
    if (!w.Document().Ask_SaveChanges(&discarded)) {
        const QSignalBlocker quiet(w.Menu_Tools_External);
        w.Menu_Tools_External->setChecked(!on);
        return;
    }
    // Discarded means gone: the form shows the data as last opened or saved (the
    // defaults for a new project), which the switch then takes as unchanged.
    if (discarded)
        w.Document().Discard_Changes();
    Mode_FileData = on;
    if (on) {
        w.Img_Forces->Cls();
        w.Checks().Move_DiagramFrame(3);
        // Page 3 in front before the others are switched off; a page the program
        // chooses runs no validation.
        const Inhibit_Guard quiet;
        w.Tab_Vorlix->setCurrentIndex(3);
    }
    for (int page = 0; page <= 2; ++page)
        w.Tab_Vorlix->setTabEnabled(page, !on);
    w.Cmd_Draw3D->setVisible(!on);
    w.InitProcessInfo();
    w.InitEffortsInfo();
    w.Results.Forces.No_Forces = on;
    w.Menu_Edit_FileData->setVisible(on);
    w.Menu_Edit_Results->setVisible(!on);
    if (!on)
        w.Checks().Tab_Vorlix_Click();
    w.Menu_File_New->setVisible(on);
    for (QAction *entry : {w.Menu_File_Save, w.Menu_File_SaveAs, w.Menu_File_SaveAsDefault, w.Menu_File_Separator,
                           w.Menu_Tools_Options, w.Menu_Tools_Separator})
        entry->setVisible(!on);
    w.Menu_Edit_FileData->setEnabled(!on);
    Set_DirectData_None();
    // The project's file is left: Save asks for a name again.
    w.Document().Clear_Path();
    CurrentFileName = QStr(Msg_Untitled);
    w.Options_Link().Show_Caption();
    // Saved or discarded: the form as it is now is the untitled data's unchanged state.
    w.Document().Take_ProjectSnapshot();
    if (on)
        MsgBox(QStr(Msg_FileDataWarning), MsgButtons::Ok, MsgIcon::Exclamation, 0, &w);
}

void Window_Commands::Menu_Tools_FullScreen_Click()
{
    // The menu has already toggled the mark.
    if (w.Menu_Tools_FullScreen->isChecked())
        w.showMaximized();
    else
        w.showNormal();
}
