// Module Mod_StabMat, part 1: profile (skyline) storage of K + mu G, its L D L^T
// factorisation, and the solution of a system with the factors.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/PackedMatrix.h"

namespace Mod_StabMat {

// Profile storage of a symmetric matrix of order n, all indices 1-based.
// Ptr[i] is the position in A of the diagonal term of row i, Ptr[n+1] one past
// the last stored term. Row i holds h(i) = Ptr[i+1] - Ptr[i] >= 1 terms, diagonal
// first and then leftwards: term (i, j), i - h(i) < j <= i, at Ptr[i] + (i - j).
// Terms left of a row's first stored term are zero; zeros inside are stored.
// A[0] and Ptr[0] are unused.
struct ProfileMatrix {
    int n = 0;
    std::vector<double> A;
    std::vector<std::int64_t> Ptr;

    // Number of stored terms (the profile length).
    std::int64_t Length() const { return n > 0 ? Ptr[n + 1] - 1 : 0; }
};

// Copies K + mu G (packed, same order) into the profile P. Each row keeps its terms
// from its first term that is not exactly 0 up to the diagonal, and always its
// diagonal (a row with nothing else then has a zero pivot, that is, is not
// positive definite). The scan starts at the packed rows' starts, so the work and
// the storage follow the band. P's vectors are reused from call to call.
void Build_StabMat(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double mu,
                   ProfileMatrix &P);

// Position of term (i, j), in either order, or 0 when it lies outside the profile.
std::int64_t Index_Sky(const ProfileMatrix &P, int i, int j);

// Outcome of a factorisation.
enum class PivotState {
    Positive,    // every pivot > 0: positive definite
    NotPositive, // a pivot <= 0: not positive definite (a normal answer)
    NonFinite,   // a pivot that is infinite or not a number: the data are unusable
};

// The factorisation's outcome. When the state is not Positive, Row is the failing
// row. (Whether the matrix is positive definite is told by its pivots, not by a
// determinant; the bisection's interpolation takes log2 |det| from Build_Factor_Inertia.)
struct FactorResult {
    PivotState State = PivotState::NotPositive;
    int Row = 0;
};

// L D L^T factorisation in place: the diagonal position of row i receives the
// pivot d(i) and the position of (i, j), j < i, receives l(i, j). Stops at the
// first pivot that is not a positive finite number (rows after it untouched).
// With a vanishingRatio > 0, a pivot at most that fraction of its row's diagonal
// term as it came in counts as not positive too (the round-off of a zero pivot).
FactorResult Factor_Sky(ProfileMatrix &P, double vanishingRatio = 0.0);

// The inertia of K + mu G from the same factorisation, carried on past negative
// pivots: by Sylvester's law of inertia the number of negative pivots is the number
// of negative eigenvalues of the matrix, that is (K positive definite) the number of
// critical factors of K + mu G between 0 and mu. The pivots up to the first one that
// is not positive are those of Factor_Sky, to the last bit.
struct InertiaResult {
    // Positive: every pivot > 0; NotPositive: a pivot <= 0, the first at Row;
    // NonFinite: a pivot that is infinite or not a number came before any negative one.
    PivotState State = PivotState::NotPositive;
    int Row = 0;
    int Negative = 0;      // negative pivots met (all of them when Complete)
    bool Complete = false; // every row factorised (no zero or non-finite pivot)
    double Log2Det = 0.0;  // log2 |det| when Complete
};

// Build_StabMat then an L D L^T factorisation in place, as Factor_Sky with no vanishing
// ratio, that goes on past negative pivots and stops only at a pivot that is 0 or not
// finite; each row is factorised as soon as it is built (while it is still in cache).
InertiaResult Build_Factor_Inertia(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, double mu,
                                   ProfileMatrix &P);

// Solves (L D L^T) X = b with the factors of a successful Factor_Sky. X holds b
// on entry (positions 1..n) and the solution on return.
void Solve_Sky(const ProfileMatrix &P, std::vector<double> &X);

} // namespace Mod_StabMat
