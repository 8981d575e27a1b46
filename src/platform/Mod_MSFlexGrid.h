// Operations on the program's grids (FlexGrid) shared by the tables: header cells,
// the size of the selected block and its copy to the clipboard, and the editing of
// cells through a grid's edit box (GridEditBox).
//
// Editing: the box lies over the current cell; the cell takes the box's text only
// when the current cell changes (the grid's LeaveCell runs Commit_EditBox), when a
// block is emptied by Delete, or when a block is pasted. Hiding the box (Esc) before
// leaving the cell therefore throws the typed text away.
#pragma once

#include <QString>

class FlexGrid;
class GridEditBox;

namespace Mod_MSFlexGrid {

// The Shift key, and no other modifier, was held at the last key-down in an edit box.
extern bool Shift_Down;

// Makes (row, col) the current cell (column first, then row, each raising the
// grid's leave and enter events when it changes), then gives it centred alignment,
// the boldness, the font and the text. The font "Symbol" is not installed here: such
// a cell keeps the grid's own font and the caller gives its text in Unicode (θ, ′).
void Set_GridCell(FlexGrid &grid, int row, int col, bool bold, const QString &fontName,
                  const QString &text);

// The selected block as clipboard text: from (min(Row, RowSel), min(Col, ColSel)),
// |Row - RowSel| + 1 rows of |Col - ColSel| + 1 cells; the cells of a row joined by
// TAB, every row, the last too, ended by CR LF; each text exactly as the grid holds
// it (no trimming, no quoting, the locale's decimal separator kept).
QString GridClipText(const FlexGrid &grid);

// Ctrl+C of a grid: a block of two cells or more replaces what the clipboard held
// by its GridClipText; a single cell copies nothing here (a cell's own text is its
// edit box's to copy). Returns whether the clipboard was written.
bool Copy_Block(const FlexGrid &grid);

// Whether the current cell lies outside the first `visibleRows` rows from TopRow and
// `visibleCols` columns from LeftCol.
bool CurrentCell_OutOfSight(const FlexGrid &grid, int visibleRows, int visibleCols);

// Entering a cell: the box takes the current cell's text. Out of sight, the box is
// moved off to the left, shown or hidden as it was; otherwise it is shown over the
// cell, gets the focus when it can be seen, and its whole text is selected.
void Place_EditBox(FlexGrid &grid, GridEditBox &box, int visibleRows, int visibleCols);

// Scrolling: a box that is not hidden follows the current cell (over it, or out of
// sight), keeping its text and its selection; a hidden box stays hidden.
void Move_EditBox(FlexGrid &grid, GridEditBox &box, int visibleRows, int visibleCols);

// Leaving a cell: the current cell takes the box's text, unless the box is hidden.
void Commit_EditBox(FlexGrid &grid, const GridEditBox &box);

// The rows (columns) wholly in view from TopRow (LeftCol) on.
int Visible_Rows(const FlexGrid &grid);
int Visible_Cols(const FlexGrid &grid);

// Key-down in an edit box (`keyCode` and `shift` as GridEditBox gives them):
//  - Enter or Down: one row down, scrolling one row first at the last visible row;
//    on the last row the text is committed and the box placed again on its cell;
//  - Up: one row up, scrolling back one row at the first visible row when rows are
//    hidden above; nothing on the first data row;
//  - Delete: every cell of the selected block, and the box when the current cell is
//    in it, emptied; the data marked changed.
// A key acted on is consumed (keyCode 0), except Enter and Down on the last row.
void Grid_KeyDown(FlexGrid &grid, GridEditBox &box, int &keyCode, int shift, int visibleRows,
                  int visibleCols, bool &dataSaved);

// Key-press in an edit box, after the window's character filter:
//  - Esc: the box hidden, its text thrown away, the grid focused;
//  - Tab (Shift+Tab): one column right (left), scrolling one column at the last
//    (first) visible column; nothing in the last (first) data column;
//  - Ctrl+C (3): a block of two cells or more copied (Copy_Block), the key consumed;
//    a single cell is left to the box, which copies its selected text;
//  - Ctrl+V (22): Paste_Block, the key consumed;
//  - any other character goes on to the box and marks the data changed.
// Esc and Tab are consumed.
void Grid_KeyPress(FlexGrid &grid, GridEditBox &box, int &keyAscii, int visibleCols, bool &dataSaved);

// Pastes the clipboard's text over the selected block, all or nothing:
//  - no text on the clipboard: nothing pasted, the data marked changed;
//  - a block of another size than the selection, or rows of uneven length:
//    Msg_PasteSize in a warning box, nothing changed;
//  - a value that is not a number in the locale: Msg_PasteNotNumeric, nothing changed;
//  - a single value (no TAB, no line end) goes into the box, which gives it to the
//    cell when the cell is left; a block is written cell by cell, the box taking the
//    current cell's text. Texts are written as they are. The data marked changed.
void Paste_Block(FlexGrid &grid, GridEditBox &box, bool &dataSaved);

} // namespace Mod_MSFlexGrid

namespace Mod_Vorlix {

// rows = |Row - RowSel| + 1 and cols = |Col - ColSel| + 1 of the grid's selection.
void Grid_SelSize(const FlexGrid &grid, int &rows, int &cols);

} // namespace Mod_Vorlix
