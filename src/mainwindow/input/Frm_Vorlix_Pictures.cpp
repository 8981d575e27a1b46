// The main window's pictures: each one redraws itself when its size changes, and the
// drawings read what they need from the window here, as plain values: the section,
// the loads, the moment and shear diagrams and the buckling mode; with the refresh
// command and the double clicks of the result pictures.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/Profile.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "results/EffortsDiagram.h"
#include "results/LoadsPicture.h"
#include "results/ModePlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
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
    Img_Section->Set_OwnerDrawing(owner([this] { Section().Draw_Section(); }));
    Img_Forces->Set_OwnerDrawing(owner([this] { Tracer_Efforts(); }));
    Img_Loads->Set_OwnerDrawing(owner([this] { Tracer_Loads(); }));
    Img_Eigenmode->Set_OwnerDrawing(owner([this] { Tracer_VecteurPropre(); }));
    connect(this, &Frm_Vorlix::Mode_Redraw, this, [this] { Tracer_VecteurPropre(); });
    connect(Img_Loads, &PictureBox::DblClick, this, [this] { Img_Loads_DblClick(); });
    connect(Img_Forces, &PictureBox::DblClick, this, [this] { Img_Forces_DblClick(); });
    connect(Img_Eigenmode, &PictureBox::DblClick, this, [this] { Img_Eigenmode_DblClick(); });
    connect(Cmd_RefreshEigen, &QPushButton::clicked, this, [this] { Cmd_RefreshEigen_Click(); });
    Wire_Probes();
}

namespace {

// The element count the list shows; 0 when it shows no count.
int ListedElements(const QComboBox *list)
{
    const double nb = SafeVal(StdStr(list->currentText()));
    return nb >= 1.0 && nb <= 1.0e6 ? int(nb) : 0;
}

} // namespace

BgrColour Frm_Vorlix::Legend_Colour(const QCheckBox *box)
{
    return BgrOf(box->palette().color(QPalette::WindowText));
}

void Frm_Vorlix::Tracer_Loads() { LoadsPicture::Tracer_Loads(*Img_Loads, Form()); }

void Frm_Vorlix::Img_Loads_DblClick() { Refresh_LoadsDiagrams(); }

void Frm_Vorlix::Tracer_Efforts()
{
    Type_Forces &forces = Results.Forces;
    if (forces.No_Forces)
        return; // a failed file-data run: the picture stays as it is
    if (!Mode_FileData) {
        Calculer_Efforts();
        Nb_Elements = ListedElements(Txt_NB);
    } else {
        Nb_Elements = forces.NB;
    }
    EffortsDiagram::Inputs in;
    in.NB = Nb_Elements;
    in.M = &forces.M;
    in.V = &forces.V;
    in.Show_M = Chk_EffM->isChecked();
    in.Show_V = Chk_EffV->isChecked();
    in.Colour_M = Legend_Colour(Chk_EffM);
    in.Colour_V = Legend_Colour(Chk_EffV);
    const EffortsDiagram::Outputs out = EffortsDiagram::Tracer_Efforts(*Img_Forces, in);
    Efforts_X0 = out.Efforts_X0;
    Efforts_dX = out.Efforts_dX;
    if (out.M_Scaled)
        forces.Mmax = out.Efforts_Mmax;
}

void Frm_Vorlix::Tracer_VecteurPropre()
{
    const Type_Buckling &b = Results.Buckling;
    ModePlot::Inputs in;
    in.Has_Mode = b.Max_ModeComponent != 0.0f;
    in.Message = QStr(Msg_NoEigenmode);
    if (in.Has_Mode) {
        Nb_Elements = Mode_FileData ? b.Nb_Nodes - 1 : ListedElements(Txt_NB);
        in.NB = Nb_Elements;
        in.Mode = &b.Mode;
        in.Nb_Nodes = b.Nb_Nodes;
        in.Node_z = &b.Node_z;
        const QCheckBox *boxes[ModePlot::Nb_Components] = {Chk_v, Chk_t, Chk_vp, Chk_tp};
        for (int k = 0; k < ModePlot::Nb_Components; ++k)
            in.Curves[k] = {boxes[k]->isChecked(), Legend_Colour(boxes[k])};
        if (!Mode_FileData)
            in.Restraints = &Form();
    }
    ModePlot::Tracer_VecteurPropre(*Img_Eigenmode, in);
}

void Frm_Vorlix::Cmd_RefreshEigen_Click() { Tracer_VecteurPropre(); }

void Frm_Vorlix::Img_Eigenmode_DblClick() { Cmd_RefreshEigen_Click(); }

void Frm_Vorlix::Img_Forces_DblClick()
{
    if (IsDataOK())
        Cmd_RefreshMV_Click();
    else
        Show_DataError(0);
}
