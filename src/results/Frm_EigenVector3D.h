// The buckled beam in three dimensions: a wireframe of the deformed beam in a large
// picture, and a panel of scroll bars and buttons to amplify, zoom, turn and pan it,
// a mouse drag that turns (left button) or pans (right button), a choice between every
// cross-section and a light selection, printing and copying the picture.
//
// Modal, built anew at each opening from the plain inputs its opener gathers; not
// opened in the file-data workflow. The window keeps the span and the last value of
// each scroll bar; the model and the view belong to its TriD object. Drawing happens
// only in the operation that changes the view: a repaint only shows the stored image.
#pragma once

#include "engine/SolverResult.h"
#include "model/TriD.h"

#include <QCursor>
#include <QDialog>

#include <functional>

class PictureBox;
class PictureTarget;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

// What the view shows, gathered by whoever opens it.
struct Type_View3DData {
    // The file-data workflow: the view is not opened.
    bool FileData = false;
    double L = 0;  // span, cm
    int NB = 0;    // elements shown, at most the mode's nodes less one
    Mod_TriD::Section3D Section; // flange widths and levels, cm
    // The mode: v, θ, v′, θ′ of node i at positions 4(i - 1) + 1 .. 4i; 0 unused.
    Mod_Vorlix::Type_NodeMode Mode;
};

class Frm_EigenVector3D : public QDialog {
    Q_OBJECT
public:
    // Creates and loads a new view (destroyed when it closes); nothing is shown. None in
    // the file-data workflow.
    static Frm_EigenVector3D *Create(const Type_View3DData &data, QWidget *parent = nullptr);
    // Creates, loads and shows a new view modally through Modal_Runner; returns when it
    // is closed. Does nothing in the file-data workflow.
    static void Show_View(const Type_View3DData &data, QWidget *parent = nullptr);
    // How the view is shown modally (exec); tests put a script in its place.
    static std::function<int(Frm_EigenVector3D &)> &Modal_Runner();

    // Texts of the language, size and place, the model built and shown in the default
    // view, every scroll bar and its remembered value at 0.
    void Form_Load();

    // ---- handlers --------------------------------------------------------------------
    void Img_Plot3D_MouseDown(int button, int shift, double x, double y);
    void Img_Plot3D_MouseMove(int button, int shift, double x, double y);
    void Img_Plot3D_MouseUp(int button, int shift, double x, double y);
    void Opt_DrawAllSections_Click();
    void Opt_DrawLight_Click();
    void Scroll_RapDep_Change();
    void Scroll_Zoom_Change();
    void Scroll_RotGlob_Change(int index);
    void Scroll_RotLocX_Change();
    void Scroll_X_Change();
    void Scroll_Z_Change();
    void Cmd_RapDep0_Click();
    void Cmd_Zoom1_Click();
    void Cmd_RotGlob0_Click(int index);
    void Cmd_RotLocX0_Click();
    void Cmd_ReCenter_Click();
    void Menu_File_Print_Click();
    void Menu_Edit_Copy_Click();
    void Menu_File_Quit_Click();
    void Menu_Quid_Help_Click();

    // The model and view, and the number of drawings shown in the picture.
    const Mod_TriD::TriD &Model() const { return m_model; }
    long Drawings_Shown() const { return m_shown; }
    // The remembered values of the scroll bars, in the order of Scrolls().
    QList<int> Remembered() const;
    QList<QScrollBar *> Scrolls() const;

    // Draws a drawing of the model on a target in the given scale.
    static void Render(PictureTarget &target, const Mod_TriD::Scale3D &scale,
                       const Mod_TriD::Drawing3D &drawing);
    // The drag cursors, drawn here.
    static QCursor Cursor_Of(Mod_TriD::Cursor3D cursor);

    QMenuBar *Menu_Bar = nullptr;
    QMenu *Menu_File = nullptr;
    QAction *Menu_File_Print = nullptr;
    QAction *Menu_File_Quit = nullptr;
    QMenu *Menu_Edit = nullptr;
    QAction *Menu_Edit_Copy = nullptr;
    QMenu *Menu_Quid = nullptr;
    QAction *Menu_Quid_Help = nullptr;

    PictureBox *Img_Plot3D = nullptr;
    QGroupBox *Cdr_Effects = nullptr;
    QLabel *Img_Axes = nullptr;
    QScrollBar *Scroll_RapDep = nullptr;
    QPushButton *Cmd_RapDep0 = nullptr;
    QScrollBar *Scroll_Zoom = nullptr;
    QPushButton *Cmd_Zoom1 = nullptr;
    QScrollBar *Scroll_RotGlob[4] = {};   // 1 X, 2 Y, 3 Z
    QPushButton *Cmd_RotGlob0[4] = {};
    QScrollBar *Scroll_RotLocX = nullptr;
    QPushButton *Cmd_RotLocX0 = nullptr;
    QScrollBar *Scroll_X = nullptr;
    QScrollBar *Scroll_Z = nullptr;
    QPushButton *Cmd_ReCenter = nullptr;
    QRadioButton *Opt_DrawAllSections = nullptr;
    QRadioButton *Opt_DrawLight = nullptr;

private:
    Frm_EigenVector3D(const Type_View3DData &data, QWidget *parent);
    // Shows a drawing of the model in the picture, in the picture's scale.
    void Show_Drawing(const Mod_TriD::Drawing3D &drawing);
    void Show_Drawing(const Mod_TriD::Drawing3D *drawing);
    // The picture's cursor from the model's.
    void Show_Cursor();
    // After a change of the picture's size: its scale for the new size (the pan is
    // dropped), and the view drawn again.
    bool Img_Plot3D_Resize();
    // One change of a scroll bar: the direction of the step (0: no change), the new
    // value remembered.
    static int Step_Of(const QScrollBar *bar, int &previous, int whenUp);
    // A reset: the remembered value, then the scroll bar, back to 0.
    static void Reset_Scroll(QScrollBar *bar, int &previous);
    QSizeF PictureSize() const;

    Type_View3DData m_data;
    Mod_TriD::TriD m_model;
    long m_shown = 0;
    bool m_loaded = false;
    // The last value of each scroll bar.
    int m_prevX = 0, m_prevZ = 0, m_prevRotLocX = 0, m_prevZoom = 0, m_prevRapDep = 0;
    int m_prevRotGlob[4] = {0, 0, 0, 0};
};
