/*
 * Reads unit factors from the options window's lists and makes unit labels for windows being
 * built.
 */
#include "dialogs/UnitLists.h"

#include "dialogs/Frm_Options.h"

#include <QComboBox>
#include <QLabel>

namespace Mod_Vorlix {

float ListFactor(const QComboBox *list)
{
    if (!list)
        return 1.0f;
    const int i = list->currentIndex();
    if (i < 0 || i >= list->count())
        return 1.0f;
    // Missing or non-numeric item data converts to 0, so any factor not above zero gives 1.
    const double f = list->itemData(i).toDouble();
    return f > 0 ? static_cast<float>(f) : 1.0f;
}

void Set_UnitFactors(const Frm_Options &o) { Set_UnitFactors(o.Value()); }

} // namespace Mod_Vorlix

namespace WindowBuild {

QLabel *UnitLabel(QWidget *parent, const QString &name, Mod_Vorlix::UnitList list)
{
    const Mod_Vorlix::UnitListDef &def = Mod_Vorlix::Unit_ListDef(list);
    // The label starts with the name of the list's default item, read as UTF-8.
    auto *label = new QLabel(QString::fromUtf8(def.Items[static_cast<size_t>(def.DefaultIndex)].Name), parent);
    label->setObjectName(name);
    return label;
}

} // namespace WindowBuild
