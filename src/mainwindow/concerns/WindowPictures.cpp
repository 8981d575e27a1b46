// The result pictures of the main window: each redraws itself when its size changes,
// and the drawings read what they need from the window as plain values (the loads,
// the moment and shear diagrams, the buckling mode); the value probes of the mode
// picture and the diagrams, and the two buttons beside the mode picture that open the
// 3D view and the eigenvector table.
#include "mainwindow/concerns/WindowPictures.h"

#include "mainwindow/Frm_Vorlix.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "mainwindow/EigenTableData.h"
#include "mainwindow/View3DData.h"
#include "model/Units.h"
#include "platform/TextHelpers.h"
#include "platform/Ui.h"
#include "results/EffortsDiagram.h"
#include "results/Frm_EigenVector.h"
#include "results/Frm_EigenVector3D.h"
#include "results/LoadsPicture.h"
#include "results/ModePlot.h"
#include "results/ValueProbe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Mod_Vorlix;

void Window_Pictures::Wire_Pictures()
{
    // A picture that changes size is drawn again by its own drawing operation, on
    // whichever page it is: one on a page not in front changes size, and is drawn,
    // when its page is shown. Nothing is drawn while the window loads until its first
    // drawings (its fields are not all set before); the load draws the pictures that
    // declined when it ends.
    auto owner = [this](std::function<void()> draw) {
        return [this, draw = std::move(draw)] {
            if (MainForm_Loading && !m_drawable)
                return false;
            draw();
            return true;
        };
    };
    w.Img_Section->Set_OwnerDrawing(owner([this] { w.Section().Draw_Section(); }));
    w.Img_Forces->Set_OwnerDrawing(owner([this] {
        if (!m_forcesHeld)
            Tracer_Efforts();
    }));
    w.Img_Loads->Set_OwnerDrawing(owner([this] {
        if (!m_loadsHeld)
            Tracer_Loads();
    }));
    w.Img_Eigenmode->Set_OwnerDrawing(owner([this] { Tracer_VecteurPropre(); }));
    QObject::connect(&w, &Frm_Vorlix::Mode_Redraw, &w, [this] { Tracer_VecteurPropre(); });
    QObject::connect(w.Img_Loads, &PictureBox::DblClick, &w, [this] { Img_Loads_DblClick(); });
    QObject::connect(w.Img_Forces, &PictureBox::DblClick, &w, [this] { Img_Forces_DblClick(); });
    QObject::connect(w.Img_Eigenmode, &PictureBox::DblClick, &w, [this] { Img_Eigenmode_DblClick(); });
    QObject::connect(w.Cmd_RefreshEigen, &QPushButton::clicked, &w, [this] { Cmd_RefreshEigen_Click(); });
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

BgrColour Window_Pictures::Legend_Colour(const QCheckBox *box)
{
    return BgrOf(box->palette().color(QPalette::WindowText));
}

void Window_Pictures::Tracer_Loads()
{
    m_loadsHeld = false;
    LoadsPicture::Tracer_Loads(*w.Img_Loads, w.Form());
}

void Window_Pictures::Tracer_Efforts()
{
    m_forcesHeld = false;
    Type_Forces &forces = w.Results.Forces;
    if (forces.No_Forces)
        return; // a failed file-data run: the picture stays as it is
    if (!Mode_FileData) {
        w.Calculer_Efforts();
        Nb_Elements = ListedElements(w.Txt_NB);
    } else {
        Nb_Elements = forces.NB;
    }
    EffortsDiagram::Inputs in;
    in.NB = Nb_Elements;
    in.M = &forces.M;
    in.V = &forces.V;
    in.Show_M = w.Chk_EffM->isChecked();
    in.Show_V = w.Chk_EffV->isChecked();
    in.Colour_M = Legend_Colour(w.Chk_EffM);
    in.Colour_V = Legend_Colour(w.Chk_EffV);
    const EffortsDiagram::Outputs out = EffortsDiagram::Tracer_Efforts(*w.Img_Forces, in);
    Efforts_X0 = out.Efforts_X0;
    Efforts_dX = out.Efforts_dX;
    if (out.M_Scaled)
        forces.Mmax = out.Efforts_Mmax;
}

void Window_Pictures::Tracer_VecteurPropre()
{
    const Type_Buckling &b = w.Results.Buckling;
    ModePlot::Inputs in;
    in.Has_Mode = b.Max_ModeComponent != 0.0f;
    in.Message = QStr(Msg_NoEigenmode);
    if (in.Has_Mode) {
        Nb_Elements = Mode_FileData ? b.Nb_Nodes - 1 : ListedElements(w.Txt_NB);
        in.NB = Nb_Elements;
        in.Mode = &b.Mode;
        in.Nb_Nodes = b.Nb_Nodes;
        in.Node_z = &b.Node_z;
        const QCheckBox *boxes[ModePlot::Nb_Components] = {w.Chk_v, w.Chk_t, w.Chk_vp, w.Chk_tp};
        for (int k = 0; k < ModePlot::Nb_Components; ++k)
            in.Curves[k] = {boxes[k]->isChecked(), Legend_Colour(boxes[k])};
        if (!Mode_FileData)
            in.Restraints = &w.Form();
    }
    ModePlot::Tracer_VecteurPropre(*w.Img_Eigenmode, in);
    m_noModeShown = !in.Has_Mode; // set after the drawing's own clearing reset it
}

void Window_Pictures::Language_Changed()
{
    if (m_noModeShown)
        Tracer_VecteurPropre();
}

void Window_Pictures::Wire_Probes()
{
    Lbl_Display_InfoEigen = ValueProbe::New_Label(w.Img_Eigenmode, QStringLiteral("Lbl_Display_InfoEigen"));
    Lbl_Display_InfoMV = ValueProbe::New_Label(w.Img_Forces, QStringLiteral("Lbl_Display_InfoMV"));
    // A label names what was drawn under it: a new drawing takes it away.
    QObject::connect(w.Img_Eigenmode, &PictureBox::Cleared, Lbl_Display_InfoEigen, &QWidget::hide);
    QObject::connect(w.Img_Eigenmode, &PictureBox::Cleared, &w, [this] { m_noModeShown = false; });
    QObject::connect(w.Img_Forces, &PictureBox::Cleared, Lbl_Display_InfoMV, &QWidget::hide);
    QObject::connect(w.Img_Eigenmode, &PictureBox::MouseMove, &w,
                     [this](int button, int shift, double x, double y) {
                         Img_Eigenmode_MouseMove(button, shift, x, y);
                     });
    QObject::connect(w.Img_Forces, &PictureBox::MouseMove, &w,
                     [this](int button, int shift, double x, double y) {
                         Img_Forces_MouseMove(button, shift, x, y);
                     });
    QObject::connect(w.Cmd_Draw3D, &QPushButton::clicked, &w, [this] { Cmd_Draw3D_Click(); });
    QObject::connect(w.Cmd_EditEigen, &QPushButton::clicked, &w, [this] { Cmd_EditEigen_Click(); });
}

void Window_Pictures::Img_Eigenmode_MouseMove(int, int, double x, double y)
{
    // Without a mode the picture holds only the no-mode message, in theta's black.
    if (w.Results.Buckling.Max_ModeComponent == 0.0f) {
        Lbl_Display_InfoEigen->hide();
        return;
    }
    const QCheckBox *boxes[] = {w.Chk_v, w.Chk_t, w.Chk_vp, w.Chk_tp};
    std::vector<BgrColour> colours;
    for (const QCheckBox *box : boxes)
        colours.push_back(Legend_Colour(box));
    const ValueProbe::Hit hit = ValueProbe::Scan(*w.Img_Eigenmode, x, y, colours);
    if (!hit) {
        Lbl_Display_InfoEigen->hide();
        return;
    }
    const QCheckBox *box = boxes[hit.Candidate];
    ValueProbe::Show_Label(*Lbl_Display_InfoEigen, *w.Img_Eigenmode, box->font(), box->text(), hit.X,
                           hit.Y, false);
}

void Window_Pictures::Img_Forces_MouseMove(int, int, double x, double y)
{
    const QCheckBox *boxes[] = {w.Chk_EffM, w.Chk_EffV};
    const ValueProbe::Hit hit =
        ValueProbe::Scan(*w.Img_Forces, x, y, {Legend_Colour(w.Chk_EffM), Legend_Colour(w.Chk_EffV)});
    // Before any diagram was drawn there is no element under the pixel to tell.
    const int n = hit ? ValueProbe::Sample_Position(hit.X, Efforts_X0, Efforts_dX, Nb_Elements) : 0;
    const bool moment = hit.Candidate == 0;
    const std::vector<float> &values = moment ? w.Results.Forces.M : w.Results.Forces.V;
    if (n < 1 || std::size_t(n) >= values.size()) {
        Lbl_Display_InfoMV->hide();
        return;
    }
    const float value = values[std::size_t(n)] / (moment ? Coef_M : Coef_F);
    const QCheckBox *box = boxes[hit.Candidate];
    ValueProbe::Show_Label(*Lbl_Display_InfoMV, *w.Img_Forces, box->font(),
                           box->text() + QStringLiteral(" = ") + QStr(FormatSig(value)), hit.X, hit.Y,
                           true);
}

void Window_Pictures::Cmd_Draw3D_Click()
{
    if (Mode_FileData)
        return;
    if (w.Results.Buckling.Max_ModeComponent == 0.0f) {
        Tracer_VecteurPropre(); // no mode: the plot's own message
        return;
    }
    Frm_EigenVector3D::Show_View(View3D_Data(w), &w);
}

void Window_Pictures::Cmd_EditEigen_Click()
{
    if (w.Results.Buckling.Max_ModeComponent == 0.0f) {
        Tracer_VecteurPropre();
        return;
    }
    Frm_EigenVector::Show_Table(EigenTable_Data(w), &w);
}

void Window_Pictures::Img_Section_Click() { w.Section().Draw_Section(); }

void Window_Pictures::Img_Loads_DblClick() { w.Checks().Refresh_LoadsDiagrams(); }

void Window_Pictures::Cmd_RefreshEigen_Click() { Tracer_VecteurPropre(); }

void Window_Pictures::Img_Eigenmode_DblClick() { Cmd_RefreshEigen_Click(); }

void Window_Pictures::Img_Forces_DblClick()
{
    if (w.Checks().IsDataOK())
        w.Checks().Cmd_RefreshMV_Click();
    else
        w.Checks().Show_DataError(0);
}
