// The grid control: its events on every change of the current cell, the anchored
// selection, the fixed rows and column that never scroll away, cell geometry and
// colours as painted, header cells, and the block copied as clipboard text.
#include "platform/FlexGrid.h"
#include "support/GridKeys.h"
#include "platform/Mod_MSFlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new FlexGrid(&window);
        layout->addWidget(grid);
        grid->SetRows(103);
        grid->SetCols(6);
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        for (int c = 0; c < grid->Cols(); ++c)
            grid->SetColWidth(c, 60);
        window.resize(480, 320);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QObject::connect(grid, &FlexGrid::LeaveCell, grid, [this] { events << QStringLiteral("leave"); });
        QObject::connect(grid, &FlexGrid::EnterCell, grid, [this] { events << QStringLiteral("enter"); });
    }

    QPoint CellCentre(int row, int col) const { return grid->CellRect(row, col).center(); }

    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(pos), grid->viewport()->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }

    // The grid as it is on screen.
    QImage Shown() const { return grid->grab().toImage(); }
    // A point of the viewport in the grid's own coordinates.
    QPoint InGrid(QPoint viewportPos) const { return grid->viewport()->mapTo(grid, viewportPos); }

    QWidget window;
    FlexGrid *grid = nullptr;
    QStringList events;
};

TEST_F(FlexGridTest, EveryChangeOfTheCurrentCellRaisesLeaveThenEnterOnce)
{
    ASSERT_EQ(grid->Row(), 2);
    ASSERT_EQ(grid->Col(), 1);

    grid->SetRow(5);
    EXPECT_EQ(events, QStringList({"leave", "enter"}));
    events.clear();
    grid->SetRow(5);
    grid->SetCol(1);
    EXPECT_TRUE(events.isEmpty()) << events.join(',').toStdString();

    // The handlers see the old cell on leaving and the new one on entering.
    QList<int> seen;
    QObject::connect(grid, &FlexGrid::LeaveCell, grid, [&] { seen << grid->Row(); });
    QObject::connect(grid, &FlexGrid::EnterCell, grid, [&] { seen << grid->Row(); });
    grid->SetRow(7);
    EXPECT_EQ(seen, QList<int>({5, 7}));
    events.clear();

    // The user: a click on another cell, a click on the same cell, an arrow key.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
    EXPECT_EQ(events, QStringList({"leave", "enter"}));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 3);
    events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(4, 3));
    EXPECT_TRUE(events.isEmpty());
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(events, QStringList({"leave", "enter"}));
    EXPECT_EQ(grid->Row(), 5);
}

TEST_F(FlexGridTest, HeaderCellIsCentredWithItsFontAndText)
{
    Mod_MSFlexGrid::Set_GridCell(*grid, 0, 3, true, QStringLiteral("Arial"), QStringLiteral("v'"));
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->CellAlignment(), FlexGrid::AlignCenterCenter);
    EXPECT_TRUE(grid->CellFontBold());
    EXPECT_EQ(grid->CellFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(grid->Text(), QStringLiteral("v'"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("v'"));
    // Column first, then row: two changes of the current cell.
    EXPECT_EQ(events, QStringList({"leave", "enter", "leave", "enter"}));

    // "Symbol" is not a font here: the cell keeps the grid's font, the text is Unicode.
    Mod_MSFlexGrid::Set_GridCell(*grid, 1, 4, false, QStringLiteral("Symbol"), QStringLiteral("θ"));
    EXPECT_EQ(grid->CellFontName(), grid->font().family());
    EXPECT_FALSE(grid->CellFontBold());
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("θ"));
}

