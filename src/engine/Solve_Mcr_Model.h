// The finite-element model behind Solve_Mcr: the beam as read from a direct-data
// file, the end moments and shears it returns, the loads distributed over the
// elements, the assembly of K and G, restraints acting at a height, node springs and
// the mode transformed back to the beam's degrees of freedom.
//
// Degrees of freedom: node i owns 4(i-1)+1 .. 4(i-1)+4 in the order v, theta, v',
// theta' (PackedMatrix.h). All arrays are 1-based, position 0 unused.
#pragma once

#include <vector>

#include "engine/DirectDataFile.h"
#include "engine/ElementMatrices.h"
#include "engine/PackedMatrix.h"
#include "engine/SolverResult.h"
#include "engine/StabilityVerdict.h"

namespace Mod_Vorlix {

// The stiffness a spring field of a file stands for: 0 for 0, Rigid_Spring (1E+30)
// for exactly -1, R itself otherwise.
double Spring_Value(double R);

// A point force as read: F (daN) at the abscissa x (cm from the beam's start),
// applied at the height zF (cm).
struct Type_PointLoad {
    float F = 0.0f;
    float x = 0.0f;
    float zF = 0.0f;
};

// A trapezoidal load as read: q1 at x1 to q2 at x2 (daN/cm, cm), at the height zq.
struct Type_DistLoad {
    float q1 = 0.0f;
    float x1 = 0.0f;
    float q2 = 0.0f;
    float x2 = 0.0f;
    float zq = 0.0f;
};

// The beam of one computation. Lengths, section properties, moments, heights and
// loads in single precision, springs in double, as the file's reader keeps them.
struct Type_BeamModel {
    int NB = 0;
    double E = 0.0, G = 0.0;
    std::vector<float> L, Iz, It, Iw, Betaz; // 1..NB
    std::vector<ElemSprings> Springs;        // 1..NB: element-end connection springs
    std::vector<float> M1, M2;               // 1..NB: moments at the element's ends
    std::vector<double> Rv, Rt, Rvp, Rtp;    // 1..NB+1: node springs as read (-1 rigid)
    std::vector<float> z;                    // 1..NB+1: height of the node's restraints
    std::vector<Type_PointLoad> PointLoads;  // 0..NF-1
    std::vector<Type_DistLoad> DistLoads;    // 0..NQ-1
    float Ltot = 0.0f;                       // single-precision sum of L in element order

