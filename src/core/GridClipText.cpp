/*
 * Turns clipboard text into a Type_ClipBlock. A text with no TAB, CR or LF becomes one 1×1 cell.
 * Anything else is cut into lines and TAB fields, checked for equal widths, then copied row by row
 * into Cells, with each cell tested by IsNumText.
 */
#include "core/GridClipText.h"

#include "core/NumberText.h"

namespace Mod_Vorlix {

ClipStatus Parse_GridClipText(const std::string &text, Type_ClipBlock &block)
{
    // Cleared first, so an Uneven return leaves Rows and Cols at 0 and Cells empty.
    block = Type_ClipBlock();
    if (text.find_first_of("\t\r\n") == std::string::npos) {
        block.Single = true;
        block.Rows = block.Cols = 1;
        block.Cells.push_back(text);
        return IsNumText(text) ? ClipStatus::Ok : ClipStatus::NotNumeric;
    }

    // Lines, each line's fields.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields(1);
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\r' || c == '\n') {
            rows.push_back(std::move(fields));
            fields.assign(1, std::string());
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
        } else {
            fields.back() += c;
        }
    }
    // A last line without its end (even one holding only TABs) is a row.
    if (fields.size() > 1 || !fields.front().empty())
        rows.push_back(std::move(fields));

    // rows cannot be empty here: either a line end pushed a row, or a TAB left two or more fields.
    // E.g. "1\t2\r\n3\t4\n" gives 2×2, and "1\n\n2" gives 3×1 with an empty middle cell.
    const std::size_t cols = rows.front().size();
    for (const std::vector<std::string> &r : rows)
        if (r.size() != cols)
            return ClipStatus::Uneven;
    block.Rows = static_cast<int>(rows.size());
    block.Cols = static_cast<int>(cols);
    block.Cells.reserve(rows.size() * cols);
    bool numeric = true;
    for (std::vector<std::string> &r : rows)
        for (std::string &f : r) {
            // After the first failing cell IsNumText is no longer called, but every cell is still
            // moved, so a NotNumeric result carries a full block.
            numeric = numeric && IsNumText(f);
            block.Cells.push_back(std::move(f));
        }
    return numeric ? ClipStatus::Ok : ClipStatus::NotNumeric;
}

} // namespace Mod_Vorlix
