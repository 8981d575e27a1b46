// The beam on display as the solver file describes it: the held values of the window's
// data (daN, cm), the restraint lists as node springs, the end moments of the
// internal-force calculation, the ticked loads. The computation writes it.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Progress.h"
#include "core/Messages.h"

#include <QComboBox>

using namespace Mod_Vorlix;

Mod_FormVrx::Form_Beam Frm_Vorlix::Form_BeamData()
{
    // The end moments of the elements come from the calculation of the loads page.
    Calculer_Efforts();
    return Mod_Form::Form_Beam(Form(), Results.Forces.M);
}

bool Frm_Vorlix::Write_FileVRX()
{
    ShowComment(Msg_Preparing);
    const Mod_FormVrx::Form_Beam beam = Form_BeamData();
    return ::Computation::Write_SolverFile(beam, Txt_NB->currentText());
}
