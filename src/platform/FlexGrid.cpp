/*
 * Shows a grid of text cells on a QTableWidget, with the fixed rows and columns hidden from the
 * table and painted instead in two header views and a corner widget. After each size change,
 * fillItems gives every empty cell an item. Per-column alignments and widths live in m_colAlign
 * and m_colWidth, and applyFixedLayout copies them onto the table. The current cell (m_row, m_col)
 * and the selection's other corner (m_rowSel, m_colSel) are kept here and pushed to the selection
 * model by showSelection. Keys and the mouse move them and emit LeaveCell/EnterCell, KeyPress and
 * mouse signals with positions in viewport coordinates, where fixed cells lie at negative
 * positions.
 */
#include "platform/FlexGrid.h"

#include "core/NumberText.h"
#include "platform/Colour.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Item data of our own: a cell's alignment when it has one, and its background.
constexpr int CellAlignRole = Qt::UserRole + 1;
// Holds the raw 0xBBGGRR value so that CellBackColor can return it unchanged; the item's brush
// holds the converted colour.
constexpr int CellBackRole = Qt::UserRole + 2;

// code/3 picks the horizontal part and code%3 the vertical one: code 5 gives horizontal[1] and
// vertical[2], centred at the bottom. General must already be resolved before a code reaches here,
// as applyAlignment does.
Qt::Alignment QtAlignment(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

void CheckAlignment(int code)
{
    // Codes run from AlignLeftTop to AlignGeneral; anything else throws std::out_of_range before
    // it is stored.
    if (code < FlexGrid::AlignLeftTop || code > FlexGrid::AlignGeneral)
        throw std::out_of_range("grid alignment " + std::to_string(code));
}

} // namespace

// The fixed rows (horizontal) or fixed columns (vertical), painted in the table's
// header: each section is one scrolling column (row) and shows its fixed cells.
class FlexGridBand : public QHeaderView {
public:
    // Sections only carry positions and sizes. Clicking, moving and resizing are off, so the band
    // never changes the table's layout, and mouse tracking passes moves without a button to the
    // grid.
    FlexGridBand(Qt::Orientation orientation, FlexGrid *grid) : QHeaderView(orientation, grid), m_grid(grid)
    {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setFocusPolicy(Qt::NoFocus);
        setMinimumSectionSize(0);
        setSectionResizeMode(QHeaderView::Fixed);
        viewport()->setMouseTracking(true);
    }

protected:
    // A horizontal band's section is one scrolling column; it stacks that column's fixed-row cells
    // from y 0, each RowHeight tall. A vertical band's section is one scrolling row; it lays the
    // fixed columns left to right by their stored widths, and zero-width ones take no room.
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (orientation() == Qt::Horizontal) {
            const int h = m_grid->RowHeight();
            for (int r = 0; r < m_grid->FixedRows(); ++r)
                m_grid->PaintFixedCell(painter, QRect(rect.x(), r * h, rect.width(), h), r, logicalIndex);
        } else {
            int x = 0;
            for (int c = 0; c < m_grid->FixedCols(); ++c) {
                const int w = m_grid->ColWidth(c);
                if (w > 0)
                    m_grid->PaintFixedCell(painter, QRect(x, rect.y(), w, rect.height()), logicalIndex, c);
                x += w;
            }
        }
    }
    // Every mouse event goes to the grid, which maps it into viewport coordinates and emits it.
    void mousePressEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(viewport(), e); }
    void mouseMoveEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(viewport(), e); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(viewport(), e); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(viewport(), e); }

private:
    FlexGrid *m_grid;
};

