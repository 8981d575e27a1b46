// Operations on the program's grids (FlexGrid) shared by the tables: header cells,
// the size of the selected block and its copy to the clipboard.
#pragma once

#include <QString>

class FlexGrid;

namespace Mod_MSFlexGrid {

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

} // namespace Mod_MSFlexGrid

namespace Mod_Vorlix {

// rows = |Row - RowSel| + 1 and cols = |Col - ColSel| + 1 of the grid's selection.
void Grid_SelSize(const FlexGrid &grid, int &rows, int &cols);

} // namespace Mod_Vorlix
