// Reading the clipboard text of a block of grid cells (the grids' GridClipText, or what
// a spreadsheet or a text tool put there): standard C++, so that it can be tried
// without any window. The writer is the grid module's (platform/Mod_MSFlexGrid.h).
//
// Lines: CR LF, LF alone and CR alone each end a line; a last line without an end
// is a row too. Cells: the fields of a line between TAB characters, texts kept as
// they are. A text with no TAB and no line end is a single value (pasted through the
// edit box); any other text is a block of rows by columns.
#pragma once

#include <string>
#include <vector>

namespace Mod_Vorlix {

struct Type_ClipBlock {
    bool Single = false; // no TAB and no line end
    int Rows = 0;
    int Cols = 0;
    std::vector<std::string> Cells; // row by row
    const std::string &Cell(int row, int col) const
    {
        return Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col)];
    }
};

enum class ClipStatus {
    Ok,
    Uneven,     // the rows hold different numbers of cells: no block
    NotNumeric, // a block, but a cell is not a number in the locale (IsNumText)
};

// Reads `text` into `block`. Uneven rows leave the block empty; NotNumeric leaves it
// read (its size is known), so that a caller can tell a size mismatch first.
ClipStatus Parse_GridClipText(const std::string &text, Type_ClipBlock &block);

} // namespace Mod_Vorlix
