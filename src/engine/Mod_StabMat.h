// Module Mod_StabMat, part 2: the bisection solver. The critical load factor is the
// smallest positive mu at which K + mu G stops being positive definite.
#pragma once

#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/PackedMatrix.h"
#include "engine/ProfileMatrix.h"
#include "engine/StabilityVerdict.h"

namespace Mod_StabMat {

// Status codes (Err_Code) of the bisection.
constexpr int Status_Result = 0;          // converged, evaluation limit, or stopped
constexpr int Status_UnstableAtZero = 2;  // K alone is not positive definite
constexpr int Status_NoBuckling = 3;      // still positive definite at mu = 1000
constexpr int Status_Failure = 11;        // bad settings, non-finite data, or no mu > 0 found

// Fixed English texts of the failures that have no message slot; the language files
// hold them as own messages.
extern const char *const Text_BadSettings;
extern const char *const Text_NonFinite;
extern const char *const Text_NoPositiveMu;

struct DichotomyResult {
    int Status = Status_Failure;  // also left in Mod_Vorlix::Err_Code
    std::string Message;          // also left in Mod_Vorlix::Msg_Error (unchanged after a stop)
    double MuCr = 0.0;            // the largest trial found positive definite; 0 on failure
    double Up = 0.0;              // the smallest trial found not positive definite (0: none)
    // The factorisations of the trials at MuCr and at Up (Mu < 0 when there was none),
    // for a check of their verdicts that need not make them again.
    Factored AtLow, AtUp;
    long Iterations = 0;          // trials after the one at mu = 0, bracketing included
    bool Stopped = false;         // the run ended on the stop request
    // The buckling mode at MuCr, positions 1..n (index 0 unused), in the global DOF
    // order, with the DOF it was fixed on at 1; all zero when no mode was computed
    // (a failure, computeMode false, or a mode system that did not factorise).
    std::vector<double> Mode;
    bool ModeComputed = false;
};

// Bisection on the positive definiteness of K + mu G (packed, both of order n).
//  - a trial at mu = 0 (shown as evaluation 0): not positive definite gives status 2;
//  - bracketing at mu = 1, 10, 100, 1000: still positive definite at 1000 gives status 3;
//  - search of [low, up] (low = 0 after the bracketing) until low/up >= 1 - tol
//    (Msg_Converged), or until the evaluation count reaches maxit (Msg_MaxIterations),
//    or until Mod_Vorlix::StopProcess is found set after a search trial (message
//    unchanged). Each trial lies strictly inside [low, up] and replaces low when K + mu G
//    is positive definite there, up otherwise. Where the factorisation at up shows
//    exactly one critical factor in the bracket (one negative pivot, Sylvester's law of
//    inertia), the trial is a step of regula falsi on det(K + mu G); otherwise, and
//    whenever such steps do not halve the bracket every second trial, it is the
//    bracket's middle. After a search trial found positive definite, a few steps of
//    inverse iteration with its factorisation estimate the critical factor above it;
//    once the estimate has settled, the next trial lies 0.05 tolerances above it
//    and, when that one is not positive definite, the one after it 0.1 tolerances
//    below that, which closes the bracket when the estimate was right (a
//    trial either way keeps the bracket, and the search goes on from it);
//  - MuCr = low, status 0, and, when computeMode is true, the mode at MuCr after the
//    comment Msg_ComputingMode.
// A trial is positive definite when every pivot of its factorisation is > 0, at
// mu = 0 as at any other trial: MuCr is always a factor found so, below the critical
// factor as far as the factorisations tell. No share of a pivot's diagonal term
// counts as zero: a well-posed beam's pivots fall with its mesh's proportions (a free
// tip's like (element length / span)^3), so a mechanism, whose last pivot is only
// round-off, must be recognised before (Solve_Mcr: Has_Mechanism).
// Failures with status 11: tol <= 0 (or not a number), maxit < 1, K and G not of
// order n, a pivot that is infinite or not a number before any negative one, and an
// end with no MuCr > 0 (limit or stop reached before any search trial was positive
// definite).
// Every trial reports observer.ShowIteration(count, mu); the end reports the count
// and MuCr once more. StopProcess is read, never cleared. K and G are not changed.
// The profile storage comes from earlier computations where they gave it back.
DichotomyResult Dichotomy(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, int n,
                          double tol, long maxit, EngineObserver &observer, bool computeMode = true);

// Starts the iterate of the estimates below from x (positions 1..n), or from all
// ones when x is null or not of that size: each computation starts it, so that its
// trials, and its result, do not depend on the computations before it.
void Start_Estimates(int n, const std::vector<double> *x);

// The critical factor next above low, estimated from the factorisation F of
// K + low G (positive definite) by at most `steps` steps of inverse iteration; NaN
// when the estimate has not settled to well within the tolerance by then, and then
// *rough (when given) the last estimate, which lies above the critical factor but for
// rounding (NaN when there is none). Only ever a place for a trial: the trial's
// inertia count decides.
double Estimate_Above(const Mod_Vorlix::PackedMatrix &G, const ProfileMatrix &F, double low, double tol, int steps,
                      double *rough = nullptr);

// Trials that close a bracket [low, up] (low stable, up not) round an estimate of the
// critical factor: after a stable trial, the estimate from its factorisation, 0.05
// tolerances above it; when that one is not stable, 0.1 tolerances below it,
// which closes the bracket when the estimate was right. An estimate that has not
// settled is still tried once, as it stands. Either way the bracket holds.
class Closing_Trials {
public:
    explicit Closing_Trials(double tol) : tol_(tol) {}
    // The next such trial inside (low, up), or NaN when there is none; atLow is the
    // factorisation kept at low (used when its Mu is low).
    double Next(const Mod_Vorlix::PackedMatrix &G, const Factored &atLow, double low, double up);
    // The outcome of the trial just made, whoever placed it.
    void Seen(bool stable) { fresh_ = stable; }

private:
    enum class Step { None, Above, Below };
    double tol_;
    Step step_ = Step::None;
    bool fresh_ = false; // the last trial was stable: an estimate from it is due
};

// Gives the storage of a kept factorisation back for the next computation (f is left
// empty).
void Give_Back(Factored &f);

// The buckling mode at the mu for which P holds K + mu G (unfactorised, as built by
// Build_StabMat): X (resized to 0..n) solves (K + mu G) X = 0 in every row but one
// DOF k, with X(k) = 1. k is the lateral displacement v (DOF 1, 5, 9, ...) with the
// smallest |diagonal|, or, when every one of them exceeds 1E+20 (all held rigidly),
// the twist theta (DOF 2, 6, 10, ...) with the smallest |diagonal|. P is consumed.
// Returns false (X all zero) when the reduced system does not factorise.
bool Mode_Vector(ProfileMatrix &P, std::vector<double> &X);

} // namespace Mod_StabMat
