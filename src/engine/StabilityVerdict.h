// Whether K + mu G is positive definite, decided with a check of its own accuracy.
//
// The solvers ask one question at many trial factors: is K + mu G positive definite?
// They answer it with the signs of the pivots of an L D L^T factorisation. Rounding
// makes the computed factors those of a nearby matrix, K + mu G - E, and on
// ill-conditioned data (section properties ten orders of magnitude apart, very short
// elements beside ordinary ones) that nearby matrix can have another answer: a
// "converged" mu_cr may then lie a percent or two away from the critical factor of
// the beam's own K and G, even above it.
//
// The verdict here takes the backward error E into account. E = (K + mu G) - L D L^T
// is formed in extended precision on the factors actually computed; then
//   K + mu G = L (D + F) L^T,   F = L^-1 E L^-T,
// and, with the scaled error M = |D|^-1/2 F |D|^-1/2, the matrix has the signs of D
// (every pivot positive: positive definite; a first negative pivot: not) whenever
// |M| < 1 (Weyl). |M| is bounded by its Frobenius norm, estimated from random probes;
// a verdict is taken as certain only far below 1. Otherwise the factorisation cannot
// decide the sign at this mu: the answer is Undecided.
//
// A negative pivot is first put to a cheaper test that proves more: the quadratic
// form x^T (K + mu G) x at x = L^-T e(r), r the pivot's row, evaluated in extended
// precision; a form negative beyond its own rounding shows the matrix not positive
// definite whatever the factorisation's accuracy, and the residual is not formed.
#pragma once

#include "engine/PackedMatrix.h"
#include "engine/ProfileMatrix.h"

#include <vector>

namespace Mod_StabMat {

enum class Verdict {
    Stable,    // positive definite, certainly
    Unstable,  // not positive definite, certainly
    Undecided, // the rounding of the factorisation could change the answer
    NonFinite, // a value that is not a finite number
};

struct VerdictDetail {
    Verdict Answer = Verdict::Undecided;
    // Estimate of |M|_F, the rounding error of the factorisation against its pivots
    // (0 for an exact factorisation; a certain verdict needs it far below 1); 0 for
    // an Unstable proven by a negative form.
    double ScaledError = 0.0;
    int Row = 0; // the first pivot that is not positive (0 when none)
};

// The verdict on K + mu G (K and G of the same order, mu >= 0 finite).
VerdictDetail Stability_Verdict(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double mu);

// A bound on the rounding of K's assembly, term by term: the assembled K differs from
// the K of the beam's data by E with |E(i, j)| <= Relative Scale(i) Scale(j), and
// by Diagonal(i) more on the diagonal (positions 1..n).
struct AssemblyBound {
    double Relative = 0.0;
    std::vector<double> Scale;
    std::vector<double> Diagonal;
};

// The verdict on K alone, where the sign of the beam's own K matters and not only that
// of the assembled one: Unstable only where a form x^T K x is negative beyond both
// its own rounding and that of the assembly (a K whose exact value is positive
// definite never gets it); a negative pivot within them is Undecided. Stable as
// Stability_Verdict at 0 gives it.
VerdictDetail Stiffness_Verdict(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G,
                                const AssemblyBound &bound);

// A factorisation of K + mu G made already (Build_StabMat, then Factor_Sky with no
// vanishing ratio), kept for a verdict that need not make it again.
struct Factored {
    double Mu = -1.0; // < 0: none
    ProfileMatrix P;
    FactorResult Result;
};

// The verdict from such a factorisation of K + mu G.
VerdictDetail Stability_Verdict(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G,
                                const Factored &f);

// Where the critical factor lies, as far as certain verdicts tell.
struct CertainBracket {
    // Low is certainly stable (0 when no factor above 0 was); Up certainly unstable
    // (0 when none was found up to the search's end).
    double Low = 0.0;
    double Up = 0.0;
    bool NonFinite = false; // a trial met a value that is not a finite number
    bool Searched = false;  // the given bracket did not hold: Low and Up were searched
    // Low / Up >= 1 - tolerance: the critical factor is known within the tolerance.
    bool Within(double tolerance) const { return Up > 0.0 && Low > 0.0 && Low / Up >= 1.0 - tolerance; }
};

// Checks a solver's bracket [low, up] (low found stable, up not) with certain
// verdicts. When both hold, the bracket stands. Otherwise it is searched again on
// certain verdicts only: Low steps down from low (by a quarter of the tolerance, then
// twice as far each step, down to 0, where K itself must be certainly stable) to a
// certainly stable factor and is then raised by halving; Up steps up from up (or from
// Low) alike, at most to maxUp, and is then lowered by halving; each halving stops
// within a quarter of the tolerance of the other end or at the band where no verdict
// is certain. Up = 0 when no factor up to maxUp was certainly unstable. The
// factorisations at low and at up, when the solver kept them (Mu equal to low and up),
// spare making those two again.
CertainBracket Certain_Bracket(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double low,
                               double up, double tolerance, double maxUp, const Factored *atLow = nullptr,
                               const Factored *atUp = nullptr);

} // namespace Mod_StabMat
