// The frame shared by the moment and shear diagrams and the buckling-mode plot: the
// axis at half height, the frame from 0.05 to 0.95 of the width and the height, the
// signs "+" (bottom), "_" (top) and "0" left of the frame in grey, and a light-grey
// grid that divides the frame into ten by ten. Positive values lie below the axis.
#pragma once

#include "platform/Colour.h"

class PictureTarget;

namespace PlotFrame {

constexpr BgrColour FrameColour = 0x808080; // axis, frame, signs
constexpr BgrColour GridColour = 0xC0C0C0;
// Margin of the frame and the share of the height a curve spans: the largest value of
// a curve (a diagram's or a mode component's) lies 0.4 H from the axis, 0.05 H inside
// the frame, so that a constant moment or shear (a uniform moment, a single load's
// shear) or a mode component's extremes show as lines of their own and not on the
// frame's.
constexpr double Margin = 0.05;
constexpr double Amplitude = 0.8;

// Draws the axis, the frame, the signs and the grid in the picture's current scale.
// The picture's ForeColor is left light grey.
void Draw_FrameAndGrid(PictureTarget &picture);

} // namespace PlotFrame
