// Coupled quantities. E, G and nu are tied by G = E / (2 (1 + nu)); the end moments
// M1, M2 and their ratio psi (minus the smaller moment over the larger one). In each
// group one option button decides which of two boxes is typed; the other is derived
// and read-only. Writing a box runs its change handling at once, nested, so one change
// runs a short chain: a derived box's own handling does nothing because its button
// is not chosen.
//
// The formulas take the held numbers, not the texts: a derived value is held as
// computed and only shown rounded, and a typed psi stays the number typed. With psi
// typed, M1 gives M2 = -psi M1 and leaves psi as it is, so that typing M1 key by key
// passes through no other load case.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/NumericField.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"

#include <QRadioButton>

using Mod_Vorlix::Inhibit_Events;

namespace {

// What a derived box shows when its value cannot be computed (it reads as 0).
QString Unknown() { return QStringLiteral("?"); }

bool PsiInRange(double psi) { return psi >= -1.0 && psi <= 1.0; }

// Shows a derived value in its box, or "?" when it could not be computed.
void Show_Derived(Frm_Vorlix &w, QLineEdit *box, bool computed, double value)
{
    if (computed)
        w.Fields().Show_Value(box, value);
    else
        w.Fields().Show_Value(box, 0.0, Unknown());
}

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

// E typed, or nu typed while it is the typed one of the pair: G follows from both.
void Frm_Vorlix::Txt_E_Change()
{
    if (Inhibit_Events)
        return;
    double G = 0;
    const bool computed = Mod_Form::Derive_G(Fields().Held().E, Fields().Held().Nu, G);
    Show_Derived(*this, Txt_G, computed, G);
    InitProcessInfo();
}

void Frm_Vorlix::Txt_G_Change()
{
    if (Inhibit_Events || !Opt_G->isChecked())
        return;
    double nu = 0;
    const bool computed = Mod_Form::Derive_Nu(Fields().Held().E, Fields().Held().G, nu);
    Show_Derived(*this, Txt_Nu, computed, nu);
    InitProcessInfo();
}

void Frm_Vorlix::Txt_Nu_Change()
{
    if (Opt_Nu->isChecked())
        Txt_E_Change();
}

void Frm_Vorlix::Calculer_Psi()
{
    // Held as computed, shown with three decimals.
    double psi = 0;
    const bool computed = Mod_Form::Derive_Psi(Fields().Held().M1, Fields().Held().M2, psi);
    Show_Derived(*this, Txt_Psi, computed, psi);
}

void Frm_Vorlix::Txt_M1_Change()
{
    if (Inhibit_Events)
        return;
    if (Opt_Psi->isChecked()) {
        // psi is typed: it stays the number typed and M2 follows M1.
        double M2 = 0;
        const bool computed = Mod_Form::Derive_M2(Fields().Held().Psi, Fields().Held().M1, M2);
        Show_Derived(*this, Txt_M2, computed, M2);
    } else {
        Calculer_Psi();
    }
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
    const double psi = Fields().Held().Psi; // the number typed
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
    double M2 = 0;
    const bool computed = Mod_Form::Derive_M2(psi, Fields().Held().M1, M2);
    Show_Derived(*this, Txt_M2, computed, M2);
    InitProcessInfo();
    InitEffortsInfo();
}

void Frm_Vorlix::Txt_Psi_KeyPress() { Psi_Previous = Txt_Psi->text(); }
