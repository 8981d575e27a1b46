// Page 0: beam, steel and cross-section, with the three section-mode panels.
#pragma once

#include "mainwindow/pages/PageControls.h"

#include <QWidget>

#include <functional>

class NumericField;
class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

struct Page_Beam_Controls {
    // ---- page 0: beam, steel, section ------------------------------------------------
    NumericField *Txt_L = nullptr;
    QComboBox *Txt_NB = nullptr; // list-only: 100, 120, 150, 200
    NumericField *Txt_E = nullptr;
    NumericField *Txt_G = nullptr;
    NumericField *Txt_Nu = nullptr;
    QRadioButton *Opt_G = nullptr;
    QRadioButton *Opt_Nu = nullptr;

    QRadioButton *Opt_Catalogue = nullptr;
    QRadioButton *Opt_Dimensions = nullptr;
    QRadioButton *Opt_Properties = nullptr;
    PictureBox *Img_Section = nullptr;
    QFrame *Cdr_TabSection = nullptr;
    QWidget *Img_TabSection[4] = {}; // 1 catalogue, 2 dimensions, 3 properties
    QLabel *Lbl_SelectedProfile = nullptr;
    QPushButton *Cmd_Catalogue = nullptr;
    QPushButton *Cmd_Dimensions = nullptr;
    QPushButton *Cmd_MoreProperties = nullptr;
    // The four section shapes of the dimensions mode: 0 doubly symmetric I, 1 mono-
    // symmetric I, 2 T with its flange on top, 3 T with its flange below. Each page
    // shows the sketch of its shape; the panel of the plate fields with the OK button,
    // Img_DimSect, sits on the page in front.
    QTabWidget *Tab_Dim = nullptr;
    QWidget *Img_FondDim[4] = {};
    QLabel *Img_Dim[4] = {};
    QWidget *Img_DimSect = nullptr;
    // Section properties: 1 catalogue, 2 computed from the plates, 3 typed.
    NumericField *Txt_Iz[4] = {};
    NumericField *Txt_It[4] = {};
    NumericField *Txt_Iw[4] = {};
    NumericField *Txt_Betaz[4] = {};
    QLineEdit *Txt_zS[3] = {};
    NumericField *Txt_h = nullptr;
    NumericField *Txt_bf1 = nullptr;
    NumericField *Txt_tf1 = nullptr;
    NumericField *Txt_r1 = nullptr;
    NumericField *Txt_bf2 = nullptr;
    NumericField *Txt_tf2 = nullptr;
    NumericField *Txt_r2 = nullptr;
    NumericField *Txt_tw = nullptr;

    // The section-mode panels (one shown at a time: Img_TabSection[1] to [3]), and where
    // Img_DimSect sits on each shape page.
    QStackedWidget *Section_Panels = nullptr;
    QVBoxLayout *Dim_Slot[4] = {};
};

class Page_Beam : public QWidget {
public:
    // Builds the page into `controls` and `shared`. `panelsShown` runs once, from the
    // event loop, after the section panels are first shown.
    Page_Beam(Page_Beam_Controls &controls, Page_Shared_Controls &shared,
              std::function<void()> panelsShown);
};
