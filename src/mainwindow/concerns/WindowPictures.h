// The main window's result pictures: the loads, the moment and shear diagrams and the
// buckling mode drawn from the window's data, the value probes over the diagrams and
// the mode, and the two buttons beside the mode picture. One instance per window
// (Frm_Vorlix::Pictures()); it reaches the controls through the window.
#pragma once

#include "platform/Colour.h"

class Frm_Vorlix;
class QCheckBox;
class QLabel;

class Window_Pictures {
public:
    explicit Window_Pictures(Frm_Vorlix &window) : w(window) {}
    Window_Pictures(const Window_Pictures &) = delete;
    Window_Pictures &operator=(const Window_Pictures &) = delete;

    // Each picture redraws itself when its size changes (declined while the window
    // loads until its first drawings; the load draws those declined when it ends); the
    // probes and the result buttons connected. Run once, by the window's constructor.
    void Wire_Pictures();
    // Set by the load once it has set every field and drawn the pictures once: a
    // change of size is then drawn at once, the disclaimer still up. Cleared when the
    // load ends.
    void Set_Drawable(bool drawable) { m_drawable = drawable; }

    // The loads and the diagrams of data that failed their check when applied from a
    // file are left blank: while held, a change of size draws nothing on them; a
    // drawing asked for (Tracer_Loads, Tracer_Efforts) ends the hold of its picture.
    void Hold_Blank(bool hold) { m_loadsHeld = m_forcesHeld = hold; }

    // Filled by the picture code.
    void Tracer_Loads();
    // The moment and shear diagrams (EffortsDiagram): nothing while No_Forces is set;
    // in the form-data workflow the forces recomputed first (Calculer_Efforts) and NB
    // taken from Txt_NB, in the file-data workflow the forces of the last computation.
    // Leaves Efforts_X0 and Efforts_dX, and with the M curve ticked replaces
    // Results.Forces.Mmax by its magnitude.
    void Tracer_Efforts();
    // The buckling-mode plot (ModePlot) of Results.Buckling with the ticked components;
    // in the form-data workflow NB taken from Txt_NB and the restraint crosses drawn,
    // in the file-data workflow the element count of the last computation and no
    // crosses. Connected to Mode_Redraw.
    void Tracer_VecteurPropre();
    // After a change of language: the mode picture's no-mode message, when on display,
    // written again in the new language (a drawn mode holds no text; a cleared picture
    // stays clear).
    void Language_Changed();
    // Left by the diagrams for the value probe: the abscissa of a node one element
    // left of the first node and the width of one element (0 when NB <= 0), in the
    // picture's units; and NB of the pictures last drawn.
    double Efforts_X0 = 0.0;
    double Efforts_dX = 0.0;
    int Nb_Elements = 0;

    // ---- value probes and result buttons --------------------------------------------
    // The floating labels of the probes, children of their pictures, hidden until a
    // probe shows them; hidden again when their picture is cleared.
    QLabel *Lbl_Display_InfoEigen = nullptr;
    QLabel *Lbl_Display_InfoMV = nullptr;
    // The mode probe: the legend box (v, theta, v', theta') whose colour lies within
    // two pixels of the pointer, its caption in its font right of and above the pixel.
    // Nothing while there is no mode (the no-mode message is in theta's black).
    void Img_Eigenmode_MouseMove(int button, int shift, double x, double y);
    // The diagrams probe: the curve (M, then V) within two pixels of the pointer, as
    // "caption = value" at the sample under the pixel found, in the display unit; on
    // the other side of the pixel where the label would leave the picture. Nothing
    // before any diagram was drawn.
    void Img_Forces_MouseMove(int button, int shift, double x, double y);
    // The 3D view (not in the file-data workflow) and the eigenvector table, opened
    // modally; without a mode each writes the no-mode message on the mode picture.
    void Cmd_Draw3D_Click();
    void Cmd_EditEigen_Click();

    // ---- clicks on the pictures ------------------------------------------------------
    // A click on the section picture draws it again.
    void Img_Section_Click();
    // A double click on the loads picture redraws the loads and the diagrams.
    void Img_Loads_DblClick();
    // The refresh button of the mode picture, and a double click on it: the mode plot
    // drawn again.
    void Cmd_RefreshEigen_Click();
    void Img_Eigenmode_DblClick();
    // A double click on the diagrams: after the data are validated, as the diagrams'
    // refresh button; otherwise the validation's message, once.
    void Img_Forces_DblClick();

private:
    // The probes' labels made, the mouse moves and the two result buttons connected.
    void Wire_Probes();
    // The colour of a legend box's caption: the colour of its curve.
    static BgrColour Legend_Colour(const QCheckBox *box);

    Frm_Vorlix &w;
    bool m_drawable = false;
    bool m_noModeShown = false; // the mode picture holds the no-mode message
    bool m_loadsHeld = false;   // Img_Loads left blank (Hold_Blank)
    bool m_forcesHeld = false;  // Img_Forces left blank (Hold_Blank)
};
