#include "engine/StabilityVerdict.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ProfileMatrix.h"

namespace Mod_StabMat {

using Mod_Vorlix::PackedMatrix;

namespace {

// A verdict is certain when the estimated scaled error stays below this: far enough
// from 1 for the power iteration's estimate, which may fall short of the norm.
constexpr double Certain_Error = 0.25;
constexpr int Power_Iterations = 30;
// Halvings of a search, at most (each halves the bracket).
constexpr int Max_Halvings = 200;

// The rounding error of the factors of the leading `rows` rows of P (factorised from
// K + mu G), E = (K + mu G) - L D L^T, in a band of its own: row i from col[i] to i.
struct BandError {
    std::vector<int> first;            // first column of each row
    std::vector<std::int64_t> base;    // term (i, j) at base[i] + j
    std::vector<double> e;
};

BandError Residual(const PackedMatrix &K, const PackedMatrix &G, double mu, const ProfileMatrix &P, int rows)
{
    const double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    auto profileFirst = [Ptr](int i) { return static_cast<int>(i - (Ptr[i + 1] - Ptr[i]) + 1); };
    // l(i, k), 1 on the diagonal; d(k) the pivots.
    auto l = [A, Ptr](int i, int k) { return k == i ? 1.0L : static_cast<long double>(A[Ptr[i] + (i - k)]); };

    BandError out;
    out.first.assign(static_cast<std::size_t>(rows) + 1, 1);
    out.base.assign(static_cast<std::size_t>(rows) + 1, 0);
    std::int64_t size = 0;
    for (int i = 1; i <= rows; ++i) {
        const int f = std::min({profileFirst(i), K.RowStart(i), G.RowStart(i)});
        out.first[i] = f;
        out.base[i] = size - f;
        size += i - f + 1;
    }
    out.e.assign(static_cast<std::size_t>(size), 0.0);
    const long double m = mu;
    for (int i = 1; i <= rows; ++i) {
        const int fi = profileFirst(i);
        for (int j = out.first[i]; j <= i; ++j) {
            long double s = static_cast<long double>(K.Get(i, j)) + m * static_cast<long double>(G.Get(i, j));
            if (j >= fi) {
                for (int k = std::max(fi, profileFirst(j)); k <= j; ++k)
                    s -= l(i, k) * static_cast<long double>(A[Ptr[k]]) * l(j, k);
            }
            out.e[static_cast<std::size_t>(out.base[i] + j)] = static_cast<double>(s);
        }
    }
    return out;
}

// The largest magnitude of an eigenvalue of M = |D|^-1/2 L^-1 E L^-T |D|^-1/2 on the
// leading `rows` rows, by a power iteration from a fixed spread-out start.
double ScaledErrorNorm(const ProfileMatrix &P, const BandError &E, int rows)
{
    const double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    const std::size_t n = static_cast<std::size_t>(rows) + 1;
    std::vector<double> scale(n, 0.0), x(n, 0.0), z(n, 0.0);
    for (int i = 1; i <= rows; ++i) {
        const double d = std::fabs(A[Ptr[i]]);
        if (!(d > 0.0)) return HUGE_VAL;
        scale[i] = 1.0 / std::sqrt(d);
    }
    std::uint32_t seed = 2463534242u;
    double norm = 0.0;
    for (int i = 1; i <= rows; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        x[i] = static_cast<double>(seed) / 4294967296.0 - 0.5;
        norm += x[i] * x[i];
    }
    norm = std::sqrt(norm);
    double rho = 0.0;
    for (int it = 0; it < Power_Iterations; ++it) {
        for (int i = 1; i <= rows; ++i) x[i] *= scale[i] / norm;
        // L^T w = x, column by column from the last row up
        for (int i = rows; i >= 1; --i) {
            const double xi = x[i];
            int k = i;
            for (std::int64_t p = Ptr[i] + 1; p < Ptr[i + 1]; ++p) x[--k] -= A[p] * xi;
        }
        // z = E w
        std::fill(z.begin(), z.end(), 0.0);
        for (int i = 1; i <= rows; ++i) {
            const double *row = E.e.data() + E.base[i];
            double s = 0.0;
            for (int j = E.first[i]; j < i; ++j) {
                s += row[j] * x[j];
                z[j] += row[j] * x[i];
            }
            z[i] += s + row[i] * x[i];
        }
        // L u = z
        for (int i = 1; i <= rows; ++i) {
            int k = i;
            double s = 0.0;
            for (std::int64_t p = Ptr[i] + 1; p < Ptr[i + 1]; ++p) s += A[p] * z[--k];
            z[i] -= s;
        }
        norm = 0.0;
        for (int i = 1; i <= rows; ++i) {
            x[i] = scale[i] * z[i];
            norm += x[i] * x[i];
        }
        norm = std::sqrt(norm);
        if (!std::isfinite(norm)) return HUGE_VAL;
        rho = std::max(rho, norm);
        if (norm == 0.0) break;
    }
    return rho;
}

} // namespace

VerdictDetail Stability_Verdict(const PackedMatrix &K, const PackedMatrix &G, double mu)
{
    VerdictDetail v;
    if (!std::isfinite(mu)) {
        v.Answer = Verdict::NonFinite;
        return v;
    }
    ProfileMatrix P;
    Build_StabMat(K, G, mu, P);
    const FactorResult f = Factor_Sky(P, 0.0, false);
    if (f.State == PivotState::NonFinite) {
        v.Answer = Verdict::NonFinite;
        v.Row = f.Row;
        return v;
    }
    const bool positive = f.State == PivotState::Positive;
    const int rows = positive ? P.n : f.Row;
    v.Row = positive ? 0 : f.Row;
    if (rows < 1) {
        v.Answer = positive ? Verdict::Stable : Verdict::Undecided;
        return v;
    }
    if (!positive && !(P.A[P.Ptr[rows]] < 0.0)) {
        v.ScaledError = HUGE_VAL; // a pivot of exactly 0: either sign is as near
        return v;
    }
    const BandError E = Residual(K, G, mu, P, rows);
    v.ScaledError = ScaledErrorNorm(P, E, rows);
    if (v.ScaledError < Certain_Error) v.Answer = positive ? Verdict::Stable : Verdict::Unstable;
    return v;
}

CertainBracket Certain_Bracket(const PackedMatrix &K, const PackedMatrix &G, double low, double up,
                               double tolerance, double maxUp)
{
    CertainBracket b;
    // Every certain verdict met narrows the bracket: the largest factor found
    // certainly stable, the smallest found certainly unstable.
    double stable = -1.0, unstable = 0.0;
    auto verdict = [&](double mu) {
        const Verdict v = Stability_Verdict(K, G, mu).Answer;
        if (v == Verdict::NonFinite) b.NonFinite = true;
        if (v == Verdict::Stable && mu > stable) stable = mu;
        if (v == Verdict::Unstable && (unstable == 0.0 || mu < unstable)) unstable = mu;
        return v;
    };
    const bool lowHolds = low > 0.0 && verdict(low) == Verdict::Stable;
    const bool upHolds = up > 0.0 && verdict(up) == Verdict::Unstable;
    if (b.NonFinite) return b;
    if (lowHolds && upHolds) {
        b.Low = low;
        b.Up = up;
        return b;
    }
    b.Searched = true;
    const double precision = tolerance / 4.0;

    // The largest factor certainly stable: from the solver's low downwards in steps
    // that double, then by halving between the last two. K itself must be stable.
    double c = low; // a factor not found certainly stable
    if (!lowHolds) {
        if (low > 0.0)
            for (double step = precision; step < 1.0 && stable < 0.0 && !b.NonFinite; step *= 2.0) {
                const double m = low * (1.0 - step);
                if (verdict(m) != Verdict::Stable) c = m;
            }
        if (stable < 0.0 && verdict(0.0) != Verdict::Stable) return b;
        if (b.NonFinite) return b;
        if (!(c > stable)) c = unstable > 0.0 ? unstable : maxUp;
        for (int t = 0; t < Max_Halvings && stable / c < 1.0 - precision && !b.NonFinite; ++t) {
            const double m = 0.5 * (stable + c);
            if (verdict(m) != Verdict::Stable) c = m;
        }
        if (b.NonFinite) return b;
    }
    b.Low = stable;

    // The smallest factor certainly unstable: from the solver's up upwards alike, then
    // by halving down towards the stable end.
    if (unstable == 0.0) {
        double not_unstable = std::max(up, stable);
        for (double step = precision; unstable == 0.0 && !b.NonFinite; step *= 2.0) {
            const double m = std::min(not_unstable * (1.0 + step), maxUp);
            if (!(m > 0.0)) break;
            verdict(m);
            if (m >= maxUp) break;
        }
        if (b.NonFinite || unstable == 0.0) return b;
    }
    double below = stable; // a factor not found certainly unstable
    for (int t = 0; t < Max_Halvings && below / unstable < 1.0 - precision && !b.NonFinite; ++t) {
        const double m = 0.5 * (below + unstable);
        if (verdict(m) != Verdict::Unstable) below = m;
    }
    if (b.NonFinite) return b;
    b.Up = unstable;
    return b;
}

} // namespace Mod_StabMat
