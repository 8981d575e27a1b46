// Page 2 (loading) and the shared diagram frame.
#include "mainwindow/pages/PageLoads.h"

#include "dialogs/UnitLists.h"
#include "platform/PictureBox.h"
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

namespace {

// The shared frame of the moment and shear diagrams.
QWidget *Build_DiagramFrame(QWidget *parent, Page_Shared_Controls &s)
{
    // Builds the moment and shear diagram frame Cdr_Trad[17] as a child of `parent`, which is the
    // page 2 slot, and fills the controls the frame owns. Index 1 of Txt_Mmax and Lbl_xfMmax and
    // index 5 of Unit_M are this frame's result controls, so Mmax_Unit(1) returns the Unit_M[5]
    // made here.
    QGroupBox *f = s.Cdr_Trad[17] = Frame(parent, Indexed("Cdr_Trad", 17), "Bending and Shear");
    auto *g = new QGridLayout(f);
    s.Img_Forces = Picture(f, QStringLiteral("Img_Forces"), 240, 150);
    s.Chk_EffM = Check(f, QStringLiteral("Chk_EffM"), "M", true);
    s.Chk_EffV = Check(f, QStringLiteral("Chk_EffV"), "V", true);
    s.Cmd_RefreshMV = Button(f, QStringLiteral("Cmd_RefreshMV"), "Refresh");
    s.Txt_Mmax[1] = ResultBox(f, Indexed("Txt_Mmax", 1));
    s.Unit_M[5] = UnitLabel(f, Indexed("Unit_M", 5), UnitList::M);
    s.Lbl_xfMmax[1] = NamedLabel(f, Indexed("Lbl_xfMmax", 1), "0");
    // The picture spans all six columns of row 0. The check boxes sit at its left and the Refresh
    // button spans columns 4 and 5, aligned right.
    g->addWidget(s.Img_Forces, 0, 0, 1, 6);
    g->addWidget(s.Chk_EffM, 1, 0);
    g->addWidget(s.Chk_EffV, 1, 1);
    g->addWidget(s.Cmd_RefreshMV, 1, 4, 1, 2, Qt::AlignRight);
    g->addWidget(Caption(f, "Mmax"), 2, 0);
    g->addWidget(s.Txt_Mmax[1], 2, 1);
    g->addWidget(s.Unit_M[5], 2, 2);
    g->addWidget(Caption(f, "x/L"), 2, 3, Qt::AlignRight);
    g->addWidget(s.Lbl_xfMmax[1], 2, 4);
    // Column 5 takes any extra width, so the Mmax row keeps its natural widths on the left.
    g->setColumnStretch(5, 1);
    return f;
}

} // namespace

