// Selecting a block of a grid as the user does: Shift with the arrow keys moves the
// selection's far corner, the current cell staying the anchor.
#pragma once

#include "platform/FlexGrid.h"

#include <QTest>

namespace TestSupport {

inline void ExtendSelection(FlexGrid &g, int row, int col)
{
    for (int r = g.RowSel(); r < row; ++r) QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    for (int r = g.RowSel(); r > row; --r) QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
    for (int c = g.ColSel(); c < col; ++c) QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
    for (int c = g.ColSel(); c > col; --c) QTest::keyClick(&g, Qt::Key_Left, Qt::ShiftModifier);
}

} // namespace TestSupport
