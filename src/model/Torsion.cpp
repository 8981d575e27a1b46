#include "model/Torsion.h"

#include <cmath>
#include <initializer_list>

#include "core/NumberText.h"

namespace Mod_Section {

using Mod_Vorlix::Maxi;
using Mod_Vorlix::Mini;

double It_Rectangle(double t, double b)
{
    // A flat or empty rectangle has no torsional stiffness; t / b would be 0 / 0 here.
    if (!(t > 0.0) || !(b > 0.0) || !std::isfinite(t) || !std::isfinite(b)) return 0.0;
    const double q = t / b;
    const double it = (b * t * t * t / 3.0) * (1.0 - q * (0.633 - 0.055 * q * q * q));
    return std::isfinite(it) ? it : 0.0; // sides so large that the cube overflows
}

namespace {

// The rectangle of sides x and y, its smaller side taken as thickness.
double R(double x, double y)
{
    return It_Rectangle(Mini(x, y), Maxi(x, y));
}

// Junction coefficient of kind 2: 4, reduced when the flange is narrow next to the web.
double JunctionCoef(double tw, double tf, double b)
{
    double k = 4.0;
    if (6.0 * tw + tf > b) k = 8.0 / (1.0 + (6.0 * tw + tf) / b);
    return k;
}

double Kind2(double h, double b1, double b2, double tf1, double tf2, double tw, double r1, double r2)
{
    const double P1 = R(tf1, b1);
    const double P2 = R(tf2, b2);
    const double W = R(h, tw); // the web over the full height
    const double O1 = R(tf1, tw);
    const double O2 = R(tf2, tw);
    const double J1 = R(tf1 + 0.4 * r1, tw + 0.4 * r1);
    const double J2 = R(tf2 + 0.4 * r2, tw + 0.4 * r2);
    const double K1 = JunctionCoef(tw, tf1, b1);
    const double K2 = JunctionCoef(tw, tf2, b2);
    const double s1 = tw / b1;
    const double s2 = tw / b2;
    double it = P1;
    it += P2;
    it += W;
    it -= s1 * s1 * O1;
    it -= s2 * s2 * O2;
    it += K1 * (J1 - O1);
    it += K2 * (J2 - O2);
    return it;
}

// Fillet term of kind 1 at one junction; tfOther is the thickness of the other flange.
double Kind1Junction(double tf, double r, double tw, double tfOther)
{
    if (!(tf > 0.0 && r + tf > 0.0)) return 0.0;
    const double a = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * tw * r / (tf * tf)
                     - 0.0725 * (tw / tf) * (tw / tf);
    const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4.0)) / (2.0 * r + tf);
    double J = a * (D * D * D * D) - 0.21 * (tf * tf * tf * tf);
    if (tfOther == 0.0) J = J - 0.105 * (tw * tw * tw * tw); // a T section
    if (J < 0.0) J = 0.0;
    return J;
}

double Kind1(double h, double b1, double b2, double tf1, double tf2, double tw, double r1, double r2)
{
    const double P1 = b1 * tf1 * tf1 * tf1 / 3.0;
    const double P2 = b2 * tf2 * tf2 * tf2 / 3.0;
    const double W = (h - tf1 - tf2) * tw * tw * tw / 3.0;
    const double J1 = Kind1Junction(tf1, r1, tw, tf2);
    const double J2 = Kind1Junction(tf2, r2, tw, tf1);
    return P1 + P2 + W + J1 + J2;
}

double Kind3Junction(double tf, double r, double tw)
{
    const double D = ((r + tw / 2.0) * (r + tw / 2.0) + (r + tf) * (r + tf) - r * r) / (2.0 * r + tf);
    return (tw / tf) * (0.145 + 0.1 * r / tf) * (D * D * D * D);
}

double Kind3(double h, double b1, double b2, double tf1, double tf2, double tw, double r1, double r2)
{
    const double third = 1.0 / 3.0;
    const double P1 = third * (b1 - 0.63 * tf1) * tf1 * tf1 * tf1;
    const double P2 = third * (b2 - 0.63 * tf2) * tf2 * tf2 * tf2;
    const double W = third * (h - tf1 - tf2) * tw * tw * tw;
    const double J1 = Kind3Junction(tf1, r1, tw);
    const double J2 = Kind3Junction(tf2, r2, tw);
    return P1 + P2 + W + J1 + J2;
}

} // namespace

double Calculer_It(int kind, double h, double b1, double b2, double tf1, double tf2,
                   double tw, double r1, double r2)
{
    // The approximations are defined for non-negative dimensions only.
    for (double v : {h, b1, b2, tf1, tf2, tw, r1, r2})
        if (!(v >= 0.0) || !std::isfinite(v)) return 0.0;

    double it = 0.0;
    switch (kind) {
    case 1:
        it = Kind1(h, b1, b2, tf1, tf2, tw, r1, r2);
        break;
    case 2:
        if (!(b1 > 0.0 && b2 > 0.0)) return 0.0; // divides by the flange widths
        it = Kind2(h, b1, b2, tf1, tf2, tw, r1, r2);
        break;
    case 3:
        if (!(tf1 > 0.0 && tf2 > 0.0)) return 0.0; // divides by the flange thicknesses
        it = Kind3(h, b1, b2, tf1, tf2, tw, r1, r2);
        break;
    default:
        return 0.0;
    }
    // Dimensions so large that the powers overflow have no meaningful constant either.
    return std::isfinite(it) ? it : 0.0;
}

} // namespace Mod_Section
