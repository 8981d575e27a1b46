// Interim definitions until the validation and the defaults are merged.
#include "mainwindow/Frm_Vorlix.h"

#include <QComboBox>

bool Frm_Vorlix::IsDataOK() { return true; }

void Frm_Vorlix::Init_Default()
{
    Txt_NB->setCurrentIndex(0);
    for (RestraintCombo *list : {Lst_v1, Lst_t1, Lst_v2, Lst_t2})
        list->SetListIndex(RestraintCombo::Fixed);
}
