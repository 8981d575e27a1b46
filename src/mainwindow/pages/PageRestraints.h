// Page 1: lateral restraints at both ends, at two points and along the span.
#pragma once

#include "mainwindow/pages/PageControls.h"

#include <QWidget>

class NumericField;
class QCheckBox;
class QGroupBox;
class QLabel;
class RestraintCombo;

// Pointers to the restraints page's widgets, all null until the page's constructor sets them. The
// fifteen lists follow the row order of Mod_Fields::Restraint_Catalog: v1, t1, vp1, tp1, then v2
// to tp2, then vi_p1 to vpi_c.
struct Page_Restraints_Controls {
    // ---- page 1: lateral restraints ---------------------------------------------------
    RestraintCombo *Lst_v1 = nullptr;
    RestraintCombo *Lst_t1 = nullptr;
    RestraintCombo *Lst_vp1 = nullptr;
    RestraintCombo *Lst_tp1 = nullptr;
    RestraintCombo *Lst_v2 = nullptr;
    RestraintCombo *Lst_t2 = nullptr;
    RestraintCombo *Lst_vp2 = nullptr;
    RestraintCombo *Lst_tp2 = nullptr;
    RestraintCombo *Lst_vi_p1 = nullptr;
    RestraintCombo *Lst_ti_p1 = nullptr;
    RestraintCombo *Lst_vi_p2 = nullptr;
    RestraintCombo *Lst_ti_p2 = nullptr;
    RestraintCombo *Lst_vi_c = nullptr;
    RestraintCombo *Lst_ti_c = nullptr;
    RestraintCombo *Lst_vpi_c = nullptr;
    // Each label names the stiffness unit of the list with the same suffix, and the list's
    // catalogue row refers to it by this object name.
    QLabel *Unit_v1 = nullptr;
    QLabel *Unit_t1 = nullptr;
    QLabel *Unit_vp1 = nullptr;
    QLabel *Unit_tp1 = nullptr;
    QLabel *Unit_v2 = nullptr;
    QLabel *Unit_t2 = nullptr;
    QLabel *Unit_vp2 = nullptr;
    QLabel *Unit_tp2 = nullptr;
    QLabel *Unit_vi_p1 = nullptr;
    QLabel *Unit_ti_p1 = nullptr;
    QLabel *Unit_vi_p2 = nullptr;
    QLabel *Unit_ti_p2 = nullptr;
    QLabel *Unit_vi_c = nullptr;
    QLabel *Unit_ti_c = nullptr;
    QLabel *Unit_vpi_c = nullptr;
    NumericField *Txt_zend1 = nullptr;
    NumericField *Txt_zend2 = nullptr;
    // Its tick brings Txt_zint_c and the three _c lists into the model, because the catalogue rows
    // of these name Chk_Continuous as their gate.
    QCheckBox *Chk_Continuous = nullptr;
    NumericField *Txt_zint_c = nullptr;
    // Chk_Punctual1 and Chk_Punctual2 each gate the position, the height and the two lists of
    // their point. When both are ticked, the checks refuse positions less than 0.05 of the span
    // apart.
    QCheckBox *Chk_Punctual1 = nullptr;
    QCheckBox *Chk_Punctual2 = nullptr;
    NumericField *Txt_xfint1 = nullptr;
    NumericField *Txt_zint_p1 = nullptr;
    NumericField *Txt_xfint2 = nullptr;
    NumericField *Txt_zint_p2 = nullptr;

    QGroupBox *Cdr1[2] = {};       // the two intermediate point restraints
};

class Page_Restraints : public QWidget {
public:
    // Builds the page into `controls` and `shared`.
    Page_Restraints(Page_Restraints_Controls &controls, Page_Shared_Controls &shared);
};
