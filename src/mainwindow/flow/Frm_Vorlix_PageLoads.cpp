// Page 2 (loading), the shared diagram frame, and page 3 (critical moment).
#include "mainwindow/Frm_Vorlix.h"

#include "platform/WidgetBuild.h"
#include "platform/NumericField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace WindowBuild;
using Mod_Vorlix::UnitList;

// Returns an empty expanding slot and records it in m_diagramSlot[page]; only pages 2 and 3 call
// it.
QWidget *Frm_Vorlix::DiagramSlot(QWidget *parent, int page)
{
    // The place of the shared diagram frame on pages 2 and 3: it keeps its share of the
    // column while the frame is on the other page.
    auto *slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("DiagramSlot_%1").arg(page));
    slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(slot);
    // Zero margins let the diagram frame fill the slot edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    // Whoever later moves the diagram frame finds the slot of each page here.
    m_diagramSlot[page] = slot;
    return slot;
}

QWidget *Frm_Vorlix::Build_PageLoads()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *top = Cdr_Trad[10] = Frame(page, Indexed("Cdr_Trad", 10), "Loading");
    pageLayout->addWidget(top);
    auto *columns = new QHBoxLayout(top);
    auto *inputs = new QVBoxLayout;
    auto *firstRow = new QHBoxLayout;

    // In-plane supports
    QGroupBox *sup = Cdr_Trad[11] =
        Frame(top, Indexed("Cdr_Trad", 11), "Supports at ends in the Plane of Bending");
    auto *vs = new QVBoxLayout(sup);
    Opt_AA = Option(sup, QStringLiteral("Opt_AA"), "Pinned - Pinned");
    Opt_EA = Option(sup, QStringLiteral("Opt_EA"), "Fixed - Pinned");
    Opt_EL = Option(sup, QStringLiteral("Opt_EL"), "Fixed - Free");
    Opt_EE = Option(sup, QStringLiteral("Opt_EE"), "Fixed - Fixed");
    // Pinned - pinned is the starting choice; the group keeps the four supports exclusive.
    Opt_AA->setChecked(true);
    auto *supports = new QButtonGroup(sup);
    for (QRadioButton *b : {Opt_AA, Opt_EA, Opt_EL, Opt_EE}) {
        supports->addButton(b);
        vs->addWidget(b);
    }
    vs->addStretch(1);
    firstRow->addWidget(sup);

    // End moments: M1 always typed; one of M2 and psi typed, the other derived.
    QGroupBox *em = Cdr_Trad[12] = Frame(top, Indexed("Cdr_Trad", 12), "External End Moments");
    auto *ge = new QGridLayout(em);
    // End moments start applied; the point moment and the other loads below start off.
    Chk_M = Check(em, QStringLiteral("Chk_M"), "Applied", true);
    Txt_M1 = Field(em, QStringLiteral("Txt_M1"), "-100", 0);
    Txt_M2 = Field(em, QStringLiteral("Txt_M2"), "100", 0);
    // Neither Opt_M2 nor Opt_Psi is checked here; the group keeps them exclusive.
    Txt_Psi = Field(em, QStringLiteral("Txt_Psi"), "1", 0);
    Unit_M[0] = UnitLabel(em, Indexed("Unit_M", 0), UnitList::M);
    Unit_M[1] = UnitLabel(em, Indexed("Unit_M", 1), UnitList::M);
    Opt_M2 = Option(em, QStringLiteral("Opt_M2"), "M2");
    Opt_Psi = Option(em, QStringLiteral("Opt_Psi"), "\xcf\x88"); // psi
    auto *moments = new QButtonGroup(em);
    moments->addButton(Opt_M2);
    moments->addButton(Opt_Psi);
    Cmd_Help[4] = Button(em, Indexed("Cmd_Help", 4), "Help");
    ge->addWidget(Chk_M, 0, 0, 1, 2);
    ge->addWidget(Cmd_Help[4], 0, 2);
    ge->addWidget(Caption(em, "M1"), 1, 0);
    ge->addWidget(Txt_M1, 1, 1);
    ge->addWidget(Unit_M[0], 1, 2);
    ge->addWidget(Opt_M2, 2, 0);
    ge->addWidget(Txt_M2, 2, 1);
    ge->addWidget(Unit_M[1], 2, 2);
    ge->addWidget(Opt_Psi, 3, 0);
    ge->addWidget(Txt_Psi, 3, 1);
    ge->setRowStretch(4, 1);
    ge->setColumnStretch(3, 1); // the room left goes to the right of the units
    firstRow->addWidget(em);
    inputs->addLayout(firstRow);

    // Point moment
    QGroupBox *pm = Cdr_Trad[15] = Frame(top, Indexed("Cdr_Trad", 15), "Point Moment");
    auto *gm = new QGridLayout(pm);
    Chk_CC = Check(pm, QStringLiteral("Chk_CC"), "Applied", false);
    Txt_CC = Field(pm, QStringLiteral("Txt_CC"), "100", 0);
    Txt_CC->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Txt_xfC = Field(pm, QStringLiteral("Txt_xfC"), "0.5", 1);
    Unit_M[2] = UnitLabel(pm, Indexed("Unit_M", 2), UnitList::M);
    Cmd_Help[3] = Button(pm, Indexed("Cmd_Help", 3), "Help");
    gm->addWidget(Chk_CC, 0, 0, 1, 2);
    gm->addWidget(Cmd_Help[3], 0, 2);
    gm->addWidget(Caption(pm, "C"), 1, 0);
    gm->addWidget(Txt_CC, 1, 1);
    gm->addWidget(Unit_M[2], 1, 2);
    gm->addWidget(Caption(pm, "x/L"), 2, 0);
    gm->addWidget(Txt_xfC, 2, 1);
    gm->setRowStretch(3, 1);
    gm->setColumnStretch(3, 1);

    // Distributed loads: value and abscissa at each end, height.
    QGroupBox *dl = Cdr_Trad[13] = Frame(top, Indexed("Cdr_Trad", 13), "Distributed Loads");
    auto *gq = new QGridLayout(dl);
    // The headings of the values and positions are named: they take the language's texts.
    const char *const qHeads[] = {"q start", "", "x/L start", "q end", "", "x/L end", "z", ""};
    const int qHeadNames[] = {0, -1, 1, 2, -1, 3, -1, -1};
    for (int c = 0; c < 8; ++c)
        gq->addWidget(qHeadNames[c] < 0 ? Caption(dl, qHeads[c])
                                        : NamedLabel(dl, Indexed("Lbl_qHead", qHeadNames[c]), qHeads[c]),
                      0, c + 1, Qt::AlignHCenter);
    // One distributed-load row: its check box, its five boxes with names and initial texts, its
    // two Unit_q indices and its Unit_Dim index.
    struct Dist {
        QCheckBox **check;
        const char *checkName;
        const char *caption;
        NumericField **boxes[5];
        const char *names[5];
        const char *initial[5];
        int unitQ[2];
        int unitDim;
    };
    // q1 uses Unit_q 0 and 1 with Unit_Dim 16; q2 uses Unit_q 2 and 3 with Unit_Dim 17.
    const Dist dists[2] = {
        {&Chk_q1, "Chk_q1", "q1", {&Txt_q11, &Txt_xq11, &Txt_q12, &Txt_xq12, &Txt_zq1},
         {"Txt_q11", "Txt_xq11", "Txt_q12", "Txt_xq12", "Txt_zq1"}, {"-10", "0", "-10", "1", "0"},
         {0, 1}, 16},
        {&Chk_q2, "Chk_q2", "q2", {&Txt_q21, &Txt_xq21, &Txt_q22, &Txt_xq22, &Txt_zq2},
         {"Txt_q21", "Txt_xq21", "Txt_q22", "Txt_xq22", "Txt_zq2"}, {"-10", "0", "-10", "1", "0"},
         {2, 3}, 17},
    };
    // signs[c] goes with boxes[c]: the two x/L boxes take 1, the load values and the height take
    // 0.
    const int signs[5] = {0, 1, 0, 1, 0};
    // Row r + 1, under the headings of row 0.
    for (int r = 0; r < 2; ++r) {
        const Dist &d = dists[r];
        *d.check = Check(dl, QString::fromUtf8(d.checkName), d.caption, false);
        for (int c = 0; c < 5; ++c)
            *d.boxes[c] = Field(dl, QString::fromUtf8(d.names[c]), d.initial[c], signs[c]);
        Unit_q[d.unitQ[0]] = UnitLabel(dl, Indexed("Unit_q", d.unitQ[0]), UnitList::q);
        Unit_q[d.unitQ[1]] = UnitLabel(dl, Indexed("Unit_q", d.unitQ[1]), UnitList::q);
        Unit_Dim[d.unitDim] = UnitLabel(dl, Indexed("Unit_Dim", d.unitDim), UnitList::Dim);
        gq->addWidget(*d.check, r + 1, 0);
        // Columns run value, unit, x/L, value, unit, x/L, z, unit, matching the eight headings.
        gq->addWidget(*d.boxes[0], r + 1, 1);
        gq->addWidget(Unit_q[d.unitQ[0]], r + 1, 2);
        gq->addWidget(*d.boxes[1], r + 1, 3);
        gq->addWidget(*d.boxes[2], r + 1, 4);
        gq->addWidget(Unit_q[d.unitQ[1]], r + 1, 5);
        gq->addWidget(*d.boxes[3], r + 1, 6);
        gq->addWidget(*d.boxes[4], r + 1, 7);
        gq->addWidget(Unit_Dim[d.unitDim], r + 1, 8);
    }
    Cmd_Help[1] = Button(dl, Indexed("Cmd_Help", 1), "Help");
    // The Help button goes in row 3, under the two load rows, across the z and unit columns.
    gq->addWidget(Cmd_Help[1], 3, 7, 1, 2, Qt::AlignRight);
    inputs->addWidget(dl);

    // Point loads: force, abscissa, height.
    QGroupBox *pl = Cdr_Trad[14] = Frame(top, Indexed("Cdr_Trad", 14), "Point Loads");
    auto *gf = new QGridLayout(pl);
    // Headings over columns 1 to 5: force, its unit, x/L, z, the unit of z.
    const char *const fHeads[] = {"F", "", "x/L", "z", ""};
    for (int c = 0; c < 5; ++c)
        gf->addWidget(Caption(pl, fHeads[c]), 0, c + 1, Qt::AlignHCenter);
    QCheckBox **checks[3] = {&Chk_F1, &Chk_F2, &Chk_F3};
    NumericField **forces[3] = {&Txt_F1, &Txt_F2, &Txt_F3};
    NumericField **xs[3] = {&Txt_xf1, &Txt_xf2, &Txt_xf3};
    NumericField **zs[3] = {&Txt_zF1, &Txt_zF2, &Txt_zF3};
    // Only F1 starts with a nonzero force, at mid-span; F2 and F3 start at zero.
    const char *const fInitial[3] = {"-10", "0", "0"};
    const char *const xInitial[3] = {"0.5", "0", "0"};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        *checks[k] = Check(pl, QStringLiteral("Chk_F") + n, ("F" + n.toStdString()).c_str(), false);
        *forces[k] = Field(pl, QStringLiteral("Txt_F") + n, fInitial[k], 0);
        *xs[k] = Field(pl, QStringLiteral("Txt_xf") + n, xInitial[k], 1);
        *zs[k] = Field(pl, QStringLiteral("Txt_zF") + n, "0", 0);
        Unit_F[k] = UnitLabel(pl, Indexed("Unit_F", k), UnitList::F);
        // Unit_Dim 18 to 20 for the three heights, just below the radii's 21 and 22.
        Unit_Dim[18 + k] = UnitLabel(pl, Indexed("Unit_Dim", 18 + k), UnitList::Dim);
        gf->addWidget(*checks[k], k + 1, 0);
        gf->addWidget(*forces[k], k + 1, 1);
        gf->addWidget(Unit_F[k], k + 1, 2);
        gf->addWidget(*xs[k], k + 1, 3);
        gf->addWidget(*zs[k], k + 1, 4);
        gf->addWidget(Unit_Dim[18 + k], k + 1, 5);
    }
    Cmd_Help[2] = Button(pl, Indexed("Cmd_Help", 2), "Help");
    // Help goes in row 4, under the three force rows.
    gf->addWidget(Cmd_Help[2], 4, 4, 1, 2, Qt::AlignRight);
    gf->setColumnStretch(6, 1);
    auto *lastRow = new QHBoxLayout;
    lastRow->addWidget(pl);
    lastRow->addWidget(pm);
    inputs->addLayout(lastRow);
    inputs->addStretch(1);
    // Inputs and pictures share the width 3 to 2.
    columns->addLayout(inputs, 3);

    // Pictures: the loads, then the shared diagram frame.
    auto *pictures = new QVBoxLayout;
    QGroupBox *lp = Cdr_Trad[16] = Frame(top, Indexed("Cdr_Trad", 16), "Applied Forces");
    auto *gl = new QGridLayout(lp);
    Img_Loads = Picture(lp, QStringLiteral("Img_Loads"), 240, 130);
    Lbl_Trad[6] = NamedLabel(lp, Indexed("Lbl_Trad", 6), "Left");
    Lbl_Trad[7] = NamedLabel(lp, Indexed("Lbl_Trad", 7), "Right");
    Cmd_RefreshForces = Button(lp, QStringLiteral("Cmd_RefreshForces"), "Refresh");
    gl->addWidget(Img_Loads, 0, 0, 1, 3);
    gl->addWidget(Lbl_Trad[6], 1, 0, Qt::AlignLeft);
    gl->addWidget(Cmd_RefreshForces, 1, 1, Qt::AlignHCenter);
    gl->addWidget(Lbl_Trad[7], 1, 2, Qt::AlignRight);
    pictures->addWidget(lp, 1);
    // The slot and the loads picture share the column's height equally.
    pictures->addWidget(DiagramSlot(top, 2), 1);
    columns->addLayout(pictures, 2);

    // The diagram frame is built only once, parented to the page 2 slot; page 3's slot stays empty
    // until it is moved there.
    m_diagramSlot[2]->layout()->addWidget(Build_DiagramFrame(m_diagramSlot[2]));
    return page;
}