// Builds page 2 inside the top frame Cdr_Trad[10] as two columns: the load inputs and the
// pictures. The page's controls go into `c`, and the shared captions, units and help buttons into
// `s`.
Page_Loads::Page_Loads(Page_Loads_Controls &c, Page_Shared_Controls &s)
{
    QWidget *page = this;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *top = s.Cdr_Trad[10] = Frame(page, Indexed("Cdr_Trad", 10), "Loading");
    pageLayout->addWidget(top);
    auto *columns = new QHBoxLayout(top);
    auto *inputs = new QVBoxLayout;
    // firstRow holds supports and end moments. Point loads and the point moment go into lastRow
    // further down, so the inputs read as three rows.
    auto *firstRow = new QHBoxLayout;

    // In-plane supports
    QGroupBox *sup = s.Cdr_Trad[11] =
        Frame(top, Indexed("Cdr_Trad", 11), "Supports at ends in the Plane of Bending");
    auto *vs = new QVBoxLayout(sup);
    c.Opt_AA = Option(sup, QStringLiteral("Opt_AA"), "Pinned - Pinned");
    c.Opt_EA = Option(sup, QStringLiteral("Opt_EA"), "Fixed - Pinned");
    c.Opt_EL = Option(sup, QStringLiteral("Opt_EL"), "Fixed - Free");
    c.Opt_EE = Option(sup, QStringLiteral("Opt_EE"), "Fixed - Fixed");
    // Pinned - Pinned is the default. The button group makes the four supports one exclusive
    // choice.
    c.Opt_AA->setChecked(true);
    auto *supports = new QButtonGroup(sup);
    for (QRadioButton *b : {c.Opt_AA, c.Opt_EA, c.Opt_EL, c.Opt_EE}) {
        supports->addButton(b);
        vs->addWidget(b);
    }
    vs->addStretch(1);
    firstRow->addWidget(sup);

    // End moments: M1 always typed; one of M2 and psi typed, the other derived.
    QGroupBox *em = s.Cdr_Trad[12] = Frame(top, Indexed("Cdr_Trad", 12), "External End Moments");
    auto *ge = new QGridLayout(em);
    c.Chk_M = Check(em, QStringLiteral("Chk_M"), "Applied", true);
    c.Txt_M1 = Field(em, QStringLiteral("Txt_M1"), "-100", 0);
    c.Txt_M2 = Field(em, QStringLiteral("Txt_M2"), "100", 0);
    c.Txt_Psi = Field(em, QStringLiteral("Txt_Psi"), "1", 0);
    // Unit_M[0] and [1] sit beside M1 and M2. Txt_Psi gets no unit label.
    s.Unit_M[0] = UnitLabel(em, Indexed("Unit_M", 0), UnitList::M);
    s.Unit_M[1] = UnitLabel(em, Indexed("Unit_M", 1), UnitList::M);
    c.Opt_M2 = Option(em, QStringLiteral("Opt_M2"), "M2");
    c.Opt_Psi = Option(em, QStringLiteral("Opt_Psi"), "\xcf\x88"); // psi
    // This group makes M2 and psi exclusive. Neither is checked in this constructor.
    auto *moments = new QButtonGroup(em);
    moments->addButton(c.Opt_M2);
    moments->addButton(c.Opt_Psi);
    s.Cmd_Help[4] = Button(em, Indexed("Cmd_Help", 4), "Help");
    ge->addWidget(c.Chk_M, 0, 0, 1, 2);
    ge->addWidget(s.Cmd_Help[4], 0, 2);
    ge->addWidget(Caption(em, "M1"), 1, 0);
    ge->addWidget(c.Txt_M1, 1, 1);
    ge->addWidget(s.Unit_M[0], 1, 2);
    ge->addWidget(c.Opt_M2, 2, 0);
    ge->addWidget(c.Txt_M2, 2, 1);
    ge->addWidget(s.Unit_M[1], 2, 2);
    ge->addWidget(c.Opt_Psi, 3, 0);
    ge->addWidget(c.Txt_Psi, 3, 1);
    ge->setRowStretch(4, 1);
    ge->setColumnStretch(3, 1); // the room left goes to the right of the units
    firstRow->addWidget(em);
    inputs->addLayout(firstRow);

    // Point moment
    QGroupBox *pm = s.Cdr_Trad[15] = Frame(top, Indexed("Cdr_Trad", 15), "Point Moment");
    auto *gm = new QGridLayout(pm);
    // Unlike the end moments, the point moment starts unticked.
    c.Chk_CC = Check(pm, QStringLiteral("Chk_CC"), "Applied", false);
    c.Txt_CC = Field(pm, QStringLiteral("Txt_CC"), "100", 0);
    c.Txt_CC->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The x/L field gets 1 as its last argument, like every x/L field on this page; value and
    // height fields get 0.
    c.Txt_xfC = Field(pm, QStringLiteral("Txt_xfC"), "0.5", 1);
    s.Unit_M[2] = UnitLabel(pm, Indexed("Unit_M", 2), UnitList::M);
    s.Cmd_Help[3] = Button(pm, Indexed("Cmd_Help", 3), "Help");
    gm->addWidget(c.Chk_CC, 0, 0, 1, 2);
    gm->addWidget(s.Cmd_Help[3], 0, 2);
    gm->addWidget(Caption(pm, "C"), 1, 0);
    gm->addWidget(c.Txt_CC, 1, 1);
    gm->addWidget(s.Unit_M[2], 1, 2);
    gm->addWidget(Caption(pm, "x/L"), 2, 0);
    gm->addWidget(c.Txt_xfC, 2, 1);
    gm->setRowStretch(3, 1);
    gm->setColumnStretch(3, 1);

    // Distributed loads: value and abscissa at each end, height.
    QGroupBox *dl = s.Cdr_Trad[13] = Frame(top, Indexed("Cdr_Trad", 13), "Distributed Loads");
    auto *gq = new QGridLayout(dl);
    // The headings of the values and positions are named: they take the language's texts.
    const char *const qHeads[] = {"q start", "", "x/L start", "q end", "", "x/L end", "z", ""};
    const int qHeadNames[] = {0, -1, 1, 2, -1, 3, -1, -1};
    // Inside this loop and the one below, `c` is the column and shadows the controls struct, so
    // the controls are reached only through `d`.
    for (int c = 0; c < 8; ++c)
        gq->addWidget(qHeadNames[c] < 0 ? Caption(dl, qHeads[c])
                                        : NamedLabel(dl, Indexed("Lbl_qHead", qHeadNames[c]), qHeads[c]),
                      0, c + 1, Qt::AlignHCenter);
    // One distributed-load row, as the addresses of the controls-struct members the loop fills,
    // the object names and initial texts, and the indexes of its unit labels.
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
    // Row q1 uses Unit_q[0] and [1] and Unit_Dim[16]; row q2 uses Unit_q[2] and [3] and
    // Unit_Dim[17]. Both rows start with a uniform -10 from x/L 0 to 1, at height 0.
    const Dist dists[2] = {
        {&c.Chk_q1, "Chk_q1", "q1", {&c.Txt_q11, &c.Txt_xq11, &c.Txt_q12, &c.Txt_xq12, &c.Txt_zq1},
         {"Txt_q11", "Txt_xq11", "Txt_q12", "Txt_xq12", "Txt_zq1"}, {"-10", "0", "-10", "1", "0"},
         {0, 1}, 16},
        {&c.Chk_q2, "Chk_q2", "q2", {&c.Txt_q21, &c.Txt_xq21, &c.Txt_q22, &c.Txt_xq22, &c.Txt_zq2},
         {"Txt_q21", "Txt_xq21", "Txt_q22", "Txt_xq22", "Txt_zq2"}, {"-10", "0", "-10", "1", "0"},
         {2, 3}, 17},
    };
    // The last argument of Field for each of the five boxes: 1 for the two x/L fields (indexes 1
    // and 3), 0 for the values and the height.
    const int signs[5] = {0, 1, 0, 1, 0};
    for (int r = 0; r < 2; ++r) {
        const Dist &d = dists[r];
        *d.check = Check(dl, QString::fromUtf8(d.checkName), d.caption, false);
        for (int c = 0; c < 5; ++c)
            *d.boxes[c] = Field(dl, QString::fromUtf8(d.names[c]), d.initial[c], signs[c]);
        s.Unit_q[d.unitQ[0]] = UnitLabel(dl, Indexed("Unit_q", d.unitQ[0]), UnitList::q);
        s.Unit_q[d.unitQ[1]] = UnitLabel(dl, Indexed("Unit_q", d.unitQ[1]), UnitList::q);
        s.Unit_Dim[d.unitDim] = UnitLabel(dl, Indexed("Unit_Dim", d.unitDim), UnitList::Dim);
        // The row layout is: check 0, q start 1, its unit 2, x/L start 3, q end 4, its unit 5, x/L
        // end 6, z 7, and z's unit 8. These match the heading columns above.
        gq->addWidget(*d.check, r + 1, 0);
        gq->addWidget(*d.boxes[0], r + 1, 1);
        gq->addWidget(s.Unit_q[d.unitQ[0]], r + 1, 2);
        gq->addWidget(*d.boxes[1], r + 1, 3);
        gq->addWidget(*d.boxes[2], r + 1, 4);
        gq->addWidget(s.Unit_q[d.unitQ[1]], r + 1, 5);
        gq->addWidget(*d.boxes[3], r + 1, 6);
        gq->addWidget(*d.boxes[4], r + 1, 7);
        gq->addWidget(s.Unit_Dim[d.unitDim], r + 1, 8);
    }
    s.Cmd_Help[1] = Button(dl, Indexed("Cmd_Help", 1), "Help");
    // The help button takes row 3 under the height columns 7 and 8.
    gq->addWidget(s.Cmd_Help[1], 3, 7, 1, 2, Qt::AlignRight);
    inputs->addWidget(dl);

    // Point loads: force, abscissa, height.
    QGroupBox *pl = s.Cdr_Trad[14] = Frame(top, Indexed("Cdr_Trad", 14), "Point Loads");
    auto *gf = new QGridLayout(pl);
    // These headings cover columns 1 to 5: F, its unit, x/L, z, z's unit.
    const char *const fHeads[] = {"F", "", "x/L", "z", ""};
    for (int c = 0; c < 5; ++c)
        gf->addWidget(Caption(pl, fHeads[c]), 0, c + 1, Qt::AlignHCenter);
    QCheckBox **checks[3] = {&c.Chk_F1, &c.Chk_F2, &c.Chk_F3};
    NumericField **forces[3] = {&c.Txt_F1, &c.Txt_F2, &c.Txt_F3};
    NumericField **xs[3] = {&c.Txt_xf1, &c.Txt_xf2, &c.Txt_xf3};
    NumericField **zs[3] = {&c.Txt_zF1, &c.Txt_zF2, &c.Txt_zF3};
    // Only F1 starts with a load, -10 at mid-span. F2 and F3 start at 0 at x/L 0.
    const char *const fInitial[3] = {"-10", "0", "0"};
    const char *const xInitial[3] = {"0.5", "0", "0"};
    for (int k = 0; k < 3; ++k) {
        // n is "1" to "3" and gives names such as Chk_F2 and Txt_xf2. The temporary std::string
        // behind the caption lives until the Check call returns.
        const QString n = QString::number(k + 1);
        *checks[k] = Check(pl, QStringLiteral("Chk_F") + n, ("F" + n.toStdString()).c_str(), false);
        *forces[k] = Field(pl, QStringLiteral("Txt_F") + n, fInitial[k], 0);
        *xs[k] = Field(pl, QStringLiteral("Txt_xf") + n, xInitial[k], 1);
        *zs[k] = Field(pl, QStringLiteral("Txt_zF") + n, "0", 0);
        s.Unit_F[k] = UnitLabel(pl, Indexed("Unit_F", k), UnitList::F);
        // Unit_Dim[18] to [20] are the height units of F1 to F3.
        s.Unit_Dim[18 + k] = UnitLabel(pl, Indexed("Unit_Dim", 18 + k), UnitList::Dim);
        gf->addWidget(*checks[k], k + 1, 0);
        gf->addWidget(*forces[k], k + 1, 1);
        gf->addWidget(s.Unit_F[k], k + 1, 2);
        gf->addWidget(*xs[k], k + 1, 3);
        gf->addWidget(*zs[k], k + 1, 4);
        gf->addWidget(s.Unit_Dim[18 + k], k + 1, 5);
    }
    s.Cmd_Help[2] = Button(pl, Indexed("Cmd_Help", 2), "Help");
    // Row 4 sits under the z and unit columns, aligned right. Column 6 then takes the extra width.
    gf->addWidget(s.Cmd_Help[2], 4, 4, 1, 2, Qt::AlignRight);
    gf->setColumnStretch(6, 1);
    auto *lastRow = new QHBoxLayout;
    lastRow->addWidget(pl);
    lastRow->addWidget(pm);
    inputs->addLayout(lastRow);
    inputs->addStretch(1);
    // The inputs and the pictures share the page width 3 to 2.
    columns->addLayout(inputs, 3);

    // Pictures: the loads, then the shared diagram frame.
    auto *pictures = new QVBoxLayout;
    QGroupBox *lp = s.Cdr_Trad[16] = Frame(top, Indexed("Cdr_Trad", 16), "Applied Forces");
    auto *gl = new QGridLayout(lp);
    c.Img_Loads = Picture(lp, QStringLiteral("Img_Loads"), 240, 130);
    // Lbl_Trad[6] and [7] label the two ends under the loads picture, with Refresh between them.
    s.Lbl_Trad[6] = NamedLabel(lp, Indexed("Lbl_Trad", 6), "Left");
    s.Lbl_Trad[7] = NamedLabel(lp, Indexed("Lbl_Trad", 7), "Right");
    c.Cmd_RefreshForces = Button(lp, QStringLiteral("Cmd_RefreshForces"), "Refresh");
    gl->addWidget(c.Img_Loads, 0, 0, 1, 3);
    gl->addWidget(s.Lbl_Trad[6], 1, 0, Qt::AlignLeft);
    gl->addWidget(c.Cmd_RefreshForces, 1, 1, Qt::AlignHCenter);
    gl->addWidget(s.Lbl_Trad[7], 1, 2, Qt::AlignRight);
    pictures->addWidget(lp, 1);
    // Make_DiagramSlot records the slot in s.Diagram_Slot[2]. Both pictures stretch 1, so the slot
    // keeps half the column even when the diagram frame is on page 3.
    pictures->addWidget(Make_DiagramSlot(top, 2, s), 1);
    columns->addLayout(pictures, 2);

    // This must follow the Make_DiagramSlot call above, because Diagram_Slot[2] and its
    // zero-margin layout exist only once that call has run. The frame therefore starts on this
    // page.
    s.Diagram_Slot[2]->layout()->addWidget(Build_DiagramFrame(s.Diagram_Slot[2], s));
}
