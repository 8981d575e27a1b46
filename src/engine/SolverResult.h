// What a computation of the critical moment returns, and the buckling mode that the
// windows share (the mode plot, the eigenvector table, the 3D view, the project file).
#pragma once

#include <string>
#include <vector>

namespace Mod_Vorlix {

// A buckling mode: four values per node in the order v, theta, v', theta', node i at
// positions 4(i-1)+1 .. 4(i-1)+4; position 0 unused. A mode is normalised so that its
// component of largest magnitude is +1 or -1; all zero means that no mode is available.
using Type_NodeMode = std::vector<double>;

// The outcome of one computation (Solve_Mcr). Valid only when the computation returned
// status 0; see Solve_Mcr for what each field holds after a failure.
struct Type_SolverResult {
    // Critical load factor: the loads of the file times mu_cr buckle the beam. A
    // lower bound within the tolerance, or, after a stop, the lower bound reached; 0
    // (no value) after a failure and after a stop that knew no safe bound.
    double mu_cr = 0.0;
    // The computation ended on the stop request (StopProcess): status 0 with mu_cr
    // the lower bound known when it stopped, or Err_Stopped with no value and no mode.
    bool Stopped = false;
    // Buckling mode, positions 0..ndof (ndof = 4 (NB + 1)), normalised as above.
    Type_NodeMode Mode;
    // The signed end moment of largest magnitude over all elements (daN.cm); the
    // critical moment is Mcr = mu_cr x Mmax.
    float Mmax = 0.0f;
    // Abscissa of the node where Mmax acts divided by the beam length (0 .. 1).
    double xf_Mmax = 0.0;
    // Two moments and two shears per element, positions 1..2 NB (0 unused): element e
    // has M(2e-1) = M1(e), M(2e) = M2(e) and V(2e-1) = V(2e) = (M1(e) - M2(e))/L(e).
    std::vector<float> M;
    std::vector<float> V;
    // Number of elements of the beam.
    int NB = 0;
    // A warning the caller shows although the computation succeeded: the buckling
    // mode may not be accurate (Msg_ModeInaccurate), when the vector iteration's mode
    // could not be refined at the result's lower bound. Empty otherwise.
    std::string Warning;
    // A warning about mu_cr itself (Txt_MuInaccurate): the data are so ill-conditioned
    // that the factorisations cannot locate the critical factor within the tolerance;
    // mu_cr is then the largest factor found certainly stable. Empty otherwise.
    std::string MuWarning;
};

// Shared state of the last computation, written by Solve_Mcr and copied by the windows
// into their results object (which the project-file reader fills too). The three
// always agree: Nb_Nodes nodes, Node_z and EigenVector sized for them.
//  - Nb_Nodes: number of nodes, NB + 1 (0 before the first computation);
//  - Node_z: height of each node's restraints (cm from the shear centre, positive
//    upwards), positions 1..Nb_Nodes (0 unused);
//  - EigenVector: the buckling mode of the last computation, positions 0..4 Nb_Nodes,
//    all zero when that computation produced no mode.
extern int Nb_Nodes;
extern std::vector<float> Node_z;
extern Type_NodeMode EigenVector;

} // namespace Mod_Vorlix
