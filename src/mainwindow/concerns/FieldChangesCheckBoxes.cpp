// Click handling of the main window's check boxes and in-plane support buttons. A box
// raises it whenever its value changes, ticked by the user or set by code; a support
// button when it becomes the chosen one. Four groups:
//   loads and supports     - results stale, loads and moments redrawn; nothing while
//                            Inhibit_Events is set;
//   intermediate restraints - the "no intermediate restraint" notice follows the three
//                            boxes and the buckling results are reset, always;
//   diagram legend         - the diagrams redrawn after the data are validated;
//   mode legend            - the mode picture redrawn.
#include "mainwindow/concerns/FieldChanges.h"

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

void Field_Changes::Wire_CheckBoxes()
{
    for (QCheckBox *box : {w.Chk_M, w.Chk_F1, w.Chk_F2, w.Chk_F3, w.Chk_CC, w.Chk_q1, w.Chk_q2})
        QObject::connect(box, &QCheckBox::stateChanged, &w, [this] { Load_Click(); });
    for (QRadioButton *button : {w.Opt_AA, w.Opt_EA, w.Opt_EL, w.Opt_EE})
        QObject::connect(button, &QRadioButton::toggled, &w, [this](bool chosen) {
            if (chosen)
                Load_Click();
        });
    for (QCheckBox *box : {w.Chk_Punctual1, w.Chk_Punctual2, w.Chk_Continuous})
        QObject::connect(box, &QCheckBox::stateChanged, &w,
                         [this] { Restraint_Box_Click(); });
    for (QCheckBox *box : {w.Chk_EffM, w.Chk_EffV})
        QObject::connect(box, &QCheckBox::stateChanged, &w,
                         [this] { Diagram_Legend_Click(); });
    for (QCheckBox *box : {w.Chk_v, w.Chk_t, w.Chk_vp, w.Chk_tp})
        QObject::connect(box, &QCheckBox::stateChanged, &w, [this] { Mode_Legend_Click(); });

    SetCaptionColour(w.Chk_v, QColor(0, 0, 255));
    SetCaptionColour(w.Chk_t, QColor(0, 0, 0));
    SetCaptionColour(w.Chk_vp, QColor(255, 0, 0));
    SetCaptionColour(w.Chk_tp, QColor(0, 165, 0));
    SetCaptionColour(w.Chk_EffM, QColor(0, 0, 0));
    SetCaptionColour(w.Chk_EffV, QColor(0, 0, 255));

    w.NoRestraint_Notice()->setVisible(!Mod_Vorlix::Chk_Ticked(w.Chk_Punctual1)
                                       && !Mod_Vorlix::Chk_Ticked(w.Chk_Punctual2)
                                       && !Mod_Vorlix::Chk_Ticked(w.Chk_Continuous));
}

void Field_Changes::Load_Click()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    w.InitProcessInfo();
    w.InitEffortsInfo();
    w.Checks().Refresh_LoadsDiagrams();
}

void Field_Changes::Restraint_Box_Click()
{
    const int sum = Mod_Vorlix::Chk_Value(w.Chk_Punctual1) + Mod_Vorlix::Chk_Value(w.Chk_Punctual2)
                    + Mod_Vorlix::Chk_Value(w.Chk_Continuous);
    w.NoRestraint_Notice()->setVisible(sum == 0);
    w.InitProcessInfo();
}

void Field_Changes::Diagram_Legend_Click()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    // The diagrams are recomputed from the fields only when they are valid; a failure
    // shows its message once and leaves the box as clicked.
    if (w.Checks().IsDataOK())
        w.Checks().Cmd_RefreshMV_Click();
    else
        w.Checks().Show_DataError(0);
}

void Field_Changes::Mode_Legend_Click()
{
    if (!Mod_Vorlix::Inhibit_Events)
        emit w.Mode_Redraw();
}
