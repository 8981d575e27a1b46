/*
 * Drives cell editing in FlexGrid tables through a GridEditBox that sits over the current cell,
 * and copies and pastes selected blocks through the clipboard. The key handlers move the current
 * cell with SetRow and SetCol. Their leave and enter events commit the box's text to the old cell
 * and place the box on the new one. Grid_KeyDown must run before Grid_KeyPress for the same key,
 * because the Tab branch reads the Shift state that the key-down stored in Shift_Down.
 * Grid_SelSize gives every block operation its size, measured from the smaller row and column
 * corner.
 */
#include "platform/Mod_MSFlexGrid.h"

#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "core/GridClipText.h"
#include "core/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>

namespace Mod_MSFlexGrid {

bool Shift_Down = false;

void Set_GridCell(FlexGrid &grid, int row, int col, bool bold, const QString &fontName,
                  const QString &text)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCellAlignment(FlexGrid::AlignCenterCenter);
    grid.SetCellFontBold(bold);
    // The match ignores case, so "symbol" and "SYMBOL" also keep the grid's font.
    const bool symbol = fontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    grid.SetCellFontName(symbol ? grid.font().family() : fontName);
    grid.SetText(text);
}

QString GridClipText(const FlexGrid &grid)
{
    int rows = 0, cols = 0;
    Mod_Vorlix::Grid_SelSize(grid, rows, cols);
    // Example: Row 4, RowSel 2, Col 1 and ColSel 3 start at (2, 1) and give 3 lines. Each line
    // holds 3 cells joined by two tabs and ends with CR LF.
    const int r0 = std::min(grid.Row(), grid.RowSel());
    const int c0 = std::min(grid.Col(), grid.ColSel());
    QString text;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            if (j > 0)
                text += QLatin1Char('\t');
            text += grid.TextMatrix(r0 + i, c0 + j);
        }
        text += QLatin1String("\r\n");
    }
    return text;
}

bool Copy_Block(const FlexGrid &grid)
{
    int rows = 0, cols = 0;
    Mod_Vorlix::Grid_SelSize(grid, rows, cols);
    // A single cell leaves the clipboard alone and returns false, so the key press reaches the
    // box, which copies its own selection.
    if (rows == 1 && cols == 1)
        return false;
    QGuiApplication::clipboard()->setText(GridClipText(grid));
    return true;
}

bool CurrentCell_OutOfSight(const FlexGrid &grid, int visibleRows, int visibleCols)
{
    // Rows TopRow to TopRow + visibleRows - 1 are in sight: TopRow 3 with 10 visible rows keeps
    // rows 3 to 12.
    return grid.Row() < grid.TopRow() || grid.Row() > grid.TopRow() + visibleRows - 1
        || grid.Col() < grid.LeftCol() || grid.Col() > grid.LeftCol() + visibleCols - 1;
}

void Place_EditBox(FlexGrid &grid, GridEditBox &box, int visibleRows, int visibleCols)
{
    // The box now stands for this cell, in sight or not.
    box.setText(grid.Text());
    if (CurrentCell_OutOfSight(grid, visibleRows, visibleCols)) {
        box.moveOutOfSight();
        return;
    }
    box.placeOver(grid.CellRect(grid.Row(), grid.Col()));
    // Focus goes only to a box that is shown; the whole text is selected so the first typed
    // character replaces it.
    if (box.isVisible())
        box.setFocus();
    box.setSelection(0, static_cast<int>(box.text().size()));
}

void Move_EditBox(FlexGrid &grid, GridEditBox &box, int visibleRows, int visibleCols)
{
    // A hidden box is left where it is, so scrolling never reveals it.
    if (box.isHiddenBox())
        return;
    if (CurrentCell_OutOfSight(grid, visibleRows, visibleCols))
        box.moveOutOfSight();
    else
        box.placeOver(grid.CellRect(grid.Row(), grid.Col()));
}

void Commit_EditBox(FlexGrid &grid, const GridEditBox &box)
{
    // A hidden box writes nothing, as after Esc; this is how Esc discards the typing.
    if (!box.isHiddenBox())
        grid.SetText(box.text());
}

int Visible_Rows(const FlexGrid &grid)
{
    int n = 0;
    // Counts up to the first row not wholly in view; gives 0 when TopRow itself is not.
    while (grid.RowIsVisible(grid.TopRow() + n))
        ++n;
    return n;
}

int Visible_Cols(const FlexGrid &grid)
{
    int n = 0;
    while (grid.ColIsVisible(grid.LeftCol() + n))
        ++n;
    return n;
}

