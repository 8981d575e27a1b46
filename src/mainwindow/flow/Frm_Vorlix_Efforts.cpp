// The internal forces of the loads page, from the held loads in internal units.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/Mod_Efforts.h"
#include "platform/TextHelpers.h"
#include "dialogs/UnitLists.h"
#include "core/NumberText.h"

#include <QLabel>
#include <QLineEdit>

void Frm_Vorlix::Calculer_Efforts()
{
    using namespace Mod_Vorlix;
    // The forces are computed from the window's current form data; the moment and shear vectors
    // are moved into Results.Forces, not copied.
    Mod_Efforts::EffortsResult r = Mod_Efforts::Compute_Efforts(Mod_Form::Efforts_Input(Form()));
    Type_Forces &forces = Results.Forces;
    forces.NB = static_cast<int>(r.Nb_Elements);
    forces.xf = std::move(r.Eff_xf);
    forces.M = std::move(r.Eff_M);
    forces.V = std::move(r.Eff_V);
    forces.Mmax = r.Eff_Mmax;
    // A sample index of 0 or below gives no position: xf_Mmax is then 0 and is never read from xf.
    forces.xf_Mmax = r.Mmax_Sample > 0 ? forces.xf[static_cast<std::size_t>(r.Mmax_Sample)] : 0.0;

    // With no sample, the Mmax fields and labels keep their earlier texts.
    if (r.Mmax_Sample > 0) {
        // The held maximum moment is divided by Coef_M before it is shown; the abscissa is shown
        // to 3 decimals.
        const QString mmax = QStr(FormatSig(double(forces.Mmax) / double(Coef_M)));
        const QString xf = QStr(FormatDecimals(forces.xf_Mmax, 3));
        // Both Mmax fields and both abscissa labels receive the same texts.
        Txt_Mmax[0]->setText(mmax);
        Txt_Mmax[1]->setText(mmax);
        Lbl_xfMmax[0]->setText(xf);
        Lbl_xfMmax[1]->setText(xf);
    }
}
