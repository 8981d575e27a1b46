// The edit box of a grid: a one-line box laid over the grid's current cell, into which
// the user types; the cell takes the text when the current cell changes (see
// Mod_MSFlexGrid). It is a child of the grid's scrolling area, so that a box moved
// out of sight to the left is simply not drawn.
//
// Its state is its own, not Qt's visibility (a box on a page that is not in front
// is not "visible" to Qt yet still holds its cell's text):
//   Hidden     — not shown; its text is never written anywhere;
//   Placed     — shown over the current cell;
//   OutOfSight — the current cell is scrolled out of view: the box is moved off to
//                the left, keeps its text and, when it had it, the focus.
//
// Keys arrive in two steps, as the grids' handlers expect them: KeyDown with a key
// code (Enter 13, Up 38, Down 40, Delete 46, Tab 9, Esc 27, letters and digits their
// upper-case code, other keys -1) and the shift state (1 Shift, 2 Ctrl, 4 Alt), then,
// for a key that makes a character, KeyPress with the character (Ctrl with a letter
// 1 to 26, Enter 13, Tab 9, Esc 27, Backspace 8). A handler consumes a key by setting
// its code to 0: a key consumed at KeyDown does nothing in the box, yet its character
// still comes to KeyPress (Enter moves down at KeyDown and marks the data changed at
// KeyPress); KeyPress may also rewrite the character, which is then typed in its
// place. Tab and Shift+Tab come here before they could move the focus. Enter, Tab and
// Esc never reach the window. The box has no context menu, no drops, no input
// method and no middle-button paste: text comes in only through its keys.
#pragma once

#include <QLineEdit>
#include <QPoint>

class FlexGrid;

class GridEditBox : public QLineEdit {
    Q_OBJECT
public:
    enum class State { Hidden, Placed, OutOfSight };

    // A hidden box over `grid`.
    explicit GridEditBox(FlexGrid *grid);

    State state() const { return m_state; }
    bool isHiddenBox() const { return m_state == State::Hidden; }
    FlexGrid *grid() const { return m_grid; }

    // Shown over `cell` (the grid's scrolling-area coordinates), inside the cell's grid
    // lines, which stay in sight (BoxRect).
    void placeOver(const QRect &cell);
    static QRect BoxRect(const QRect &cell) { return cell.adjusted(0, 0, -1, -1); }
    // Moved off to the left, shown or hidden as it was.
    void moveOutOfSight();

    // hide() makes the box Hidden; show() of a hidden box makes it Placed where it is.
    void setVisible(bool visible) override;

signals:
    void KeyDown(int &keyCode, int shift);
    void KeyPress(int &keyAscii);
    void GotFocus();
    // A mouse button pressed in the box; the point is global.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    FlexGrid *m_grid;
    State m_state = State::Hidden;
};
