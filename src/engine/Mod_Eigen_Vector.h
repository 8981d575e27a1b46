// Module Mod_Eigen, part 2: the vector-iteration solver (solution method 1).
//
// The critical load factor mu_cr is the smallest positive mu for which K + mu G is
// singular. It is found as 1/lambda, lambda the largest positive eigenvalue of
// K^-1 (-G): K is factorised once (Choleski), x -> K^-1 (-G) x is iterated with each
// new iterate averaged with the old one, the spectrum is shifted and the iteration
// started again when the dominant eigenvalue it settled on is negative. The mode is
// the last iterate: the driver refines it (Solve_Mcr) at a lower bound of mu_cr with
// the factorisation of K + mu G it makes there anyway.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Choleski.h"
#include "engine/Mod_StabMat.h"
#include "engine/PackedMatrix.h"

namespace Mod_Eigen {

// Status codes (also left in Mod_Vorlix::Err_Code).
constexpr int Status_Result = Mod_Vorlix::Err_None;                 // mu_cr found (converged or stopped)
constexpr int Status_IterationLimit = 1;                            // a trial used up its iterations
constexpr int Status_NoBuckling = Mod_Vorlix::Err_NoBuckling;       // no positive eigenvalue: no mu_cr > 0
constexpr int Status_TooManyTerms = Mod_Vorlix::Err_EigenTooManyTerms; // term list of G too short
constexpr int Status_Unstable = Mod_Vorlix::Err_EigenUnstable;      // K singular or not positive definite
constexpr int Status_NoSign = Mod_Vorlix::Err_EigenNoComponent;     // the iterates vanished: no sign to read
constexpr int Status_NegativeOnly = Mod_Vorlix::Err_EigenNegative;  // still negative after 16 trials
constexpr int Status_Failure = Mod_Vorlix::Err_Solving;             // bad settings, non-finite values

// Progress comments of the solver (fixed texts). The
// failure texts are those of the status table: Mod_Vorlix::Txt_EigenTooManyTerms
// (status 4), Txt_EigenUnstable (5), Txt_EigenConvergence (1, 6 and 7), and the
// bisection's texts for status 11.
extern const char *const Text_Choleski;       // "Choleski decomposition..."
extern const char *const Text_Loops;          // "Loops on eigenvalue trials..."
extern const char *const Text_Building;       // "Building eigenvector..."
using Mod_StabMat::Text_BadSettings;          // status 11: tol or maxit out of range
using Mod_StabMat::Text_NonFinite;            // status 11: a value that is not finite

struct EigenResult {
    int Status = Status_Failure; // also left in Mod_Vorlix::Err_Code
    // The failure text, also left in Mod_Vorlix::Msg_Error; on success Msg_Error is
    // left as the caller set it and Message is empty.
    std::string Message;
    double MuCr = 0.0;           // 0 on every failure
    // The buckling mode, positions 1..n (index 0 unused): the last iterate, not
    // normalised; all zero on a failure.
    std::vector<double> Mode;
    long TermCount = 0;          // listed terms of G
    int Trials = 0;              // trials run (more than 1 after a shift)
    long Iterations = 0;         // iterations of all trials together
    double Shift = 0.0;          // the shift sigma in force at the end
    double Tolerance = 0.0;      // the tolerance in force at the end (1E-4 after a shift)
    bool Stopped = false;        // the stop request ended the iterations
    long LastIteration = 0;      // the count of the last progress report (of the last trial)
};

// The vector-iteration solver.
//  K, G  packed elastic and geometric stiffness, both of order n. K receives its
//        Choleski factor; G is only read. Terms left of a row's start (RowStart) must
//        be zero.
//  tol   relative change of the eigenvalue estimate that ends a trial (> 0);
//        becomes 1E-4 after the first shift.
//  maxit iterations per trial (>= 1); twice as many after the first shift.
//  observer  receives Text_Choleski, Text_Loops and Text_Building as comments and
//        (iteration, estimate) before every iteration, the estimate of the previous
//        iteration (0 in the first iteration of a trial).
//  icmax capacity of the term list of G; 0 means 20 per node, 5 n.
// Mod_Vorlix::StopProcess is read after every iteration, never cleared: a stop
// takes the current estimate as the result of the trial (status 0).
//
// Statuses (Mod_Vorlix::Err_Code, Mod_Vorlix::Msg_Error):
//   0  mu_cr > 0 and the mode; Msg_Error unchanged;
//   1  a trial reached its iteration limit: Txt_EigenConvergence;
//   3  no positive eigenvalue (mu_cr would be <= 0 or infinite): Msg_NoBuckling;
//   4  more than icmax terms of G of magnitude > 1E-10: Txt_EigenTooManyTerms;
//   5  K is not positive definite (a pivot <= 0 or not a finite number):
//      Txt_EigenUnstable. A K that is singular but for round-off (a mechanism) is
//      not recognised here: Solve_Mcr refuses such a beam before (Has_Mechanism);
//   6  no component where both the last two iterates exceed 1E-10: Txt_EigenConvergence;
//   7  the 16th trial still settled on a negative eigenvalue: Txt_EigenConvergence;
//  11  tol <= 0, maxit < 1, K or G not of order n, n < 1, or a value that is not a
//      finite number: Text_BadSettings or Text_NonFinite.
EigenResult EIGEN(Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, int n, double tol, long maxit,
                  EngineObserver &observer, long icmax = 0);

// y = A x for the symmetric matrix A whose non-zero lower-triangle terms are listed
// as values[k] at packed position positions[k], k = 1..count, in increasing order of
// position; both triangles are applied. x and y are 1-based (index 0 unused); y is
// resized to n + 1 and overwritten.
void MatVec_Sparse(const std::vector<double> &values, const std::vector<std::int64_t> &positions, long count,
                   const std::vector<double> &x, int n, std::vector<double> &y);

// Euclidean norm of x(1..n).
double Norm_Vector(const std::vector<double> &x, int n);

} // namespace Mod_Eigen
