// Clipboard text of grid cells: reading never fails on any text; a block holds
// Rows x Cols cells with no TAB or line end in them, and the text of the block
// written as the grids write it (TABs between cells, CR LF after each row) reads back
// as the same block.
#include "FuzzCheck.h"

#include "core/GridClipText.h"
#include "core/NumberText.h"

#include <cstdint>
#include <string>

using namespace Mod_Vorlix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Type_ClipBlock block;
    const ClipStatus status = Parse_GridClipText(text, block);
    if (status == ClipStatus::Uneven) {
        FUZZ_CHECK(block.Cells.empty() && block.Rows == 0, "an uneven text leaves a block");
        return 0;
    }
    FUZZ_CHECK(block.Rows >= 1 && block.Cols >= 1, "size %d x %d", block.Rows, block.Cols);
    FUZZ_CHECK(static_cast<std::size_t>(block.Rows) * static_cast<std::size_t>(block.Cols) == block.Cells.size(),
               "cells");
    bool numeric = true;
    for (const std::string &c : block.Cells) {
        FUZZ_CHECK(c.find_first_of("\t\r\n") == std::string::npos, "a cell holds a separator");
        numeric = numeric && IsNumText(c);
    }
    FUZZ_CHECK(numeric == (status == ClipStatus::Ok), "numeric status");
    if (block.Single) {
        FUZZ_CHECK(block.Rows == 1 && block.Cols == 1 && block.Cells[0] == text, "single value");
        return 0;
    }
    std::string written;
    for (int r = 0; r < block.Rows; ++r) {
        for (int c = 0; c < block.Cols; ++c)
            written += (c ? "\t" : "") + block.Cell(r, c);
        written += "\r\n";
    }
    Type_ClipBlock again;
    FUZZ_CHECK(Parse_GridClipText(written, again) == status, "written back, another status");
    FUZZ_CHECK(again.Rows == block.Rows && again.Cols == block.Cols && again.Cells == block.Cells,
               "written back, another block");
    return 0;
}
