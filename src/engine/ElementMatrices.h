// Element matrices of the thin-walled beam element: lateral bending (v, v') and
// torsion with warping (theta, theta'), Hermite cubic shape functions, four DOFs
// per node. Local DOFs 1 v, 2 theta, 3 v', 4 theta' at the start node and 5..8
// the same at the end node; the result is a packed 8 x 8 matrix (PackedMatrix.h).
// Units daN and cm throughout.
#pragma once

#include <array>
#include <vector>

#include "engine/PackedMatrix.h"

namespace Mod_Vorlix {

// The stiffness that stands for a rigid connection.
constexpr double Rigid_Spring = 1E+30;

// Connection springs of the element ends, one per local DOF, indexed 1..8 (index 0
// unused), each in the unit of its DOF: Rigid_Spring for a rigid connection, 0 for
// none, a positive stiffness otherwise.
using ElemSprings = std::array<double, 9>;

// Springs that connect every element DOF rigidly.
ElemSprings RigidSprings();

// Elastic stiffness of one element (E, G in daN/cm2, L cm, Iz and It cm4, Iw cm6):
// the plain bending and torsion matrix, then connected to the nodes through the
// springs with Solve_Sym8. All 36 positions of Ke are written.
void Elem_Stiffness(double E, double G, double L, double Iz, double It, double Iw,
                    const ElemSprings &Springs, ElemMatrix &Ke);

// The plain matrix alone (no springs).
void Elem_PlainStiffness(double E, double G, double L, double Iz, double It, double Iw, ElemMatrix &Ke);

// Replaces Ke by its series combination with the diagonal spring matrix S,
// S (Ke + S)^-1 Ke (= S - S (Ke + S)^-1 S, symmetric). A term below 1E-12 of the
// geometric mean of its row's and its column's diagonal terms in Ke as it came in is
// stored as 0: round-off beside its own scale, whatever the size of the section.
// When Ke + S does not factorise cleanly
// (Choleski status other than 0 at tolerance 1E-5), Ke is left exactly as it came
// in and false is returned.
bool Solve_Sym8(const ElemSprings &Springs, ElemMatrix &Ke);

// A point load acting on the element: F (daN, positive upwards) at the relative
// position xi (0 at the start, 1 at the end), applied at the height zF (cm, from the
// shear centre, positive upwards).
struct ElemPointLoad {
    double F = 0.0;
    double xi = 0.0;
    double zF = 0.0;
};

// A piece of distributed load on the element: intensity qa (daN/cm) at the relative
// position xia to qb at xib, varying linearly, applied at the height zq (cm).
struct ElemDistLoad {
    double qa = 0.0;
    double xia = 0.0;
    double qb = 0.0;
    double xib = 0.0;
    double zq = 0.0;
};

// Geometric stiffness of one element under the reference loading (always formed
// for rigid end connections):
//  - the bending moment varying linearly from M1 at the start to M2 at the end
//    (daN.cm), with its lateral-torsional coupling and its monosymmetry term
//    (Betaz, cm);
//  - the shear term x0 V at (theta1, theta1) and -x0 V at (theta2, theta2),
//    V = (M1 - M2)/L;
//  - the height terms of point loads and of trapezoidal load pieces anywhere in
//    the element. A load with F = 0 or zF = 0, and a piece with qa = qb = 0 or
//    xib <= xia, adds nothing.
// All 36 positions of Kg are written. L must be positive.
void Elem_GeomStiffness(double L, double Betaz, double x0, double M1, double M2,
                        const std::vector<ElemPointLoad> &PointLoads,
                        const std::vector<ElemDistLoad> &DistLoads, ElemMatrix &Kg);

// b^s P(b) - a^s P(a) with P(x) = c[0] + c[1] x + ... + c[6] x^6: the difference of
// an antiderivative between the ends of a load piece.
double Integ_Poly(double a, double b, int s, const std::array<double, 7> &c);

} // namespace Mod_Vorlix
