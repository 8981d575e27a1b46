/*
 * Keeps the lower triangle of a symmetric matrix in one vector, row i from its reach to the
 * diagonal at offset base_[i], so term (i, j) is a_[base_[i] + j]. Writing left of a row's start
 * widens that start; writing left of its reach inserts storage and shifts the offsets of later
 * rows. Assembly adds element blocks through Add.
 */
#include "engine/PackedMatrix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Mod_Vorlix {

PackedMatrix::PackedMatrix(int n) : PackedMatrix(n, std::vector<int>()) {}

PackedMatrix::PackedMatrix(int n, const std::vector<int> &reach)
{
    if (n < 0) throw std::invalid_argument("PackedMatrix: negative order");
    n_ = n;
    const std::size_t rows = static_cast<std::size_t>(n) + 1;
    start_.resize(rows);
    first_.resize(rows);
    base_.resize(rows);
    colEnd_.resize(rows);
    std::int64_t next = 1; // position 0 stays unused
    for (int i = 0; i <= n; ++i) {
        const int r = static_cast<std::size_t>(i) < reach.size() ? std::clamp(reach[i], 1, std::max(i, 1)) : i;
        start_[i] = i;
        colEnd_[i] = i;
        first_[i] = i == 0 ? 0 : r;
        // The offset puts column r at position next. For example, with reach 1 for rows 1 and 2,
        // row 1 sits at position 1 and row 2 at positions 2..3, with base_ 0 and 1.
        base_[i] = i == 0 ? 0 : next - r;
        if (i > 0) next += i - r + 1;
    }
    a_.assign(static_cast<std::size_t>(next), 0.0);
}

PackedMatrix PackedMatrix::NodeBand(int nbNodes)
{
    const int n = 4 * std::max(nbNodes, 0);
    std::vector<int> reach(static_cast<std::size_t>(n) + 1, 1);
    for (int i = 1; i <= n; ++i) reach[i] = NodeBandReach(i);
    return PackedMatrix(n, reach);
}

void PackedMatrix::Widen(int i, int j)
{
    if (j < first_[i]) {
        // Room for columns j .. first_[i]-1 at the front of row i; later rows move.
        const std::int64_t grow = first_[i] - j;
        const std::int64_t at = base_[i] + first_[i];
        // The new zeros go where column first_[i] was, so raising base_[i] by grow keeps each old
        // term at base_[i] + j.
        a_.insert(a_.begin() + at, static_cast<std::size_t>(grow), 0.0);
        base_[i] += grow;
        for (int r = i + 1; r <= n_; ++r) base_[r] += grow;
        first_[i] = j;
    }
    for (int c = j; c < start_[i]; ++c) colEnd_[c] = std::max(colEnd_[c], i);
    start_[i] = j;
}

double &PackedMatrix::At(int i, int j)
{
    if (i < j) std::swap(i, j);
    WidenRow(i, j);
    return a_[base_[i] + j];
}

void PackedMatrix::Add(int i, int j, double v)
{
    // Skipping zeros keeps the row's start from widening for terms that stay zero.
    if (v == 0.0) return;
    At(i, j) += v;
}

void PackedMatrix::Clear()
{
    for (int i = 1; i <= n_; ++i) {
        std::fill(a_.begin() + base_[i] + start_[i], a_.begin() + base_[i] + i + 1, 0.0);
        start_[i] = i;
        colEnd_[i] = i;
    }
}

bool AllFinite(const PackedMatrix &A)
{
    const double *a = A.Data();
    for (int i = 1; i <= A.Order(); ++i) {
        const std::int64_t row = A.RowBase(i);
        for (int j = A.RowStart(i); j <= i; ++j)
            if (!std::isfinite(a[row + j])) return false;
    }
    return true;
}

void Assemble_Packed(int e, const ElemMatrix &Ke, PackedMatrix &K)
{
    // Element e = 2 touches global DOFs 5..12, so K needs an order of at least 12.
    const int base = 4 * (e - 1);
    if (e < 1 || base + 8 > K.Order())
        throw std::out_of_range("Assemble_Packed: element outside the global matrix");
    for (int I = 1; I <= 8; ++I)
        for (int J = 1; J <= I; ++J)
            K.Add(base + I, base + J, Ke[Pos_Packed(I, J)]);
}

} // namespace Mod_Vorlix
