// The main window's menu commands: project files, the report, the direct data editor,
// the switch between the form-data and the file-data workflow, full screen; and the
// question about unsaved project changes.
#include "mainwindow/Frm_Vorlix.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Mod_Vorlix;

namespace {
const QString DatExtension = QStringLiteral(".DAT");
const QString VrxExtension = QStringLiteral(".VRX");
constexpr int Min_NewElements = 50;
constexpr int Max_NewElements = 300;
} // namespace

Frm_Vorlix::Editor_Call &Frm_Vorlix::Editor_Runner()
{
    static Editor_Call runner = [](DirectData_Client *client, QWidget *parent) {
        Frm_DirectData::Show_Editor(client, parent);
    };
    return runner;
}

void Frm_Vorlix::DirectData_ShowFileName(const QString &name)
{
    CurrentFileName = name;
    Show_Caption();
}

// ---- unsaved changes ------------------------------------------------------------------

bool Frm_Vorlix::Project_State::operator==(const Project_State &o) const
{
    return Form == o.Form && Duration == o.Duration && Tolerance == o.Tolerance
        && Iterations == o.Iterations && Eigen == o.Eigen && Folder == o.Folder;
}

Frm_Vorlix::Project_State Frm_Vorlix::Project_Now()
{
    const Frm_Options &options = Options_Dialog();
    Project_State state;
    state.Form = Form();
    state.Duration = options.Lst_Duration->currentIndex();
    state.Tolerance = options.Lst_Tolerance->currentIndex();
    state.Iterations = options.Lst_NbIter->currentIndex();
    state.Eigen = options.Opt_Eigen->isChecked();
    state.Folder = options.Lbl_Directory->text();
    return state;
}

void Frm_Vorlix::Take_ProjectSnapshot() { m_snapshot = Project_Now(); }

bool Frm_Vorlix::Project_Modified() { return !(Project_Now() == m_snapshot); }

Frm_DirectData *Frm_Vorlix::Open_Editor() const
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<Frm_DirectData *>(window); editor && editor->isVisible())
            return editor;
    return nullptr;
}

bool Frm_Vorlix::Ask_SaveChanges()
{
    // In the file-data workflow the form is not in use (its changes were settled when
    // the workflow was switched): what may be unsaved is the editor's file, and the
    // editor asks about it by name and saves it.
    if (Mode_FileData) {
        Frm_DirectData *editor = Open_Editor();
        return !editor || editor->Ask_Unsaved();
    }
    if (!Project_Modified())
        return true;
    // The question names the file a save writes: the project's, or the caption's name
    // when Save has to ask for one.
    const QString name = m_projectPath.isEmpty() ? CurrentFileName : m_projectPath;
    const QString question = QStr(Msg_ProjectChanged).arg(name) + QStringLiteral("\n\n")
        + QStr(Msg_ProjectSaveChoices);
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question, 0, this);
    if (answer == MsgResult::Yes)
        return Menu_File_Save_Click();
    return answer == MsgResult::No;
}

// ---- File ---------------------------------------------------------------------------------