TEST_F(FlexGridTest, DragMovesOnlyTheOtherCornerOfTheSelection)
{
    QStringList mouse;
    QObject::connect(grid, &FlexGrid::MouseDown, grid, [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
        mouse << QStringLiteral("down %1 %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
    });
    QObject::connect(grid, &FlexGrid::MouseMove, grid, [&](Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint) {
        mouse << QStringLiteral("move %1").arg(int(b));
    });
    QObject::connect(grid, &FlexGrid::MouseUp, grid, [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
        mouse << QStringLiteral("up %1").arg(int(b));
    });
    Mouse(QEvent::MouseButtonPress, CellCentre(3, 2), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, CellCentre(4, 3), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, CellCentre(5, 4), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, CellCentre(5, 4), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->RowSel(), 5);
    EXPECT_EQ(grid->ColSel(), 4);
    int rows = 0, cols = 0;
    Mod_Vorlix::Grid_SelSize(*grid, rows, cols);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cols, 3);
    // A move with no button held changes nothing, and is reported too.
    Mouse(QEvent::MouseMove, CellCentre(8, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(grid->RowSel(), 5);
    const QPoint down = CellCentre(3, 2);
    EXPECT_EQ(mouse, QStringList({QStringLiteral("down 1 %1,%2").arg(down.x()).arg(down.y()), "move 1",
                                  "move 1", "up 1", "move 0"}));
    // A press on a fixed cell is reported in viewport coordinates and selects nothing.
    mouse.clear();
    const QPoint fixed = grid->viewport()->mapTo(grid, grid->CellRect(0, 3).center());
    QTest::mousePress(grid->horizontalHeader()->viewport(), Qt::RightButton, {},
                      grid->horizontalHeader()->viewport()->mapFrom(grid, fixed));
    QTest::mouseRelease(grid->horizontalHeader()->viewport(), Qt::RightButton, {},
                        grid->horizontalHeader()->viewport()->mapFrom(grid, fixed));
    const QPoint at = grid->CellRect(0, 3).center();
    EXPECT_EQ(mouse, QStringList({QStringLiteral("down 2 %1,%2").arg(at.x()).arg(at.y()), "up 2"}));
    EXPECT_EQ(grid->Row(), 3);

    // Shift with the arrow keys moves the same corner, up and left of the anchor too.
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->RowSel(), 2);
    EXPECT_EQ(grid->ColSel(), 1);
    Mod_Vorlix::Grid_SelSize(*grid, rows, cols);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 2);
    // The view shows the same block as its selection.
    EXPECT_EQ(grid->selectedItems().size(), 4);

    // Setting Row from code collapses the selection onto the current cell.
    grid->SetRow(6);
    EXPECT_EQ(grid->RowSel(), 6);
    EXPECT_EQ(grid->ColSel(), 2);
    EXPECT_TRUE(grid->selectedItems().isEmpty());
}

TEST_F(FlexGridTest, FixedRowsAndColumnStayWhileTheBodyScrolls)
{
    const int h = grid->RowHeight();
    grid->SetRow(0);
    grid->SetCol(2);
    grid->SetCellBackColor(0x0000FF); // red
    grid->SetRow(2);

    grid->SetTopRow(40);
    QApplication::processEvents();
    EXPECT_EQ(grid->TopRow(), 40);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 38);
    EXPECT_FALSE(grid->RowIsVisible(2));
    EXPECT_TRUE(grid->RowIsVisible(40));
    EXPECT_TRUE(grid->RowIsVisible(0));
    EXPECT_TRUE(grid->RowIsVisible(1));
    EXPECT_FALSE(grid->RowIsVisible(103));
    EXPECT_EQ(grid->CellRect(40, 1).top(), 0);
    EXPECT_EQ(grid->CellRect(0, 1).top(), -2 * h);
    EXPECT_EQ(grid->CellRect(1, 1).top(), -h);
    int scrolls = 0;
    QObject::connect(grid, &FlexGrid::Scroll, grid, [&] { ++scrolls; });
    grid->SetTopRow(41);
    EXPECT_EQ(scrolls, 1);
    grid->SetTopRow(41);
    EXPECT_EQ(scrolls, 1);
    grid->SetTopRow(40);

    // On screen: the fixed cell is painted above the body, whatever the scroll.
    const QImage shown = Shown();
    const QRect fixed = grid->CellRect(0, 2);
    EXPECT_EQ(shown.pixelColor(InGrid(fixed.topLeft() + QPoint(2, 2))), QColor(255, 0, 0));
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("0.2"));

    // At the end of the range the first row in view is still whole.
    grid->SetTopRow(1000);
    QApplication::processEvents();
    const int top = grid->TopRow();
    EXPECT_GT(top, 40);
    EXPECT_TRUE(grid->RowIsVisible(top));
    EXPECT_TRUE(grid->RowIsVisible(102));
    EXPECT_EQ(grid->CellRect(top, 1).top(), 0);

    // Columns: LeftCol 3 puts column 3 right beside the fixed column.
    for (int c = 1; c < grid->Cols(); ++c)
        grid->SetColWidth(c, 150);
    grid->SetLeftCol(3);
    QApplication::processEvents();
    EXPECT_EQ(grid->LeftCol(), 3);
    EXPECT_EQ(grid->CellRect(top, 3).left(), 0);
    EXPECT_FALSE(grid->ColIsVisible(2));
    EXPECT_TRUE(grid->ColIsVisible(0));
}

