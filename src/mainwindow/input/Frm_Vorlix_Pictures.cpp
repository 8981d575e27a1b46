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

SectionDrawing::Inputs Frm_Vorlix::Section_DrawingInputs() const
{
    using SectionDrawing::Mode;
    auto value = [](const QLineEdit *box) { return SafeVal(StdStr(box->text())); };
    SectionDrawing::Inputs in;
    in.mode = Opt_Dimensions->isChecked()   ? Mode::Dimensions
              : Opt_Properties->isChecked() ? Mode::Properties
                                            : Mode::Catalogue;
    in.profile = Profile;
    in.h = value(Txt_h);
    in.bf1 = value(Txt_bf1);
    in.bf2 = value(Txt_bf2);
    in.tf1 = value(Txt_tf1);
    in.tf2 = value(Txt_tf2);
    in.r1 = value(Txt_r1);
    in.r2 = value(Txt_r2);
    in.tw = value(Txt_tw);
    in.zS = value(Txt_zS[2]);
    in.zG = SafeVal(StdStr(m_zGTag));
    in.computed = !Txt_It[2]->text().trimmed().isEmpty();
    in.message = QStr(Msg_NoSectionDrawing);
    return in;
}

void Frm_Vorlix::Draw_Section() { SectionDrawing::Draw_Section(*Img_Section, Section_DrawingInputs()); }

void Frm_Vorlix::Img_Loads_DblClick() { Refresh_LoadsDiagrams(); }

void Frm_Vorlix::Cmd_RefreshEigen_Click() { Pictures().Tracer_VecteurPropre(); }

void Frm_Vorlix::Img_Eigenmode_DblClick() { Cmd_RefreshEigen_Click(); }

void Frm_Vorlix::Img_Forces_DblClick()
{
    if (IsDataOK())
        Cmd_RefreshMV_Click();
    else
        Show_DataError(0);
}
