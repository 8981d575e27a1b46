// The controls the four pages share: the frames and captions named by index (the
// language files key on their object names), the unit labels, and the diagram frame
// Cdr_Trad[17] that moves between the loads page and the results page.
//
// The main window inherits this struct and the four pages' own ones, so that its code
// and the tests name every control as a member of the window. Each page fills its part
// as it builds itself; arrays are indexed members whose object names carry the index:
// Txt_Iz[2] is the control "Txt_Iz[2]". Unused indexes hold nullptr.
#pragma once

class PictureBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct Page_Shared_Controls {
    // ---- frames and captions by index ---------------------------------------------------
    QGroupBox *Cdr_Trad[22] = {};  // 0, 4, 10, 18: top frames of pages 0 to 3
    QLabel *Lbl_Trad[12] = {};
    QPushButton *Cmd_Help[7] = {}; // 1 to 6
    QLabel *Lbl[70] = {}; // 31-34, 68, 69: captions of the flange fields

    // ---- unit labels: each shows the unit chosen in the options --------------------------
    QLabel *Unit_L[1] = {};
    QLabel *Unit_EG[2] = {};   // 0 E, 1 G
    QLabel *Unit_Izt[6] = {};  // Iz, It of the catalogue (0, 1), plates (2, 3), typed (4, 5)
    QLabel *Unit_Iw[3] = {};   // catalogue, plates, typed
    QLabel *Unit_Dim[23] = {}; // see the control table of the pages
    QLabel *Unit_M[6] = {};    // 0 M1, 1 M2, 2 C, 3 Mmax(0), 4 Mcr, 5 Mmax(1)
    QLabel *Unit_F[3] = {};
    QLabel *Unit_q[4] = {};

    // ---- shared diagram frame Cdr_Trad[17] (page 2 or 3) ------------------------------------
    PictureBox *Img_Forces = nullptr;
    QCheckBox *Chk_EffM = nullptr;
    QCheckBox *Chk_EffV = nullptr;
    QPushButton *Cmd_RefreshMV = nullptr;
    QLineEdit *Txt_Mmax[2] = {}; // 0: page 3 bending-moment frame, 1: diagram frame
    QLabel *Lbl_xfMmax[2] = {};
    // Where the diagram frame sits on pages 2 and 3 (each keeps its share of its column
    // while the frame is on the other page).
    QWidget *Diagram_Slot[4] = {};

    // ---- the index-named controls that logic reaches, by what they are -------------------
    // The frame of the moment and shear diagrams, on the loads or the results page.
    QGroupBox *Diagram_Frame() const { return Cdr_Trad[17]; }
    // "No intermediate lateral restraint", shown while no intermediate box is ticked.
    QLabel *NoRestraint_Notice() const { return Lbl_Trad[5]; }
    // The unit labels of the results: Mmax beside Txt_Mmax[k], and Mcr.
    QLabel *Mmax_Unit(int k) const { return Unit_M[k == 0 ? 3 : 5]; }
    QLabel *Mcr_Unit() const { return Unit_M[4]; }
    // The captions of the flange fields: flange 1 or 2; 0 width, 1 thickness, 2 root radius.
    QLabel *Flange_Caption(int flange, int k) const
    {
        static constexpr int index[2][3] = {{31, 32, 68}, {33, 34, 69}};
        return Lbl[index[flange - 1][k]];
    }
    // The unit labels of the same fields.
    QLabel *Flange_Unit(int flange, int k) const
    {
        static constexpr int index[2][3] = {{3, 4, 21}, {5, 6, 22}};
        return Unit_Dim[index[flange - 1][k]];
    }
};

// The place of the diagram frame on `page` (2 or 3), made in `parent` and kept in
// `shared.Diagram_Slot`.
QWidget *Make_DiagramSlot(QWidget *parent, int page, Page_Shared_Controls &shared);
