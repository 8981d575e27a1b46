// The symbols of the beam pictures, drawn on a picture the caller passes: a load arrow,
// a distributed load, a curved moment arrow and the crosses of the lateral
// restraints. Every size is a fraction of the picture's height H (ScaleHeight), every
// position is in the picture's own units with y growing downwards; nothing is kept
// between calls. The loads picture uses all four, the buckling-mode plot the crosses.
#pragma once

#include "model/FormData.h"
#include "platform/Colour.h"

class PictureTarget;

namespace PictureSymbols {

constexpr BgrColour LoadColour = 0x0000C0;  // arrows, joining lines, moment arcs
constexpr BgrColour LevelColour = 0x000000; // tick at a load's level

// One load arrow at abscissa x. `ratio` is the load over the largest of its kind
// (signed, -1 .. 1): positive points up on the screen, negative down. `proportional`
// is true for the ends of a distributed load (length ratio x 0.4 H) and false for a
// point load (length (0.2 + 0.8 |ratio|) x 0.4 H, with its sign). `y` is the beam axis,
// `z` the load's height on the section, of which only the sign counts: the arrow lies
// above the axis when z >= 0 and below it when z < 0, with one end on the load's
// level (0.05 H off the axis, or on it when z = 0), where a black tick marks it.
// yStart and yEnd receive the heights of the arrow's tail and head; a ratio of 0 (or
// one that is not finite) draws nothing and leaves them as they are.
void Draw_Force(PictureTarget &picture, double ratio, bool proportional, double x, double y,
                double z, double &yStart, double &yEnd);

// A distributed load from x1 to x2 with end ratios ratio1 and ratio2: an arrow at each
// end, joined at their tails and at their heads. A zero end takes 1/20 of the other
// end's ratio, and the caller's value changes with it; both 0 draws nothing.
void Draw_DistributedLoad(PictureTarget &picture, double &ratio1, double &ratio2, double x1,
                          double x2, double y, double z);

// Which side of its point a moment's arc lies on.
enum class Side {
    G, // left: a three-quarter circle open to the right
    D, // right: open to the left
};

// A curved moment arrow about (x, y): a dot, an arc of radius (0.3 + 0.7 |ratio|) x
// 0.2 H and a head; a positive ratio turns counterclockwise on the screen, a negative
// one clockwise. A ratio of 0 draws nothing.
void Draw_Moment(PictureTarget &picture, double ratio, double x, double y, Side side);

// How far a moment arrow reaches from its point at most, head included: the radius of
// the largest arc, 0.2 H.
inline double Moment_Reach(double H) { return 0.2 * H; }

// The crosses of the lateral restraints along a beam drawn from xLeft to xRight at
// height y, arms from -size to +1.3 size, in `colour`, one pixel wide. An end is
// marked unless its four lists are all free (a typed stiffness restrains); a point
// restraint when its box is ticked and its two lists are not both free, at its
// relative abscissa; the continuous restraint never. The line width is left at 1.
void Mark_LateralRestraints(PictureTarget &picture, double xLeft, double xRight, double y,
                            double size, BgrColour colour, const Mod_Form::Form_Data &form);

} // namespace PictureSymbols
