// The beam on display turned into the solver file: every value read from its field
// and converted to daN and cm with its unit factor, the restraint lists as node
// springs, the end moments of the internal-force calculation, the ticked loads.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "platform/CheckValue.h"
#include "platform/NumericField.h"
#include "app/Progress.h"
#include "app/Globals.h"
#include "startup/SplashScreen.h"
#include "platform/TextHelpers.h"
#include "startup/Units.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

using namespace Mod_Vorlix;

namespace {

double Val(const QString &text) { return SafeVal(StdStr(text)); }
double Val(const QLineEdit *box) { return Val(box->text()); }
} // namespace

double Frm_Vorlix::GetSpring(const RestraintCombo *List, double Factor) const
{
    switch (List->ListIndex()) {
    case RestraintCombo::Free:
        return 0.0;
    case RestraintCombo::Fixed:
        return Mod_FormVrx::Rigid;
    default: // the spring item or a typed stiffness
        return Val(List->Text()) * Factor;
    }
}

Mod_FormVrx::Form_Beam Frm_Vorlix::Form_BeamData()
{
    Mod_FormVrx::Form_Beam b;
    // The end moments of the elements come from the calculation of the loads page.
    Calculer_Efforts();

    b.NB = static_cast<int>(Val(Txt_NB->currentText()));
    Nb_Elements = b.NB;
    b.L = Val(Txt_L) * Coef_L;
    b.E = Val(Txt_E) * Coef_EG;
    b.G = Val(Txt_G) * Coef_EG; // as shown, whichever of G and nu is typed
    const int m = Opt_Dimensions->isChecked() ? 2 : Opt_Properties->isChecked() ? 3 : 1;
    b.Iz = Val(Txt_Iz[m]) * Coef_Izt;
    b.It = Val(Txt_It[m]) * Coef_Izt;
    b.Iw = Val(Txt_Iw[m]) * Coef_Iw;
    b.Betaz = Val(Txt_Betaz[m]) * Coef_Dim;

    b.End1 = {GetSpring(Lst_v1, Coef_v), GetSpring(Lst_t1, Coef_t), GetSpring(Lst_vp1, Coef_vp),
              GetSpring(Lst_tp1, Coef_tp), Val(Txt_zend1) * Coef_Dim};
    b.End2 = {GetSpring(Lst_v2, Coef_v), GetSpring(Lst_t2, Coef_t), GetSpring(Lst_vp2, Coef_vp),
              GetSpring(Lst_tp2, Coef_tp), Val(Txt_zend2) * Coef_Dim};
    if (Chk_Ticked(Chk_Continuous))
        b.Continuous = {true, GetSpring(Lst_vi_c, Coef_v_c), GetSpring(Lst_ti_c, Coef_t_c),
                        GetSpring(Lst_vpi_c, Coef_vp_c), Val(Txt_zint_c) * Coef_Dim};
    if (Chk_Ticked(Chk_Punctual1))
        b.Points[0] = {true, Val(Txt_xfint1), GetSpring(Lst_vi_p1, Coef_v),
                       GetSpring(Lst_ti_p1, Coef_t), Val(Txt_zint_p1) * Coef_Dim};
    if (Chk_Ticked(Chk_Punctual2))
        b.Points[1] = {true, Val(Txt_xfint2), GetSpring(Lst_vi_p2, Coef_v),
                       GetSpring(Lst_ti_p2, Coef_t), Val(Txt_zint_p2) * Coef_Dim};

    b.Eff_M = Eff_M;

    const QCheckBox *fChecks[3] = {Chk_F1, Chk_F2, Chk_F3};
    const NumericField *forces[3] = {Txt_F1, Txt_F2, Txt_F3};
    const NumericField *xs[3] = {Txt_xf1, Txt_xf2, Txt_xf3};
    const NumericField *zs[3] = {Txt_zF1, Txt_zF2, Txt_zF3};
    for (int k = 0; k < 3; ++k)
        if (Chk_Ticked(fChecks[k]))
            b.PointLoads.push_back(
                {Val(forces[k]) * Coef_F, Val(xs[k]) * b.L, Val(zs[k]) * Coef_Dim});

    const QCheckBox *qChecks[2] = {Chk_q1, Chk_q2};
    const NumericField *q1[2] = {Txt_q11, Txt_q21};
    const NumericField *x1[2] = {Txt_xq11, Txt_xq21};
    const NumericField *q2[2] = {Txt_q12, Txt_q22};
    const NumericField *x2[2] = {Txt_xq12, Txt_xq22};
    const NumericField *zq[2] = {Txt_zq1, Txt_zq2};
    for (int k = 0; k < 2; ++k)
        if (Chk_Ticked(qChecks[k]))
            b.DistLoads.push_back({Val(q1[k]) * Coef_q, Val(x1[k]) * b.L, Val(q2[k]) * Coef_q,
                                   Val(x2[k]) * b.L, Val(zq[k]) * Coef_Dim});
    return b;
}

bool Frm_Vorlix::Write_FileVRX()
{
    ShowComment(Msg_Preparing);
    const Mod_FormVrx::Form_Beam beam = Form_BeamData();
    if (beam.NB < 1 || beam.Eff_M.size() < static_cast<std::size_t>(2 * beam.NB + 1)) {
        Msg_Error = StdStr(QStringLiteral("The number of elements \"%1\" is not valid.")
                               .arg(Txt_NB->currentText()));
        return false;
    }
    const DirectData data = Mod_FormVrx::Build_DirectData(beam);
    VrxHeader header;
    header.Style = VrxStyle::Flow;
    header.AppTitle = App_Title;
    header.Version = std::to_string(App_Major) + "." + std::to_string(App_Minor) + "."
        + std::to_string(App_Revision);
    // The solver file is the program's own: a link in its place (planted in a shared
    // folder) is replaced by the file, never followed to overwrite what it points to.
    if (QFileInfo(Path_FileVRX).isSymLink())
        QFile::remove(Path_FileVRX);
    std::string error;
    if (!WriteDirectData(StdStr(Path_FileVRX), data, &error, header)) {
        Msg_Error = error;
        return false;
    }
    return true;
}
