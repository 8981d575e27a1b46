// Coupled quantities. E, G and nu are tied by G = E / (2 (1 + nu)); the end moments
// M1, M2 and their ratio psi (minus the smaller moment over the larger one). In each
// group one option button decides which of two boxes is typed; the other is derived
// and read-only. Writing a box runs its change handling at once, nested, so one change
// runs a short chain: a derived box's own handling does nothing because its button
// is not chosen.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/NumericField.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "startup/Units.h"
#include "core/NumberText.h"

#include <QRadioButton>

#include <cmath>

using Mod_Vorlix::Coef_EG;
using Mod_Vorlix::Coef_M;
using Mod_Vorlix::Inhibit_Events;

namespace {

double Val(const QLineEdit *box) { return Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(box->text())); }

// Display text of a derived value; "?" when it cannot be computed (also when the
// operands are so large that the result leaves the range of numbers).
QString Derived(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    return Mod_Vorlix::QStr(Mod_Vorlix::FormatSig(value));
}

bool PsiInRange(double psi) { return psi >= -1.0 && psi <= 1.0; }

} // namespace

void Frm_Vorlix::Set_CoupledLook(NumericField *typed, NumericField *derived,
                                 NumericField *typedLike)
{
    typed->setLook(true, typedLike->background());
    derived->setLook(false, Txt_Iz[1]->background());
}

void Frm_Vorlix::Opt_Nu_Click() { Set_CoupledLook(Txt_Nu, Txt_G, Txt_E); }
void Frm_Vorlix::Opt_G_Click() { Set_CoupledLook(Txt_G, Txt_Nu, Txt_E); }
void Frm_Vorlix::Opt_M2_Click() { Set_CoupledLook(Txt_M2, Txt_Psi, Txt_M1); }
void Frm_Vorlix::Opt_Psi_Click() { Set_CoupledLook(Txt_Psi, Txt_M2, Txt_M1); }

void Frm_Vorlix::Txt_E_Change()
{
    if (Inhibit_Events)
        return;
    // Displayed values: E and G share their unit, which cancels.
    const double E = Val(Txt_E);
    const double nu = Val(Txt_Nu);
    Txt_G->setText(1.0 + nu == 0.0 ? QStringLiteral("?") : Derived(E / (2.0 * (1.0 + nu))));
    InitProcessInfo();
}

void Frm_Vorlix::Txt_G_Change()
{
    if (Inhibit_Events || !Opt_G->isChecked())
        return;
    const double E = Val(Txt_E) * Coef_EG;
    const double G = Val(Txt_G) * Coef_EG;
    Txt_Nu->setText(G == 0.0 ? QStringLiteral("?") : Derived((E / G) / 2.0 - 1.0));
    InitProcessInfo();
}

void Frm_Vorlix::Txt_Nu_Change()
{
    if (Inhibit_Events || !Opt_Nu->isChecked())
        return;
    const double E = Val(Txt_E) * Coef_EG;
    const double nu = Val(Txt_Nu);
    Txt_G->setText(1.0 + nu == 0.0 ? QStringLiteral("?")
                                   : Derived((E / (2.0 * (1.0 + nu))) / Coef_EG));
    InitProcessInfo();
}

void Frm_Vorlix::Calculer_Psi()
{
    const double M1 = Val(Txt_M1) * Coef_M;
    const double M2 = Val(Txt_M2) * Coef_M;
    if (M1 == 0.0 && M2 == 0.0) {
        Txt_Psi->setText(QStringLiteral("?"));
        return;
    }
    double psi = std::fabs(M2) > std::fabs(M1) ? -M1 / M2 : -M2 / M1;
    if (!std::isfinite(psi)) {
        Txt_Psi->setText(QStringLiteral("?"));
        return;
    }
    if (psi == 0.0)
        psi = 0.0; // no "-0.000"
    Txt_Psi->setText(Mod_Vorlix::QStr(Mod_Vorlix::FormatDecimals(psi, 3)));
}

void Frm_Vorlix::Txt_M1_Change()
{
    if (Inhibit_Events)
        return;
    Calculer_Psi();
    InitProcessInfo();
    InitEffortsInfo();
}

void Frm_Vorlix::Txt_M2_Change()
{
    if (Inhibit_Events || !Opt_M2->isChecked())
        return;
    Calculer_Psi();
    InitProcessInfo();
    InitEffortsInfo();
}

void Frm_Vorlix::Txt_Psi_Change()
{
    if (Inhibit_Events || !Opt_Psi->isChecked())
        return;
    const double psi = Val(Txt_Psi);
    if (!PsiInRange(psi)) {
        // Undo the key. Writing the previous text runs this handling again, nested;
        // that run derives M2 from it. A previous text that is itself out of range
        // (a project file can hold one) is left as it is: no second undo, nothing
        // derived, and the whole text selected so that the next key replaces it.
        if (m_psiUndoing)
            return;
        m_psiUndoing = true;
        Txt_Psi->setText(Psi_Previous);
        m_psiUndoing = false;
        Mod_Vorlix::Select_TextAll(Txt_Psi);
        return;
    }
    const double M1 = Val(Txt_M1) * Coef_M;
    Txt_M2->setText(Derived((-psi * M1) / Coef_M));
    InitProcessInfo();
    InitEffortsInfo();
}

void Frm_Vorlix::Txt_Psi_KeyPress() { Psi_Previous = Txt_Psi->text(); }