TEST_F(FlexGridTest, CellRectanglesTileTheViewportWithoutGaps)
{
    grid->SetTopRow(10);
    grid->SetLeftCol(2);
    QApplication::processEvents();
    const QSize vp = grid->viewport()->size();
    // Rows: the fixed ones end where the viewport begins, then row after row.
    EXPECT_EQ(grid->CellRect(1, 0).bottom() + 1, 0);
    EXPECT_EQ(grid->CellRect(0, 0).bottom() + 1, grid->CellRect(1, 0).top());
    int y = 0;
    for (int r = grid->TopRow(); y < vp.height(); ++r) {
        const QRect rect = grid->CellRect(r, 3);
        EXPECT_EQ(rect.top(), y) << "row " << r;
        y = rect.bottom() + 1;
    }
    // Columns likewise.
    EXPECT_EQ(grid->CellRect(5, 0).right() + 1, 0);
    int x = 0;
    for (int c = grid->LeftCol(); c < grid->Cols(); ++c) {
        const QRect rect = grid->CellRect(12, c);
        EXPECT_EQ(rect.left(), x) << "column " << c;
        x = rect.right() + 1;
    }
    // The current cell's geometry is the same rectangle.
    grid->SetRow(12);
    grid->SetCol(3);
    EXPECT_EQ(QRect(grid->CellLeft(), grid->CellTop(), grid->CellWidth(), grid->CellHeight()),
              grid->CellRect(12, 3));
    int row = -1, col = -1;
    ASSERT_TRUE(grid->CellAt(grid->CellRect(12, 3).center(), row, col));
    EXPECT_EQ(row, 12);
    EXPECT_EQ(col, 3);
    ASSERT_TRUE(grid->CellAt(grid->CellRect(1, 0).center(), row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
}

TEST_F(FlexGridTest, BackColorIsPaintedFromItsBgrValue)
{
    grid->SetRow(6);
    grid->SetCol(4);
    grid->SetText(QString());
    grid->SetCellBackColor(0xFFFFC0);
    EXPECT_EQ(grid->CellBackColor(), 0xFFFFC0u);
    grid->SetRow(3); // the coloured cell is neither current nor selected
    QApplication::processEvents();
    const QRect r = grid->CellRect(6, 4);
    EXPECT_EQ(Shown().pixelColor(InGrid(r.center())), QColor(192, 255, 255));
}

TEST_F(FlexGridTest, ZeroWidthHidesAColumnAndMovesSkipIt)
{
    grid->SetColWidth(2, 0);
    QApplication::processEvents();
    EXPECT_FALSE(grid->ColIsVisible(2));
    EXPECT_EQ(grid->CellRect(5, 2).width(), 0);
    EXPECT_EQ(grid->CellRect(5, 3).left(), grid->CellRect(5, 1).right() + 1);
    grid->SetCol(1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(FlexGridTest, AlignmentOfAColumnAndOfACell)
{
    // General: numbers right, texts left.
    grid->SetTextMatrix(4, 1, QStringLiteral("12 "));
    grid->SetTextMatrix(5, 1, QStringLiteral("abc"));
    EXPECT_EQ(grid->item(4, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid->item(5, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    grid->SetColAlignment(1, FlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid->ColAlignment(1), FlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid->item(5, 1)->textAlignment(), int(Qt::AlignCenter));
    grid->SetRow(5);
    grid->SetCol(1);
    grid->SetCellAlignment(FlexGrid::AlignRightBottom);
    grid->SetColAlignment(1, FlexGrid::AlignLeftTop);
    EXPECT_EQ(grid->CellAlignment(), FlexGrid::AlignRightBottom);
    EXPECT_EQ(grid->item(5, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_THROW(grid->SetColAlignment(1, 10), std::out_of_range);
    EXPECT_THROW(grid->SetRow(103), std::out_of_range);
}

TEST_F(FlexGridTest, BlockIsCopiedAsTabbedRowsEachEndedByCrLf)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    grid->SetRow(4);
    grid->SetCol(2);
    EXPECT_FALSE(Mod_MSFlexGrid::Copy_Block(*grid));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));

    grid->SetTextMatrix(5, 3, QString()); // an empty cell is an empty field
    TestSupport::ExtendSelection(*grid, 5, 4);
    ASSERT_TRUE(Mod_MSFlexGrid::Copy_Block(*grid));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, QStringLiteral("4.2\t4.3\t4.4\r\n5.2\t\t5.4\r\n"));
    EXPECT_EQ(text.count(QLatin1Char('\t')), 4);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2);

    // The block from the top left corner whichever way it was selected.
    grid->SetRow(5);
    grid->SetCol(4);
    TestSupport::ExtendSelection(*grid, 4, 3);
    EXPECT_EQ(Mod_MSFlexGrid::GridClipText(*grid), QStringLiteral("4.3\t4.4\r\n\t5.4\r\n"));
}

TEST_F(FlexGridTest, KeysReachKeyPressAsCharactersAndTheViewCopiesNothing)
{
    QList<int> keys;
    QObject::connect(grid, &FlexGrid::KeyPress, grid, [&](int &k) { keys << k; });
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_7);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(keys, QList<int>({3, 22, '7', 13}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
    // Typing never jumps anywhere (no keyboard search).
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
}

} // namespace
