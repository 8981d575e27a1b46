// Page changes, the move of the shared diagram frame and the redraws of the loading
// page. Page changes and redraws validate the whole beam description first: on invalid
// data the validation's message is shown once, the page of the offending field stays
// in front and nothing is redrawn.
#include "mainwindow/concerns/FormValidation.h"

#include "mainwindow/Frm_Vorlix.h"

#include "engine/EngineState.h"
#include "platform/HelpViewer.h"
#include "platform/Ui.h"
#include "dialogs/Frm_Help.h"
#include "app/Globals.h"
#include "platform/TextHelpers.h"
#include "dialogs/UnitLists.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

void Form_Validation::Wire_PageChange()
{
    QObject::connect(w.Tab_Vorlix, &QTabWidget::currentChanged, &w, [this] { Tab_Vorlix_Click(); });
    Mod_Vorlix::Set_HelpContext(w.Tab_Vorlix, PageHelpContext(w.Tab_Vorlix->currentIndex()));
}

int Form_Validation::PageHelpContext(int page)
{
    static const int contexts[4] = {140, 210, 250, 340};
    return page >= 0 && page < 4 ? contexts[page] : 0;
}

void Form_Validation::Tab_Vorlix_Click()
{
    Frm_Help::Hide_IfLoaded();
    // Pages changed by the program itself (validation, file reading) do nothing more.
    if (Mod_Vorlix::Inhibit_Events || m_redrawMessageDepth > 0)
        return;
    if (!IsDataOK()) {
        // The validation has put the offending field's page in front (a fault of no
        // single field leaves the page clicked); the page shown has its diagram frame.
        const int shown = w.Tab_Vorlix->currentIndex();
        if (shown == 2 || shown == 3)
            Move_DiagramFrame(shown);
        Show_DataError(0);
        return;
    }
    w.Pictures().Tracer_Loads();
    const int page = w.Tab_Vorlix->currentIndex();
    if (page == 2 || page == 3) {
        Move_DiagramFrame(page);
        Cmd_RefreshMV_Click();
    }
    Mod_Vorlix::Set_HelpContext(w.Tab_Vorlix, PageHelpContext(page));
}

void Form_Validation::Move_DiagramFrame(int page)
{
    if (page != 2 && page != 3)
        return;
    QGroupBox *frame = w.Diagram_Frame();
    if (frame->parentWidget() != w.Diagram_Slot[page]) {
        frame->setParent(w.Diagram_Slot[page]);
        w.Diagram_Slot[page]->layout()->addWidget(frame);
    }
    frame->show();
}

void Form_Validation::Refresh_LoadsDiagrams()
{
    if (Mod_Vorlix::Inhibit_Events || m_redrawMessageDepth > 0)
        return;
    if (!IsDataOK()) {
        Show_DataError(0);
        return;
    }
    Cmd_RefreshForces_Click();
    Cmd_RefreshMV_Click();
}

void Form_Validation::Cmd_RefreshForces_Click() { w.Pictures().Tracer_Loads(); }

void Form_Validation::Cmd_RefreshMV_Click()
{
    using namespace Mod_Vorlix;
    if (Mode_FileData) {
        // The forces the engine returned for the direct-data file.
        w.Pictures().Tracer_Efforts();
        return;
    }
    w.Img_Forces->Cls();
    w.Calculer_Efforts();
    const double mmax = SafeVal(StdStr(w.Txt_Mmax[0]->text())) * Coef_M;
    if (!Inhibit_Events && std::fabs(mmax) < 10.0) {
        // Nothing to draw; the text stays in Msg_Error, as after a refused computation.
        Msg_Error = "Mmax = 0 ! - " + Msg_MmaxZero;
        ++m_redrawMessageDepth;
        ShowError(Msg_Error, 0);
        --m_redrawMessageDepth;
        return;
    }
    w.Pictures().Tracer_Efforts();
}
