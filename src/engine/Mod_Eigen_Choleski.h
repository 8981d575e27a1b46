// Module Mod_Eigen, part 1: packed positions and the packed Choleski factorisation.
// The module has no state of its own; other parts of the module (the vector
// iteration solver) declare their functions in headers of their own.
#pragma once

#include <cstdint>

#include "engine/PackedMatrix.h"

namespace Mod_Eigen {

// Packed position of term (r, c), c <= r: r(r-1)/2 + c. Same as Mod_Vorlix::Pos_Packed.
constexpr std::int64_t Index_Packed(std::int64_t r, std::int64_t c) { return Mod_Vorlix::Pos_Packed(r, c); }

// Status of Choleski.
constexpr int Choleski_Good = 0;
constexpr int Choleski_NotPositive = -1;

// In-place Choleski factorisation A = L L^T of the packed symmetric matrix A.
// On return A holds L in the same packing (diagonal L(i,i) at i(i+1)/2).
//
// Returns the status:
//   0   good;
//  -1   not positive definite: a pivot <= 0, a pivot that is not a finite
//       number, or an order < 1. The factorisation stops there and A is left
//       partly factorised;
//   k>=1 a loss of precision first met at row k+1: the reduced pivot of that row
//       was positive but <= |tol x its diagonal term as it came in|. The
//       factorisation still goes to the end.
// After a complete factorisation every term of magnitude below 1E-10 is set to 0,
// unless zeroTiny is false. Terms left of each row's start (PackedMatrix::RowStart)
// are zero and stay so: the work is about n b^2 for half-bandwidth b.
int Choleski(Mod_Vorlix::PackedMatrix &A, double tol, bool zeroTiny = true);

} // namespace Mod_Eigen
