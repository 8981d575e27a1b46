// The fifteen restraint lists of the restraints page. The list widget shows its unit
// label and starts a spring at "0" itself; here each list marks the buckling results
// stale: the end lists always, the intermediate lists only while the box of their
// restraint is ticked (unticked, the restraint is not part of the model).
//   change: nothing while Inhibit_Events is set;
//   click:  whatever Inhibit_Events is, so that filling the lists from code (defaults,
//           project files, a language change) also resets the results.
#include "mainwindow/concerns/FieldChanges.h"

#include "mainwindow/Frm_Vorlix.h"

#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "app/Globals.h"

#include <QCheckBox>
#include <QLabel>

RestraintCombo *Field_Changes::Restraint_List(int k) const
{
    RestraintCombo *const lists[Nb_RestraintLists] = {
        w.Lst_v1,    w.Lst_t1,    w.Lst_vp1,   w.Lst_tp1,  w.Lst_v2,
        w.Lst_t2,    w.Lst_vp2,   w.Lst_tp2,   w.Lst_vi_p1, w.Lst_ti_p1,
        w.Lst_vi_p2, w.Lst_ti_p2, w.Lst_vi_c,  w.Lst_ti_c, w.Lst_vpi_c};
    return k >= 0 && k < Nb_RestraintLists ? lists[k] : nullptr;
}

QCheckBox *Field_Changes::Restraint_Box(const RestraintCombo *list) const
{
    if (list == w.Lst_vi_p1 || list == w.Lst_ti_p1)
        return w.Chk_Punctual1;
    if (list == w.Lst_vi_p2 || list == w.Lst_ti_p2)
        return w.Chk_Punctual2;
    if (list == w.Lst_vi_c || list == w.Lst_ti_c || list == w.Lst_vpi_c)
        return w.Chk_Continuous;
    return nullptr;
}

void Field_Changes::Lst_Restraint_Change(RestraintCombo *list)
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        w.InitProcessInfo();
}

void Field_Changes::Lst_Restraint_Click(RestraintCombo *list)
{
    const QCheckBox *box = Restraint_Box(list);
    if (!box || Mod_Vorlix::Chk_Ticked(box))
        w.InitProcessInfo();
}

void Field_Changes::Wire_Restraints()
{
    QLabel *const units[Nb_RestraintLists] = {
        w.Unit_v1,    w.Unit_t1,    w.Unit_vp1,   w.Unit_tp1,  w.Unit_v2,
        w.Unit_t2,    w.Unit_vp2,   w.Unit_tp2,   w.Unit_vi_p1, w.Unit_ti_p1,
        w.Unit_vi_p2, w.Unit_ti_p2, w.Unit_vi_c,  w.Unit_ti_c, w.Unit_vpi_c};
    for (int k = 0; k < Nb_RestraintLists; ++k) {
        RestraintCombo *list = Restraint_List(k);
        list->SetUnitLabel(units[k]);
        QObject::connect(list, &RestraintCombo::changed, &w,
                         [this, list] { Lst_Restraint_Change(list); });
        QObject::connect(list, &RestraintCombo::clicked, &w,
                         [this, list] { Lst_Restraint_Click(list); });
    }
    Wire_CheckBoxes();
}
