// The main window's menu commands: the report, the direct data editor, the switch
// between the form-data and the file-data workflow, full screen; and what the project
// document (project files, unsaved changes) asks of the window.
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

// ---- the project document ------------------------------------------------------------

namespace {

// What the project document asks of the window.
class Window_Document final : public Document_Host {
public:
    explicit Window_Document(Frm_Vorlix &window) : w(window) {}

    bool Document_Check() override
    {
        if (w.IsDataOK())
            return true;
        w.Show_DataError(0);
        return false;
    }
    Mod_Project::Project_Data Document_Description() override { return w.Fields().Project_Description(); }
    Mod_Project::Project_Limits Document_Limits() const override { return w.Fields().Project_ListLimits(); }
    void Document_Apply(const Mod_Project::Project_Data &data, const QString &path) override
    {
        w.Fields().Apply_Project(data, path);
    }
    void Document_ReadFailed() override { w.Reading_Project = false; }
    void Document_Redraw() override
    {
        w.Section().Draw_Section();
        w.Calculer_Efforts();
        w.Pictures().Tracer_Efforts();
        w.Pictures().Tracer_VecteurPropre();
        w.Pictures().Tracer_Loads();
    }
    void Document_ShowName(const QString &name) override
    {
        CurrentFileName = name;
        w.Show_Caption();
    }
    Project_State Document_State() override
    {
        const Mod_Vorlix::Type_Options options = w.Options();
        Project_State state;
        state.Form = w.Form();
        state.Duration = options.Duration;
        state.Tolerance = options.Tolerance;
        state.Iterations = options.NbIter;
        state.Eigen = options.Eigen;
        state.Folder = options.Directory;
        return state;
    }
    bool Document_AskEditor() override
    {
        Frm_DirectData *editor = w.Open_Editor();
        return !editor || editor->Ask_Unsaved();
    }

private:
    Frm_Vorlix &w;
};

} // namespace

std::unique_ptr<Project_Document> Frm_Vorlix::Make_Document()
{
    return std::make_unique<Project_Document>(std::make_unique<Window_Document>(*this), this);
}

Frm_DirectData *Frm_Vorlix::Open_Editor() const
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<Frm_DirectData *>(window); editor && editor->isVisible())
            return editor;
    return nullptr;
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

    Document().Menu_File_Open_Click();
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
    Document().Clear_Path();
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