// Where the fixed rows cross the fixed columns, above the left band.
class FlexGridCorner : public QWidget {
public:
    explicit FlexGridCorner(FlexGrid *grid) : QWidget(grid), m_grid(grid) { setMouseTracking(true); }

protected:
    // Paints each fixed row crossed with each fixed column: row r at y r*RowHeight, with columns
    // placed by their stored widths.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int h = m_grid->RowHeight();
        for (int r = 0; r < m_grid->FixedRows(); ++r) {
            int x = 0;
            for (int c = 0; c < m_grid->FixedCols(); ++c) {
                const int w = m_grid->ColWidth(c);
                if (w > 0)
                    m_grid->PaintFixedCell(&p, QRect(x, r * h, w, h), r, c);
                x += w;
            }
        }
    }
    void mousePressEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(this, e); }
    void mouseMoveEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(this, e); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(this, e); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { m_grid->BandMouseEvent(this, e); }

private:
    FlexGrid *m_grid;
};

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // The bands replace the default headers. m_corner is created only after them, and until then
    // updateGeometries returns early.
    m_top = new FlexGridBand(Qt::Horizontal, this);
    m_left = new FlexGridBand(Qt::Vertical, this);
    setHorizontalHeader(m_top);
    setVerticalHeader(m_left);
    m_corner = new FlexGridCorner(this);
    setCornerButtonEnabled(false);

    // Cells are never edited in place, and the view never scrolls or drags by itself; text arrives
    // through SetTextMatrix and typed keys go out through KeyPress.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Per-item scrolling makes scroll bar values count rows and columns, which SetTopRow and
    // SetLeftCol rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Typed text reaches KeyPress, never the view's keyboard search.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setMouseTracking(true);

    const QFontMetrics fm(font());
    // Row height is the font height plus 6 pixels; the default column width is the width of eight
    // zeros.
    m_left->setDefaultSectionSize(fm.height() + 6);
    m_top->setDefaultSectionSize(fm.horizontalAdvance(QStringLiteral("00000000")));

    // Every change of either scroll bar is reported as Scroll.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });

    // Two fixed rows, one fixed column and one scrolling cell, current.
    setRowCount(3);
    setColumnCount(2);
    // Each per-column vector keeps one entry per column; SetCols resizes both with the column
    // count.
    m_colAlign.assign(2, AlignGeneral);
    m_colWidth.assign(2, m_top->defaultSectionSize());
    fillItems();
    applyFixedLayout();
    // Set directly rather than through moveCurrent, so no LeaveCell or EnterCell is emitted while
    // the grid is built.
    m_row = m_rowSel = 2;
    m_col = m_colSel = 1;
    showSelection();
}

FlexGrid::~FlexGrid() = default;

// ---- size ---------------------------------------------------------------------------

void FlexGrid::SetRows(int rows)
{
    // Fewer than one row throws. An unchanged count returns before any relayout or signal.
    if (rows < 1)
        throw std::out_of_range("grid rows " + std::to_string(rows));
    if (rows == rowCount())
        return;
    setRowCount(rows);
    // Fixed rows are cut to the new count: shrinking to 2 rows with 3 fixed leaves both rows
    // fixed.
    m_fixedRows = std::min(m_fixedRows, rows);
    fillItems();
    applyFixedLayout();
    // The selection's corner is clamped silently. Only a current row past the end moves, through
    // moveCurrent, which emits LeaveCell and EnterCell and collapses the selection onto the new
    // cell.
    m_rowSel = std::min(m_rowSel, rows - 1);
    if (m_row > rows - 1)
        moveCurrent(rows - 1, m_col);
    else
        showSelection();
}

void FlexGrid::SetCols(int cols)
{
    if (cols < 1)
        throw std::out_of_range("grid columns " + std::to_string(cols));
    if (cols == columnCount())
        return;
    setColumnCount(cols);
    // New columns get General alignment and the default width; removed columns drop their entries.
    m_colAlign.resize(static_cast<size_t>(cols), AlignGeneral);
    m_colWidth.resize(static_cast<size_t>(cols), m_top->defaultSectionSize());
    m_fixedCols = std::min(m_fixedCols, cols);
    fillItems();
    applyFixedLayout();
    m_colSel = std::min(m_colSel, cols - 1);
    if (m_col > cols - 1)
        moveCurrent(m_row, cols - 1);
    else
        showSelection();
}

