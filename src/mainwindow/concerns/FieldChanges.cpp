// Change handling of the main window's text fields. Every change of a field's text,
// typed or written by code, runs its handling at once unless Inhibit_Events is set
// (NumericField checks it). By kind:
//   results          - the buckling results are stale;
//   results + forces - the buckling and the internal-force results are stale;
//   if ticked        - buckling results stale while the restraint's box is ticked;
//   plates           - the section properties computed from the plates are emptied,
//                      which marks the results stale through those boxes' own handling;
//   coupled          - E, G, nu and M1, M2, psi (FieldChangesCoupled.cpp).
// The loading page's fields also redraw the loads when they lose the focus.
#include "mainwindow/concerns/FieldChanges.h"

#include "mainwindow/Frm_Vorlix.h"

#include "model/FieldCatalog.h"
#include "platform/NumericField.h"
#include "app/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstring>

void Field_Changes::Wire_Fields()
{
    auto redraw = [this] { w.Checks().Refresh_LoadsDiagrams(); };

    // What a change of each field makes stale, as its row of the catalogue says; the
    // coupled quantities have handlers of their own, below.
    using Mod_Fields::Stale;
    const std::vector<Mod_Fields::Field_Row> &rows = Mod_Fields::Field_Catalog();
    for (const Window_Form::Form_Field &f : w.Fields().Bound_Fields()) {
        auto *box = qobject_cast<NumericField *>(f.Box);
        if (!box)
            continue;
        const Mod_Fields::Field_Row &row = rows[f.Row];
        switch (row.Makes_Stale) {
        case Stale::Nothing:
        case Stale::Coupled:
            break;
        case Stale::Results:
            box->setOnChange([this] { Field_Results_Change(); });
            break;
        case Stale::ResultsForces:
            box->setOnChange([this] { Field_ResultsForces_Change(); });
            break;
        case Stale::IfTicked: {
            QCheckBox *gate = nullptr;
            for (const auto &[check, k] : w.Fields().Bound_Boxes())
                if (std::strcmp(Mod_Fields::Box_Catalog()[k].Control, row.Gate) == 0)
                    gate = check;
            Q_ASSERT_X(gate, "Wire_Fields", row.Gate);
            box->setOnChange([this, gate] { Field_IfTicked_Change(gate); });
            break;
        }
        case Stale::Plates:
            box->setOnChange([this] { Field_Plates_Change(); });
            break;
        }
        if (row.Redraw_OnLeave)
            box->setOnLostFocus(redraw);
    }
    QObject::connect(w.Txt_NB, &QComboBox::currentIndexChanged, &w,
                     [this] { Txt_NB_Click(); });

    w.Txt_E->setOnChange([this] { Txt_E_Change(); });
    w.Txt_G->setOnChange([this] { Txt_G_Change(); });
    w.Txt_Nu->setOnChange([this] { Txt_Nu_Change(); });
    w.Txt_M1->setOnChange([this] { Txt_M1_Change(); });
    w.Txt_M2->setOnChange([this] { Txt_M2_Change(); });
    w.Txt_Psi->setOnChange([this] { Txt_Psi_Change(); });
    w.Txt_Psi->setBeforeKey([this] { Txt_Psi_KeyPress(); });

    // The option buttons act whatever Inhibit_Events is, when they become chosen.
    auto onChosen = [this](QRadioButton *b, void (Field_Changes::*handler)()) {
        QObject::connect(b, &QRadioButton::toggled, &w, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(w.Opt_Nu, &Field_Changes::Opt_Nu_Click);
    onChosen(w.Opt_G, &Field_Changes::Opt_G_Click);
    onChosen(w.Opt_M2, &Field_Changes::Opt_M2_Click);
    onChosen(w.Opt_Psi, &Field_Changes::Opt_Psi_Click);
}

void Field_Changes::Txt_NB_Click()
{
    if (!Mod_Vorlix::Inhibit_Events)
        w.InitProcessInfo();
}

void Field_Changes::Field_Results_Change()
{
    if (!Mod_Vorlix::Inhibit_Events)
        w.InitProcessInfo();
}

void Field_Changes::Field_ResultsForces_Change()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    w.InitProcessInfo();
    w.InitEffortsInfo();
}

void Field_Changes::Field_IfTicked_Change(QCheckBox *restraint)
{
    // A greyed box counts as ticked.
    if (!Mod_Vorlix::Inhibit_Events && restraint->checkState() != Qt::Unchecked)
        w.InitProcessInfo();
}

void Field_Changes::Field_Plates_Change()
{
    // Emptying the first four raises their own change handling, which marks the
    // results stale; the picture stays blank until the section is computed again.
    if (Mod_Vorlix::Inhibit_Events)
        return;
    for (NumericField *box : {w.Txt_Iz[2], w.Txt_It[2], w.Txt_Iw[2], w.Txt_Betaz[2]})
        box->setText(QString());
    w.Txt_zS[2]->setText(QString());
    w.Img_Section->Cls();
}
