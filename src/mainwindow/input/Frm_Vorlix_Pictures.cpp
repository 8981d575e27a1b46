// What the section drawing reads from the window, as plain values; the refresh
// command and the double clicks of the result pictures (the pictures themselves are
// drawn by input/WindowPictures.cpp).
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Mod_Vorlix;


void Frm_Vorlix::Img_Loads_DblClick() { Checks().Refresh_LoadsDiagrams(); }

void Frm_Vorlix::Cmd_RefreshEigen_Click() { Pictures().Tracer_VecteurPropre(); }

void Frm_Vorlix::Img_Eigenmode_DblClick() { Cmd_RefreshEigen_Click(); }

void Frm_Vorlix::Img_Forces_DblClick()
{
    if (Checks().IsDataOK())
        Checks().Cmd_RefreshMV_Click();
    else
        Checks().Show_DataError(0);
}
