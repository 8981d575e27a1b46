// The drawing of the cross-section in the main window's section picture, from plain
// values: the outline of the catalogue profile, the outline of the section given by
// its plates with its centroid G and shear centre S, or, for a section given by its
// properties, a message in place of a drawing.
#pragma once

#include "core/Profile.h"

#include <QString>

class PictureBox;

namespace SectionDrawing {

// How the section is defined (the three mode buttons of the main window).
enum class Mode { Catalogue = 1, Dimensions = 2, Properties = 3 };

struct Inputs {
    Mode mode = Mode::Catalogue;
    // Catalogue: the profile in use, cm.
    Mod_Vorlix::Type_Profile profile;
    // Dimensions: the plates, zS (shear centre above the centroid) and zG (centroid
    // above the underside), all in display units; a field that is not a number is 0.
    double h = 0.0, bf1 = 0.0, bf2 = 0.0, tf1 = 0.0, tf2 = 0.0, r1 = 0.0, r2 = 0.0, tw = 0.0;
    double zS = 0.0, zG = 0.0;
    // Dimensions: the section has been computed from its plates (its torsion
    // constant is on display); until then the picture stays blank.
    bool computed = false;
    // Properties: the text shown in place of a drawing.
    QString message;
};

// Clears the picture and draws the section in its current scale; the depth sets the
// scale (90 % of the picture's height), so a wide section may run past the sides. A
// depth of 0 or less leaves the picture blank. The properties mode's message starts
// at (SW / 8, SH / 2) and wraps at its blanks to stay inside the picture. The drawing
// colour is left black.
void Draw_Section(PictureBox &picture, const Inputs &in);

} // namespace SectionDrawing
