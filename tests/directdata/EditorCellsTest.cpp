// Editing the cells of a shown editor key by key: the box over the current cell, the
// cell written when it is left, Enter, Up, Delete, Esc, Tab and Shift+Tab, the minus
// sign per column, the two load grids sharing their page, scrolling with typed text,
// the selection label and the Edit pop-up.
#include "EditorFixture.h"

#include "platform/Mod_MSFlexGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace Mod_Vorlix;

namespace {

// The fixture adds helpers for driving the grid pages of an editor opened by EditorTest. Its
// wheelLines member fixes wheel scrolling at one row per notch for each test.
class CellsTest : public EditorTest {
protected:
    // The editor on a grid page.
    FlexGrid &OpenOn(int page)
    {
        Frm_DirectData &e = Open(50);
        e.Tab_Data->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // Page 4 holds both load grids and the F grid is the one returned. Every other page p maps
        // to grid p - 1, so page 1 gives grid 0 and page 3 gives G_MV.
        return *e.Grid(page == 4 ? Frm_DirectData::G_SpanLoadsF : page - 1);
    }

    static void Wheel(FlexGrid &g, int notches)
    {
        const QPoint p = g.viewport()->rect().center();
        // One notch is 120 units of angle delta. A negative y scrolls down, so Wheel(g, 1) moves
        // TopRow from 2 to 3 and Wheel(g, -1) brings it back.
        QWheelEvent w(QPointF(p), g.viewport()->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.viewport(), &w);
    }

    GridEditBox &Box(int grid) { return *editor->EditBox(grid); }

    // One row per wheel notch, whatever the desktop's setting.
    struct WheelLines {
        // old is initialised before the constructor body runs, so it holds the desktop's value
        // before it is set to 1. The destructor restores it.
        int old = QApplication::wheelScrollLines();
        WheelLines() { QApplication::setWheelScrollLines(1); }
        ~WheelLines() { QApplication::setWheelScrollLines(old); }
    } wheelLines;
};

// Rows 0 and 1 are the header rows; data starts at row 2. The tests compare these rows before and
// after edits to show headers are never written.
QStringList HeaderRows(const FlexGrid &g)
{
    QStringList h;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < g.Cols(); ++c)
            h << g.TextMatrix(r, c);
    return h;
}

} // namespace

TEST_F(CellsTest, TypedTextGoesIntoTheCellOnEnterAndTheBoxMovesDown)
{
    FlexGrid &g = OpenOn(1);
    GridEditBox &box = Box(0);
    EXPECT_EQ(box.state(), GridEditBox::State::Hidden);
    // Clicking a cell places the box over it with the cell's text selected, so typing replaces
    // that text.
    Click(g, 2, 1);
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(2, 1)));
    EXPECT_EQ(box.text(), "10");
    EXPECT_EQ(box.selectedText(), "10");
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_TRUE(editor->Data_Saved);

    QTest::keyClicks(&box, "12");
    // The cell is written only when the box leaves it.
    EXPECT_EQ(g.TextMatrix(2, 1), "10"); // not yet: the cell is still current
    EXPECT_FALSE(editor->Data_Saved);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 1), "12");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(3, 1)));
    EXPECT_EQ(box.text(), "10");
    EXPECT_TRUE(editor->isVisible());

    // Enter alone marks the data changed.
    editor->Data_Saved = true;
    // Key_Enter is the keypad key. It commits and moves down like Return, and it marks the data
    // unsaved even with nothing typed.
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_FALSE(editor->Data_Saved);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.TextMatrix(3, 1), "10");
    QTest::keyClick(&box, Qt::Key_Up);

    // Down moves the same way; Up comes back, not above the first data row.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 4);
    // Starting from row 4, two Ups reach row 2 and the other two check that the box stops at the
    // first data row.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(g.TopRow(), 2);
}

TEST_F(CellsTest, EnterScrollsAtTheLastVisibleRowAndUpScrollsBack)
{
    FlexGrid &g = OpenOn(3);
    GridEditBox &box = Box(Frm_DirectData::G_MV);
    const int vis = editor->VisRows[Frm_DirectData::G_MV];
    ASSERT_GT(vis, 5);
    ASSERT_EQ(vis, Mod_MSFlexGrid::Visible_Rows(g));
    // Data starts at row 2 and TopRow is 2, so last is the bottom visible row. With vis = 10, last
    // is 11.
    const int last = 2 + vis - 1;
    Click(g, last, 2);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(g.TopRow(), 3);
    EXPECT_EQ(g.Row(), last + 1);
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(last + 1, 2)));
    EXPECT_TRUE(g.RowIsVisible(last + 1));

    // Up to the first row in view, then once more: the grid scrolls back by one.
    while (g.Row() > g.TopRow())
        QTest::keyClick(&box, Qt::Key_Up);
    // At the top row in view, a further Up scrolls the grid back one row instead of moving the box
    // above it.
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(g.TopRow(), 2);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(2, 2)));
}

