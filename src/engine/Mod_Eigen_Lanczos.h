// Module Mod_Eigen, part 3: the lowest critical factor by shift-and-invert Lanczos on
// (K, G), where the vector iteration does not settle, and the sign count that proves
// a factor the lowest.
//
// The vector iteration fails where the dominant eigenvalue of K^-1 (-G) is negative
// and clearly larger than the positive one: a beam that buckles under the reversed
// load at a fraction of its critical factor (lateral restraints at the flange that the
// load compresses; a continuous restraint at one flange). Its averaging step
// x := (x + y)/2 then cancels the dominant component each time it grows, and the
// estimate settles into a cycle of two values instead of converging, so the shift that
// would remove that eigenvalue is never reached.
//
// The Lanczos process here works on the same pencil, shifted and inverted at a factor
// s known to lie below the critical factor (K + s G positive definite):
//   (K + s G)^-1 (-G) x = theta x,   mu = s + 1 / theta,
// which is self-adjoint in the inner product of K + s G. The lowest critical factor is
// its largest positive theta, an end of the spectrum, which the process finds however
// close the next factors lie and however large the negative ones are. Each run stops
// on the residual of its Ritz pair; the sign count then decides: no negative pivot of
// K + mu G a quarter of the tolerance below the estimate, and one at least a quarter
// of the tolerance above it. Otherwise the run starts again from a shift found stable
// by the sign count nearer the critical factor (factorised by that same count). Where
// the runs cannot go on (data too ill-conditioned for them), the sign count's own
// bracket is halved to the tolerance, as the bisection would. The caller checks the
// bracket once more on certain verdicts (Certain_Bracket).
#pragma once

#include <vector>

#include "engine/EngineState.h"
#include "engine/PackedMatrix.h"
#include "engine/ProfileMatrix.h"

namespace Mod_Eigen {

// The number of negative pivots of the L D L^T factorisation of K + mu G, taken in
// the order of the DOFs (no pivoting). With K positive definite, by Sylvester's law
// of inertia, it is the number of critical factors (with their multiplicity) in
// (0, mu) for mu > 0. Valid is false when a pivot is exactly 0 or not a finite
// number: no count then. work is the storage of the factorisation.
struct SignCount {
    int Negatives = 0;
    bool Valid = false;
    bool NonFinite = false; // a value that is not a finite number
};
SignCount Count_Negatives(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double mu,
                          Mod_StabMat::ProfileMatrix &work);

struct LanczosResult {
    // Low and Up found: K + Low G has no negative pivot, K + Up G one at least, and
    // Low / Up >= 1 - tol.
    bool Found = false;
    bool Stopped = false;   // the stop request ended the runs
    bool NoneBelow = false; // K + maxMu G has no negative pivot: no factor up to maxMu
    bool NonFinite = false; // a value that is not a finite number
    double Estimate = 0.0;  // the Ritz value of the last run (two-sided), 0 when none
    double Low = 0.0, Up = 0.0;
    // On a stop: the largest factor the sign count found with no negative pivot (a
    // lower bound, 0 when none above 0 was).
    double Stable = 0.0;
    // The buckling mode at the estimate, positions 1..n (index 0 unused), in the
    // model's DOFs, not normalised; on a stop the current vector; empty otherwise.
    std::vector<double> Mode;
    int Runs = 0;    // Lanczos runs (shifts)
    long Steps = 0;  // Lanczos steps of all runs
};

// The lowest positive critical factor of K + mu G (K positive definite), located
// within tol (> 0) by shift-and-invert Lanczos and proven by the sign count. Each
// check of a run's convergence reports observer.ShowIteration(count + steps so far,
// the current estimate) and reads Mod_Vorlix::StopProcess. K and G are not changed.
// With maxMu > 0 only factors up to maxMu are looked for: NoneBelow when K + maxMu G
// has no negative pivot. Not Found (and not stopped): no positive factor came within
// reach of the runs, K was not positive definite, or a value was not finite.
LanczosResult Lowest_Critical(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double tol,
                              EngineObserver &observer, long count = 0, double maxMu = 0.0);

// Inverse iteration at a factor s below the critical factor: steps times
// x := (K + s G)^-1 (-G) x, scaled to a largest component of magnitude 1, with P the
// L D L^T factors of K + s G (Factor_Sky, every pivot positive). Each step reduces
// the other modes' share by (mu_cr - s) / (mu_k - s) at least: with s a lower bound
// of mu_cr within the tolerance, one or two steps make the mode as accurate as the
// data allow. x holds positions 1..n (index 0 unused). Returns false when a step
// gives a zero or non-finite vector (x then holds the last good step).
bool Inverse_Iteration(const Mod_StabMat::ProfileMatrix &P, const Mod_Vorlix::PackedMatrix &G,
                       std::vector<double> &x, int steps);

// Eigenvalues and eigenvectors of the symmetric tridiagonal matrix of order m with
// diagonal d[0..m-1] and off-diagonal e[0..m-2] (e[i] joins i and i+1), by the
// implicit QL method. On return d holds the eigenvalues (unsorted) and z (m x m, row
// major) the eigenvectors in its columns: z[r * m + c] is component r of vector c.
// Returns false when an eigenvalue did not converge in 60 sweeps.
bool Tridiagonal_Eigen(std::vector<double> &d, std::vector<double> e, int m, std::vector<double> &z);

} // namespace Mod_Eigen