void FlexGrid::SetFixedRows(int rows)
{
    // Allows 0 up to every row. The current cell is left where it is.
    if (rows < 0 || rows > rowCount())
        throw std::out_of_range("grid fixed rows " + std::to_string(rows));
    m_fixedRows = rows;
    applyFixedLayout();
}

void FlexGrid::SetFixedCols(int cols)
{
    if (cols < 0 || cols > columnCount())
        throw std::out_of_range("grid fixed columns " + std::to_string(cols));
    m_fixedCols = cols;
    applyFixedLayout();
}

// Every public accessor goes through here, so an index outside the grid throws std::out_of_range
// rather than giving a null item.
QTableWidgetItem *FlexGrid::cell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        throw std::out_of_range("grid cell (" + std::to_string(row) + ", " + std::to_string(col) + ")");
    return item(row, col);
}

// Creates a selectable, non-editable item for each empty cell and aligns it. Existing items and
// their texts are kept.
void FlexGrid::fillItems()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c)) {
                auto *it = new QTableWidgetItem;
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(r, c, it);
                applyAlignment(r, c);
            }
}

// Fixed rows and columns leave the table for the bands; columns of width 0 hide.
void FlexGrid::applyFixedLayout()
{
    // Rows before m_fixedRows are hidden from the table, since the vertical band paints them. Only
    // rows whose state differs are changed.
    for (int r = 0; r < rowCount(); ++r)
        if (isRowHidden(r) != (r < m_fixedRows))
            setRowHidden(r, r < m_fixedRows);
    for (int c = 0; c < columnCount(); ++c) {
        const int w = m_colWidth[static_cast<size_t>(c)];
        const bool hide = c < m_fixedCols || w == 0;
        if (isColumnHidden(c) != hide)
            setColumnHidden(c, hide);
        // A hidden column is not resized; its stored width is applied again when it shows.
        if (!hide && columnWidth(c) != w)
            setColumnWidth(c, w);
    }
    // Each band is sized to the fixed area and hidden when that area is empty, so 0 fixed rows
    // hides the top band.
    m_top->setFixedHeight(fixedHeight());
    m_top->setVisible(fixedHeight() > 0);
    m_left->setFixedWidth(fixedWidth());
    m_left->setVisible(fixedWidth() > 0);
    // Places the corner on the new fixed sizes before the bands and the corner repaint.
    updateGeometries();
    m_top->viewport()->update();
    m_left->viewport()->update();
    m_corner->update();
}

// All rows share the vertical band's default section size.
int FlexGrid::RowHeight() const { return m_left->defaultSectionSize(); }

int FlexGrid::fixedHeight() const { return m_fixedRows * RowHeight(); }

// Sums the stored widths of the fixed columns: widths 40, 0 and 60 give 100.
int FlexGrid::fixedWidth() const
{
    int w = 0;
    for (int c = 0; c < m_fixedCols && c < static_cast<int>(m_colWidth.size()); ++c)
        w += m_colWidth[static_cast<size_t>(c)];
    return w;
}

// ---- current cell and selection -----------------------------------------------------

void FlexGrid::SetRow(int row)
{
    // cell() only checks the index, throwing before anything changes.
    cell(row, m_col);
    moveCurrent(row, m_col);
}

void FlexGrid::SetCol(int col)
{
    cell(m_row, col);
    moveCurrent(m_row, col);
}

// LeaveCell fires while m_row and m_col still name the old cell, and EnterCell fires after they
// name the new one. Moving to the same cell emits neither but still collapses the selection onto
// it.
void FlexGrid::moveCurrent(int row, int col)
{
    const bool changed = row != m_row || col != m_col;
    if (changed)
        emit LeaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    showSelection();
    if (changed)
        emit EnterCell();
}

// Moves only the selection's far corner; the current cell and its signals stay as they are.
void FlexGrid::setSelectionEnd(int row, int col)
{
    m_rowSel = row;
    m_colSel = col;
    showSelection();
}

