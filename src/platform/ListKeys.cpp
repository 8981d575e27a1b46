/*
 * Tells, by key code alone, whether a key moves or confirms a list's choice rather than typing
 * text.
 */
#include "platform/ListKeys.h"

#include <QKeyEvent>

namespace Mod_Vorlix {

// Modifiers are not looked at, so Alt+Down and Alt+Up count through their arrow keys.
bool Is_ListChoiceKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace Mod_Vorlix
