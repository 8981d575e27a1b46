// The grid control of the program's tables (the eigenvector table, the direct data
// editor's pages): a grid with fixed heading rows and columns around a scrolling part,
// reached by a current cell, as the code of those tables expects:
//
//  - Cells are numbered from 0 both ways, the fixed ones included: rows 0 ..
//    FixedRows() - 1 and columns 0 .. FixedCols() - 1 are fixed (headings and row
//    numbers) and never scroll away; the others scroll.
//  - The current cell is (Row(), Col()); the selection is the block between it and
//    (RowSel(), ColSel()). A mouse drag or Shift with an arrow key moves only RowSel
//    and ColSel: the current cell stays the anchor. Setting Row or Col collapses the
//    selection onto the current cell.
//  - Every change of the current cell, by code or by the user, raises LeaveCell and
//    then EnterCell, once each; a set that changes nothing raises neither.
//  - Cell properties (CellAlignment, CellFontBold, ...) and Text() act on the current
//    cell; TextMatrix() reaches any cell.
//  - Cell geometry (CellLeft, ...) is given in the coordinates of a child of the
//    scrolling area (viewport()), where an edit box laid over a cell lives: the top
//    left scrolling cell in view is at (0, 0) and the fixed cells lie at negative
//    coordinates, above and to the left. The rectangles of neighbouring cells touch.
//  - Widths are in pixels; a width of 0 hides the column.
//  - Nothing is edited in place, nothing scrolls by itself (TopRow and LeftCol are
//    set by whoever moves the current cell), and the item view's own Ctrl+C, keyboard
//    search and editing are off: keys reach KeyPress as characters.
//
// Built on QTableWidget: the fixed rows are painted in its horizontal header, the
// fixed columns in its vertical header, and their crossing in a corner of its own;
// the scrolling part is the table itself, with the fixed rows and columns hidden in it.
#pragma once

#include <QPoint>
#include <QString>
#include <QTableWidget>

#include <vector>

class FlexGridBand;
class FlexGridCorner;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // Alignment codes: horizontal in thirds (left, centre, right), each with top,
    // centre and bottom; General puts numbers on the right and other texts on the
    // left, vertically centred.
    enum Alignment {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9,
    };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // ---- size -------------------------------------------------------------------
    // New cells are empty; the fixed counts are kept within the size. When the
    // current cell falls outside, it moves to the last row or column (LeaveCell and
    // EnterCell are raised).
    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    // ---- current cell and selection ------------------------------------------------
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    int RowSel() const { return m_rowSel; }
    int ColSel() const { return m_colSel; }

    // ---- scrolling ------------------------------------------------------------------
    // The first scrolling row (column) in view, right below (beside) the fixed ones.
    // A value out of range is brought to the nearest one the scroll bar allows.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    // The row (column) is wholly in view; fixed ones are, rows and columns that do
    // not exist are not.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // ---- geometry of the current cell (see above) -----------------------------------
    int CellLeft() const { return CellRect(m_row, m_col).left(); }
    int CellTop() const { return CellRect(m_row, m_col).top(); }
    int CellWidth() const { return CellRect(m_row, m_col).width(); }
    int CellHeight() const { return CellRect(m_row, m_col).height(); }
    // The same for any cell; an empty rectangle for a cell that does not exist.
    QRect CellRect(int row, int col) const;
    // The cell under a point of the viewport's coordinates, fixed cells included;
    // false when there is none.
    bool CellAt(const QPoint &pos, int &row, int &col) const;

    // ---- texts ----------------------------------------------------------------------
    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString &text) { SetTextMatrix(m_row, m_col, text); }
    // Any cell, fixed ones included; a cell that does not exist reads as "" and
    // ignores writes.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);

    // ---- columns --------------------------------------------------------------------
    // The alignment of every cell of the column that has no alignment of its own.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // ---- formats of the current cell ---------------------------------------------
    int CellAlignment() const;
    void SetCellAlignment(int alignment);
    bool CellFontBold() const;
    void SetCellFontBold(bool bold);
    QString CellFontName() const;
    void SetCellFontName(const QString &name);
    // 0xBBGGRR; 0 when the cell has the grid's own background.
    unsigned int CellBackColor() const;
    void SetCellBackColor(unsigned int bgr);

    // Height of every row.
    int RowHeight() const;

    // Paints a fixed cell; used by the bands and the corner.
    void PaintFixedCell(QPainter *painter, const QRect &rect, int row, int col);
    // Mouse events that reach the fixed bands, in the bands' own coordinates.
    void BandMouseEvent(QWidget *band, QMouseEvent *event);

signals:
    void LeaveCell();
    void EnterCell();
    // Either scroll position changed.
    void Scroll();
    // The grid got or lost the input focus (a pop-up menu opening over it does not count).
    void GotFocus();
    void LostFocus();
    // A character typed on the grid: Ctrl with a letter gives 1 to 26 (Ctrl+C 3,
    // Ctrl+V 22), Enter 13, Esc 27, Backspace 8, other characters their code. A
    // handler sets the code to 0 to consume the key; a key left unconsumed goes on
    // to the window (Esc and Enter to its buttons).
    void KeyPress(int &keyAscii);
    // Mouse over the grid, fixed cells included; the point is in viewport coordinates.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

private:
    QTableWidgetItem *cell(int row, int col) const;
    void fillItems();
    void applyAlignment(int row, int col);
    void applyFixedLayout();
    void moveCurrent(int row, int col);
    void setSelectionEnd(int row, int col);
    void showSelection();
    void ensureVisible(int row, int col);
    int fixedHeight() const;
    int fixedWidth() const;
    // Nearest scrolling row/column (not hidden) from `index` in the direction `step`.
    int bodyColumnFrom(int col, int step) const;
    void mouseAt(const QPoint &pos, int &row, int &col) const;

    int m_fixedRows = 2;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    int m_colSel = 0;
    bool m_dragging = false;
    std::vector<int> m_colAlign;
    std::vector<int> m_colWidth;
    FlexGridBand *m_top = nullptr;
    FlexGridBand *m_left = nullptr;
    FlexGridCorner *m_corner = nullptr;
};