// The item view shows the block as its selection and the current cell as its own;
// a single cell shows only as the current one.
void FlexGrid::showSelection()
{
    QItemSelectionModel *sm = selectionModel();
    // NoUpdate sets the current index without touching the selection, which the next call
    // replaces.
    sm->setCurrentIndex(model()->index(m_row, m_col), QItemSelectionModel::NoUpdate);
    QItemSelection block;
    // With current cell (3,2) and corner (5,1), the block is rows 3-5 and columns 1-2. An empty
    // block clears the selection.
    if (m_row != m_rowSel || m_col != m_colSel)
        block.select(model()->index(std::min(m_row, m_rowSel), std::min(m_col, m_colSel)),
                     model()->index(std::max(m_row, m_rowSel), std::max(m_col, m_colSel)));
    sm->select(block, QItemSelectionModel::ClearAndSelect);
}

// ---- scrolling ---------------------------------------------------------------------

int FlexGrid::TopRow() const
{
    // rowAt(0) is the row at the viewport's top edge. Because fixed rows are hidden from the
    // table, a result below m_fixedRows, including -1 for an empty view, gives m_fixedRows.
    const int r = rowAt(0);
    return r >= m_fixedRows ? r : m_fixedRows;
}

void FlexGrid::SetTopRow(int row)
{
    executeDelayedItemsLayout();
    // Counts the rows the table shows from the first scrolling row up to `row`, matching the
    // per-item scroll value. With 2 fixed rows and row 3 hidden, SetTopRow(5) sets 2 (rows 2 and
    // 4).
    int value = 0;
    for (int r = m_fixedRows; r < std::min(row, rowCount()); ++r)
        if (!isRowHidden(r))
            ++value;
    verticalScrollBar()->setValue(value);
}

int FlexGrid::LeftCol() const
{
    const int c = columnAt(0);
    return c >= m_fixedCols ? c : m_fixedCols;
}

void FlexGrid::SetLeftCol(int col)
{
    executeDelayedItemsLayout();
    // Counts shown columns the same way SetTopRow counts rows.
    int value = 0;
    for (int c = m_fixedCols; c < std::min(col, columnCount()); ++c)
        if (!isColumnHidden(c))
            ++value;
    horizontalScrollBar()->setValue(value);
}

// True only when the whole row fits inside the viewport. A fixed row always counts as visible; a
// hidden or partly cut row does not.
bool FlexGrid::RowIsVisible(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    if (row < m_fixedRows)
        return true;
    if (isRowHidden(row))
        return false;
    const int y = rowViewportPosition(row);
    return y >= 0 && y + rowHeight(row) <= viewport()->height();
}

bool FlexGrid::ColIsVisible(int col) const
{
    if (col < 0 || col >= columnCount())
        return false;
    // A fixed column counts as visible unless its width is 0.
    if (col < m_fixedCols)
        return m_colWidth[static_cast<size_t>(col)] > 0;
    if (isColumnHidden(col))
        return false;
    const int x = columnViewportPosition(col);
    return x >= 0 && x + columnWidth(col) <= viewport()->width();
}

// Scrolling keeps the first row and column in view aligned on the fixed ones, at
// the end of the range too (where the item view would align the last row on the
// bottom edge and cut the top one).
void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    const int v = verticalHeader()->offset();
    const int h = horizontalHeader()->offset();
    // Puts each header's offset on the start of the section at the scroll value, so the last page
    // also starts on a whole row. The viewport is repainted only if that moved an offset.
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
    if (v != verticalHeader()->offset() || h != horizontalHeader()->offset())
        viewport()->update();
}

