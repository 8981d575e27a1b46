// The main window's pictures: each one redraws itself when its size changes, and the
// section drawing reads what it needs from the window here, as plain values.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "results/LoadsPicture.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace Mod_Vorlix;

void Frm_Vorlix::Wire_Pictures()
{
    // A picture that changes size is drawn again by its own drawing operation, on
    // whichever page it is: one on a page not in front changes size, and is drawn,
    // when its page is shown. Nothing is drawn while the window loads (its fields are
    // not all set yet); the load draws the pictures that declined when it ends.
    auto owner = [](std::function<void()> draw) {
        return [draw = std::move(draw)] {
            if (MainForm_Loading)
                return false;
            draw();
            return true;
        };
    };
    Img_Section->Set_OwnerDrawing(owner([this] { Draw_Section(); }));
    Img_Forces->Set_OwnerDrawing(owner([this] { Tracer_Efforts(); }));
    Img_Loads->Set_OwnerDrawing(owner([this] { Tracer_Loads(); }));
    Img_Eigenmode->Set_OwnerDrawing(owner([this] { emit Mode_Redraw(); }));
    connect(Img_Loads, &PictureBox::DblClick, this, [this] { Img_Loads_DblClick(); });
}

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

void Frm_Vorlix::Tracer_Loads() { LoadsPicture::Tracer_Loads(*Img_Loads, Form()); }

void Frm_Vorlix::Img_Loads_DblClick() { Refresh_LoadsDiagrams(); }
