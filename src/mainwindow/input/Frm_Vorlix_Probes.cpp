// The value probes of the mode picture and the diagrams, and the two buttons beside
// the mode picture that open the 3D view and the eigenvector table.
#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/NumberText.h"
#include "mainwindow/EigenTableData.h"
#include "mainwindow/View3DData.h"
#include "model/Units.h"
#include "platform/TextHelpers.h"
#include "results/Frm_EigenVector.h"
#include "results/Frm_EigenVector3D.h"
#include "results/ValueProbe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Mod_Vorlix;

void Frm_Vorlix::Wire_Probes()
{
    Lbl_Display_InfoEigen = ValueProbe::New_Label(Img_Eigenmode, QStringLiteral("Lbl_Display_InfoEigen"));
    Lbl_Display_InfoMV = ValueProbe::New_Label(Img_Forces, QStringLiteral("Lbl_Display_InfoMV"));
    // A label names what was drawn under it: a new drawing takes it away.
    connect(Img_Eigenmode, &PictureBox::Cleared, Lbl_Display_InfoEigen, &QWidget::hide);
    connect(Img_Forces, &PictureBox::Cleared, Lbl_Display_InfoMV, &QWidget::hide);
    connect(Img_Eigenmode, &PictureBox::MouseMove, this, &Frm_Vorlix::Img_Eigenmode_MouseMove);
    connect(Img_Forces, &PictureBox::MouseMove, this, &Frm_Vorlix::Img_Forces_MouseMove);
    connect(Cmd_Draw3D, &QPushButton::clicked, this, [this] { Cmd_Draw3D_Click(); });
    connect(Cmd_EditEigen, &QPushButton::clicked, this, [this] { Cmd_EditEigen_Click(); });
}

void Frm_Vorlix::Img_Eigenmode_MouseMove(int, int, double x, double y)
{
    // Without a mode the picture holds only the no-mode message, in theta's black.
    if (Results.Buckling.Max_ModeComponent == 0.0f) {
        Lbl_Display_InfoEigen->hide();
        return;
    }
    const QCheckBox *boxes[] = {Chk_v, Chk_t, Chk_vp, Chk_tp};
    std::vector<BgrColour> colours;
    for (const QCheckBox *box : boxes)
        colours.push_back(Legend_Colour(box));
    const ValueProbe::Hit hit = ValueProbe::Scan(*Img_Eigenmode, x, y, colours);
    if (!hit) {
        Lbl_Display_InfoEigen->hide();
        return;
    }
    const QCheckBox *box = boxes[hit.Candidate];
    ValueProbe::Show_Label(*Lbl_Display_InfoEigen, *Img_Eigenmode, box->font(), box->text(), hit.X,
                           hit.Y, false);
}

void Frm_Vorlix::Img_Forces_MouseMove(int, int, double x, double y)
{
    const QCheckBox *boxes[] = {Chk_EffM, Chk_EffV};
    const ValueProbe::Hit hit =
        ValueProbe::Scan(*Img_Forces, x, y, {Legend_Colour(Chk_EffM), Legend_Colour(Chk_EffV)});
    // Before any diagram was drawn there is no element under the pixel to tell.
    const int n = hit ? ValueProbe::Sample_Position(hit.X, Efforts_X0, Efforts_dX, Nb_Elements) : 0;
    const bool moment = hit.Candidate == 0;
    const std::vector<float> &values = moment ? Results.Forces.M : Results.Forces.V;
    if (n < 1 || std::size_t(n) >= values.size()) {
        Lbl_Display_InfoMV->hide();
        return;
    }
    const float value = values[std::size_t(n)] / (moment ? Coef_M : Coef_F);
    const QCheckBox *box = boxes[hit.Candidate];
    ValueProbe::Show_Label(*Lbl_Display_InfoMV, *Img_Forces, box->font(),
                           box->text() + QStringLiteral(" = ") + QStr(FormatSig(value)), hit.X, hit.Y,
                           true);
}

void Frm_Vorlix::Cmd_Draw3D_Click()
{
    if (Mode_FileData)
        return;
    if (Results.Buckling.Max_ModeComponent == 0.0f) {
        Tracer_VecteurPropre(); // no mode: the plot's own message
        return;
    }
    Frm_EigenVector3D::Show_View(View3D_Data(*this), this);
}

void Frm_Vorlix::Cmd_EditEigen_Click()
{
    if (Results.Buckling.Max_ModeComponent == 0.0f) {
        Tracer_VecteurPropre();
        return;
    }
    Frm_EigenVector::Show_Table(EigenTable_Data(*this), this);
}
