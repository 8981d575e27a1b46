// The beam on display as the solver file describes it: the held values of the window's
// data (daN, cm), the restraint lists as node springs, the end moments of the
// internal-force calculation, the ticked loads. The computation writes it.
#include "mainwindow/concerns/WindowCommands.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Progress.h"
#include "core/Messages.h"

#include <QComboBox>

using namespace Mod_Vorlix;

Mod_FormVrx::Form_Beam Window_Commands::Form_BeamData()
{
    // The end moments of the elements come from the calculation of the loads page.
    w.Calculer_Efforts();
    return Mod_Form::Form_Beam(w.Form(), w.Results.Forces.M);
}

bool Window_Commands::Write_FileVRX()
{
    ShowComment(Msg_Preparing);
    const Mod_FormVrx::Form_Beam beam = Form_BeamData();
    return ::Computation::Write_SolverFile(beam, w.Txt_NB->currentText());
}
