// The main window's values shown in a display unit, for the options' unit change.
#include "mainwindow/Frm_Vorlix_Units.h"

#include "mainwindow/Frm_Vorlix.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"

#include <QComboBox>
#include <QLabel>

namespace Mod_Vorlix {

std::vector<Type_UnitField> Unit_Fields(Frm_Vorlix &w)
{
    using U = UnitList;
    return {
        {U::L, w.Txt_L, w.Unit_L[0]},
        {U::EG, w.Txt_E, w.Unit_EG[0]},
        {U::EG, w.Txt_G, w.Unit_EG[1]},
        {U::Izt, w.Txt_Iz[1], w.Unit_Izt[0]},
        {U::Izt, w.Txt_Iz[2], w.Unit_Izt[2]},
        {U::Izt, w.Txt_Iz[3], w.Unit_Izt[4]},
        {U::Izt, w.Txt_It[1], w.Unit_Izt[1]},
        {U::Izt, w.Txt_It[2], w.Unit_Izt[3]},
        {U::Izt, w.Txt_It[3], w.Unit_Izt[5]},
        {U::Iw, w.Txt_Iw[1], w.Unit_Iw[0]},
        {U::Iw, w.Txt_Iw[2], w.Unit_Iw[1]},
        {U::Iw, w.Txt_Iw[3], w.Unit_Iw[2]},
        {U::Dim, w.Txt_Betaz[1], w.Unit_Dim[0]},
        {U::Dim, w.Txt_Betaz[2], w.Unit_Dim[8]},
        {U::Dim, w.Txt_Betaz[3], w.Unit_Dim[10]},
        {U::Dim, w.Txt_zS[1], w.Unit_Dim[1]},
        {U::Dim, w.Txt_zS[2], w.Unit_Dim[9]},
        {U::Dim, w.Txt_h, w.Unit_Dim[2]},
        {U::Dim, w.Txt_bf1, w.Unit_Dim[3]},
        {U::Dim, w.Txt_tf1, w.Unit_Dim[4]},
        {U::Dim, w.Txt_bf2, w.Unit_Dim[5]},
        {U::Dim, w.Txt_tf2, w.Unit_Dim[6]},
        {U::Dim, w.Txt_tw, w.Unit_Dim[7]},
        {U::Dim, w.Txt_r1, w.Unit_Dim[21]},
        {U::Dim, w.Txt_r2, w.Unit_Dim[22]},
        {U::Dim, w.Txt_zend1, w.Unit_Dim[11]},
        {U::Dim, w.Txt_zend2, w.Unit_Dim[12]},
        {U::Dim, w.Txt_zint_p1, w.Unit_Dim[13]},
        {U::Dim, w.Txt_zint_p2, w.Unit_Dim[14]},
        {U::Dim, w.Txt_zint_c, w.Unit_Dim[15]},
        {U::Dim, w.Txt_zq1, w.Unit_Dim[16]},
        {U::Dim, w.Txt_zq2, w.Unit_Dim[17]},
        {U::Dim, w.Txt_zF1, w.Unit_Dim[18]},
        {U::Dim, w.Txt_zF2, w.Unit_Dim[19]},
        {U::Dim, w.Txt_zF3, w.Unit_Dim[20]},
        {U::M, w.Txt_M1, w.Unit_M[0]},
        {U::M, w.Txt_M2, w.Unit_M[1]},
        {U::M, w.Txt_CC, w.Unit_M[2]},
        {U::M, w.Txt_Mmax[0], w.Unit_M[3]},
        {U::M, w.Txt_Mmax[1], w.Unit_M[5]},
        {U::M, w.Txt_Mcr, w.Unit_M[4]},
        {U::F, w.Txt_F1, w.Unit_F[0]},
        {U::F, w.Txt_F2, w.Unit_F[1]},
        {U::F, w.Txt_F3, w.Unit_F[2]},
        {U::q, w.Txt_q11, w.Unit_q[0]},
        {U::q, w.Txt_q12, w.Unit_q[1]},
        {U::q, w.Txt_q21, w.Unit_q[2]},
        {U::q, w.Txt_q22, w.Unit_q[3]},
        {U::v, w.Lst_v1, w.Unit_v1},
        {U::v, w.Lst_v2, w.Unit_v2},
        {U::v, w.Lst_vi_p1, w.Unit_vi_p1},
        {U::v, w.Lst_vi_p2, w.Unit_vi_p2},
        {U::t, w.Lst_t1, w.Unit_t1},
        {U::t, w.Lst_t2, w.Unit_t2},
        {U::t, w.Lst_ti_p1, w.Unit_ti_p1},
        {U::t, w.Lst_ti_p2, w.Unit_ti_p2},
        {U::vp, w.Lst_vp1, w.Unit_vp1},
        {U::vp, w.Lst_vp2, w.Unit_vp2},
        {U::tp, w.Lst_tp1, w.Unit_tp1},
        {U::tp, w.Lst_tp2, w.Unit_tp2},
        {U::v_c, w.Lst_vi_c, w.Unit_vi_c},
        {U::t_c, w.Lst_ti_c, w.Unit_ti_c},
        {U::vp_c, w.Lst_vpi_c, w.Unit_vpi_c},
    };
}

void Set_UnitLabels(Frm_Vorlix &window, const Frm_Options &options)
{
    for (const Type_UnitField &f : Unit_Fields(window))
        if (f.Label)
            f.Label->setText(options.Lst_Unit(f.List)->currentText());
}

} // namespace Mod_Vorlix
