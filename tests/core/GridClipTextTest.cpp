// Reading a block of cells from clipboard text: line ends of every kind, a last line
// without its end, single values, uneven rows, numbers in the locale; and no text at
// all makes the reader fail in any other way than by its statuses.
#include "../support/ValueGuard.h"
#include "core/GridClipText.h"

#include <gtest/gtest.h>

#include <random>

using namespace Mod_Vorlix;

TEST(GridClipText, ShapesAndStatusesOfClipboardTexts)
{
    const struct {
        const char *sep;
        const char *text;
        ClipStatus status;
        bool single;
        int rows, cols;
    } cases[] = {
        {".", "5", ClipStatus::Ok, true, 1, 1},
        {".", "5\r\n", ClipStatus::Ok, false, 1, 1},
        {".", "5\n", ClipStatus::Ok, false, 1, 1},
        {".", "5\r", ClipStatus::Ok, false, 1, 1},
        {".", "1\t2", ClipStatus::Ok, false, 1, 2},
        {".", "1\t2\n3\t4\n", ClipStatus::Ok, false, 2, 2},
        {".", "1\t2\r\n3\t4", ClipStatus::Ok, false, 2, 2},   // the last line unended
        {".", "1\r2\r3\r", ClipStatus::Ok, false, 3, 1},      // CR alone
        {".", "1\t2\r\n3\r\n4\t5\t6\r\n", ClipStatus::Uneven, false, 0, 0},
        {".", "1\t2\n3", ClipStatus::Uneven, false, 0, 0},
        {".", "1\t\r\n", ClipStatus::NotNumeric, false, 1, 2},
        {".", "", ClipStatus::NotNumeric, true, 1, 1},
        {".", "\r\n", ClipStatus::NotNumeric, false, 1, 1},
        {".", " 12 \t-3.5E+2\r\n", ClipStatus::Ok, false, 1, 2}, // blanks around a number pass
        {",", "1,5", ClipStatus::Ok, true, 1, 1},
        {",", "1.500", ClipStatus::NotNumeric, true, 1, 1},
        {",", "1,5\t2\r\n", ClipStatus::Ok, false, 1, 2},
        {".", "abc", ClipStatus::NotNumeric, true, 1, 1},
    };
    for (const auto &c : cases) {
        TestSupport::SepGuard sep(c.sep);
        // A fresh block for each case, so no rows, columns or cells from an earlier case can pass
        // as this one's result.
        Type_ClipBlock b;
        EXPECT_EQ(Parse_GridClipText(c.text, b), c.status) << c.text;
        EXPECT_EQ(b.Single, c.single) << c.text;
        EXPECT_EQ(b.Rows, c.rows) << c.text;
        EXPECT_EQ(b.Cols, c.cols) << c.text;
        // Even Uneven, which leaves a 0 by 0 shape, must agree with the cell count; NotNumeric
        // still keeps the shape it read, as "1\t\r\n" gives one row of two cells.
        EXPECT_EQ(b.Cells.size(), static_cast<size_t>(c.rows * c.cols)) << c.text;
    }
}

// The comma locale makes "1,50" and "6,0" numbers, yet each cell keeps its raw text, including the
// leading blank of " 5".
TEST(GridClipText, CellsKeepTheirTextsInRowOrder)
{
    TestSupport::SepGuard comma(",");
    Type_ClipBlock b;
    ASSERT_EQ(Parse_GridClipText("1,50\t-2\t3E+4\r\n4\t 5\t6,0\r\n", b), ClipStatus::Ok);
    EXPECT_EQ(b.Cells, (std::vector<std::string>{"1,50", "-2", "3E+4", "4", " 5", "6,0"}));
    // Cell takes a zero-based row and column in row-major order: row 1, column 2 is index 1*3+2 =
    // 5, so "6,0".
    EXPECT_EQ(b.Cell(1, 2), "6,0");
}

TEST(GridClipText, AnyTextGivesAStatusAndAConsistentBlock)
{
    TestSupport::SepGuard dot(".");
    // A fixed seed gives the same 20000 texts on every run.
    std::mt19937 random(20240229);
    // A char array, not a string literal, so sizeof is exactly 12 and the NUL byte is one of the
    // characters drawn.
    const char alphabet[] = {'1', '2', '.', ',', '-', 'E', ' ', '\t', '\r', '\n', 'x', '\0'};
    for (int k = 0; k < 20000; ++k) {
        // Lengths run from 0 to 39, so the empty text is among the inputs.
        std::string text(random() % 40, ' ');
        for (char &c : text)
            c = alphabet[random() % sizeof alphabet];
        Type_ClipBlock b;
        const ClipStatus s = Parse_GridClipText(text, b);
        // Uneven promises only empty cells; every other status must give a block of at least 1 by
        // 1 whose cells fill rows times columns.
        if (s == ClipStatus::Uneven) {
            EXPECT_TRUE(b.Cells.empty());
        } else {
            ASSERT_EQ(b.Cells.size(), static_cast<size_t>(b.Rows) * static_cast<size_t>(b.Cols));
            EXPECT_GE(b.Rows, 1);
            EXPECT_GE(b.Cols, 1);
            // Single is set exactly when the text has no tab, CR or LF; a NUL does not count.
            EXPECT_EQ(b.Single, text.find_first_of("\t\r\n") == std::string::npos);
        }
    }
}