TEST_F(CellsTest, EnterOnTheLastRowCommitsStaysAndLeavesTheHeadersAlone)
{
    FlexGrid &g = OpenOn(2);
    GridEditBox &box = Box(Frm_DirectData::G_Restraints);
    const QStringList headers = HeaderRows(g);
    // The last row is scrolled into view first so the click can reach its cell.
    g.SetTopRow(g.Rows() - 1);
    QCoreApplication::processEvents();
    const int last = g.Rows() - 1;
    Click(g, last, 5);
    ASSERT_EQ(g.Row(), last);
    QTest::keyClicks(&box, "7");
    editor->Data_Saved = true;
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(last, 5), "7");
    EXPECT_EQ(g.Row(), last);
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    // With no row below, Return commits and leaves the box on the same cell with its text selected
    // again.
    EXPECT_EQ(box.selectedText(), "7");
    EXPECT_FALSE(editor->Data_Saved);
    QTest::keyClicks(&box, "8");
    // Down on the last row commits the same way.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(g.TextMatrix(last, 5), "8");
    EXPECT_EQ(HeaderRows(g), headers);
}

TEST_F(CellsTest, EscThrowsTheTypedTextAwayAndNeverClosesTheWindow)
{
    FlexGrid &g = OpenOn(1);
    GridEditBox &box = Box(0);
    Click(g, 4, 3);
    QTest::keyClicks(&box, "99");
    editor->Data_Saved = true;
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(box.state(), GridEditBox::State::Hidden);
    EXPECT_EQ(g.TextMatrix(4, 3), "20.28");
    // Esc discards the typed text without changing any cell, so the data stays marked saved.
    EXPECT_TRUE(editor->Data_Saved);
    EXPECT_EQ(QApplication::focusWidget(), &g);

    // A scroll does not bring it back; the next cell entered does.
    Wheel(g, 1);
    EXPECT_EQ(box.state(), GridEditBox::State::Hidden);
    Wheel(g, -1);
    // The grid has the focus after Esc, so this Down goes to the grid and entering row 5 places
    // the box again.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.TextMatrix(4, 3), "20.28");
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(5, 3)));
    EXPECT_EQ(box.text(), "20.28");
}

