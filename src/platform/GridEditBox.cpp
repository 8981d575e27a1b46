/*
 * A line edit inside the grid's viewport that keeps its own Hidden, Placed or OutOfSight state
 * beside Qt's visibility. It turns each key press into KeyDown with a code and shift bits, then,
 * for keys that make a character, into KeyPress, and a handler may consume either by setting it to
 * 0. Tab and Backtab are taken in event() so they reach keyPressEvent rather than focus
 * navigation. After each signal a QPointer check stops the work when a handler has deleted the
 * box.
 */
#include "platform/GridEditBox.h"

#include "platform/FlexGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The key code of a key-down: the few the grids act on, letters and digits, -1 for
// the others (never 0, which means "consumed").
int KeyDownCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    default: break;
    }
    // Qt's values for letters and digits equal their upper-case ASCII codes: 'A' is 65, '0' is 48.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    return -1;
}

} // namespace

GridEditBox::GridEditBox(FlexGrid *grid) : QLineEdit(grid->viewport()), m_grid(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setFont(grid->font());
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    QLineEdit::setVisible(false);
}

void GridEditBox::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    // Showing a box that is already Placed or OutOfSight keeps its state; only a Hidden box
    // becomes Placed.
    if (!visible)
        m_state = State::Hidden;
    else if (m_state == State::Hidden)
        m_state = State::Placed;
}

void GridEditBox::placeOver(const QRect &cell)
{
    setGeometry(BoxRect(cell));
    QLineEdit::setVisible(true);
    m_state = State::Placed;
}

void GridEditBox::moveOutOfSight()
{
    // At x = -2 * width the box lies wholly left of the viewport: a 60-pixel box goes to -120 and
    // keeps its row.
    move(-2 * width(), y());
    if (m_state != State::Hidden)
        m_state = State::OutOfSight;
}

bool GridEditBox::event(QEvent *e)
{
    // Tab and Shift+Tab are the grid's moves, not the window's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void GridEditBox::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers();
    int shift = 0;
    // Backtab counts as Shift even when Qt reports no Shift modifier with it.
    if (mods.testFlag(Qt::ShiftModifier) || e->key() == Qt::Key_Backtab)
        shift |= 1;
    if (mods.testFlag(Qt::ControlModifier))
        shift |= 2;
    if (mods.testFlag(Qt::AltModifier))
        shift |= 4;
    QPointer<GridEditBox> self(this);

    int code = KeyDownCode(e->key());
    emit KeyDown(code, shift);
    if (!self)
        return;
    // A key-down consumed does not reach the box; its character is still pressed.
    const bool consumed = code == 0;

    // The character of the key, if it makes one.
    const bool ctrl = (shift & 2) != 0, alt = (shift & 4) != 0;
    int ascii = 0;
    // Ctrl with a letter counts from 1: Ctrl+C gives 'C' - 'A' + 1 = 3. With Ctrl and Alt
    // together, or Ctrl with other keys, no character is made.
    if (ctrl && !alt && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ascii = e->key() - Qt::Key_A + 1;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        ascii = 13;
    else if (e->key() == Qt::Key_Escape)
        ascii = 27;
    else if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        ascii = 9;
    else if (e->key() == Qt::Key_Backspace)
        ascii = 8;
    else if (!ctrl && !e->text().isEmpty() && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() != 127)
        ascii = e->text().at(0).unicode();

    if (ascii != 0) {
        const int typed = ascii;
        emit KeyPress(ascii);
        if (!self)
            return;
        if (ascii == 0 || consumed) {
            e->accept();
            return;
        }
        // A rewritten printable character is typed instead of the pressed one: a handler turning
        // 97 ('a') into 65 gets "A" inserted.
        if (ascii != typed && ascii >= 32) {
            insert(QString(QChar(ascii)));
            e->accept();
            return;
        }
        // Backspace (8) is not in this list, so it goes on to the line edit and erases.
        if (ascii == 13 || ascii == 9 || ascii == 27) {
            e->accept(); // nothing to type, nothing for the window
            return;
        }
    }
    // A key consumed at KeyDown never reaches the line edit, yet it is still accepted so that it
    // goes no further.
    if (!consumed)
        QLineEdit::keyPressEvent(e);
    e->accept();
}

void GridEditBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        emit GotFocus();
}

void GridEditBox::mousePressEvent(QMouseEvent *e)
{
    // Only the left button reaches the line edit; others are reported with the global point and
    // stop here.
    if (e->button() != Qt::LeftButton) {
        // no middle-button paste, no context menu of its own
        emit MouseDown(e->button(), e->globalPosition().toPoint());
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void GridEditBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}
