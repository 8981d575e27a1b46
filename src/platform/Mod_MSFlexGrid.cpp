#include "platform/Mod_MSFlexGrid.h"

#include "platform/FlexGrid.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace Mod_MSFlexGrid {

void Set_GridCell(FlexGrid &grid, int row, int col, bool bold, const QString &fontName,
                  const QString &text)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCellAlignment(FlexGrid::AlignCenterCenter);
    grid.SetCellFontBold(bold);
    const bool symbol = fontName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    grid.SetCellFontName(symbol ? grid.font().family() : fontName);
    grid.SetText(text);
}

QString GridClipText(const FlexGrid &grid)
{
    int rows = 0, cols = 0;
    Mod_Vorlix::Grid_SelSize(grid, rows, cols);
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
    if (rows == 1 && cols == 1)
        return false;
    QGuiApplication::clipboard()->setText(GridClipText(grid));
    return true;
}

} // namespace Mod_MSFlexGrid

namespace Mod_Vorlix {

void Grid_SelSize(const FlexGrid &grid, int &rows, int &cols)
{
    rows = std::abs(grid.Row() - grid.RowSel()) + 1;
    cols = std::abs(grid.Col() - grid.ColSel()) + 1;
}

} // namespace Mod_Vorlix
