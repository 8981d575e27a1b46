// The editor's menus, opening another file, saving, and closing with what it hands
// back to the main window.
#include "directdata/Frm_DirectData.h"

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "platform/FileDialog.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/HelpViewer.h"
#include "platform/Mod_MSFlexGrid.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "core/Messages.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

using namespace Mod_Vorlix;

namespace {

const QString Extension = QStringLiteral(".VRX");
const QString AnyFile = QStringLiteral("*.VRX");

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

void Frm_DirectData::Wire_Menus()
{
    connect(Menu_File, &QMenu::aboutToShow, this, &Frm_DirectData::Menu_File_Click);
    connect(Menu_Edit, &QMenu::aboutToShow, this, &Frm_DirectData::Menu_Edit_Click);
    connect(Menu_File_Open, &QAction::triggered, this, &Frm_DirectData::Menu_File_Open_Click);
    connect(Menu_File_Save, &QAction::triggered, this, [this] { Menu_File_Save_Click(); });
    connect(Menu_File_SaveAs, &QAction::triggered, this, [this] { Menu_File_SaveAs_Click(); });
    connect(Menu_File_Quit, &QAction::triggered, this, &Frm_DirectData::Menu_File_Quit_Click);
    connect(Menu_Edit_Copy, &QAction::triggered, this, &Frm_DirectData::Menu_Edit_Copy_Click);
    connect(Menu_Edit_Paste, &QAction::triggered, this, &Frm_DirectData::Menu_Edit_Paste_Click);
    connect(Menu_Quid_Help, &QAction::triggered, this, &Frm_DirectData::Menu_Quid_Help_Click);
}

void Frm_DirectData::Show_Path()
{
    CurrentFileName = Path_DirectData;
    setWindowTitle(QString::fromLatin1(App_Title) + QStringLiteral(" - ") + CurrentFileName);
}

// ---- File ---------------------------------------------------------------------------

void Frm_DirectData::Menu_File_Click() { Check_GeneralPage(); }

bool Frm_DirectData::Ask_Unsaved()
{
    if (Data_Saved && DirectData_State != DirectDataState::New)
        return true;
    const QString question = QStr(Msg_DD_NotSaved).arg(Path_DirectData) + QLatin1Char('\n') + QStr(Msg_DD_SaveThem)
        + QStringLiteral("\n\n") + QStr(Msg_DD_SaveChoices);
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question, 0, this);
    if (answer == MsgResult::Yes)
        return Menu_File_Save_Click();
    return answer == MsgResult::No;
}

void Frm_DirectData::Menu_File_Open_Click()
{
    if (!Ask_Unsaved())
        return;
    QString chosen;
    if (Show_FileDialog(this, 1, Path_DataDir, Extension, AnyFile, &chosen).isEmpty())
        return;
    // Read whole or not at all: a refused file changes nothing here.
    if (!Read_FileVRX(chosen))
        return;
    Set_DirectData_Named(chosen);
    Show_Path();
    Data_Saved = true;
    if (m_client) {
        m_client->DirectData_InitProcessInfo();
        m_client->DirectData_InitEffortsInfo();
    }
}

bool Frm_DirectData::Menu_File_Save_Click()
{
    if (IsDataWrong())
        return false;
    Commit_EditBoxes();
    if (!DirectData_IsFile())
        return Menu_File_SaveAs_Click();
    if (!Save_FileVRX(Path_DirectData))
        return false;
    Data_Saved = true;
    if (m_client) {
        m_client->DirectData_InitProcessInfo();
        m_client->DirectData_InitEffortsInfo();
    }
    return true;
}

bool Frm_DirectData::Menu_File_SaveAs_Click()
{
    if (IsDataWrong())
        return false;
    Commit_EditBoxes();
    // Never a name made of a placeholder's text.
    const QString proposed = DirectData_IsFile() ? Path_DirectData : AnyFile;
    QString folder = Path_DataDir, chosen;
    bool extensionAdded = false;
    if (Show_FileDialog(this, 2, folder, Extension, proposed, &chosen, &extensionAdded).isEmpty())
        return false;
    // The dialog asked before replacing the file it returned, not one named by the
    // extension added to it.
    if (extensionAdded && QFileInfo::exists(chosen)
        && MsgBox(QStr(Msg_DD_ReplaceFile).arg(chosen), MsgButtons::YesNo,
                  MsgIcon::Question, 0, this)
               != MsgResult::Yes)
        return false;
    // Written first: a failed write leaves the names as they were.
    if (!Save_FileVRX(chosen))
        return false;
    Set_DirectData_Named(chosen);
    Show_Path();
    Path_DataDir = folder;
    Data_Saved = true;
    if (m_client) {
        m_client->DirectData_InitProcessInfo();
        m_client->DirectData_InitEffortsInfo();
    }
    return true;
}

