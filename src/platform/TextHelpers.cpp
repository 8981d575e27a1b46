/*
 * Selects the whole text of a control's QLineEdit, found directly, through a combo box or among
 * its children; the delayed form waits one event-loop turn.
 */
#include "platform/TextHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace Mod_Vorlix {

void Select_TextAll(QWidget *control)
{
    if (!control)
        return;
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (!edit) {
        if (auto *combo = qobject_cast<QComboBox *>(control))
            edit = combo->lineEdit();
    }
    if (!edit)
        edit = control->findChild<QLineEdit *>();
    if (edit)
        edit->setSelection(0, static_cast<int>(edit->text().size()));
}

void Select_TextAllWhenFocused(QWidget *control)
{
    QPointer<QWidget> self(control);
    // A zero-delay timer runs after the current event; the QPointer check skips a control
    // destroyed or unfocused by then.
    QTimer::singleShot(0, control, [self] {
        if (self && self->hasFocus())
            Select_TextAll(self);
    });
}

} // namespace Mod_Vorlix
