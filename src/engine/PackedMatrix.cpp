#include "engine/PackedMatrix.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Mod_Vorlix {

PackedMatrix::PackedMatrix(int n)
{
    if (n < 0) throw std::invalid_argument("PackedMatrix: negative order");
    n_ = n;
    a_.assign(static_cast<std::size_t>(Pos_Packed(n, n)) + 1, 0.0);
    start_.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) start_[i] = i;
}

double &PackedMatrix::At(int i, int j)
{
    if (i < j) std::swap(i, j);
    WidenRow(i, j);
    return a_[Pos_Packed(i, j)];
}

void PackedMatrix::Add(int i, int j, double v)
{
    if (v == 0.0) return;
    At(i, j) += v;
}

bool AllFinite(const PackedMatrix &A)
{
    const std::vector<double> &a = A.Values();
    for (int i = 1; i <= A.Order(); ++i) {
        const std::int64_t row = Pos_Packed(i, 0);
        for (int j = A.RowStart(i); j <= i; ++j)
            if (!std::isfinite(a[row + j])) return false;
    }
    return true;
}

void Assemble_Packed(int e, const ElemMatrix &Ke, PackedMatrix &K)
{
    const int base = 4 * (e - 1);
    if (e < 1 || base + 8 > K.Order())
        throw std::out_of_range("Assemble_Packed: element outside the global matrix");
    for (int I = 1; I <= 8; ++I)
        for (int J = 1; J <= I; ++J)
            K.Add(base + I, base + J, Ke[Pos_Packed(I, J)]);
}

} // namespace Mod_Vorlix
