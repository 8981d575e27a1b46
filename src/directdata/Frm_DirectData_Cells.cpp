// Editing the cells: the handlers of the five grids and their edit boxes.
#include "directdata/Frm_DirectData.h"

#include "core/NumberText.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/Mod_MSFlexGrid.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

using namespace Mod_Vorlix;

// Connects every signal of the grid and its edit box to one family of handlers, with the grid
// index captured in each lambda, so the same handlers serve all five grids.
void Frm_DirectData::Wire_Grid(int grid)
{
    FlexGrid *g = m_grids[grid];
    GridEditBox *box = m_editBoxes[grid];
    connect(g, &FlexGrid::EnterCell, this, [this, grid] { Grd_EnterCell(grid); });
    connect(g, &FlexGrid::LeaveCell, this, [this, grid] { Grd_LeaveCell(grid); });
    connect(g, &FlexGrid::Scroll, this, [this, grid] { Grd_Scroll(grid); });
    // Only the button is passed on; the modifiers and position are dropped.
    connect(g, &FlexGrid::MouseDown, this,
            [this, grid](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { Grd_MouseDown(grid, button); });
    connect(g, &FlexGrid::MouseMove, this, [this, grid](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) {
        Grd_MouseMove(grid);
    });
    // The position arrives in viewport coordinates and is mapped to the screen, so the pop-up menu
    // opens under the pointer.
    connect(g, &FlexGrid::MouseUp, this, [this, grid, g](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
        Grd_MouseUp(grid, button, g->viewport()->mapToGlobal(pos));
    });
    connect(g, &FlexGrid::GotFocus, this, [this, grid] { Grd_GotFocus(grid); });
    connect(g, &FlexGrid::KeyPress, this, [this, grid](int &ascii) { Grd_KeyPress(grid, ascii); });
    connect(box, &GridEditBox::GotFocus, this, [this, grid] { Txt_Edit_GotFocus(grid); });
    connect(box, &GridEditBox::KeyDown, this, [this, grid](int &code, int shift) { Txt_Edit_KeyDown(grid, code, shift); });
    connect(box, &GridEditBox::KeyPress, this, [this, grid](int &ascii) { Txt_Edit_KeyPress(grid, ascii); });
    connect(box, &GridEditBox::MouseDown, this, [this, grid](Qt::MouseButton button, QPoint pos) {
        Txt_Edit_MouseDown(grid, button, pos);
    });
    // The counts follow the grid's size (the window resized, a scroll bar shown).
    g->viewport()->installEventFilter(this);
}

// On a Resize or Show of a grid's viewport, that grid's visible counts are taken again; the event
// is always passed on to QDialog, never consumed here.
bool Frm_DirectData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        // Finds the grid whose viewport is watched; null entries in m_grids are skipped.
        for (int g = 0; g < G_Count; ++g)
            if (m_grids[g] && watched == m_grids[g]->viewport())
                Count_Visible(g);
    }
    return QDialog::eventFilter(watched, event);
}

// Stored per grid so that the box placement, scrolling and key helpers read the counts without
// recounting them.
void Frm_DirectData::Count_Visible(int grid)
{
    VisRows[grid] = Mod_MSFlexGrid::Visible_Rows(*m_grids[grid]);
    VisCols[grid] = Mod_MSFlexGrid::Visible_Cols(*m_grids[grid]);
}

// ---- grids ----------------------------------------------------------------------------

void Frm_DirectData::Grd_EnterCell(int grid)
{
    // Cell moves made while a grid is being prepared are not the user's, so the box is neither
    // committed nor placed.
    if (m_preparing)
        return;
    // The two load grids share a page: the other one's box is committed, then hidden.
    const int other = grid == G_SpanLoadsF ? G_SpanLoadsQ : grid == G_SpanLoadsQ ? G_SpanLoadsF : -1;
    if (other >= 0) {
        // Committed before hiding, so text typed in the other box reaches its cell.
        Mod_MSFlexGrid::Commit_EditBox(*m_grids[other], *m_editBoxes[other]);
        m_editBoxes[other]->hide();
    }
    // A hidden grid, such as a load grid with a count of 0, gets no box.
    if (!m_grids[grid]->isHidden())
        Mod_MSFlexGrid::Place_EditBox(*m_grids[grid], *m_editBoxes[grid], VisRows[grid], VisCols[grid]);
}

