// Click handling of the main window's check boxes and in-plane support buttons. A box
// raises it whenever its value changes, ticked by the user or set by code; a support
// button when it becomes the chosen one. Four groups:
//   loads and supports     - results stale, loads and moments redrawn; nothing while
//                            Inhibit_Events is set;
//   intermediate restraints - the "no intermediate restraint" notice follows the three
//                            boxes and the buckling results are reset, always;
//   diagram legend         - the diagrams redrawn after the data are validated;
//   mode legend            - the mode picture redrawn.
#include "mainwindow/Frm_Vorlix.h"

#include "platform/CheckValue.h"
#include "app/Globals.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

namespace {

// Each legend box shows its caption in the colour of its curve.
void SetCaptionColour(QCheckBox *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    box->setPalette(p);
}

} // namespace

void Frm_Vorlix::Wire_CheckBoxes()
{
    for (QCheckBox *box : {Chk_M, Chk_F1, Chk_F2, Chk_F3, Chk_CC, Chk_q1, Chk_q2})
        connect(box, &QCheckBox::stateChanged, this, [this] { Load_Click(); });
    for (QRadioButton *button : {Opt_AA, Opt_EA, Opt_EL, Opt_EE})
        connect(button, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                Load_Click();
        });
    for (QCheckBox *box : {Chk_Punctual1, Chk_Punctual2, Chk_Continuous})
        connect(box, &QCheckBox::stateChanged, this, [this] { Restraint_Box_Click(); });
    for (QCheckBox *box : {Chk_EffM, Chk_EffV})
        connect(box, &QCheckBox::stateChanged, this, [this] { Diagram_Legend_Click(); });
    for (QCheckBox *box : {Chk_v, Chk_t, Chk_vp, Chk_tp})
        connect(box, &QCheckBox::stateChanged, this, [this] { Mode_Legend_Click(); });

    SetCaptionColour(Chk_v, QColor(0, 0, 255));
    SetCaptionColour(Chk_t, QColor(0, 0, 0));
    SetCaptionColour(Chk_vp, QColor(255, 0, 0));
    SetCaptionColour(Chk_tp, QColor(0, 165, 0));
    SetCaptionColour(Chk_EffM, QColor(0, 0, 0));
    SetCaptionColour(Chk_EffV, QColor(0, 0, 255));

    NoRestraint_Notice()->setVisible(!Mod_Vorlix::Chk_Ticked(Chk_Punctual1)
                            && !Mod_Vorlix::Chk_Ticked(Chk_Punctual2)
                            && !Mod_Vorlix::Chk_Ticked(Chk_Continuous));
}

void Frm_Vorlix::Load_Click()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    InitProcessInfo();
    InitEffortsInfo();
    Checks().Refresh_LoadsDiagrams();
}

void Frm_Vorlix::Restraint_Box_Click()
{
    const int sum = Mod_Vorlix::Chk_Value(Chk_Punctual1) + Mod_Vorlix::Chk_Value(Chk_Punctual2)
                    + Mod_Vorlix::Chk_Value(Chk_Continuous);
    NoRestraint_Notice()->setVisible(sum == 0);
    InitProcessInfo();
}

void Frm_Vorlix::Diagram_Legend_Click()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    // The diagrams are recomputed from the fields only when they are valid; a failure
    // shows its message once and leaves the box as clicked.
    if (Checks().IsDataOK())
        Checks().Cmd_RefreshMV_Click();
    else
        Checks().Show_DataError(0);
}

void Frm_Vorlix::Mode_Legend_Click()
{
    if (!Mod_Vorlix::Inhibit_Events)
        emit Mode_Redraw();
}
