// Page 2: in-plane supports, end moments, distributed and point loads, a point
// moment, the loads picture and, at first, the shared diagram frame.
#pragma once

#include "mainwindow/pages/PageControls.h"

#include <QWidget>

class NumericField;
class PictureBox;
class QCheckBox;
class QPushButton;
class QRadioButton;

struct Page_Loads_Controls {
    // ---- page 2: loading ---------------------------------------------------------------
    QRadioButton *Opt_AA = nullptr;
    QRadioButton *Opt_EA = nullptr;
    QRadioButton *Opt_EL = nullptr;
    QRadioButton *Opt_EE = nullptr;
    QCheckBox *Chk_M = nullptr;
    NumericField *Txt_M1 = nullptr;
    NumericField *Txt_M2 = nullptr;
    NumericField *Txt_Psi = nullptr;
    QRadioButton *Opt_M2 = nullptr;
    QRadioButton *Opt_Psi = nullptr;
    QCheckBox *Chk_q1 = nullptr;
    QCheckBox *Chk_q2 = nullptr;
    NumericField *Txt_q11 = nullptr;
    NumericField *Txt_xq11 = nullptr;
    NumericField *Txt_q12 = nullptr;
    NumericField *Txt_xq12 = nullptr;
    NumericField *Txt_zq1 = nullptr;
    NumericField *Txt_q21 = nullptr;
    NumericField *Txt_xq21 = nullptr;
    NumericField *Txt_q22 = nullptr;
    NumericField *Txt_xq22 = nullptr;
    NumericField *Txt_zq2 = nullptr;
    QCheckBox *Chk_F1 = nullptr;
    QCheckBox *Chk_F2 = nullptr;
    QCheckBox *Chk_F3 = nullptr;
    NumericField *Txt_F1 = nullptr;
    NumericField *Txt_F2 = nullptr;
    NumericField *Txt_F3 = nullptr;
    NumericField *Txt_xf1 = nullptr;
    NumericField *Txt_xf2 = nullptr;
    NumericField *Txt_xf3 = nullptr;
    NumericField *Txt_zF1 = nullptr;
    NumericField *Txt_zF2 = nullptr;
    NumericField *Txt_zF3 = nullptr;
    QCheckBox *Chk_CC = nullptr;
    NumericField *Txt_CC = nullptr;
    NumericField *Txt_xfC = nullptr;
    PictureBox *Img_Loads = nullptr;
    QPushButton *Cmd_RefreshForces = nullptr;
};

class Page_Loads : public QWidget {
public:
    // Builds the page into `controls` and `shared`, the diagram frame Cdr_Trad[17]
    // included (it starts on this page).
    Page_Loads(Page_Loads_Controls &controls, Page_Shared_Controls &shared);
};
