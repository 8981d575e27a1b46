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
#include "mainwindow/concerns/FieldChanges.h"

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

void Field_Changes::Set_CoupledLook(NumericField *typed, NumericField *derived,
                                    NumericField *typedLike)
{
    typed->setLook(true, typedLike->background());
    derived->setLook(false, w.Txt_Iz[1]->background());
}

void Field_Changes::Opt_Nu_Click() { Set_CoupledLook(w.Txt_Nu, w.Txt_G, w.Txt_E); }
void Field_Changes::Opt_G_Click() { Set_CoupledLook(w.Txt_G, w.Txt_Nu, w.Txt_E); }
void Field_Changes::Opt_M2_Click() { Set_CoupledLook(w.Txt_M2, w.Txt_Psi, w.Txt_M1); }
void Field_Changes::Opt_Psi_Click() { Set_CoupledLook(w.Txt_Psi, w.Txt_M2, w.Txt_M1); }

// E typed, or nu typed while it is the typed one of the pair: G follows from both.
void Field_Changes::Txt_E_Change()
{
    if (Inhibit_Events)
        return;
    double G = 0;
    const bool computed = Mod_Form::Derive_G(w.Fields().Held().E, w.Fields().Held().Nu, G);
    Show_Derived(w, w.Txt_G, computed, G);
    w.InitProcessInfo();
}

void Field_Changes::Txt_G_Change()
{
    if (Inhibit_Events || !w.Opt_G->isChecked())
        return;
    double nu = 0;
    const bool computed = Mod_Form::Derive_Nu(w.Fields().Held().E, w.Fields().Held().G, nu);
    Show_Derived(w, w.Txt_Nu, computed, nu);
    w.InitProcessInfo();
}

void Field_Changes::Txt_Nu_Change()
{
    if (w.Opt_Nu->isChecked())
        Txt_E_Change();
}

void Field_Changes::Calculer_Psi()
{
    // Held as computed, shown with three decimals.
    double psi = 0;
    const bool computed = Mod_Form::Derive_Psi(w.Fields().Held().M1, w.Fields().Held().M2, psi);
    Show_Derived(w, w.Txt_Psi, computed, psi);
}

void Field_Changes::Txt_M1_Change()
{
    if (Inhibit_Events)
        return;
    if (w.Opt_Psi->isChecked()) {
        // psi is typed: it stays the number typed and M2 follows M1.
        double M2 = 0;
        const bool computed = Mod_Form::Derive_M2(w.Fields().Held().Psi, w.Fields().Held().M1, M2);
        Show_Derived(w, w.Txt_M2, computed, M2);
    } else {
        Calculer_Psi();
    }
    w.InitProcessInfo();
    w.InitEffortsInfo();
}

void Field_Changes::Txt_M2_Change()
{
    if (Inhibit_Events || !w.Opt_M2->isChecked())
        return;
    Calculer_Psi();
    w.InitProcessInfo();
    w.InitEffortsInfo();
}

void Field_Changes::Txt_Psi_Change()
{
    if (Inhibit_Events || !w.Opt_Psi->isChecked())
        return;
    const double psi = w.Fields().Held().Psi; // the number typed
    if (!PsiInRange(psi)) {
        // Undo the key. Writing the previous text runs this handling again, nested;
        // that run derives M2 from it. A previous text that is itself out of range
        // (a project file can hold one) is left as it is: no second undo, nothing
        // derived, and the whole text selected so that the next key replaces it.
        if (m_psiUndoing)
            return;
        m_psiUndoing = true;
        w.Txt_Psi->setText(Psi_Previous);
        m_psiUndoing = false;
        Mod_Vorlix::Select_TextAll(w.Txt_Psi);
        return;
    }
    double M2 = 0;
    const bool computed = Mod_Form::Derive_M2(psi, w.Fields().Held().M1, M2);
    Show_Derived(w, w.Txt_M2, computed, M2);
    w.InitProcessInfo();
    w.InitEffortsInfo();
}

void Field_Changes::Txt_Psi_KeyPress() { Psi_Previous = w.Txt_Psi->text(); }