    int NbNodes() const { return NB + 1; }
    int NbDofs() const { return 4 * (NB + 1); }
};

// The model of a file that has passed the reader's checks. Every element end is
// connected rigidly except the start's theta, v' and theta' (local DOFs 2, 3, 4),
// which take Spring_Value of the file's Kt, Kvp and Ktp.
Type_BeamModel Build_BeamModel(const DirectData &data);

// Whether the beam can move without straining, a mechanism: K is then singular and
// no load factor exists. Decided from the kinematics, exactly but for round-off: an
// element strains under every motion but a rigid one (v = a + b s, theta = c; its
// Iz and It are positive), a connection spring of 0 releases the element's DOF from
// its node, and a node spring that is present (rigid or > 0) holds its DOF at the
// restraint's height. No pivot of K, and so no proportion of the mesh, enters: a
// free tip's stiffness falls like (element length / span)^3 and stays a stiffness.
// Also true for a beam without elements or with a length, E, G, Iz or It that is not
// positive.
bool Has_Mechanism(const Type_BeamModel &beam);

// The moment and shear arrays (Type_SolverResult::M and V, sized 0..2 NB), Mmax (the
// first end moment of strictly largest magnitude, scanning M1 then M2 of each
// element in turn) and xf_Mmax (the abscissa of its node over Ltot; 0 when every
// moment is 0). Writes M, V, Mmax, xf_Mmax and NB of the result.
void Moment_Arrays(const Type_BeamModel &beam, Type_SolverResult &result);

// The loads acting on one element, in the order of the file's load lists.
struct Type_ElementLoads {
    std::vector<ElemPointLoad> Point;
    std::vector<ElemDistLoad> Dist;
};

// Loads over elements, positions 1..NB (0 unused). Abscissae are walked in single
// precision in element order, as Ltot is formed.
//  - A point load goes to the first element whose end reaches it (x0 + L >= x), at
//    xi = (x - x0)/L: a load on an interior node belongs to the element ending there
//    (xi = 1), a load at 0 to element 1 (xi = 0), a load at Ltot to element NB.
//  - A distributed load gives a piece to each element it crosses, from the first
//    element whose end lies strictly beyond x1 to the first whose end lies strictly
//    beyond x2, with the intensity at each element end by linear interpolation. A
//    stretch that starts on an interior node starts in the next element at xi = 0;
//    one that ends on an interior node leaves a piece of zero length (xia = xib = 0)
//    in the next element, which adds nothing.
// xi is kept within [0, 1] and a load that no element reaches through rounding goes
// to the end of element NB, so that no load of the file is ever lost.
std::vector<Type_ElementLoads> Distribute_Loads(const std::vector<float> &L, int NB,
                                                const std::vector<Type_PointLoad> &PointLoads,
                                                const std::vector<Type_DistLoad> &DistLoads);

// Outcome of the assembly.
enum class Assembly_Status {
    Done,
    ReleaseFailed, // an element-end release whose condensation did not factorise
    NonFinite,     // a term of K or G that is not a finite number
};

// A zero matrix of the DOFs of nbNodes nodes in A, able to hold every term of a
// beam's K or G (PackedMatrix::NodeBand). When A has that order and its rows reach
// at least that far already, its storage is reused and only the terms within the
// rows' starts are cleared; otherwise A is allocated afresh.
void Zero_Beam(PackedMatrix &A, int nbNodes);

// Global K and G of order NbDofs, zeroed first with Zero_Beam, so that a caller can
// keep their storage from one computation to the next: element by element the
// elastic stiffness (connected through the element springs) and the geometric
// stiffness under the end moments and the element's loads, then the restraints at a
// height (Offset_NodeDofs at every node with z != 0), then the node springs on K's
// diagonal. The springs thus act on the displacement and slope at the restraint's
// height. K and G hold each row from the previous node's first DOF.
Assembly_Status Assemble_Model(const Type_BeamModel &beam, const std::vector<Type_ElementLoads> &loads,
                               PackedMatrix &K, PackedMatrix &G);

// The bound on the rounding of Assemble_Model's K (Mod_StabMat::AssemblyBound). Each
// element's terms, exact for a positive semi-definite matrix, satisfy |k(i, j)| <=
// sqrt(k(i, i) k(j, j)), and every step of the assembly errs by no more than a small
// multiple of that: the condensation through the element springs stores a term below
// 1E-12 of it as 0, and the element's formulas, the condensation's arithmetic, the
// sums over elements and the restraint heights round at a few units of double
// precision of it. So Relative = 1E-12 + 1024 eps, Scale(i) the square root of the
// sum over the elements at DOF i of their plain diagonal terms (before the springs),
// raised to Scale(b) + |z| Scale(a) where a height z folds DOF a into b, and
// Diagonal(i) 2 eps times the node spring added to K(i, i).
Mod_StabMat::AssemblyBound Assembly_Bound(const Type_BeamModel &beam);

// Moves the restraint height z of node i into A: A := T^T A T, with T the identity
// but T(a, b) = z and T(c, d) = z for the node's DOFs a (v), b (theta), c (v'),
// d (theta'). The node's new DOFs are the lateral displacement and slope at the
// height z: v = v_bar + z theta, v' = v_bar' + z theta'.
void Offset_NodeDofs(int node, PackedMatrix &A, double z);

// The same on K and on G.
void Offset_NodeDofs(int NbNodes, int node, PackedMatrix &K, PackedMatrix &G, float z);

// Back to the beam's DOFs: at each node with z != 0, v += z theta and v' += z theta'.
// z is indexed by node (1..NbNodes) and the mode by DOF (1..4 NbNodes).
void Transform_Mode(const std::vector<float> &z, int NbNodes, std::vector<double> &mode);

// Mode := raw / a, a the largest |raw(j)|, j = 1..n (the last of equal magnitudes).
// Returns false and an all-zero mode (sized 0..n) when a is 0 or not finite, or when
// a component is not a finite number.
bool Normalise_Mode(const std::vector<double> &raw, int n, Type_NodeMode &mode);

} // namespace Mod_Vorlix