QWidget *Frm_Vorlix::Build_DiagramFrame(QWidget *parent)
{
    // This frame holds Txt_Mmax[1]; the results page holds Txt_Mmax[0], and Options_UnitFields
    // lists both.
    QGroupBox *f = Cdr_Trad[17] = Frame(parent, Indexed("Cdr_Trad", 17), "Bending and Shear");
    auto *g = new QGridLayout(f);
    Img_Forces = Picture(f, QStringLiteral("Img_Forces"), 240, 150);
    Chk_EffM = Check(f, QStringLiteral("Chk_EffM"), "M", true);
    Chk_EffV = Check(f, QStringLiteral("Chk_EffV"), "V", true);
    Cmd_RefreshMV = Button(f, QStringLiteral("Cmd_RefreshMV"), "Refresh");
    Txt_Mmax[1] = ResultBox(f, Indexed("Txt_Mmax", 1));
    Unit_M[5] = UnitLabel(f, Indexed("Unit_M", 5), UnitList::M);
    Lbl_xfMmax[1] = NamedLabel(f, Indexed("Lbl_xfMmax", 1), "0");
    g->addWidget(Img_Forces, 0, 0, 1, 6);
    g->addWidget(Chk_EffM, 1, 0);
    g->addWidget(Chk_EffV, 1, 1);
    // Refresh spans columns 4 and 5, aligned right; column 5 takes the spare width.
    g->addWidget(Cmd_RefreshMV, 1, 4, 1, 2, Qt::AlignRight);
    g->addWidget(Caption(f, "Mmax"), 2, 0);
    g->addWidget(Txt_Mmax[1], 2, 1);
    g->addWidget(Unit_M[5], 2, 2);
    g->addWidget(Caption(f, "x/L"), 2, 3, Qt::AlignRight);
    g->addWidget(Lbl_xfMmax[1], 2, 4);
    g->setColumnStretch(5, 1);
    return f;
}

