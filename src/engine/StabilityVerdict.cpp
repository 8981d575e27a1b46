#include "engine/StabilityVerdict.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ProfileMatrix.h"

namespace Mod_StabMat {

using Mod_Vorlix::PackedMatrix;

namespace {

// The size of M is estimated from a few random probes: for a probe x of independent
// components of mean 0 and variance 1, |M x|^2 has the mean |M|_F^2, the squared
// Frobenius norm, which bounds |M|^2 (the norm that decides). Four probes of nearly
// normal components rarely fall short of it by much: their mean square lies below a
// hundredth of |M|_F^2 with a probability of the order of 1E-5. A verdict is certain
// when the estimate lies below Certain_Error, twenty times below the 1 that the bound
// itself needs; any single probe that shows |M x| of Certain_Error |x| or more settles
// it the other way, since |M x| <= |M| |x| always.
constexpr double Certain_Error = 0.05;
constexpr int Probes = 4;
// Halvings of a search, at most (each halves the bracket).
constexpr int Max_Halvings = 200;

// Storage of the verdicts, kept from one to the next (a verdict is made a few times in
// every computation).
struct Workspace {
    ProfileMatrix P; // the factorisation of a verdict that makes its own
    std::vector<long double> w; // row i of L D, from the row's first column
    std::vector<double> e;      // row i of E
    std::vector<double> scale, x, z, probes;
};

Workspace &Scratch()
{
    static thread_local Workspace w;
    return w;
}

// Row i of the rounding error of the factors in P (factorised from K + mu G),
// E = (K + mu G) - L D L^T, formed in extended precision from its first column (the
// leftmost of the profile's row and the matrices' rows) to i: e[j - first] for term
// (i, j). Returns first. The rows are made one at a time, as the probes need them, so
// that E is never stored whole.
int ResidualRow(const PackedMatrix &K, const PackedMatrix &G, long double m, const ProfileMatrix &P, int i,
                std::vector<long double> &w, std::vector<double> &e)
{
    const double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    auto profileFirst = [Ptr](int r) { return static_cast<int>(r - (Ptr[r + 1] - Ptr[r]) + 1); };
    const int fi = profileFirst(i);
    const int sk = K.RowStart(i), sg = G.RowStart(i);
    const int first = std::min({fi, sk, sg});
    const std::size_t width = static_cast<std::size_t>(i - first) + 1;
    if (w.size() < width) w.resize(width);
    if (e.size() < width) e.resize(width);
    const double *li = A + Ptr[i]; // l(i, c) at li[i - c], d(i) at li[0]
    // w(c) = l(i, c) d(c), and w(i) = d(i): row i of L D
    for (int c = fi; c < i; ++c) w[c - first] = static_cast<long double>(li[i - c]) * A[Ptr[c]];
    w[i - first] = li[0];
    const double *kr = K.Data() + K.RowBase(i);
    const double *gr = G.Data() + G.RowBase(i);
    for (int j = first; j <= i; ++j) {
        long double s = (j >= sk ? static_cast<long double>(kr[j]) : 0.0L)
            + m * (j >= sg ? static_cast<long double>(gr[j]) : 0.0L);
        if (j >= fi) {
            const double *lj = A + Ptr[j];
            for (int c = std::max(fi, profileFirst(j)); c < j; ++c) s -= w[c - first] * lj[j - c];
            s -= w[j - first]; // l(j, j) = 1
        }
        e[j - first] = static_cast<double>(s);
    }
    return first;
}

// The estimate of |M|_F for M = |D|^-1/2 L^-1 E L^-T |D|^-1/2 on the leading `rows`
// rows (HUGE_VAL when a probe alone shows |M| >= Certain_Error). The probes come from
// a fixed generator, so that a matrix always gets the same answer.
double ScaledError(const PackedMatrix &K, const PackedMatrix &G, double mu, const ProfileMatrix &P, int rows)
{
    const double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    const std::size_t n = static_cast<std::size_t>(rows) + 1;
    Workspace &ws = Scratch();
    std::vector<double> &scale = ws.scale;
    scale.assign(n, 0.0);
    for (int i = 1; i <= rows; ++i) {
        const double d = std::fabs(A[Ptr[i]]);
        if (!(d > 0.0)) return HUGE_VAL;
        scale[i] = 1.0 / std::sqrt(d);
    }
    // the probes side by side: component i of probe p at x[Probes i + p]
    std::vector<double> &x = ws.x, &z = ws.z;
    x.assign(Probes * n, 0.0);
    z.assign(Probes * n, 0.0);
    double probeNorm[Probes] = {};
    // Nearly normal components, cheaply: the sum of four uniform numbers, centred and
    // scaled to unit variance; made once, row after row, and kept for the next verdict.
    std::vector<double> &normal = ws.probes;
    if (normal.size() < Probes * n) {
        std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
        auto uniform = [&seed]() {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            return static_cast<double>(seed >> 11) / 9007199254740992.0; // [0, 1)
        };
        normal.resize(Probes * n);
        for (double &g : normal) g = (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508075688772;
    }
    for (int i = 1; i <= rows; ++i)
        for (int p = 0; p < Probes; ++p) {
            const double g = normal[Probes * i + p];
            probeNorm[p] += g * g;
            x[Probes * i + p] = g * scale[i];
        }
    // The probes go through each step together; a row's values are copied out first so
    // that the compiler sees that the others do not alias them.
    // L^T w = x, column by column from the last row up
    for (int i = rows; i >= 1; --i) {
        double xi[Probes];
        std::copy_n(&x[Probes * i], Probes, xi);
        int k = i;
        for (std::int64_t q = Ptr[i] + 1; q < Ptr[i + 1]; ++q) {
            double *xk = &x[Probes * --k];
            const double a = A[q];
            for (int p = 0; p < Probes; ++p) xk[p] -= a * xi[p];
        }
    }
    // z = E w, E made a row at a time
    const long double m = mu;
    for (int i = 1; i <= rows; ++i) {
        const int first = ResidualRow(K, G, m, P, i, ws.w, ws.e);
        const double *row = ws.e.data(); // term (i, j) at row[j - first]
        double xi[Probes], zi[Probes] = {};
        std::copy_n(&x[Probes * i], Probes, xi);
        for (int j = first; j < i; ++j) {
            const double *xj = &x[Probes * j];
            double *zj = &z[Probes * j];
            const double e = row[j - first];
            for (int p = 0; p < Probes; ++p) {
                zi[p] += e * xj[p];
                zj[p] += e * xi[p];
            }
        }
        for (int p = 0; p < Probes; ++p) z[Probes * i + p] += zi[p] + row[i - first] * xi[p];
    }
    // L u = z
    for (int i = 1; i <= rows; ++i) {
        double zi[Probes] = {};
        int k = i;
        for (std::int64_t q = Ptr[i] + 1; q < Ptr[i + 1]; ++q) {
            const double *zk = &z[Probes * --k];
            const double a = A[q];
            for (int p = 0; p < Probes; ++p) zi[p] += a * zk[p];
        }
        for (int p = 0; p < Probes; ++p) z[Probes * i + p] -= zi[p];
    }
    double squares[Probes] = {};
    for (int i = 1; i <= rows; ++i)
        for (int p = 0; p < Probes; ++p) {
            const double v = scale[i] * z[Probes * i + p];
            squares[p] += v * v;
        }
    double mean = 0.0;
    for (int p = 0; p < Probes; ++p) {
        if (!std::isfinite(squares[p]) || squares[p] >= Certain_Error * Certain_Error * probeNorm[p])
            return HUGE_VAL;
        mean += squares[p] / Probes;
    }
    return std::sqrt(mean);
}

// Whether K + mu G is certainly not positive definite, shown by a vector x with
// x^T (K + mu G) x < 0 beyond the rounding of the form. x = L^-T e(r) on the leading
// r rows, r the row of the first negative pivot, gives x^T (K + mu G) x = d(r) +
// x^T E x: the form of the exact matrix, evaluated in extended precision from K, G
// and mu themselves, keeps the pivot's sign wherever the rounding E of the
// factorisation is small beside it. The form's own rounding is bounded by the sum of
// the magnitudes of its terms: a negative form beyond that bound is a proof, whatever
// the factorisation's accuracy. Returns the bound over |form| (< 1), or HUGE_VAL
// when the form does not prove it. With an assembly bound, the form must be negative
// beyond |x|^T |E| |x| as well, the most that the rounding of K's assembly adds.
double NegativeCertificate(const PackedMatrix &K, const PackedMatrix &G, double mu, const ProfileMatrix &P, int r,
                           const AssemblyBound *assembly = nullptr)
{
    const double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    std::vector<double> &x = Scratch().x;
    x.assign(static_cast<std::size_t>(r) + 1, 0.0);
    x[r] = 1.0;
    // L^T x = e(r), column by column from row r up
    for (int i = r; i >= 1; --i) {
        const double xi = x[i];
        int k = i;
        for (std::int64_t q = Ptr[i] + 1; q < Ptr[i + 1]; ++q) x[--k] -= A[q] * xi;
    }
    const double *k = K.Data();
    const double *g = G.Data();
    const long double m = mu;
    // The rows' terms summed in blocks of Block rows, then the blocks: each sum is a
    // chain of at most Block + r / Block additions, not r.
    constexpr int Block = 64;
    long double form = 0.0L, size = 0.0L, blockForm = 0.0L, blockSize = 0.0L, assembled = 0.0L;
    int widest = 0;
    for (int i = 1; i <= r; ++i) {
        const double *kr = k + K.RowBase(i);
        const double *gr = g + G.RowBase(i);
        const int sk = K.RowStart(i), sg = G.RowStart(i), first = std::min(sk, sg);
        widest = std::max(widest, i - first + 1);
        long double row = 0.0L, rowSize = 0.0L;
        for (int j = first; j <= i; ++j) {
            const long double kt = j >= sk ? kr[j] : 0.0L, gt = j >= sg ? m * gr[j] : 0.0L;
            const long double twice = j < i ? 2.0L : 1.0L; // (i, j) and (j, i)
            row += twice * (kt + gt) * x[j];
            rowSize += twice * (std::fabs(kt) + std::fabs(gt)) * std::fabs(x[j]);
        }
        blockForm += row * x[i];
        blockSize += rowSize * std::fabs(x[i]);
        if (assembly) {
            // the terms (i, j) and (j, i) of the row's stretch, and the diagonal's own
            long double rowScale = 0.0L;
            for (int j = first; j < i; ++j) rowScale += 2.0L * assembly->Scale[j] * std::fabs(x[j]);
            rowScale += assembly->Scale[i] * std::fabs(x[i]);
            assembled += (assembly->Relative * rowScale * assembly->Scale[i] + assembly->Diagonal[i] * std::fabs(x[i]))
                * std::fabs(x[i]);
        }
        if (i % Block == 0 || i == r) {
            form += blockForm;
            size += blockSize;
            blockForm = blockSize = 0.0L;
        }
    }
    // Each product and sum of the form loses at most one unit of extended precision
    // of the magnitudes summed; a chain of at most 2 widest + 4 operations in a row,
    // Block in a block and r / Block over the blocks, counted twice over.
    const long double unit = std::numeric_limits<long double>::epsilon() / 2;
    const long double chain = 2.0L * widest + 4.0L + Block + (r / Block + 1);
    // (the assembly's bound, a sum of positive terms, rounded up by a margin)
    const long double rounding = 2.0L * chain * unit * size + (1.0L + 1E-6L) * assembled;
    if (!std::isfinite(static_cast<double>(size)) || !std::isfinite(static_cast<double>(assembled))
        || !(form < -rounding))
        return HUGE_VAL;
    return static_cast<double>(rounding / -form);
}

} // namespace

namespace {

VerdictDetail VerdictOf(const PackedMatrix &K, const PackedMatrix &G, double mu, const ProfileMatrix &P,
                        const FactorResult &f)
{
    VerdictDetail v;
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
    if (!positive) {
        // a negative form settles it, at a fraction of the residual's cost
        const double certificate = NegativeCertificate(K, G, mu, P, rows);
        if (certificate < 1.0) {
            v.ScaledError = 0.0;
            v.Answer = Verdict::Unstable;
            return v;
        }
    }
    v.ScaledError = ScaledError(K, G, mu, P, rows);
    if (v.ScaledError < Certain_Error) v.Answer = positive ? Verdict::Stable : Verdict::Unstable;
    return v;
}

} // namespace

VerdictDetail Stability_Verdict(const PackedMatrix &K, const PackedMatrix &G, double mu)
{
    if (!std::isfinite(mu)) {
        VerdictDetail v;
        v.Answer = Verdict::NonFinite;
        return v;
    }
    ProfileMatrix &P = Scratch().P;
    Build_StabMat(K, G, mu, P);
    const FactorResult f = Factor_Sky(P);
    return VerdictOf(K, G, mu, P, f);
}

VerdictDetail Stability_Verdict(const PackedMatrix &K, const PackedMatrix &G, const Factored &f)
{
    return VerdictOf(K, G, f.Mu, f.P, f.Result);
}

VerdictDetail Stiffness_Verdict(const PackedMatrix &K, const PackedMatrix &G, const AssemblyBound &bound)
{
    ProfileMatrix &P = Scratch().P;
    Build_StabMat(K, G, 0.0, P);
    const FactorResult f = Factor_Sky(P);
    VerdictDetail v;
    v.Row = f.Row;
    const std::size_t n = static_cast<std::size_t>(K.Order()) + 1;
    if (f.State == PivotState::NonFinite) {
        v.Answer = Verdict::NonFinite;
    } else if (f.State == PivotState::Positive) {
        v = VerdictOf(K, G, 0.0, P, f);
    } else if (f.Row >= 1 && P.A[P.Ptr[f.Row]] < 0.0 && bound.Scale.size() >= n && bound.Diagonal.size() >= n &&
               NegativeCertificate(K, G, 0.0, P, f.Row, &bound) < 1.0) {
        v.Answer = Verdict::Unstable;
    } // else Undecided: the assembly's rounding could make that negative pivot
    return v;
}

CertainBracket Certain_Bracket(const PackedMatrix &K, const PackedMatrix &G, double low, double up,
                               double tolerance, double maxUp, const Factored *atLow, const Factored *atUp)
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
    auto kept = [&](double mu, const Factored *f) {
        if (!f || f->Mu != mu) return verdict(mu);
        const Verdict v = Stability_Verdict(K, G, *f).Answer;
        if (v == Verdict::NonFinite) b.NonFinite = true;
        if (v == Verdict::Stable && mu > stable) stable = mu;
        if (v == Verdict::Unstable && (unstable == 0.0 || mu < unstable)) unstable = mu;
        return v;
    };
    const bool lowHolds = low > 0.0 && kept(low, atLow) == Verdict::Stable;
    const bool upHolds = up > 0.0 && kept(up, atUp) == Verdict::Unstable;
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
