// Data just applied from a file (a project opened, the default data file read at
// start-up): checked once, and when a field fails, nothing the file stored with them
// nor anything drawn from them is shown, only the section, and the field with its
// message once the window is up. The file is left as it is.
#include "mainwindow/concerns/FormValidation.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "platform/EventInhibit.h"

#include <utility>

using namespace Mod_Vorlix;

bool Form_Validation::Check_Applied(bool refused)
{
    m_appliedFault.reset();
    Data_Fault fault;
    m_appliedFailed = refused || !IsDataOK(&fault);
    if (m_appliedFailed && !refused)
        m_appliedFault = Applied_Fault{fault, Msg_Error};
    Msg_Error.clear();
    if (!m_appliedFailed) {
        w.Pictures().Hold_Blank(false);
        return true;
    }
    // Results stored with data that fail a check are not theirs; the pictures of the
    // data before go with them, and none is drawn from these data.
    w.InitProcessInfo();
    w.InitEffortsInfo();
    w.Pictures().Hold_Blank(true);
    return false;
}

void Form_Validation::Draw_Applied()
{
    w.Section().Draw_Section();
    if (!m_appliedFailed) {
        w.Calculer_Efforts();
        w.Pictures().Tracer_Efforts();
        w.Pictures().Tracer_Loads();
    }
    emit w.Mode_Redraw();
}

void Form_Validation::Show_AppliedFault()
{
    if (!m_appliedFault)
        return;
    const Applied_Fault fault = *std::exchange(m_appliedFault, std::nullopt);
    if (fault.Where.Field) {
        // The page change is the program's own: it validates nothing again.
        const Inhibit_Guard inhibit;
        Select_Text(fault.Where.Field, fault.Where.Page);
    }
    Msg_Error = fault.Message;
    Show_DataError(0);
}
