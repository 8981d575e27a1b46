// The beam on display turned into the solver file: the held values of the window's
// data (daN, cm), the restraint lists as node springs, the end moments of the
// internal-force calculation, the ticked loads.
#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "app/Progress.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "platform/WholeFile.h"
#include "core/Messages.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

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
    if (beam.NB < 1 || beam.Eff_M.size() < static_cast<std::size_t>(2 * beam.NB + 1)) {
        Msg_Error = Msg_NbElementsInvalid + " (" + StdStr(Txt_NB->currentText()) + ")";
        return false;
    }
    const DirectData data = Mod_FormVrx::Build_DirectData(beam);
    VrxHeader header;
    header.Style = VrxStyle::Flow;
    header.AppTitle = App_Title;
    header.Version = std::to_string(App_Major) + "." + std::to_string(App_Minor) + "."
        + std::to_string(App_Revision);
    // The solver file is the program's own: a link in its place (planted in a shared
    // folder) is replaced by the file, never followed to overwrite what it points to.
    if (QFileInfo(Path_FileVRX).isSymLink())
        QFile::remove(Path_FileVRX);
    std::string reason;
    QString writeReason;
    if (!CheckDirectData(data, &reason)
        || !Write_WholeFile(Path_FileVRX, QByteArray::fromStdString(DirectDataText(data, header)), &writeReason)) {
        if (reason.empty())
            reason = StdStr(writeReason);
        Msg_Error = Msg_SolverFileNotWritten + ": " + StdStr(Path_FileVRX) + "\n" + reason;
        return false;
    }
    return true;
}
