// The bending-moment and shear diagrams of the beam, from plain values: the frame and
// grid of PlotFrame, then the moment curve M and the shear curve V over the 2 NB
// samples of the internal forces (two per element, at its left and right node), each
// scaled by its own largest magnitude, so that its extreme lies 0.4 H from the axis,
// inside the frame (0.45 H), positive values below it. A change between two samples
// of more than H/15 is drawn as a vertical step at the earlier sample's abscissa. Each
// curve is drawn in the colour its caller passes (the text colour of its legend box),
// which the value probe looks for.
#pragma once

#include "platform/Colour.h"

#include <vector>

class PictureBox;

namespace EffortsDiagram {

struct Inputs {
    // The number of elements; the curves have 2 NB samples. NB <= 0 draws the frame
    // and grid only.
    int NB = 0;
    // Samples at positions 1 .. 2 NB (0 unused): M in daN.cm, V in daN. Arrays that
    // are shorter give only the samples they hold.
    const std::vector<float> *M = nullptr;
    const std::vector<float> *V = nullptr;
    bool Show_M = false, Show_V = false;
    BgrColour Colour_M = 0x000000, Colour_V = 0xFF0000;
};

// What the drawing leaves for the value probe and the other readers.
struct Outputs {
    // Abscissa of a node one element left of the first node, and the width of one
    // element, in the picture's units; Efforts_dX is 0 when NB <= 0.
    double Efforts_X0 = 0.0;
    double Efforts_dX = 0.0;
    // The M curve was asked for: Efforts_Mmax then holds the largest magnitude of the
    // moments read (0 when all are 0, in which case neither curve is drawn).
    bool M_Scaled = false;
    float Efforts_Mmax = 0.0f;
};

// Clears the picture and draws it in its current scale.
Outputs Tracer_Efforts(PictureBox &picture, const Inputs &in);

} // namespace EffortsDiagram
