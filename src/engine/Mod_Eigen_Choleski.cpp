#include "engine/Mod_Eigen_Choleski.h"

#include <algorithm>
#include <cmath>

namespace Mod_Eigen {

int Choleski(Mod_Vorlix::PackedMatrix &A, double tol, bool zeroTiny)
{
    const int n = A.Order();
    if (n < 1) return Choleski_NotPositive;

    double *a = A.Data();
    int status = Choleski_Good;

    // Row by row: L(j,i) = (A(j,i) - sum_k L(i,k) L(j,k)) / L(i,i), the sum over
    // increasing k. Each term needs only finished rows, so the values (and the
    // first failing pivot) are those of the column-by-column order.
    for (int j = 1; j <= n; ++j) {
        const int sj = A.RowStart(j);
        const std::int64_t rowJ = A.RowBase(j);
        for (int i = sj; i <= j; ++i) {
            const std::int64_t rowI = A.RowBase(i);
            const int k0 = std::max(sj, A.RowStart(i));
            double s = a[rowJ + i];
            for (int k = k0; k < i; ++k) s -= a[rowI + k] * a[rowJ + k];
            if (i < j) {
                a[rowJ + i] = s * (1.0 / a[rowI + i]);
                continue;
            }
            // Diagonal: the threshold comes from the term as it came in.
            const double t = std::fabs(a[rowJ + j] * tol);
            if (!std::isfinite(s)) return Choleski_NotPositive;
            if (!(s > t)) {
                if (!(s > 0.0)) return Choleski_NotPositive;
                if (status == Choleski_Good) status = j - 1;
            }
            a[rowJ + j] = std::sqrt(s);
        }
    }

    if (!zeroTiny) return status;
    for (int j = 1; j <= n; ++j) {
        const std::int64_t rowJ = A.RowBase(j);
        for (int i = A.RowStart(j); i <= j; ++i)
            if (std::fabs(a[rowJ + i]) < 1E-10) a[rowJ + i] = 0.0;
    }
    return status;
}

} // namespace Mod_Eigen
