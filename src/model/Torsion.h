// St Venant torsion constant of thin-walled I and T sections: two flanges, a web and
// the root fillets of the two web-flange junctions. Standard C++ only.
#pragma once

namespace Mod_Section {

// Torsion constant of a rectangle of thickness t and width b (pass the smaller side
// first): (b t^3 / 3)(1 - 0.633 q + 0.055 q^4), q = t / b. A rectangle without a
// positive thickness and width (or with a side that is not finite, or so large that
// the result overflows) gives 0.
double It_Rectangle(double t, double b);

// It in cm4 of the section h, b1, b2, tf1, tf2, tw, r1, r2 (cm; flange 1 on top) by one
// of three approximations:
//   kind 2 (the one in use): rectangles with a correction at each junction;
//   kind 1: thin rectangles with a fillet term per junction, clamped at 0;
//   kind 3: rectangles with a thickness correction and a fillet term per junction.
// Any other kind gives 0. Dimensions outside the approximation's domain (a negative or
// non-finite dimension; kind 2 with a flange width <= 0; kind 3 with a flange
// thickness <= 0) give 0, never an infinite or NaN value.
double Calculer_It(int kind, double h, double b1, double b2, double tf1, double tf2,
                   double tw, double r1, double r2);

} // namespace Mod_Section