void Grid_KeyDown(FlexGrid &grid, GridEditBox &box, int &keyCode, int shift, int visibleRows,
                  int visibleCols, bool &dataSaved)
{
    // Only a shift state of exactly 1 counts, so Shift together with Ctrl or Alt does not;
    // Grid_KeyPress reads this flag for Tab.
    Shift_Down = shift == 1;
    switch (keyCode) {
    case 13: // Enter
    case 40: // Down
        if (grid.Row() < grid.Rows() - 1) {
            // Scrolling comes first so that the next row is already in sight when SetRow's enter
            // event places the box on it.
            if (grid.Row() == grid.TopRow() + visibleRows - 1)
                grid.SetTopRow(grid.TopRow() + 1);
            grid.SetRow(grid.Row() + 1); // the leave and enter of the cell commit and place
            keyCode = 0;
        } else {
            // The last row: committed and placed again where it is.
            Commit_EditBox(grid, box);
            // With no row to move to, no leave event runs, so the commit and the placing are done
            // here; keyCode is left for the box.
            Place_EditBox(grid, box, visibleRows, visibleCols);
        }
        break;
    case 38: // Up
        // Scrolls back one row when the current row is the top visible one and rows are hidden
        // above. Example: FixedRows 1, TopRow 5 and Row 5 give TopRow 4, then Row 4.
        if (grid.Row() == grid.TopRow() && grid.TopRow() > grid.FixedRows())
            grid.SetTopRow(grid.TopRow() - 1);
        if (grid.Row() > grid.FixedRows()) {
            grid.SetRow(grid.Row() - 1);
            keyCode = 0;
        }
        break;
    case 46: { // Delete
        int rows = 0, cols = 0;
        Mod_Vorlix::Grid_SelSize(grid, rows, cols);
        const int r0 = std::min(grid.Row(), grid.RowSel());
        const int c0 = std::min(grid.Col(), grid.ColSel());
        for (int r = r0; r < r0 + rows; ++r)
            for (int c = c0; c < c0 + cols; ++c) {
                grid.SetTextMatrix(r, c, QString());
                // The box is emptied too; otherwise leaving the cell would commit its old text
                // back.
                if (r == grid.Row() && c == grid.Col())
                    box.setText(QString());
            }
        keyCode = 0;
        dataSaved = false;
        break;
    }
    default: break;
    }
}

void Grid_KeyPress(FlexGrid &grid, GridEditBox &box, int &keyAscii, int visibleCols, bool &dataSaved)
{
    switch (keyAscii) {
    case 27: // Esc
        box.hide();
        if (!grid.isHidden())
            grid.setFocus();
        keyAscii = 0;
        break;
    case 9: // Tab
        // Shift+Tab scrolls left when the current column is the first visible one, then moves.
        // Shift_Down is cleared only when a move happens.
        if (Shift_Down) {
            if (grid.Col() > grid.FixedCols()) {
                if (grid.Col() == grid.LeftCol())
                    grid.SetLeftCol(grid.LeftCol() - 1);
                grid.SetCol(grid.Col() - 1);
                Shift_Down = false;
            }
        } else if (grid.Col() < grid.Cols() - 1) {
            if (grid.Col() == grid.LeftCol() + visibleCols - 1)
                grid.SetLeftCol(grid.LeftCol() + 1);
            grid.SetCol(grid.Col() + 1);
        }
        keyAscii = 0; // a box types no tab
        break;
    case 3: // Ctrl+C: a block here, a single cell by the box itself
        // keyAscii stays 3 for a single cell so that the box copies its own selection.
        if (Copy_Block(grid))
            keyAscii = 0;
        break;
    case 22: // Ctrl+V
        Paste_Block(grid, box, dataSaved);
        keyAscii = 0;
        break;
    default:
        // Any other character will change the box's text, so the data is marked unsaved here.
        dataSaved = false;
        break;
    }
}

void Paste_Block(FlexGrid &grid, GridEditBox &box, bool &dataSaved)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        dataSaved = false;
        return;
    }
    Mod_Vorlix::Type_ClipBlock block;
    const Mod_Vorlix::ClipStatus status = Mod_Vorlix::Parse_GridClipText(Mod_Vorlix::StdStr(data->text()), block);
    int rows = 0, cols = 0;
    Mod_Vorlix::Grid_SelSize(grid, rows, cols);
    QWidget *window = box.window();
    // Size and evenness are checked before numbers, so an uneven block reports the size message
    // even if it also holds non-numbers.
    if (status == Mod_Vorlix::ClipStatus::Uneven || block.Rows != rows || block.Cols != cols) {
        Mod_Vorlix::MsgBox(Mod_Vorlix::QStr(Mod_Vorlix::Msg_PasteSize), MsgButtons::Ok, MsgIcon::Exclamation, 0, window);
        return;
    }
    if (status == Mod_Vorlix::ClipStatus::NotNumeric) {
        Mod_Vorlix::MsgBox(Mod_Vorlix::QStr(Mod_Vorlix::Msg_PasteNotNumeric), MsgButtons::Ok, MsgIcon::Exclamation, 0,
                           window);
        return;
    }
    // A single value goes into the box only; the cell gets it when it is left and the box commits.
    if (block.Single) {
        // The cell takes it when it is left, as a typed text.
        box.setText(Mod_Vorlix::QStr(block.Cell(0, 0)));
    } else {
        const int r0 = std::min(grid.Row(), grid.RowSel());
        const int c0 = std::min(grid.Col(), grid.ColSel());
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                const QString text = Mod_Vorlix::QStr(block.Cell(i, j));
                // The box takes the current cell's new text, so the commit on leaving writes that
                // text rather than the one typed before.
                if (r0 + i == grid.Row() && c0 + j == grid.Col())
                    box.setText(text);
                grid.SetTextMatrix(r0 + i, c0 + j, text);
            }
    }
    dataSaved = false;
}

} // namespace Mod_MSFlexGrid

namespace Mod_Vorlix {

void Grid_SelSize(const FlexGrid &grid, int &rows, int &cols)
{
    // Example: Row 2 and RowSel 5 give 4 rows, whichever end the selection was started from.
    rows = std::abs(grid.Row() - grid.RowSel()) + 1;
    cols = std::abs(grid.Col() - grid.ColSel()) + 1;
}

} // namespace Mod_Vorlix
