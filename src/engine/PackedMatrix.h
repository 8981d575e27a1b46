// Packed symmetric storage and the assembly of element matrices.
//
// A symmetric matrix of order n is held as its lower triangle packed row after
// row: term (i, j), 1 <= j <= i <= n, at position Pos_Packed(i, j) = i(i-1)/2 + j,
// positions 1 .. n(n+1)/2, position 0 unused.
//
// Degrees of freedom: node i owns the global DOFs 4(i-1)+1 .. 4(i-1)+4 in the
// order v, theta, v', theta'. Element e joins node e (local DOFs 1..4) and node
// e+1 (local DOFs 5..8); local DOF k is global DOF 4(e-1)+k.
//
// The beam matrices are banded (a node's rows reach back into the previous
// node only), so every PackedMatrix also keeps, per row, the first column that
// may hold a non-zero term. Every term left of it is exactly zero, and every
// loop over a row starts there: the cost of a factorisation or of a profile
// copy grows with the number of elements, not with its square or cube.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Mod_Vorlix {

// Packed position of term (i, j). The row i must be the larger index (j <= i).
constexpr std::int64_t Pos_Packed(std::int64_t i, std::int64_t j) { return i * (i - 1) / 2 + j; }

// Packed 8 x 8 element matrix: positions 1..36 (Pos_Packed), position 0 unused.
using ElemMatrix = std::array<double, 37>;

class PackedMatrix {
public:
    PackedMatrix() = default;
    // A zero matrix of order n (n >= 0). Every row starts at its diagonal.
    explicit PackedMatrix(int n);

    int Order() const { return n_; }
    // Number of packed positions, n(n+1)/2.
    std::int64_t Size() const { return Pos_Packed(n_, n_); }

    // Term (i, j) in either order, 1-based.
    double Get(int i, int j) const
    {
        return i >= j ? a_[Pos_Packed(i, j)] : a_[Pos_Packed(j, i)];
    }
    // Writable term (i, j) in either order; the row's start is widened to take
    // the term in, so any value may be stored through the reference.
    double &At(int i, int j);
    // Adds v to term (i, j) (either order); a zero v changes nothing.
    void Add(int i, int j, double v);

    // First column of row i that may hold a non-zero term (1 <= start <= i).
    int RowStart(int i) const { return start_[i]; }
    // Makes row i start at column j or further left.
    void WidenRow(int i, int j)
    {
        if (j < start_[i]) start_[i] = j;
    }

    // Raw packed positions 0 .. Size() for the factorisations. A caller that
    // stores a non-zero term left of RowStart(i) must call WidenRow first.
    std::vector<double> &Values() { return a_; }
    const std::vector<double> &Values() const { return a_; }

private:
    int n_ = 0;
    std::vector<double> a_ = std::vector<double>(1, 0.0);
    std::vector<int> start_ = std::vector<int>(1, 0);
};

// Whether every stored term (within the rows' starts) is a finite number.
bool AllFinite(const PackedMatrix &A);

// Adds the element matrix Ke of element e (1-based) into the global matrix K:
// local term (I, J) goes to global term (4(e-1)+I, 4(e-1)+J). Terms are added,
// never overwritten, so a node shared by two elements receives both parts.
// K must have order >= 4(e+1).
void Assemble_Packed(int e, const ElemMatrix &Ke, PackedMatrix &K);

} // namespace Mod_Vorlix
