// The main window's values shown in a display unit, for the options' unit change.
#include "mainwindow/Frm_Vorlix_Units.h"

#include "mainwindow/Frm_Vorlix.h"
#include "model/FieldCatalog.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace Mod_Vorlix {

std::vector<Type_UnitField> Unit_Fields(Frm_Vorlix &w)
{
    std::vector<Type_UnitField> fields;
    fields.reserve(64);
    // The fields of the catalogue that show a unit, each with its label.
    for (const Mod_Fields::Field_Row &row : Mod_Fields::Field_Catalog()) {
        if (row.List == Mod_Fields::No_Unit)
            continue;
        auto *box = w.findChild<QLineEdit *>(QString::fromLatin1(row.Control));
        auto *label = w.findChild<QLabel *>(QString::fromLatin1(row.Unit_Label));
        fields.push_back({UnitList(row.List), box, label});
    }
    // The moment results.
    fields.push_back({UnitList::M, w.Txt_Mmax[0], w.Unit_M[3]});
    fields.push_back({UnitList::M, w.Txt_Mmax[1], w.Unit_M[5]});
    fields.push_back({UnitList::M, w.Txt_Mcr, w.Unit_M[4]});
    // The restraint lists' stiffnesses.
    for (int k = 0; k < Frm_Vorlix::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w.Restraint_List(k);
        fields.push_back({Mod_Form::Restraint_Unit(k), list, list->UnitLabel()});
    }
    return fields;
}

void Set_UnitLabels(Frm_Vorlix &window, const Frm_Options &options)
{
    for (const Type_UnitField &f : Unit_Fields(window))
        if (f.Label)
            f.Label->setText(options.Lst_Unit(f.List)->currentText());
}

} // namespace Mod_Vorlix
