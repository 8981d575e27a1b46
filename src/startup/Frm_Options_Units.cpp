// The options' OK: the displayed values converted to the new units.
#include "startup/Frm_Options.h"

#include "app/UnitConversion.h"
#include "platform/EventInhibit.h"
#include "platform/Ui.h"
#include "startup/Units.h"

#include <QComboBox>
#include <QLabel>


// ---- the options' OK ---------------------------------------------------------------------

void Frm_Options::ChangeUnit(Mod_Vorlix::UnitList list, int oldIndex, QWidget *value, QLabel *label)
{
    QComboBox *units = Lst_Unit(list);
    const int newIndex = units->currentIndex();
    if (newIndex == oldIndex)
        return;
    if (label)
        label->setText(units->currentText());

    const double oldFactor = Mod_Vorlix::Unit_ItemFactor(list, oldIndex);
    const double newFactor = Mod_Vorlix::Unit_ItemFactor(list, newIndex);
    if (oldFactor <= 0 || newFactor <= 0 || !Mod_Vorlix::Holds_Value(value))
        return;
    const QString text = Mod_Vorlix::Value_Text(value);
    const QString converted = Mod_Vorlix::Convert_UnitText(text, oldFactor / newFactor);
    if (converted != text)
        Mod_Vorlix::Set_ValueText(value, converted);
}

void Frm_Options::Traiter_Units()
{
    // The main window's change handlers ignore the rewriting: the values still stand
    // for the same beam, so the results stay.
    const Mod_Vorlix::Inhibit_Guard inhibit;
    Mod_Vorlix::DoEvents();
    if (Options_Client *w = MainWindow())
        for (const Mod_Vorlix::Type_UnitField &f : w->Options_UnitFields())
            ChangeUnit(f.List, Saved_Options.Units[static_cast<int>(f.List)], f.Value, f.Label);
    Mod_Vorlix::Set_UnitFactors(*this);
    Mod_Vorlix::DoEvents();
}
