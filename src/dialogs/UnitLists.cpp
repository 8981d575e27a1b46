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
    const double f = list->itemData(i).toDouble();
    return f > 0 ? static_cast<float>(f) : 1.0f;
}

void Set_UnitFactors() { Set_UnitFactors(Frm_Options::Instance()); }

void Set_UnitFactors(const Frm_Options &o)
{
    Coef_Dim = ListFactor(o.Lst_Unit_Dim);
    Coef_Izt = ListFactor(o.Lst_Unit_Izt);
    Coef_Iw = ListFactor(o.Lst_Unit_Iw);
    Coef_F = ListFactor(o.Lst_Unit_F);
    Coef_L = ListFactor(o.Lst_Unit_L);
    Coef_M = ListFactor(o.Lst_Unit_M);
    Coef_q = ListFactor(o.Lst_Unit_q);
    Coef_EG = ListFactor(o.Lst_Unit_EG);
    Coef_v = ListFactor(o.Lst_Unit_v);
    Coef_t = ListFactor(o.Lst_Unit_t);
    Coef_vp = ListFactor(o.Lst_Unit_vp);
    Coef_tp = ListFactor(o.Lst_Unit_tp);
    Coef_v_c = ListFactor(o.Lst_Unit_v_c);
    Coef_t_c = ListFactor(o.Lst_Unit_t_c);
    Coef_vp_c = ListFactor(o.Lst_Unit_vp_c);
}

} // namespace Mod_Vorlix

namespace WindowBuild {

QLabel *UnitLabel(QWidget *parent, const QString &name, Mod_Vorlix::UnitList list)
{
    auto *label = new QLabel(Frm_Options::Instance().Lst_Unit(list)->currentText(), parent);
    label->setObjectName(name);
    return label;
}

} // namespace WindowBuild