void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (!m_corner) // still being built
        return;
    verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
    const QRect vg = viewport()->geometry();
    const int w = fixedWidth(), h = fixedHeight();
    // The corner sits just above and left of the viewport, where the two bands meet. It shows only
    // when both the fixed width and the fixed height are nonzero.
    m_corner->setGeometry(vg.left() - w, vg.top() - h, w, h);
    m_corner->setVisible(w > 0 && h > 0);
    // Keeps the corner above the bands it overlaps.
    m_corner->raise();
}

void FlexGrid::scrollTo(const QModelIndex &index, ScrollHint)
{
    // Every scroll the item view asks for goes through ensureVisible. The hint is dropped, so
    // nothing is centred or aligned to the bottom.
    if (index.isValid())
        ensureVisible(index.row(), index.column());
}

void FlexGrid::ensureVisible(int row, int col)
{
    // Targets that are fixed, hidden or out of range scroll nothing in that direction.
    if (row >= m_fixedRows && row < rowCount() && !isRowHidden(row)) {
        if (row < TopRow())
            SetTopRow(row);
        // Scrolls one row at a time until the row fits, stopping when a step leaves TopRow
        // unchanged at the end of the range.
        while (!RowIsVisible(row) && TopRow() < row) {
            const int before = TopRow();
            SetTopRow(before + 1);
            if (TopRow() == before)
                break;
        }
    }
    if (col >= m_fixedCols && col < columnCount() && !isColumnHidden(col)) {
        if (col < LeftCol())
            SetLeftCol(col);
        while (!ColIsVisible(col) && LeftCol() < col) {
            const int before = LeftCol();
            // Steps to the next shown column, so hidden columns cost no extra passes.
            SetLeftCol(bodyColumnFrom(before + 1, 1));
            if (LeftCol() == before)
                break;
        }
    }
}

// ---- geometry ---------------------------------------------------------------------

QRect FlexGrid::CellRect(int row, int col) const
{
    // Out-of-range cells give a null rectangle; hidden ones keep their position with zero size.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return QRect();
    int x, w, y, h;
    if (col < m_fixedCols) {
        // Fixed cells lie at negative positions measured back from the viewport's top-left: with
        // fixed widths 40 and 60, column 1 starts at x -60.
        x = -fixedWidth();
        for (int c = 0; c < col; ++c)
            x += m_colWidth[static_cast<size_t>(c)];
        w = m_colWidth[static_cast<size_t>(col)];
    } else {
        x = columnViewportPosition(col);
        w = isColumnHidden(col) ? 0 : columnWidth(col);
    }
    if (row < m_fixedRows) {
        y = -fixedHeight() + row * RowHeight();
        h = RowHeight();
    } else {
        y = rowViewportPosition(row);
        h = isRowHidden(row) ? 0 : rowHeight(row);
    }
    return QRect(x, y, w, h);
}

// The inverse of CellRect. With RowHeight 20 and 2 fixed rows, y -5 becomes 35 and falls in row 1.
// Negative x walks the fixed widths, so a zero-width column is never hit. Returns false when
// either index falls outside the grid.
bool FlexGrid::CellAt(const QPoint &pos, int &row, int &col) const
{
    if (pos.y() < 0) {
        const int y = pos.y() + fixedHeight();
        row = y >= 0 ? y / RowHeight() : -1;
    } else {
        row = rowAt(pos.y());
    }
    if (pos.x() < 0) {
        int x = pos.x() + fixedWidth();
        col = -1;
        for (int c = 0; x >= 0 && c < m_fixedCols; ++c) {
            if (x < m_colWidth[static_cast<size_t>(c)]) {
                col = c;
                break;
            }
            x -= m_colWidth[static_cast<size_t>(c)];
        }
    } else {
        col = columnAt(pos.x());
    }
    return row >= 0 && col >= 0;
}