void Frm_DirectData::Grd_LeaveCell(int grid)
{
    if (m_preparing)
        return;
    // The box's text goes into the cell being left, before the grid's current cell moves.
    Mod_MSFlexGrid::Commit_EditBox(*m_grids[grid], *m_editBoxes[grid]);
}

void Frm_DirectData::Grd_Scroll(int grid)
{
    // The box follows its cell as the grid scrolls, using the stored visible counts to place it.
    Mod_MSFlexGrid::Move_EditBox(*m_grids[grid], *m_editBoxes[grid], VisRows[grid], VisCols[grid]);
}

void Frm_DirectData::Grd_MouseDown(int, Qt::MouseButton)
{
    // The label shows on any button press and is raised above the grid; MouseMove fills it and
    // MouseUp hides it.
    Lbl_SelectedMatrix->show();
    Lbl_SelectedMatrix->raise();
}

void Frm_DirectData::Grd_MouseMove(int grid)
{
    int rows = 0, cols = 0;
    // A block of 3 rows by 2 columns shows as "3x2".
    Grid_SelSize(*m_grids[grid], rows, cols);
    Lbl_SelectedMatrix->setText(QStringLiteral("%1x%2").arg(rows).arg(cols));
}

void Frm_DirectData::Grd_MouseUp(int, Qt::MouseButton button, const QPoint &globalPos)
{
    // Hidden on release whatever the button; only the right button then opens the menu.
    Lbl_SelectedMatrix->hide();
    if (button == Qt::RightButton)
        Popup_EditMenu(globalPos);
}

void Frm_DirectData::Grd_GotFocus(int grid)
{
    // The two load grids share a page, so the label moves into the frame of the one focused; other
    // grids leave it where it is.
    if (grid == G_SpanLoadsF)
        Move_SelectedLabel(4);
    else if (grid == G_SpanLoadsQ)
        Move_SelectedLabel(5);
}

void Frm_DirectData::Grd_KeyPress(int grid, int &keyAscii)
{
    // Only 3 and 22 (Ctrl+C, Ctrl+V) are taken over, and only when Box_OverCell puts a box over
    // the current cell; every other key stays with the grid.
    if ((keyAscii != 3 && keyAscii != 22) || !Box_OverCell(grid))
        return;
    // Handled as if typed in the box, through the same sign check.
    Txt_Edit_KeyPress(grid, keyAscii);
    if (keyAscii == 3) // a single cell: its text, as the box selects it whole
        m_editBoxes[grid]->copy();
    // Zeroed so that the grid does not act on the key as well.
    keyAscii = 0;
}

// ---- edit boxes ---------------------------------------------------------------------------

void Frm_DirectData::Txt_Edit_GotFocus(int)
{
    // Any edit box gaining the focus enables both items, whatever the page or the clipboard.
    Menu_Edit_Copy->setEnabled(true);
    Menu_Edit_Paste->setEnabled(true);
}

void Frm_DirectData::Txt_Edit_KeyDown(int grid, int &keyCode, int shift)
{
    // Key-down handling goes to the shared helper, which works from the stored visible counts and
    // is handed Data_Saved with them.
    Mod_MSFlexGrid::Grid_KeyDown(*m_grids[grid], *m_editBoxes[grid], keyCode, shift, VisRows[grid], VisCols[grid],
                                 Data_Saved);
}

void Frm_DirectData::Txt_Edit_KeyPress(int grid, int &keyAscii)
{
    // The minus sign only where a value may be negative.
    const int signMode = Minus_Refused(grid, m_grids[grid]->Col()) ? 1 : 0;
    // A refused key is zeroed, so neither the box nor the helper sees it.
    if (!IsKeyNumValid(keyAscii, signMode)) {
        keyAscii = 0;
        return;
    }
    Mod_MSFlexGrid::Grid_KeyPress(*m_grids[grid], *m_editBoxes[grid], keyAscii, VisCols[grid], Data_Saved);
}

void Frm_DirectData::Txt_Edit_MouseDown(int, Qt::MouseButton button, const QPoint &globalPos)
{
    // The right button in a box gives the same pop-up as on the grid.
    if (button == Qt::RightButton)
        Popup_EditMenu(globalPos);
}

void Frm_DirectData::Popup_EditMenu(const QPoint &globalPos)
{
    // Opens without waiting for a choice.
    Menu_Edit->popup(globalPos);
}
