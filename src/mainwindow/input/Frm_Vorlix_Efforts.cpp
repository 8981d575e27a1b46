// The internal forces of the loads page, read from the fields in internal units.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/Mod_Efforts.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "startup/Units.h"
#include "core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
double Val(const QString &text) { return Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(text)); }
double Val(const QLineEdit *box) { return Val(box->text()); }
// A box counts as ticked when its value is not 0 (greyed included).
bool Ticked(const QCheckBox *box) { return box->checkState() != Qt::Unchecked; }
} // namespace

// Gathers only the ticked loads into one input. Forces, moments and distributed loads are scaled
// to internal units; positions are taken as typed. It then computes and keeps the sampled
// abscissae, moments, shears and maximum moment on the window. Form_BeamData calls it before the
// solver file is built.
void Frm_Vorlix::Calculer_Efforts()
{
    using namespace Mod_Vorlix;
    Mod_Efforts::EffortsInput in;
    // With no support button chosen, the case falls back to AA.
    in.Case = Opt_AA->isChecked()   ? Mod_Efforts::Support_AA
              : Opt_EE->isChecked() ? Mod_Efforts::Support_EE
              : Opt_EA->isChecked() ? Mod_Efforts::Support_EA
              : Opt_EL->isChecked() ? Mod_Efforts::Support_EL
                                    : Mod_Efforts::Support_AA;
    // Only L is scaled; the load positions below are passed with no factor.
    in.L = Val(Txt_L) * Coef_L;
    // A fractional NB text is truncated toward zero by the cast.
    in.NB = static_cast<long>(Val(Txt_NB->currentText()));
    // A greyed box counts as ticked. An unticked load leaves its members as EffortsInput starts
    // them.
    if (Ticked(Chk_M)) {
        in.EndMoments = true;
        in.M1 = Val(Txt_M1) * Coef_M;
        in.M2 = Val(Txt_M2) * Coef_M;
    }
    const QCheckBox *fChecks[3] = {Chk_F1, Chk_F2, Chk_F3};
    const NumericField *forces[3] = {Txt_F1, Txt_F2, Txt_F3};
    const NumericField *xs[3] = {Txt_xf1, Txt_xf2, Txt_xf3};
    for (int k = 0; k < 3; ++k) {
        if (!Ticked(fChecks[k]))
            continue;
        in.F[k].On = true;
        in.F[k].F = Val(forces[k]) * Coef_F;
        in.F[k].xF = Val(xs[k]);
    }
    if (Ticked(Chk_CC)) {
        in.CoupleOn = true;
        in.C = Val(Txt_CC) * Coef_M;
        in.xC = Val(Txt_xfC);
    }
    const QCheckBox *qChecks[2] = {Chk_q1, Chk_q2};
    const NumericField *q1[2] = {Txt_q11, Txt_q21};
    const NumericField *q2[2] = {Txt_q12, Txt_q22};
    const NumericField *x1[2] = {Txt_xq11, Txt_xq21};
    const NumericField *x2[2] = {Txt_xq12, Txt_xq22};
    for (int k = 0; k < 2; ++k) {
        if (!Ticked(qChecks[k]))
            continue;
        in.q[k].On = true;
        in.q[k].q1 = Val(q1[k]) * Coef_q;
        in.q[k].q2 = Val(q2[k]) * Coef_q;
        in.q[k].x1 = Val(x1[k]);
        in.q[k].x2 = Val(x2[k]);
    }

    Mod_Efforts::EffortsResult r = Mod_Efforts::Compute_Efforts(in);
    Nb_Elements = in.NB;
    Eff_xf = std::move(r.Eff_xf);
    Eff_M = std::move(r.Eff_M);
    Eff_V = std::move(r.Eff_V);
    Eff_Mmax = r.Eff_Mmax;

    // A sample index of 0 or below leaves both Mmax boxes as they were. Otherwise it picks the
    // abscissa shown, and the moment is divided by Coef_M back to display units.
    if (r.Mmax_Sample > 0) {
        const QString mmax = QStr(FormatSig(double(Eff_Mmax) / double(Coef_M)));
        const QString xf = QStr(FormatDecimals(Eff_xf[static_cast<size_t>(r.Mmax_Sample)], 3));
        Txt_Mmax[0]->setText(mmax);
        Txt_Mmax[1]->setText(mmax);
        Lbl_xfMmax[0]->setText(xf);
        Lbl_xfMmax[1]->setText(xf);
    }
}
