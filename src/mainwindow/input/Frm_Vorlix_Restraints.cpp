// The fifteen restraint lists of the restraints page. The list widget shows its unit
// label and starts a spring at "0" itself; here each list marks the buckling results
// stale: the end lists always, the intermediate lists only while the box of their
// restraint is ticked (unticked, the restraint is not part of the model).
//   change: nothing while Inhibit_Events is set;
//   click:  whatever Inhibit_Events is, so that filling the lists from code (defaults,
//           project files, a language change) also resets the results.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "app/Globals.h"

#include <QCheckBox>
#include <QLabel>

RestraintCombo *Frm_Vorlix::Restraint_List(int k) const
{
    RestraintCombo *const lists[Nb_RestraintLists] = {
        Lst_v1,    Lst_t1,    Lst_vp1,   Lst_tp1,   Lst_v2,   Lst_t2,   Lst_vp2,  Lst_tp2,
        Lst_vi_p1, Lst_ti_p1, Lst_vi_p2, Lst_ti_p2, Lst_vi_c, Lst_ti_c, Lst_vpi_c};
    return k >= 0 && k < Nb_RestraintLists ? lists[k] : nullptr;
}

QCheckBox *Frm_Vorlix::Restraint_Box(const RestraintCombo *list) const
{
    if (list == Lst_vi_p1 || list == Lst_ti_p1)
        return Chk_Punctual1;
    if (list == Lst_vi_p2 || list == Lst_ti_p2)
        return Chk_Punctual2;
    if (list == Lst_vi_c || list == Lst_ti_c || list == Lst_vpi_c)
        return Chk_Continuous;
    return nullptr;
}

void Frm_Vorlix::Lst_Restraint_Change(RestraintCombo *list)
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        InitProcessInfo();
}

void Frm_Vorlix::Lst_Restraint_Click(RestraintCombo *list)
{
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        InitProcessInfo();
}

void Frm_Vorlix::Wire_Restraints()
{
    QLabel *const units[Nb_RestraintLists] = {
        Unit_v1,    Unit_t1,    Unit_vp1,   Unit_tp1,   Unit_v2,   Unit_t2,   Unit_vp2,  Unit_tp2,
        Unit_vi_p1, Unit_ti_p1, Unit_vi_p2, Unit_ti_p2, Unit_vi_c, Unit_ti_c, Unit_vpi_c};
    for (int k = 0; k < Nb_RestraintLists; ++k) {
        RestraintCombo *list = Restraint_List(k);
        list->SetUnitLabel(units[k]);
        connect(list, &RestraintCombo::changed, this, [this, list] { Lst_Restraint_Change(list); });
        connect(list, &RestraintCombo::clicked, this, [this, list] { Lst_Restraint_Click(list); });
    }
    Wire_CheckBoxes();
}