TEST_F(CellsTest, DeleteEmptiesTheSelectedBlockAndTheBox)
{
    FlexGrid &g = OpenOn(1);
    GridEditBox &box = Box(0);
    Mouse(g, QEvent::MouseButtonPress, g.CellRect(3, 2).center(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(editor->Lbl_SelectedMatrix->isHidden());
    Mouse(g, QEvent::MouseMove, g.CellRect(3, 2).center(), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(editor->Lbl_SelectedMatrix->text(), "1x1");
    Mouse(g, QEvent::MouseMove, g.CellRect(5, 3).center(), Qt::NoButton, Qt::LeftButton);
    // The label shows rows x columns: rows 3 to 5 by columns 2 to 3 gives "3x2".
    EXPECT_EQ(editor->Lbl_SelectedMatrix->text(), "3x2");
    EXPECT_FALSE(editor->Lbl_SelectedMatrix->isHidden());
    Mouse(g, QEvent::MouseButtonRelease, g.CellRect(5, 3).center(), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(editor->Lbl_SelectedMatrix->isHidden());
    // After the drag, the current cell is the block's starting corner and the box sits over it.
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(3, 2)));

    // Delete must empty the whole block rather than delete one character at the caret.
    box.setCursorPosition(2); // wherever the caret is
    editor->Data_Saved = true;
    QTest::keyClick(&box, Qt::Key_Delete);
    for (int r = 3; r <= 5; ++r)
        for (int c = 2; c <= 3; ++c)
            EXPECT_EQ(g.TextMatrix(r, c), "") << r << "/" << c;
    // These cells lie just outside the block and must keep their values.
    EXPECT_EQ(g.TextMatrix(6, 2), "603.78");
    EXPECT_EQ(g.TextMatrix(3, 4), "126332");
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(editor->Data_Saved);
}

TEST_F(CellsTest, MinusSignOnlyWhereAValueMayBeNegative)
{
    Frm_DirectData &e = Open(50);
    Type(e.Txt_NF, "1");
    Type(e.Txt_NQ, "1");
    const struct {
        int grid, col;
        bool accepted;
    } cases[] = {
        {Frm_DirectData::G_Elements, 1, false},    {Frm_DirectData::G_Elements, 4, false},
        {Frm_DirectData::G_Elements, 5, true}, // βz: a heavier upper flange
        {Frm_DirectData::G_Elements, 6, true},     {Frm_DirectData::G_Elements, 8, true},
        {Frm_DirectData::G_Restraints, 1, true},   {Frm_DirectData::G_Restraints, 5, true},
        {Frm_DirectData::G_MV, 2, true},           {Frm_DirectData::G_SpanLoadsF, 1, true},
        {Frm_DirectData::G_SpanLoadsF, 2, false},  {Frm_DirectData::G_SpanLoadsQ, 2, false},
        {Frm_DirectData::G_SpanLoadsQ, 3, true},   {Frm_DirectData::G_SpanLoadsQ, 4, false},
    };
    for (const auto &c : cases) {
        e.Tab_Data->setCurrentIndex(Frm_DirectData::PageOf(c.grid));
        FlexGrid &g = *e.Grid(c.grid);
        Click(g, 2, c.col);
        GridEditBox &box = Box(c.grid);
        const QString before = box.text();
        QTest::keyClicks(&box, "-");
        // Where the minus is accepted it replaces the selected text and the box holds "-" alone.
        // Elsewhere the key is refused and the text is unchanged.
        EXPECT_EQ(box.text(), c.accepted ? QStringLiteral("-") : before) << c.grid << "/" << c.col;
        // Esc drops the typed sign so the next case starts from an unedited cell.
        QTest::keyClick(&box, Qt::Key_Escape);
    }
}

TEST_F(CellsTest, TabAndShiftTabMoveAlongTheRowAndStopAtItsEnds)
{
    FlexGrid &g = OpenOn(1);
    GridEditBox &box = Box(0);
    // At 420 pixels wide, not all eight columns fit, so Tab has to scroll.
    editor->resize(420, editor->height()); // not every column in view
    QCoreApplication::processEvents();
    const int visCols = editor->VisCols[0];
    ASSERT_LT(visCols, 8);
    ASSERT_EQ(visCols, Mod_MSFlexGrid::Visible_Cols(g));

    Click(g, 2, 1);
    // Shift+Tab in the first column leaves the box where it is and keeps the focus in it.
    QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &box);
    QTest::keyClicks(&box, "11");
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(g.TextMatrix(2, 1), "11");
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(QApplication::focusWidget(), &box);
    // LeftCol is 1, so columns 1 to visCols are in view and Tab reaches the last of them without
    // scrolling.
    while (g.Col() < visCols)
        QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(g.LeftCol(), 1);
    QTest::keyClick(&box, Qt::Key_Tab); // from the last column in view: scrolls one
    EXPECT_EQ(g.LeftCol(), 2);
    EXPECT_EQ(g.Col(), visCols + 1);
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(2, visCols + 1)));
    while (g.Col() < 8)
        QTest::keyClick(&box, Qt::Key_Tab);
    QTest::keyClick(&box, Qt::Key_Tab); // the last column: nothing
    EXPECT_EQ(g.Col(), 8);
    EXPECT_EQ(QApplication::focusWidget(), &box);

    // Back to the first column, scrolling back one column at a time.
    while (g.Col() > 1)
        QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g.LeftCol(), 1);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(2, 1)));
    EXPECT_EQ(g.TextMatrix(2, 1), "11");
}

