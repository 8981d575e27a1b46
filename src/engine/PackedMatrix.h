// Symmetric matrices of the engine and the assembly of element matrices.
//
// Positions. Term (i, j), 1 <= j <= i <= n, of a symmetric matrix of order n has the
// packed position Pos_Packed(i, j) = i(i-1)/2 + j: the lower triangle numbered row
// after row, positions 1 .. n(n+1)/2. Element matrices (8 x 8) are held that way.
//
// Degrees of freedom: node i owns the global DOFs 4(i-1)+1 .. 4(i-1)+4 in the
// order v, theta, v', theta'. Element e joins node e (local DOFs 1..4) and node
// e+1 (local DOFs 5..8); local DOF k is global DOF 4(e-1)+k.
//
// Storage. A PackedMatrix holds each row of the lower triangle from its reach, the
// first column it can hold without moving other rows, to the diagonal, rows one
// after the other. A beam's rows reach back into the previous node only (NodeBand),
// so K and G of the largest beam hold about 7 800 terms each instead of the whole
// triangle's 725 000. Within its reach a row also keeps its start, the first
// column that may hold a non-zero term: every term left of it is exactly zero, and
// every loop over a row starts there, so that the arithmetic, and every value, are
// those of the whole triangle. Storing a term left of a row's reach widens the
// reach by moving the rows after it: correct for any matrix, quick for the band.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Mod_Vorlix {

// Packed position of term (i, j). The row i must be the larger index (j <= i).
constexpr std::int64_t Pos_Packed(std::int64_t i, std::int64_t j) { return i * (i - 1) / 2 + j; }

// Packed 8 x 8 element matrix: positions 1..36 (Pos_Packed), position 0 unused.
using ElemMatrix = std::array<double, 37>;

class PackedMatrix {
public:
    PackedMatrix() = default;
    // A zero matrix of order n (n >= 0): every row starts at its diagonal and holds
    // only it until terms left of it are stored.
    explicit PackedMatrix(int n);
    // A zero matrix of order n whose row i (1..n) reaches column reach[i] (clamped to
    // 1..i); reach[0] is not read. Every row starts at its diagonal.
    PackedMatrix(int n, const std::vector<int> &reach);
    // A zero matrix of the DOFs of nbNodes nodes whose rows reach back to the first
    // DOF of the previous node: room for every term a beam's K and G can hold.
    static PackedMatrix NodeBand(int nbNodes);
    // The column row i of a NodeBand reaches: the previous node's first DOF.
    static int NodeBandReach(int i) { return i > 8 ? 4 * ((i - 1) / 4 - 1) + 1 : 1; }

    int Order() const { return n_; }
    // Number of terms the storage holds.
    std::int64_t Stored() const { return static_cast<std::int64_t>(a_.size()) - 1; }

    // Term (i, j) in either order, 1-based; 0 left of the row's reach.
    double Get(int i, int j) const
    {
        if (i < j) std::swap(i, j);
        return j >= first_[i] ? a_[base_[i] + j] : 0.0;
    }
    // Writable term (i, j) in either order; the row's start (and, when needed, its
    // reach) is widened to take the term in, so any value may be stored through the
    // reference. The reference lasts until the next widening of a reach.
    double &At(int i, int j);
    // Adds v to term (i, j) (either order); a zero v changes nothing.
    void Add(int i, int j, double v);

    // First column of row i that may hold a non-zero term (1 <= start <= i).
    int RowStart(int i) const { return start_[i]; }
    // Makes row i start at column j or further left.
    void WidenRow(int i, int j)
    {
        if (j < start_[i]) Widen(i, j);
    }
    // First column row i can hold without moving other rows (<= RowStart(i)).
    int RowReach(int i) const { return first_[i]; }
    // The last row whose start lies at or left of column c (c itself when no later
    // row reaches it): the rows below it hold zero in column c.
    int ColumnEnd(int c) const { return colEnd_[c]; }

    // Raw terms for the solvers: term (i, j), RowReach(i) <= j <= i, is
    // Data()[RowBase(i) + j]. A caller that stores a non-zero term left of
    // RowStart(i) must call WidenRow first, and fetch Data() and RowBase afresh
    // after any widening.
    double *Data() { return a_.data(); }
    const double *Data() const { return a_.data(); }
    std::int64_t RowBase(int i) const { return base_[i]; }

    // Every term back to 0 and every row's start back to its diagonal; the storage
    // and the reaches are kept, and only the terms within the starts are written.
    void Clear();

private:
    void Widen(int i, int j);

    int n_ = 0;
    std::vector<double> a_ = std::vector<double>(1, 0.0);
    std::vector<int> start_ = std::vector<int>(1, 0);
    std::vector<int> first_ = std::vector<int>(1, 0);
    std::vector<std::int64_t> base_ = std::vector<std::int64_t>(1, 0);
    std::vector<int> colEnd_ = std::vector<int>(1, 0);
};

// Whether every stored term (within the rows' starts) is a finite number.
bool AllFinite(const PackedMatrix &A);

// Adds the element matrix Ke of element e (1-based) into the global matrix K:
// local term (I, J) goes to global term (4(e-1)+I, 4(e-1)+J). Terms are added,
// never overwritten, so a node shared by two elements receives both parts.
// K must have order >= 4(e+1).
void Assemble_Packed(int e, const ElemMatrix &Ke, PackedMatrix &K);

} // namespace Mod_Vorlix
