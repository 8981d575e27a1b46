// The buckling-mode plot, from plain values: with no mode only a message; otherwise
// the frame and grid of PlotFrame, the crosses of the lateral restraints when given,
// and up to four curves along the span, v, theta, v' and theta', each over the
// NB + 1 nodes and scaled by its own largest magnitude, so that it reaches 0.4 H
// from the axis, 0.05 H inside the frame as the diagrams do, positive values below
// it. The v curve's scale also covers w = v - z theta at the nodes restrained at a
// height z, marked by small circles.
// Each curve is drawn in the colour its caller passes (the text colour of its legend
// box), which the value probe looks for.
#pragma once

#include "engine/SolverResult.h"
#include "model/FormData.h"
#include "platform/Colour.h"

#include <QString>

#include <vector>

class PictureBox;

namespace ModePlot {

constexpr BgrColour MessageColour = 0x000000;
constexpr BgrColour RestraintColour = 0x808080;

// The components in their order: v, theta, v', theta'.
constexpr int Nb_Components = 4;

struct Curve {
    bool Shown = false;
    BgrColour Colour = 0x000000;
};

struct Inputs {
    // No mode to show: only Message is printed, in black, its top-left corner at
    // (W/4, H/2), broken at its blanks into lines that end W/16 short of the right side.
    bool Has_Mode = false;
    QString Message;
    // The number of elements; the plot has NB + 1 nodes, the first at 0.05 W and the
    // last at 0.95 W. NB <= 0 draws no curve.
    int NB = 0;
    // The mode: node i (1 .. Nb_Nodes) at positions 4(i-1)+1 .. 4(i-1)+4. A mode of
    // fewer nodes than NB + 1 is drawn over the nodes it holds.
    const Mod_Vorlix::Type_NodeMode *Mode = nullptr;
    int Nb_Nodes = 0;
    // Height of each node's lateral restraint, positions 1 .. Nb_Nodes; 0 or missing:
    // none.
    const std::vector<float> *Node_z = nullptr;
    Curve Curves[Nb_Components];
    // The window's data for the restraint crosses; none drawn when null.
    const Mod_Form::Form_Data *Restraints = nullptr;
};

// Clears the picture and draws it in its current scale. After a drawn plot the
// picture's ForeColor is left light grey.
void Tracer_VecteurPropre(PictureBox &picture, const Inputs &in);

} // namespace ModePlot