// The scrolling cell nearest to a point: a drag past the edges stops at the last
// row or column in view (nothing scrolls by itself).
void FlexGrid::mouseAt(const QPoint &pos, int &row, int &col) const
{
    // The point is clamped into the viewport first. Below the last row, rowAt gives -1, which
    // becomes the last row the table shows, stopping at m_fixedRows.
    const int y = std::clamp(pos.y(), 0, std::max(0, viewport()->height() - 1));
    const int x = std::clamp(pos.x(), 0, std::max(0, viewport()->width() - 1));
    row = rowAt(y);
    if (row < 0) {
        row = rowCount() - 1;
        while (row > m_fixedRows && isRowHidden(row))
            --row;
    }
    col = columnAt(x);
    if (col < 0) {
        col = columnCount() - 1;
        while (col > m_fixedCols && isColumnHidden(col))
            --col;
    }
}

// Gives the first shown scrolling column from col, walking by step (+1 or -1). Gives -1 when the
// walk leaves the scrolling columns without finding one, as it does when starting in a fixed
// column.
int FlexGrid::bodyColumnFrom(int col, int step) const
{
    for (int c = col; c >= m_fixedCols && c < columnCount(); c += step)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

// ---- texts and formats ------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const { return cell(row, col)->text(); }

void FlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    cell(row, col)->setText(text);
    // Realigns the cell because a General cell switches between right and left as its text becomes
    // a number or stops being one.
    applyAlignment(row, col);
}

int FlexGrid::ColAlignment(int col) const
{
    // Reading cell(0, col) only range-checks the column.
    cell(0, col);
    return m_colAlign[static_cast<size_t>(col)];
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    cell(0, col);
    CheckAlignment(alignment);
    m_colAlign[static_cast<size_t>(col)] = alignment;
    // Cells with their own alignment keep it, since applyAlignment prefers it.
    for (int r = 0; r < rowCount(); ++r)
        applyAlignment(r, col);
}

int FlexGrid::ColWidth(int col) const
{
    cell(0, col);
    return m_colWidth[static_cast<size_t>(col)];
}

void FlexGrid::SetColWidth(int col, int width)
{
    cell(0, col);
    // A negative width is stored as 0, which hides the column from the table and keeps it out of
    // the band painting.
    m_colWidth[static_cast<size_t>(col)] = std::max(0, width);
    applyFixedLayout();
}

// A cell's own alignment, else its column's; General decides by the text.
void FlexGrid::applyAlignment(int row, int col)
{
    QTableWidgetItem *it = item(row, col);
    if (!it)
        return;
    const QVariant own = it->data(CellAlignRole);
    // The item's CellAlignRole, set by SetCellAlignment, wins over the column's code.
    int code = own.isValid() ? own.toInt() : m_colAlign[static_cast<size_t>(col)];
    if (code == AlignGeneral)
        code = Mod_Vorlix::IsNumText(it->text().toStdString()) ? AlignRightCenter : AlignLeftCenter;
    const Qt::Alignment flags = QtAlignment(code);
    if (it->textAlignment() != int(flags))
        it->setTextAlignment(flags);
}

int FlexGrid::CellAlignment() const
{
    // Like every Cell* accessor, acts on the current cell m_row, m_col.
    const QVariant own = cell(m_row, m_col)->data(CellAlignRole);
    return own.isValid() ? own.toInt() : m_colAlign[static_cast<size_t>(m_col)];
}

void FlexGrid::SetCellAlignment(int alignment)
{
    CheckAlignment(alignment);
    cell(m_row, m_col)->setData(CellAlignRole, alignment);
    applyAlignment(m_row, m_col);
}

bool FlexGrid::CellFontBold() const { return cell(m_row, m_col)->font().bold(); }

void FlexGrid::SetCellFontBold(bool bold)
{
    QTableWidgetItem *it = cell(m_row, m_col);
    // An item without a font of its own starts from the grid's font, so setting bold keeps the
    // grid's family and size.
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setBold(bold);
    it->setFont(f);
}

QString FlexGrid::CellFontName() const
{
    const QTableWidgetItem *it = cell(m_row, m_col);
    return it->data(Qt::FontRole).isValid() ? it->font().family() : font().family();
}