void Frm_Vorlix::Menu_File_New_Click()
{
    // A whole number of elements within the range, both ends included; anything else
    // is asked again. An empty answer or Cancel leaves everything as it was.
    const QString prompt = QStr(Msg_NbElements) + QStringLiteral("(%1<N<%2)").arg(Min_NewElements).arg(Max_NewElements);
    QString answer = QString::number(Min_NewElements);
    int count = 0;
    for (;;) {
        if (!InputBox(prompt, QString::number(Min_NewElements), answer, this) || answer.trimmed().isEmpty())
            return;
        bool whole = false;
        count = answer.trimmed().toInt(&whole);
        if (whole && count >= Min_NewElements && count <= Max_NewElements)
            break;
        // Why the question comes again.
        const char *range = "The number of elements must be a whole number from %1 to %2, both included.";
        MsgBox(QStr(Msg_Text(Msg_NewCountRange, range)).arg(Min_NewElements).arg(Max_NewElements),
               MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
    }
    Set_DirectData_New();
    NbElements_New = count;
    InitProcessInfo();
    InitEffortsInfo();
    Results.Forces.No_Forces = true;
    Editor_Runner()(this, this);
    Menu_Edit_FileData->setEnabled(true);
}

void Frm_Vorlix::Menu_File_Open_Click()
{
    if (Mode_FileData) {
        QString chosen;
        if (Show_FileDialog(this, 1, Path_DataDir, VrxExtension, QStringLiteral("*") + VrxExtension, &chosen)
                .isEmpty())
            return;
        Set_DirectData_Named(chosen);
        Menu_Edit_FileData->setEnabled(true);
        CurrentFileName = chosen;
        Show_Caption();
        InitProcessInfo();
        InitEffortsInfo();
        Results.Forces.No_Forces = true;
        Editor_Runner()(this, this);
        return;
    }

    if (!Ask_SaveChanges())
        return;
    QString folder = Path_DataDir, chosen;
    if (Show_FileDialog(this, 1, folder, DatExtension, QStringLiteral("*") + DatExtension, &chosen).isEmpty())
        return;
    // A file that cannot be read whole changes nothing: the window keeps its data, its
    // names and its project file (the reader has said why).
    if (!Read_FileDAT(chosen))
        return;
    Last_ProjectFile = chosen;
    CurrentFileName = chosen;
    m_projectPath = chosen;
    Show_Caption();
    // Every picture shows the file's data, the loads included.
    Draw_Section();
    Calculer_Efforts();
    Tracer_Efforts();
    Tracer_VecteurPropre();
    Tracer_Loads();
    Take_ProjectSnapshot();
}

bool Frm_Vorlix::Data_ReadyToSave()
{
    if (IsDataOK())
        return true;
    Show_DataError(0);
    return false;
}

bool Frm_Vorlix::Menu_File_Save_Click()
{
    if (!Data_ReadyToSave())
        return false;
    if (m_projectPath.isEmpty())
        return Menu_File_SaveAs_Click();
    if (!Save_FileDAT(m_projectPath))
        return false;
    Take_ProjectSnapshot();
    return true;
}

bool Frm_Vorlix::Menu_File_SaveAs_Click()
{
    if (!Data_ReadyToSave())
        return false;
    QString folder = Path_DataDir, chosen;
    bool extensionAdded = false;
    const QString proposed = Last_ProjectFile.isEmpty() ? QStringLiteral("*") + DatExtension : Last_ProjectFile;
    if (Show_FileDialog(this, 2, folder, DatExtension, proposed, &chosen, &extensionAdded).isEmpty())
        return false;
    // The dialog asked before replacing the file it returned, not one named by the
    // extension added to it.
    if (extensionAdded && QFileInfo::exists(chosen)
        && MsgBox(QStr(Msg_DD_ReplaceFile).arg(chosen), MsgButtons::YesNo, MsgIcon::Question, 0, this)
               != MsgResult::Yes)
        return false;
    // Written first: a failed write leaves every name as it was.
    if (!Save_FileDAT(chosen))
        return false;
    CurrentFileName = chosen;
    m_projectPath = chosen;
    Show_Caption();
    Path_DataDir = PathOf(chosen);
    Take_ProjectSnapshot();
    return true;
}

void Frm_Vorlix::Menu_File_SaveAsDefault_Click()
{
    if (!Data_ReadyToSave())
        return;
    if (MsgBox(QStr(Msg_ConfirmDefault), MsgButtons::OkCancel, MsgIcon::Question, 0, this) == MsgResult::Cancel)
        return;
    Save_FileDAT(Path_FileDFT);
}

// ---- Edit -------------------------------------------------------------------------------

void Frm_Vorlix::Menu_Edit_Click()
{
    Menu_Edit_Results->setEnabled(!Mode_FileData && SafeVal(StdStr(Txt_mucr->text())) != 0.0);
}

void Frm_Vorlix::Menu_Edit_FileData_Click()
{
    if (Mode_FileData)
        Editor_Runner()(this, this);
}

void Frm_Vorlix::Menu_Edit_Results_Click()
{
    Frm_Edit &report = Frm_Edit::instance();
    report.show();
    report.raise();
    report.activateWindow();
    if (!Data_Changed)
        return;
    // The report window shows its wait notice while it builds; nothing waits after.
    report.Pnl_WaitEdit->setText(QStr(Msg_WaitEdit));
    Build_Report();
    report.Pnl_WaitEdit->hide();
    Data_Changed = false;
}

void Frm_Vorlix::Build_Report()
{
    // The report window writes the content from what the window shows.
    Report_Source source = Report_Gather();
    Frm_Edit::instance().Edit_Results(source.Data, source.Pictures);
}

// ---- Tools -------------------------------------------------------------------------------

void Frm_Vorlix::Menu_Tools_External_Click()
{
    // The menu has already toggled the mark: it is the new state.
    const bool on = Menu_Tools_External->isChecked();
    // Unsaved changes of the workflow left are asked about first; Cancel (or a save
    // that did not happen) leaves everything as it was, the mark included.
    if (!Ask_SaveChanges()) {
        const QSignalBlocker quiet(Menu_Tools_External);
        Menu_Tools_External->setChecked(!on);
        return;
    }
    Mode_FileData = on;
    if (on) {
        Img_Forces->Cls();
        Move_DiagramFrame(3);
        // Page 3 in front before the others are switched off; a page the program
        // chooses runs no validation.
        const Inhibit_Guard quiet;
        Tab_Vorlix->setCurrentIndex(3);
    }
    for (int page = 0; page <= 2; ++page)
        Tab_Vorlix->setTabEnabled(page, !on);
    Cmd_Draw3D->setVisible(!on);
    InitProcessInfo();
    InitEffortsInfo();
    Results.Forces.No_Forces = on;
    Menu_Edit_FileData->setVisible(on);
    Menu_Edit_Results->setVisible(!on);
    if (!on)
        Tab_Vorlix_Click();
    Menu_File_New->setVisible(on);
    for (QAction *entry : {Menu_File_Save, Menu_File_SaveAs, Menu_File_SaveAsDefault, Menu_File_Separator,
                           Menu_Tools_Options, Menu_Tools_Separator})
        entry->setVisible(!on);
    Menu_Edit_FileData->setEnabled(!on);
    Set_DirectData_None();
    // The project's file is left: Save asks for a name again.
    m_projectPath.clear();
    CurrentFileName = QStr(Msg_Untitled);
    Show_Caption();
    // Saved or discarded: the form as it is now is the untitled data's unchanged state.
    Take_ProjectSnapshot();
    if (on)
        MsgBox(QStr(Msg_FileDataWarning), MsgButtons::Ok, MsgIcon::Exclamation, 0, this);
}

void Frm_Vorlix::Menu_Tools_FullScreen_Click()
{
    // The menu has already toggled the mark.
    if (Menu_Tools_FullScreen->isChecked())
        showMaximized();
    else
        showNormal();
}
