// Change handling of the main window's text fields. Every change of a field's text,
// typed or written by code, runs its handling at once unless Inhibit_Events is set
// (NumericField checks it). By kind:
//   results          - the buckling results are stale;
//   results + forces - the buckling and the internal-force results are stale;
//   if ticked        - buckling results stale while the restraint's box is ticked;
//   plates           - the section properties computed from the plates are emptied,
//                      which marks the results stale through those boxes' own handling;
//   coupled          - E, G, nu and M1, M2, psi (Frm_Vorlix_Coupled.cpp).
// The loading page's fields also redraw the loads when they lose the focus.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/NumericField.h"
#include "app/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void Frm_Vorlix::Wire_Fields()
{
    auto results = [this] { Field_Results_Change(); };
    auto resultsForces = [this] { Field_ResultsForces_Change(); };
    auto redraw = [this] { Refresh_LoadsDiagrams(); };

    for (int k = 1; k <= 3; ++k)
        for (NumericField *box : {Txt_Iz[k], Txt_It[k], Txt_Iw[k], Txt_Betaz[k]})
            box->setOnChange(results);
    Txt_zend1->setOnChange(results);
    Txt_zend2->setOnChange(results);
    connect(Txt_NB, &QComboBox::currentIndexChanged, this, [this] { Txt_NB_Click(); });

    Txt_L->setOnChange(resultsForces);
    for (NumericField *box : {Txt_CC, Txt_xfC, Txt_F1, Txt_F2, Txt_F3, Txt_xf1, Txt_xf2, Txt_xf3,
                              Txt_zF1, Txt_zF2, Txt_zF3, Txt_q11, Txt_q12, Txt_q21, Txt_q22,
                              Txt_xq11, Txt_xq12, Txt_xq21, Txt_xq22, Txt_zq1, Txt_zq2}) {
        box->setOnChange(resultsForces);
        box->setOnLostFocus(redraw);
    }

    const std::pair<NumericField *, QCheckBox *> gated[] = {
        {Txt_xfint1, Chk_Punctual1}, {Txt_zint_p1, Chk_Punctual1},
        {Txt_xfint2, Chk_Punctual2}, {Txt_zint_p2, Chk_Punctual2},
        {Txt_zint_c, Chk_Continuous}};
    for (const auto &[box, check] : gated)
        box->setOnChange([this, check = check] { Field_IfTicked_Change(check); });

    for (NumericField *box : {Txt_h, Txt_bf1, Txt_bf2, Txt_tf1, Txt_tf2, Txt_r1, Txt_r2, Txt_tw})
        box->setOnChange([this] { Field_Plates_Change(); });

    Txt_E->setOnChange([this] { Txt_E_Change(); });
    Txt_G->setOnChange([this] { Txt_G_Change(); });
    Txt_Nu->setOnChange([this] { Txt_Nu_Change(); });
    Txt_M1->setOnChange([this] { Txt_M1_Change(); });
    Txt_M2->setOnChange([this] { Txt_M2_Change(); });
    Txt_Psi->setOnChange([this] { Txt_Psi_Change(); });
    Txt_Psi->setBeforeKey([this] { Txt_Psi_KeyPress(); });
    for (NumericField *box : {Txt_M1, Txt_M2, Txt_Psi})
        box->setOnLostFocus(redraw);

    // The option buttons act whatever Inhibit_Events is, when they become chosen.
    auto onChosen = [this](QRadioButton *b, void (Frm_Vorlix::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(Opt_Nu, &Frm_Vorlix::Opt_Nu_Click);
    onChosen(Opt_G, &Frm_Vorlix::Opt_G_Click);
    onChosen(Opt_M2, &Frm_Vorlix::Opt_M2_Click);
    onChosen(Opt_Psi, &Frm_Vorlix::Opt_Psi_Click);
}

void Frm_Vorlix::Txt_NB_Click()
{
    if (!Mod_Vorlix::Inhibit_Events)
        InitProcessInfo();
}

void Frm_Vorlix::Field_Results_Change()
{
    if (!Mod_Vorlix::Inhibit_Events)
        InitProcessInfo();
}

void Frm_Vorlix::Field_ResultsForces_Change()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    InitProcessInfo();
    InitEffortsInfo();
}

void Frm_Vorlix::Field_IfTicked_Change(QCheckBox *restraint)
{
    // A greyed box counts as ticked.
    if (!Mod_Vorlix::Inhibit_Events && restraint->checkState() != Qt::Unchecked)
        InitProcessInfo();
}

void Frm_Vorlix::Field_Plates_Change()
{
    // Emptying the first four raises their own change handling, which marks the
    // results stale; the picture stays blank until the section is computed again.
    if (Mod_Vorlix::Inhibit_Events)
        return;
    for (NumericField *box : {Txt_Iz[2], Txt_It[2], Txt_Iw[2], Txt_Betaz[2]})
        box->setText(QString());
    Txt_zS[2]->setText(QString());
    Img_Section->Cls();
}