void FlexGrid::SetCellFontName(const QString &name)
{
    QTableWidgetItem *it = cell(m_row, m_col);
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setFamily(name);
    it->setFont(f);
}

unsigned int FlexGrid::CellBackColor() const
{
    const QVariant bgr = cell(m_row, m_col)->data(CellBackRole);
    // Gives 0 when no colour was set.
    return bgr.isValid() ? bgr.toUInt() : 0u;
}

void FlexGrid::SetCellBackColor(unsigned int bgr)
{
    QTableWidgetItem *it = cell(m_row, m_col);
    it->setData(CellBackRole, bgr);
    // Keeps the raw value for CellBackColor and paints the converted colour.
    it->setBackground(Mod_Vorlix::ColourOf(bgr));
}

// ---- painting of the fixed cells ------------------------------------------------------

void FlexGrid::PaintFixedCell(QPainter *painter, const QRect &rect, int row, int col)
{
    const QModelIndex index = model()->index(row, col);
    painter->save();
    painter->setClipRect(rect);
    // Draws a fixed cell through the item delegate like a table cell, on the button colour.
    // Selection, focus and hover states are cleared so that fixed cells never look selected. The
    // option rectangle is one pixel smaller, leaving the right and bottom edges for the dark grid
    // lines.
    painter->fillRect(rect, palette().button());
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = rect.adjusted(0, 0, -1, -1);
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    itemDelegateForIndex(index)->paint(painter, opt, index);
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// ---- keys -------------------------------------------------------------------------

bool FlexGrid::event(QEvent *e)
{
    // Ctrl+C and Ctrl+V are the grid's characters while it has the focus, before any
    // shortcut of the window.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_C || k->key() == Qt::Key_V)) {
            // Accepting the override makes the key arrive at keyPressEvent as a key press instead
            // of firing the window's shortcut.
            e->accept();
            return true;
        }
    }
    return QTableWidget::event(e);
}

void FlexGrid::keyPressEvent(QKeyEvent *e)
{
    // Keypad and other modifier flags are masked out, so only Shift, Ctrl, Alt and Meta decide.
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool other = mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::MetaModifier);
    const int firstCol = bodyColumnFrom(m_fixedCols, 1);
    // firstCol and lastCol are the outermost shown scrolling columns. When firstCol is -1, or no
    // scrolling row exists, no key moves anything.
    const int lastCol = bodyColumnFrom(columnCount() - 1, -1);

    // Moves of the current cell, or with Shift of the selection's other corner.
    if (!other && rowCount() > m_fixedRows && firstCol >= 0) {
        // With Shift, moves start from the selection's far corner, so pressing Shift+Down twice
        // extends the block by two rows.
        int r = shift ? m_rowSel : m_row;
        int c = shift ? m_colSel : m_col;
        int page = 0;
        // page is the number of rows wholly in view from TopRow, at least 1. PageDown from row 5
        // with 10 rows in view goes to row 15, clamped to the last row.
        for (int k = TopRow(); RowIsVisible(k) && k < rowCount(); ++k)
            ++page;
        page = std::max(1, page);
        bool move = true;
        // Ctrl negates the key, so Ctrl+Home and Ctrl+End reach their own cases. Ctrl with an
        // arrow or page key matches no case and falls through to the character tests.
        switch (ctrl ? -e->key() : e->key()) {
        case Qt::Key_Up: r = std::max(r - 1, m_fixedRows); break;
        case Qt::Key_Down: r = std::clamp(r + 1, m_fixedRows, rowCount() - 1); break;
        case Qt::Key_PageUp: r = std::max(r - page, m_fixedRows); break;
        case Qt::Key_PageDown: r = std::clamp(r + page, m_fixedRows, rowCount() - 1); break;
        case Qt::Key_Left: {
            // Left steps to the previous shown column; from the first one it stays. Right behaves
            // the same way at the last column.
            const int k = bodyColumnFrom(c - 1, -1);
            c = k >= 0 ? k : std::max(c, firstCol);
            break;
        }
        case Qt::Key_Right: {
            const int k = bodyColumnFrom(std::max(c + 1, m_fixedCols), 1);
            c = k >= 0 ? k : std::max(c, firstCol);
            break;
        }
        case Qt::Key_Home: c = firstCol; break;
        case Qt::Key_End: c = lastCol; break;
        case -Qt::Key_Home: r = m_fixedRows; c = firstCol; break;
        case -Qt::Key_End: r = rowCount() - 1; c = lastCol; break;
        default: move = false;
        }
        if (move) {
            if (shift)
                setSelectionEnd(r, c);
            else
                moveCurrent(r, c);
            // Scrolls the end that moved into view.
            ensureVisible(r, c);
            e->accept();
            return;
        }
    }

    // Characters.
    int ascii = 0;
    // Ctrl+A to Ctrl+Z give 1 to 26, Return and Enter give 13, Escape 27 and Backspace 8.
    // Otherwise the first typed character counts if it is not below 32 and not 127.
    if (ctrl && !other && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ascii = e->key() - Qt::Key_A + 1;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        ascii = 13;
    else if (e->key() == Qt::Key_Escape)
        ascii = 27;
    else if (e->key() == Qt::Key_Backspace)
        ascii = 8;
    else if (!ctrl && !e->text().isEmpty() && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() != 127)
        ascii = e->text().at(0).unicode();
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    // Ignored keys go on to the parent widget.
    e->ignore();
}