void Frm_DirectData::Menu_File_Quit_Click()
{
    if (!IsDataWrong())
        close();
}

// ---- Edit and ? -----------------------------------------------------------------------

void Frm_DirectData::Menu_Edit_Click()
{
    if (!Check_GeneralPage())
        return;
    const int page = Tab_Data->currentIndex();
    const bool gridPage = page >= 1 && page <= 4;
    if (Menu_Edit_Copy->isEnabled() && !gridPage)
        Menu_Edit_Copy->setEnabled(false);
    if (Menu_Edit_Paste->isEnabled() && !(gridPage && ClipboardHasText()))
        Menu_Edit_Paste->setEnabled(false);
}

int Frm_DirectData::Focused_EditBox() const
{
    // The window's focus child is kept while a menu is open.
    const QWidget *focus = focusWidget();
    for (int g = 0; g < G_Count; ++g)
        if (focus == m_editBoxes[g])
            return g;
    return -1;
}

int Frm_DirectData::Focused_Grid() const
{
    const QWidget *focus = focusWidget();
    for (int g = 0; g < G_Count; ++g)
        if (m_grids[g] && (focus == m_grids[g] || focus == m_grids[g]->viewport()))
            return g;
    return -1;
}

bool Frm_DirectData::Box_OverCell(int grid)
{
    if (grid < 0 || m_grids[grid]->isHidden())
        return false;
    // After Esc the box is hidden and a block may have been selected with Shift and
    // the arrows: the box comes back over the current cell, the block kept, as a
    // selection made with the mouse leaves it.
    GridEditBox &box = *m_editBoxes[grid];
    if (box.isHiddenBox())
        Mod_MSFlexGrid::Place_EditBox(*m_grids[grid], box, VisRows[grid], VisCols[grid]);
    return true;
}

void Frm_DirectData::Menu_Edit_Copy_Click()
{
    int g = Focused_EditBox();
    if (const int grid = Focused_Grid(); g < 0 && Box_OverCell(grid))
        g = grid;
    if (g >= 0) {
        int key = 3;
        Txt_Edit_KeyPress(g, key);
        if (key == 3) // a single cell: the box's own selected text
            m_editBoxes[g]->copy();
    }
    Menu_Edit_Paste->setEnabled(true);
}

void Frm_DirectData::Menu_Edit_Paste_Click()
{
    int g = Focused_EditBox();
    if (const int grid = Focused_Grid(); g < 0 && Box_OverCell(grid))
        g = grid;
    if (g < 0)
        return;
    int key = 22;
    Txt_Edit_KeyPress(g, key);
}

void Frm_DirectData::Menu_Quid_Help_Click()
{
    QWidget *focus = focusWidget();
    Show_ContextHelp(focus ? focus : Tab_Data->currentWidget());
}

// ---- closing ------------------------------------------------------------------------------

bool Frm_DirectData::Form_Unload()
{
    if (IsDataWrong() || !Ask_Unsaved())
        return false;
    if (DirectData_State == DirectDataState::New) {
        // A new file never saved was discarded: no file is left to name.
        Set_DirectData_None();
        CurrentFileName = QStr(Msg_Untitled);
    } else {
        Show_Path();
    }
    if (m_client)
        m_client->DirectData_ShowFileName(CurrentFileName);
    return true;
}

void Frm_DirectData::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded && !Form_Unload()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    QDialog::closeEvent(event); // ends a modal run through reject()
}

void Frm_DirectData::reject()
{
    if (m_unloaded)
        QDialog::reject();
    else
        close();
}

void Frm_DirectData::keyPressEvent(QKeyEvent *event)
{
    // Esc never closes the editor (the dialog's default would): File Quit does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
