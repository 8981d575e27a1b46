// Page 3: the critical moment: Proceed and the solving process, the eigenvalue, the
// bending moment, the eigenmode picture and the place of the shared diagram frame.
#pragma once

#include "mainwindow/pages/PageControls.h"

#include <QWidget>

class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct Page_Results_Controls {
    // ---- page 3: critical moment ----------------------------------------------------------
    QPushButton *Cmd_Proceed = nullptr;
    QPushButton *Cmd_StopProcess = nullptr;
    QLabel *Lbl_Method = nullptr;
    QLabel *Lbl_Tolerance = nullptr;
    QLineEdit *Txt_mucr = nullptr;
    QLabel *Lbl_Iteration = nullptr;
    QLabel *Lbl_CurrentValue = nullptr;
    QLabel *Lbl_Comment = nullptr;
    QLineEdit *Txt_Mcr = nullptr;
    PictureBox *Img_Eigenmode = nullptr;
    QCheckBox *Chk_v = nullptr;
    QCheckBox *Chk_t = nullptr;
    QCheckBox *Chk_vp = nullptr;
    QCheckBox *Chk_tp = nullptr;
    QPushButton *Cmd_Draw3D = nullptr;
    QPushButton *Cmd_EditEigen = nullptr;
    QPushButton *Cmd_RefreshEigen = nullptr;
};

class Page_Results : public QWidget {
public:
    // Builds the page into `controls` and `shared`.
    Page_Results(Page_Results_Controls &controls, Page_Shared_Controls &shared);
};