// ---- mouse ------------------------------------------------------------------------

void FlexGrid::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // The grid takes focus on any button. Only a left press on a scrolling cell moves the current
    // cell (or, with Shift, the selection's corner) and starts a drag.
    setFocus(Qt::MouseFocusReason);
    int r, c;
    if (e->button() == Qt::LeftButton && CellAt(pos, r, c) && r >= m_fixedRows && c >= m_fixedCols) {
        if (e->modifiers().testFlag(Qt::ShiftModifier))
            setSelectionEnd(r, c);
        else
            moveCurrent(r, c);
        m_dragging = true;
    }
    // MouseDown is emitted for every press, on a cell or not, in viewport coordinates.
    emit MouseDown(e->button(), e->modifiers(), pos);
    e->accept();
}

void FlexGrid::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // While the left button is held after a press on a cell, the selection's corner follows the
    // nearest scrolling cell and the current cell stays.
    if (m_dragging && e->buttons().testFlag(Qt::LeftButton)) {
        int r, c;
        mouseAt(pos, r, c);
        if (r != m_rowSel || c != m_colSel)
            setSelectionEnd(r, c);
    }
    emit MouseMove(e->buttons(), e->modifiers(), pos);
    e->accept();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the left button's release ends the drag.
    if (e->button() == Qt::LeftButton)
        m_dragging = false;
    emit MouseUp(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

// A double click acts as one more press and emits MouseDown again.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent *e) { mousePressEvent(e); }

void FlexGrid::BandMouseEvent(QWidget *band, QMouseEvent *e)
{
    // The band's point is mapped through the grid into viewport coordinates, so fixed cells come
    // out negative, where CellAt places them.
    const QPoint pos = viewport()->mapFrom(this, band->mapTo(this, e->position().toPoint()));
    switch (e->type()) {
    // Presses on a band take focus and are reported; they never move the current cell.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        setFocus(Qt::MouseFocusReason);
        emit MouseDown(e->button(), e->modifiers(), pos);
        break;
    case QEvent::MouseMove:
        emit MouseMove(e->buttons(), e->modifiers(), pos);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(e->button(), e->modifiers(), pos);
        break;
    default: break;
    }
    e->accept();
}

// ---- focus ------------------------------------------------------------------------

void FlexGrid::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    // A focus change caused by a popup is not reported.
    if (e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent *e)
{
    QTableWidget::focusOutEvent(e);
    // Losing focus to a popup or because the window was deactivated is not reported either.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        emit LostFocus();
}
