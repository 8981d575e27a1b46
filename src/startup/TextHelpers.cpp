/*
 * Selects all text in a line edit, in an editable combo box's line edit, or else in the first line
 * edit among the control's children; a null control, or one with no line edit found, does nothing.
 */
#include "startup/TextHelpers.h"

#include <QComboBox>
#include <QLineEdit>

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

} // namespace Mod_Vorlix
