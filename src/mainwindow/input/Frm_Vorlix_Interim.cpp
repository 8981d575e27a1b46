// Call points of the validation whose real bodies come with the section computation.
// Until then the section command checks the plates of the doubly symmetric I and keeps
// the properties of its last computation. The code that builds each one removes it
// from here.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "platform/NumericField.h"
#include "platform/Ui.h"
#include "app/Globals.h"
#include "startup/Units.h"

#include <QLabel>

bool Frm_Vorlix::Cmd_Dimensions_Click()
{
    using namespace Mod_Vorlix;
    if (!Inhibit_Events)
        InitProcessInfo();
    const Inhibit_Guard inhibit;
    Msg_Error.clear();

    struct Plate {
        NumericField *field;
        double lower, upper; // cm
    };
    const Plate ranges[] = {{Txt_h, 3.0, 300.0},  {Txt_tw, 0.1, 10.0}, {Txt_bf1, 0.1, 300.0},
                            {Txt_tf1, 0.1, 20.0}, {Txt_r1, 0.0, 10.0}};
    bool ok = true;
    for (NumericField *f : {Txt_h, Txt_bf1, Txt_bf2, Txt_tf1, Txt_tf2, Txt_r1, Txt_r2, Txt_tw})
        if (ok && !IsNumValid(f, 0))
            ok = false;
    // No plate is negative, then the ranges.
    for (NumericField *f : {Txt_h, Txt_bf1, Txt_bf2, Txt_tf1, Txt_tf2, Txt_r1, Txt_r2, Txt_tw})
        if (ok && !IsNotNegative(f, Coef_Dim, 0))
            ok = false;
    for (const Plate &p : ranges)
        if (ok && !IsValueInLimits(p.field, Coef_Dim, p.lower, p.upper, 0))
            ok = false;
    if (!ok) {
        ShowError(Msg_Error, 0);
        Msg_Error.clear();
    }
    return ok;
}