QWidget *Frm_Vorlix::Build_PageResults()
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *top = Cdr_Trad[18] = Frame(page, Indexed("Cdr_Trad", 18), "Critical Moment");
    pageLayout->addWidget(top);
    auto *columns = new QHBoxLayout(top);
    auto *left = new QVBoxLayout;

    Cmd_Proceed = Button(top, QStringLiteral("Cmd_Proceed"), "Proceed");
    // The method and tolerance labels start empty; Options_ShowMethod and Options_ShowTolerance
    // fill them.
    Lbl_Method = NamedLabel(top, QStringLiteral("Lbl_Method"), "");
    Lbl_Trad[10] = NamedLabel(top, Indexed("Lbl_Trad", 10), "Tolerance :");
    Lbl_Tolerance = NamedLabel(top, QStringLiteral("Lbl_Tolerance"), "");
    auto *process = new QGridLayout;
    process->addWidget(Cmd_Proceed, 0, 0, 1, 2);
    process->addWidget(Lbl_Method, 1, 0, 1, 2);
    process->addWidget(Lbl_Trad[10], 2, 0);
    process->addWidget(Lbl_Tolerance, 2, 1);
    process->setColumnStretch(1, 1);
    left->addLayout(process);

    QGroupBox *eig = Cdr_Trad[19] = Frame(top, Indexed("Cdr_Trad", 19), "Eigenvalue");
    auto *ge = new QGridLayout(eig);
    Lbl_Trad[8] = NamedLabel(eig, Indexed("Lbl_Trad", 8), "N\xc2\xb0 Iteration");
    Lbl_Trad[9] = NamedLabel(eig, Indexed("Lbl_Trad", 9), "Current value");
    Lbl_Iteration = NamedLabel(eig, QStringLiteral("Lbl_Iteration"), "0");
    Lbl_CurrentValue = NamedLabel(eig, QStringLiteral("Lbl_CurrentValue"), "0");
    Txt_mucr = ResultBox(eig, QStringLiteral("Txt_mucr"));
    Lbl_Comment = NamedLabel(eig, QStringLiteral("Lbl_Comment"), "");
    Lbl_Comment->setWordWrap(true);
    Cmd_StopProcess = Button(eig, QStringLiteral("Cmd_StopProcess"), "Stop at next iteration");
    KeepPlaceWhenHidden(Cmd_StopProcess); // the frames below stay where they are during a run
    // Hidden at start; KeepPlaceWhenHidden was called just before.
    Cmd_StopProcess->setVisible(false);
    ge->addWidget(Lbl_Trad[8], 0, 0);
    ge->addWidget(Lbl_Iteration, 0, 1);
    ge->addWidget(Lbl_Trad[9], 1, 0);
    ge->addWidget(Lbl_CurrentValue, 1, 1);
    // The literal is split in two so the letters after the escape are not read as more hex digits
    // of it.
    ge->addWidget(Caption(eig, "\xce\xbc" "cr"), 2, 0);
    ge->addWidget(Txt_mucr, 2, 1);
    ge->addWidget(Lbl_Comment, 3, 0, 1, 3);
    ge->addWidget(Cmd_StopProcess, 4, 0, 1, 3);
    ge->setColumnStretch(2, 1);
    left->addWidget(eig);

    QGroupBox *bm = Cdr_Trad[20] = Frame(top, Indexed("Cdr_Trad", 20), "Bending Moment");
    auto *gb = new QGridLayout(bm);
    Txt_Mmax[0] = ResultBox(bm, Indexed("Txt_Mmax", 0));
    Unit_M[3] = UnitLabel(bm, Indexed("Unit_M", 3), UnitList::M);
    Lbl_xfMmax[0] = NamedLabel(bm, Indexed("Lbl_xfMmax", 0), "0");
    // Mcr has its own box and unit label, beside Mmax in the same frame.
    Txt_Mcr = ResultBox(bm, QStringLiteral("Txt_Mcr"));
    Unit_M[4] = UnitLabel(bm, Indexed("Unit_M", 4), UnitList::M);
    gb->addWidget(Caption(bm, "Mmax"), 0, 0);
    gb->addWidget(Txt_Mmax[0], 0, 1);
    gb->addWidget(Unit_M[3], 0, 2);
    gb->addWidget(Caption(bm, "x/L"), 1, 0);
    gb->addWidget(Lbl_xfMmax[0], 1, 1);
    gb->addWidget(Caption(bm, "Mcr"), 2, 0);
    gb->addWidget(Txt_Mcr, 2, 1);
    gb->addWidget(Unit_M[4], 2, 2);
    gb->setColumnStretch(3, 1);
    left->addWidget(bm);
    left->addStretch(1);
    columns->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    QGroupBox *mode = Cdr_Trad[21] = Frame(top, Indexed("Cdr_Trad", 21), "Eigenmode");
    auto *gm = new QGridLayout(mode);
    Img_Eigenmode = Picture(mode, QStringLiteral("Img_Eigenmode"), 320, 150);
    Chk_v = Check(mode, QStringLiteral("Chk_v"), "v", true);
    Chk_t = Check(mode, QStringLiteral("Chk_t"), "\xce\xb8", true);
    Chk_vp = Check(mode, QStringLiteral("Chk_vp"), "v\xe2\x80\xb2", true);
    Chk_tp = Check(mode, QStringLiteral("Chk_tp"), "\xce\xb8\xe2\x80\xb2", true);
    Cmd_Draw3D = Button(mode, QStringLiteral("Cmd_Draw3D"), "3D View");
    Cmd_EditEigen = Button(mode, QStringLiteral("Cmd_EditEigen"), "Edit");
    Cmd_RefreshEigen = Button(mode, QStringLiteral("Cmd_RefreshEigen"), "Refresh");
    gm->addWidget(Img_Eigenmode, 0, 0, 1, 7);
    gm->addWidget(Chk_v, 1, 0);
    gm->addWidget(Chk_t, 1, 1);
    gm->addWidget(Chk_vp, 1, 2);
    gm->addWidget(Chk_tp, 1, 3);
    gm->addWidget(Cmd_Draw3D, 1, 4);
    gm->addWidget(Cmd_EditEigen, 1, 5);
    gm->addWidget(Cmd_RefreshEigen, 1, 6);
    right->addWidget(mode, 1);
    // Page 3's slot is built empty; its stretch keeps its share of the column while the diagram
    // frame is on page 2.
    right->addWidget(DiagramSlot(top, 3), 1);
    // Results and eigenmode share the width 2 to 3.
    columns->addLayout(right, 3);
    return page;
}
