// Page 1: lateral restraints at both ends, at two points and along the span.
#include "mainwindow/pages/PageRestraints.h"

#include "dialogs/UnitLists.h"
#include "platform/WidgetBuild.h"
#include "platform/NumericField.h"
#include "platform/RestraintCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WindowBuild;
using Mod_Vorlix::UnitList;

namespace {

// One restraint list in a grid row: symbol, list, unit label (shown only for a spring).
void RestraintRow(QGridLayout *g, int row, const char *symbol, QComboBox *list, QLabel *unit)
{
    // The caption is parented to the list's own frame and goes in column 0, with the list in 1 and
    // the unit in 2. Each row keeps this shape in every grid that calls it.
    g->addWidget(Caption(list->parentWidget(), symbol), row, 0);
    g->addWidget(list, row, 1);
    g->addWidget(unit, row, 2);
    KeepPlaceWhenHidden(unit); // shown for a spring alone
    // Every unit label starts hidden. Its column still keeps its width, so showing one later does
    // not shift the lists.
    unit->setVisible(false);
}

} // namespace

// Builds page 1 in the top frame Cdr_Trad[4]: a row with the two end frames, then the intermediate
// frame. The page's controls go into `c` and the shared ones into `s`.
Page_Restraints::Page_Restraints(Page_Restraints_Controls &c, Page_Shared_Controls &s)
{
    QWidget *page = this;
    auto *pageLayout = new QVBoxLayout(page);
    QGroupBox *top = s.Cdr_Trad[4] = Frame(page, Indexed("Cdr_Trad", 4), "Lateral Restraints");
    pageLayout->addWidget(top);
    auto *topLayout = new QVBoxLayout(top);

    // The two ends: v, theta, v', theta' and the height of their restraints.
    struct End {
        int frame;
        const char *caption;
        RestraintCombo **lists[4];
        QLabel **units[4];
        const char *suffix;
        NumericField **z;
        int unitDim;
        int help;
    };
    // The left end uses Cdr_Trad[5], Unit_Dim[11] and Cmd_Help[5]; the right end uses 6, 12 and 6.
    const End ends[2] = {
        {5, "Left End", {&c.Lst_v1, &c.Lst_t1, &c.Lst_vp1, &c.Lst_tp1},
         {&c.Unit_v1, &c.Unit_t1, &c.Unit_vp1, &c.Unit_tp1}, "1", &c.Txt_zend1, 11, 5},
        {6, "Right End", {&c.Lst_v2, &c.Lst_t2, &c.Lst_vp2, &c.Lst_tp2},
         {&c.Unit_v2, &c.Unit_t2, &c.Unit_vp2, &c.Unit_tp2}, "2", &c.Txt_zend2, 12, 6},
    };
    // dof builds the object names and symbols gives the row captions. For example, k = 2 on the
    // right end gives "Lst_vp2" and "Unit_vp2".
    const char *const dof[4] = {"v", "t", "vp", "tp"};
    const char *const symbols[4] = {"v", "\xce\xb8", "v\xe2\x80\xb2", "\xce\xb8\xe2\x80\xb2"};
    // Each degree of freedom's unit label is made with its own unit list, in the same order as
    // dof.
    const UnitList springUnits[4] = {UnitList::v, UnitList::t, UnitList::vp, UnitList::tp};
    auto *endRow = new QHBoxLayout;
    for (const End &e : ends) {
        QGroupBox *f = s.Cdr_Trad[e.frame] = Frame(top, Indexed("Cdr_Trad", e.frame), e.caption);
        auto *g = new QGridLayout(f);
        // Rows 0 to 3 hold the four lists. Row 4 holds the height and row 5 the help button across
        // all four columns.
        for (int k = 0; k < 4; ++k) {
            const QString suffix = QString::fromUtf8(dof[k]) + QString::fromUtf8(e.suffix);
            *e.lists[k] = RestraintList(f, QStringLiteral("Lst_") + suffix);
            *e.units[k] = UnitLabel(f, QStringLiteral("Unit_") + suffix, springUnits[k]);
            RestraintRow(g, k, symbols[k], *e.lists[k], *e.units[k]);
        }
        *e.z = Field(f, QStringLiteral("Txt_zend") + QString::fromUtf8(e.suffix), "0", 0);
        s.Unit_Dim[e.unitDim] = UnitLabel(f, Indexed("Unit_Dim", e.unitDim), UnitList::Dim);
        g->addWidget(Caption(f, "z"), 4, 0);
        g->addWidget(*e.z, 4, 1);
        g->addWidget(s.Unit_Dim[e.unitDim], 4, 2);
        s.Cmd_Help[e.help] = Button(f, Indexed("Cmd_Help", e.help), "Help");
        g->addWidget(s.Cmd_Help[e.help], 5, 0, 1, 4, Qt::AlignRight);
        // Column 2 holds the mostly hidden units at a minimum of 70, and column 3 takes the extra
        // width.
        g->setColumnMinimumWidth(2, 70);
        g->setColumnStretch(3, 1);
        endRow->addWidget(f);
    }
    topLayout->addLayout(endRow);

    // Intermediate restraints: along the whole span, and at two points.
    QGroupBox *mid = s.Cdr_Trad[7] =
        Frame(top, Indexed("Cdr_Trad", 7), "Intermediate Lateral Restraints");
    auto *midLayout = new QHBoxLayout(mid);

    auto *contColumn = new QVBoxLayout;
    // The continuous-restraint check box is a child of `mid` and sits above its frame, not inside
    // it.
    c.Chk_Continuous = Check(mid, QStringLiteral("Chk_Continuous"), "Continuous restraint", false);
    QGroupBox *cont = s.Cdr_Trad[9] = Frame(mid, Indexed("Cdr_Trad", 9), "Continuous Restraints");
    auto *gc = new QGridLayout(cont);
    s.Lbl_Trad[11] = NamedLabel(cont, Indexed("Lbl_Trad", 11), "along the whole beam length");
    gc->addWidget(s.Lbl_Trad[11], 0, 0, 1, 3);
    // The continuous restraint has three lists only, with no fourth degree, and its units use the
    // _c unit lists.
    c.Lst_vi_c = RestraintList(cont, QStringLiteral("Lst_vi_c"));
    c.Lst_ti_c = RestraintList(cont, QStringLiteral("Lst_ti_c"));
    c.Lst_vpi_c = RestraintList(cont, QStringLiteral("Lst_vpi_c"));
    c.Unit_vi_c = UnitLabel(cont, QStringLiteral("Unit_vi_c"), UnitList::v_c);
    c.Unit_ti_c = UnitLabel(cont, QStringLiteral("Unit_ti_c"), UnitList::t_c);
    c.Unit_vpi_c = UnitLabel(cont, QStringLiteral("Unit_vpi_c"), UnitList::vp_c);
    // Row 0 holds the "along the whole beam length" label across three columns, so the lists take
    // rows 1 to 3 and the height row 4.
    RestraintRow(gc, 1, symbols[0], c.Lst_vi_c, c.Unit_vi_c);
    RestraintRow(gc, 2, symbols[1], c.Lst_ti_c, c.Unit_ti_c);
    RestraintRow(gc, 3, symbols[2], c.Lst_vpi_c, c.Unit_vpi_c);
    c.Txt_zint_c = Field(cont, QStringLiteral("Txt_zint_c"), "0", 0);
    s.Unit_Dim[15] = UnitLabel(cont, Indexed("Unit_Dim", 15), UnitList::Dim);
    gc->addWidget(Caption(cont, "z"), 4, 0);
    gc->addWidget(c.Txt_zint_c, 4, 1);
    gc->addWidget(s.Unit_Dim[15], 4, 2);
    gc->setColumnMinimumWidth(2, 80);
    gc->setColumnStretch(3, 1);
    gc->setRowStretch(5, 1);
    contColumn->addWidget(c.Chk_Continuous);
    contColumn->addWidget(cont, 1);
    // The continuous column and the local frame share the intermediate frame's width 1 to 2 (see
    // below).
    midLayout->addLayout(contColumn, 1);

    QGroupBox *local = s.Cdr_Trad[8] = Frame(mid, Indexed("Cdr_Trad", 8), "Local Restraints");
    auto *gl = new QGridLayout(local);
    // Lbl_Trad[5] is the notice that NoRestraint_Notice returns.
    s.Lbl_Trad[5] = NamedLabel(local, Indexed("Lbl_Trad", 5), "No intermediate lateral restraint");
    // One point restraint: its check box, frame caption, x/L and height fields, two lists with
    // their unit labels, the name suffix and its Unit_Dim index (13 or 14).
    struct Point {
        QCheckBox **check;
        const char *checkName;
        const char *checkCaption;
        const char *caption;
        NumericField **x;
        NumericField **z;
        RestraintCombo **v;
        RestraintCombo **t;
        QLabel **uv;
        QLabel **ut;
        const char *suffix;
        int unitDim;
    };
    const Point points[2] = {
        {&c.Chk_Punctual1, "Chk_Punctual1", "Restraint 1", "Point 1", &c.Txt_xfint1, &c.Txt_zint_p1,
         &c.Lst_vi_p1, &c.Lst_ti_p1, &c.Unit_vi_p1, &c.Unit_ti_p1, "p1", 13},
        {&c.Chk_Punctual2, "Chk_Punctual2", "Restraint 2", "Point 2", &c.Txt_xfint2, &c.Txt_zint_p2,
         &c.Lst_vi_p2, &c.Lst_ti_p2, &c.Unit_vi_p2, &c.Unit_ti_p2, "p2", 14},
    };
    for (int k = 0; k < 2; ++k) {
        const Point &p = points[k];
        // Most names use sfx ("p1" or "p2"), but the x/L field uses k + 1, giving Txt_xfint1 and
        // Txt_xfint2. The frames are Cdr1[0] and Cdr1[1].
        const QString sfx = QString::fromUtf8(p.suffix);
        *p.check = Check(local, QString::fromUtf8(p.checkName), p.checkCaption, false);
        QGroupBox *f = c.Cdr1[k] = Frame(local, Indexed("Cdr1", k), p.caption);
        auto *g = new QGridLayout(f);
        *p.x = Field(f, QStringLiteral("Txt_xfint") + QString::number(k + 1), "0.5", 1);
        *p.z = Field(f, QStringLiteral("Txt_zint_") + sfx, "0", 0);
        s.Unit_Dim[p.unitDim] = UnitLabel(f, Indexed("Unit_Dim", p.unitDim), UnitList::Dim);
        *p.v = RestraintList(f, QStringLiteral("Lst_vi_") + sfx);
        *p.t = RestraintList(f, QStringLiteral("Lst_ti_") + sfx);
        *p.uv = UnitLabel(f, QStringLiteral("Unit_vi_") + sfx, UnitList::v);
        *p.ut = UnitLabel(f, QStringLiteral("Unit_ti_") + sfx, UnitList::t);
        g->addWidget(Caption(f, "x/L"), 0, 0);
        g->addWidget(*p.x, 0, 1);
        g->addWidget(Caption(f, "z"), 1, 0);
        g->addWidget(*p.z, 1, 1);
        g->addWidget(s.Unit_Dim[p.unitDim], 1, 2);
        // The x/L and height rows take 0 and 1, so the two lists go in rows 2 and 3.
        RestraintRow(g, 2, symbols[0], *p.v, *p.uv);
        RestraintRow(g, 3, symbols[1], *p.t, *p.ut);
        g->setColumnMinimumWidth(2, 70);
        g->setColumnStretch(3, 1);
        // The check boxes fill row 0 and their frames row 1, one column per point.
        gl->addWidget(*p.check, 0, k);
        gl->addWidget(f, 1, k);
    }
    // The notice spans both columns in row 2, under the point frames.
    gl->addWidget(s.Lbl_Trad[5], 2, 0, 1, 2, Qt::AlignCenter);
    KeepPlaceWhenHidden(s.Lbl_Trad[5]); // ticking a restraint moves no frame
    // Row 3 takes the spare height, so the frames stay at the top.
    gl->setRowStretch(3, 1);
    midLayout->addWidget(local, 2);

    topLayout->addWidget(mid);
    topLayout->addStretch(1);
}