TEST_F(CellsTest, MovingBetweenTheLoadGridsCommitsTheOtherBoxFirst)
{
    Frm_DirectData &e = Open(50);
    Type(e.Txt_NF, "1");
    Type(e.Txt_NQ, "1");
    e.Tab_Data->setCurrentIndex(4);
    FlexGrid &f = *e.Grd_SpanLoadsF, &q = *e.Grd_SpanLoadsQ;
    Click(f, 2, 1);
    // Typing goes straight into the F grid's box without committing it.
    QTest::keyClicks(e.Txt_EditSpanLoadsF, "-5");
    Click(q, 2, 3);
    // Clicking in the Q grid commits the F grid's pending text before placing the Q grid's box.
    EXPECT_EQ(f.TextMatrix(2, 1), "-5");
    EXPECT_EQ(e.Txt_EditSpanLoadsF->state(), GridEditBox::State::Hidden);
    EXPECT_EQ(e.Txt_EditSpanLoadsQ->state(), GridEditBox::State::Placed);
    // The selection label moves into the frame of whichever load grid is in use.
    EXPECT_EQ(e.Lbl_SelectedMatrix->parentWidget(), e.Cdr_Trad[5]);
    QTest::keyClicks(e.Txt_EditSpanLoadsQ, "-7");
    Click(f, 2, 3);
    EXPECT_EQ(q.TextMatrix(2, 3), "-7");
    EXPECT_EQ(e.Txt_EditSpanLoadsQ->state(), GridEditBox::State::Hidden);
    EXPECT_EQ(e.Lbl_SelectedMatrix->parentWidget(), e.Cdr_Trad[4]);
}

TEST_F(CellsTest, TypedTextSurvivesAScrollAndAPageChange)
{
    FlexGrid &g = OpenOn(1);
    GridEditBox &box = Box(0);
    Click(g, 2, 1);
    QTest::keyClicks(&box, "33");
    Wheel(g, 1);
    EXPECT_EQ(g.TopRow(), 3);
    // Scrolled out of view, the box keeps its text uncommitted and is moved left of the visible
    // area.
    EXPECT_EQ(box.state(), GridEditBox::State::OutOfSight);
    EXPECT_EQ(box.text(), "33");
    EXPECT_LT(box.geometry().right(), 0);
    Wheel(g, -1);
    EXPECT_EQ(g.TopRow(), 2);
    EXPECT_EQ(box.state(), GridEditBox::State::Placed);
    EXPECT_EQ(box.geometry(), GridEditBox::BoxRect(g.CellRect(2, 1)));
    EXPECT_EQ(box.text(), "33");

    editor->Tab_Data->setCurrentIndex(0);
    editor->Tab_Data->setCurrentIndex(1);
    EXPECT_EQ(box.text(), "33");
    // Switching pages neither commits nor drops the typed text.
    EXPECT_EQ(g.TextMatrix(2, 1), "10");
    // Saving commits every box not hidden, whatever the page in front.
    editor->Tab_Data->setCurrentIndex(0);
    editor->Commit_EditBoxes();
    EXPECT_EQ(g.TextMatrix(2, 1), "33");
}

TEST_F(CellsTest, VisibleCountsFollowTheWindowSize)
{
    FlexGrid &g = OpenOn(1);
    const int rows = editor->VisRows[0];
    // Shrinking the window by five row heights must cut the visible row count by more than three.
    editor->resize(editor->width(), editor->height() - 5 * g.RowHeight());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->VisRows[0], Mod_MSFlexGrid::Visible_Rows(g));
    EXPECT_LT(editor->VisRows[0], rows - 3);
    // the counts of a page not in front follow too, once it is shown
    editor->Tab_Data->setCurrentIndex(3);
    // VisRows[2] is G_MV's count. It is checked only after page 3 is shown.
    EXPECT_EQ(editor->VisRows[2], Mod_MSFlexGrid::Visible_Rows(*editor->Grd_MV));
}

TEST_F(CellsTest, BoxFocusEnablesCopyPasteAndTheRightButtonPopsUpTheEditMenu)
{
    FlexGrid &g = OpenOn(1);
    // Copy stays disabled until a box takes the focus.
    EXPECT_FALSE(editor->Menu_Edit_Copy->isEnabled());
    Click(g, 2, 2);
    EXPECT_TRUE(editor->Menu_Edit_Copy->isEnabled());
    EXPECT_TRUE(editor->Menu_Edit_Paste->isEnabled());

    const QPoint p = g.CellRect(6, 2).center();
    Mouse(g, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    Mouse(g, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(editor->Menu_Edit->isVisible());
    editor->Menu_Edit->hide();
    // The right button opens the menu without moving the current cell.
    EXPECT_EQ(g.Row(), 2); // the right button selects nothing

    GridEditBox &box = Box(0);
    // A right press on the box opens the same menu. It is hidden before the release so the next
    // test starts with no pop-up.
    QTest::mousePress(&box, Qt::RightButton);
    EXPECT_TRUE(editor->Menu_Edit->isVisible());
    editor->Menu_Edit->hide();
    QTest::mouseRelease(&box, Qt::RightButton);
}
