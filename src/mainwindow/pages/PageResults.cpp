// Page 3: the critical moment.
#include "mainwindow/pages/PageResults.h"

#include "dialogs/UnitLists.h"
#include "platform/BoundedLabel.h"
#include "platform/PictureBox.h"
#include "platform/WidgetBuild.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WindowBuild;
using Mod_Vorlix::UnitList;

// Fills `c` with this page's own widgets. It also writes into the shared arrays of `s` at fixed
// indices: Cdr_Trad 18 to 21, Lbl_Trad 8 to 10, Unit_M 3 and 4, and Txt_Mmax and Lbl_xfMmax 0.
// Another page writing the same index would replace these pointers.
Page_Results::Page_Results(Page_Results_Controls &c, Page_Shared_Controls &s)
{
    QWidget *page = this;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *top = s.Cdr_Trad[18] = Frame(page, Indexed("Cdr_Trad", 18), "Critical Moment");
    pageLayout->addWidget(top);
    // Two columns inside the frame. The process, eigenvalue and moment frames go on the left with
    // stretch 2, and the eigenmode and diagram go on the right with stretch 3, so spare width
    // splits 2 to 3.
    auto *columns = new QHBoxLayout(top);
    auto *left = new QVBoxLayout;

    c.Cmd_Proceed = Button(top, QStringLiteral("Cmd_Proceed"), "Proceed");
    c.Lbl_Method = NamedLabel(top, QStringLiteral("Lbl_Method"), "");
    s.Lbl_Trad[10] = NamedLabel(top, Indexed("Lbl_Trad", 10), "Tolerance :");
    c.Lbl_Tolerance = NamedLabel(top, QStringLiteral("Lbl_Tolerance"), "");
    // Proceed and the method label span both columns, and the tolerance caption and its value
    // share the last row. Only column 1 stretches, so the value takes the spare width.
    auto *process = new QGridLayout;
    process->addWidget(c.Cmd_Proceed, 0, 0, 1, 2);
    process->addWidget(c.Lbl_Method, 1, 0, 1, 2);
    process->addWidget(s.Lbl_Trad[10], 2, 0);
    process->addWidget(c.Lbl_Tolerance, 2, 1);
    process->setColumnStretch(1, 1);
    left->addLayout(process);

    QGroupBox *eig = s.Cdr_Trad[19] = Frame(top, Indexed("Cdr_Trad", 19), "Eigenvalue");
    auto *ge = new QGridLayout(eig);
    s.Lbl_Trad[8] = NamedLabel(eig, Indexed("Lbl_Trad", 8), "N\xc2\xb0 Iteration");
    s.Lbl_Trad[9] = NamedLabel(eig, Indexed("Lbl_Trad", 9), "Current value");
    c.Lbl_Iteration = NamedLabel(eig, QStringLiteral("Lbl_Iteration"), "0");
    c.Lbl_CurrentValue = NamedLabel(eig, QStringLiteral("Lbl_CurrentValue"), "0");
    c.Txt_mucr = ResultBox(eig, QStringLiteral("Txt_mucr"));
    c.Lbl_Comment = NamedLabel(eig, QStringLiteral("Lbl_Comment"), "");
    Mod_Vorlix::Bound_LabelWidth(c.Lbl_Comment); // a status of any length keeps the page's width
    c.Cmd_StopProcess = Button(eig, QStringLiteral("Cmd_StopProcess"), "Stop at next iteration");
    KeepPlaceWhenHidden(c.Cmd_StopProcess); // the frames below stay where they are during a run
    c.Cmd_StopProcess->setVisible(false);
    ge->addWidget(s.Lbl_Trad[8], 0, 0);
    ge->addWidget(c.Lbl_Iteration, 0, 1);
    ge->addWidget(s.Lbl_Trad[9], 1, 0);
    ge->addWidget(c.Lbl_CurrentValue, 1, 1);
    ge->addWidget(Caption(eig, "\xce\xbc" "cr"), 2, 0);
    ge->addWidget(c.Txt_mucr, 2, 1);
    // The comment and the stop button span columns 0 to 2. Column 2, otherwise empty, takes all
    // the spare width, so captions and values keep their natural widths.
    ge->addWidget(c.Lbl_Comment, 3, 0, 1, 3);
    ge->addWidget(c.Cmd_StopProcess, 4, 0, 1, 3);
    ge->setColumnStretch(2, 1);
    left->addWidget(eig);

    QGroupBox *bm = s.Cdr_Trad[20] = Frame(top, Indexed("Cdr_Trad", 20), "Bending Moment");
    auto *gb = new QGridLayout(bm);
    s.Txt_Mmax[0] = ResultBox(bm, Indexed("Txt_Mmax", 0));
    // In the field catalogue, Unit_M indices 0 to 2 belong to the loads page's moment fields, so
    // the two bending-moment labels here take 3 and 4.
    s.Unit_M[3] = UnitLabel(bm, Indexed("Unit_M", 3), UnitList::M);
    s.Lbl_xfMmax[0] = NamedLabel(bm, Indexed("Lbl_xfMmax", 0), "0");
    c.Txt_Mcr = ResultBox(bm, QStringLiteral("Txt_Mcr"));
    s.Unit_M[4] = UnitLabel(bm, Indexed("Unit_M", 4), UnitList::M);
    gb->addWidget(Caption(bm, "Mmax"), 0, 0);
    gb->addWidget(s.Txt_Mmax[0], 0, 1);
    gb->addWidget(s.Unit_M[3], 0, 2);
    gb->addWidget(Caption(bm, "x/L"), 1, 0);
    gb->addWidget(s.Lbl_xfMmax[0], 1, 1);
    gb->addWidget(Caption(bm, "Mcr"), 2, 0);
    gb->addWidget(c.Txt_Mcr, 2, 1);
    gb->addWidget(s.Unit_M[4], 2, 2);
    gb->setColumnStretch(3, 1);
    left->addWidget(bm);
    // The stretch under the last frame keeps the left frames at their natural heights, packed at
    // the top.
    left->addStretch(1);
    columns->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    QGroupBox *mode = s.Cdr_Trad[21] = Frame(top, Indexed("Cdr_Trad", 21), "Eigenmode");
    auto *gm = new QGridLayout(mode);
    // The picture spans the seven columns of the row below it: four boxes and three buttons.
    c.Img_Eigenmode = Picture(mode, QStringLiteral("Img_Eigenmode"), 320, 150);
    c.Chk_v = Check(mode, QStringLiteral("Chk_v"), "v", true);
    c.Chk_t = Check(mode, QStringLiteral("Chk_t"), "\xce\xb8", true);
    c.Chk_vp = Check(mode, QStringLiteral("Chk_vp"), "v\xe2\x80\xb2", true);
    c.Chk_tp = Check(mode, QStringLiteral("Chk_tp"), "\xce\xb8\xe2\x80\xb2", true);
    c.Cmd_Draw3D = Button(mode, QStringLiteral("Cmd_Draw3D"), "3D View");
    c.Cmd_EditEigen = Button(mode, QStringLiteral("Cmd_EditEigen"), "Edit");
    c.Cmd_RefreshEigen = Button(mode, QStringLiteral("Cmd_RefreshEigen"), "Refresh");
    gm->addWidget(c.Img_Eigenmode, 0, 0, 1, 7);
    gm->addWidget(c.Chk_v, 1, 0);
    gm->addWidget(c.Chk_t, 1, 1);
    gm->addWidget(c.Chk_vp, 1, 2);
    gm->addWidget(c.Chk_tp, 1, 3);
    gm->addWidget(c.Cmd_Draw3D, 1, 4);
    gm->addWidget(c.Cmd_EditEigen, 1, 5);
    gm->addWidget(c.Cmd_RefreshEigen, 1, 6);
    // The eigenmode frame and the diagram slot both get stretch 1, so they share the right
    // column's height equally.
    right->addWidget(mode, 1);
    right->addWidget(Make_DiagramSlot(top, 3, s), 1);
    columns->addLayout(right, 3);
}
