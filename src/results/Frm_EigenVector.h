// The eigenvector table: the normalised buckling mode, one row per node with its
// number, its abscissa and the four components v, θ, v′ and θ′, the components equal
// to ±1 (the normalisation's maximum) on light cyan. Blocks of cells can be copied
// for a spreadsheet; nothing typed or pasted into the table changes it.
#pragma once

#include "engine/SolverResult.h"

#include <QDialog>

#include <functional>

class FlexGrid;
class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

// What the table shows, filled by whoever opens it.
struct Type_EigenTableData {
    // The mode: v, θ, v′, θ′ of node i at positions 4(i - 1) + 1 .. 4i; 0 unused.
    Mod_Vorlix::Type_NodeMode Mode;
    // Nodes of the mode; 0 when there is no mode to show.
    int Nb_Nodes = 0;
    // Length of the beam (cm), which spaces the abscissae; not used with file data.
    double L = 0.0;
    // The file-data workflow: the nodes have no abscissae to show.
    bool FileData = false;
};

class Frm_EigenVector : public QDialog {
    Q_OBJECT
public:
    // Background of a component equal to ±1 (0xBBGGRR, light cyan).
    static constexpr unsigned int Highlight_Color = 0xFFFFC0;

    // Creates and loads a new table (destroyed when it closes); nothing is shown.
    static Frm_EigenVector *Create(const Type_EigenTableData &data, QWidget *parent = nullptr);
    // Creates, loads and shows a new table modally through Modal_Runner; returns when
    // it is closed.
    static void Show_Table(const Type_EigenTableData &data, QWidget *parent = nullptr);
    // How the table is shown modally (exec); tests put a script in its place.
    static std::function<int(Frm_EigenVector &)> &Modal_Runner();

    // Texts of the language, centred on the screen, the grid filled, Copy disabled
    // until the grid has the focus. The clipboard is left as it was.
    void Form_Load();
    // Sizes the grid and fills it from the data given at creation.
    void PrepareAndFill_GrdEigen();

    // How a component is shown: "0" below 1E-20 in magnitude, else "0.0000E+00" with
    // the locale's separator; highlighted when within 2E-5 of ±1.
    static QString Component_Text(double value);
    static bool Component_Highlighted(double value);

    // ---- handlers ------------------------------------------------------------------
    void Grd_Eigen_GotFocus();
    void Grd_Eigen_LostFocus();
    // Ctrl+C copies the selected block; Ctrl+V is swallowed (the table is read-only);
    // every other key is the grid's.
    void Grd_Eigen_KeyPress(int &keyAscii);
    void Menu_Edit_Copy_Click();
    void Cmd_OK_Click();
    void Menu_File_Quit_Click();
    void Menu_Quid_Help_Click();

    QMenuBar *Menu_Bar = nullptr;
    QMenu *Menu_File = nullptr;
    QAction *Menu_File_Quit = nullptr;
    QMenu *Menu_Edit = nullptr;
    QAction *Menu_Edit_Copy = nullptr;
    QMenu *Menu_Quid = nullptr;
    QAction *Menu_Quid_Help = nullptr;
    QGroupBox *Cdr_Trad = nullptr;
    FlexGrid *Grd_Eigen = nullptr;
    QPushButton *Cmd_OK = nullptr;

private:
    Frm_EigenVector(const Type_EigenTableData &data, QWidget *parent);
    // Nodes shown: the data's count, never more than its mode holds.
    int Nodes() const;
    int ZerosWidth(int count) const;

    Type_EigenTableData m_data;
};
