#include "platform/RestraintList.h"

#include "platform/RestraintCombo.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Mod_Vorlix {

int ListIndex(const QComboBox *list)
{
    if (const auto *restraint = qobject_cast<const RestraintCombo *>(list))
        return restraint->ListIndex();
    const int i = list->currentIndex();
    if (i < 0)
        return -1;
    if (list->isEditable() && list->currentText() != list->itemText(i))
        return -1;
    return i;
}

void Fill_RestraintList(QComboBox *list)
{
    if (!list)
        return;
    const QString items[3] = {QStr(Msg_Free), QStr(Msg_Fixed), QStr(Msg_Spring) + QLatin1Char('?')};
    // The main window's lists choose their item again, as a choice from code does.
    if (auto *restraint = qobject_cast<RestraintCombo *>(list)) {
        restraint->SetItemTexts(items[0], items[1], items[2]);
        return;
    }
    const int index = ListIndex(list);
    const QString typed = index < 0 ? list->currentText() : QString();

    const QSignalBlocker block(list);
    while (list->count() > 3)
        list->removeItem(list->count() - 1);
    for (int i = 0; i < 3; ++i) {
        if (i < list->count())
            list->setItemText(i, items[i]);
        else
            list->addItem(items[i]);
    }
    if (index >= 0) {
        list->setCurrentIndex(index);
    } else if (list->isEditable()) {
        // Rewriting the current item's text also rewrites the edit text: put the
        // typed value back, an empty one included, so that the list stays at -1.
        list->setEditText(typed);
    }
}

} // namespace Mod_Vorlix
