#include "engine/Mod_Eigen_Lanczos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Mod_Eigen {

using Mod_StabMat::ProfileMatrix;
using Mod_Vorlix::PackedMatrix;

namespace {

// Steps of one Lanczos run at most, and how often its convergence is checked.
constexpr int Max_Steps = 60;
constexpr int Check_Every = 5;
// Runs (shifts) at most.
constexpr int Max_Runs = 8;
// Halvings of a bracket in search of a stable shift.
constexpr int Max_Halvings = 200;
// A run has converged when the residual of its Ritz pair is below this share of the
// tolerance (relative to the Ritz value): the estimate is then far closer to the
// critical factor than the tolerance, and its vector close to the mode.
constexpr double Residual_Share = 1E-2;

// y = scale A x (or y += scale A x) for the symmetric band matrix A; vectors 1..n.
void BandProduct(const PackedMatrix &A, const std::vector<double> &x, std::vector<double> &y, double scale,
                 bool add)
{
    const int n = A.Order();
    if (!add) std::fill(y.begin(), y.end(), 0.0);
    const double *a = A.Data();
    for (int i = 1; i <= n; ++i) {
        const double *row = a + A.RowBase(i);
        const double xi = scale * x[i];
        double s = 0.0;
        for (int j = A.RowStart(i); j < i; ++j) {
            s += row[j] * x[j];
            y[j] += row[j] * xi;
        }
        y[i] += scale * s + row[i] * xi;
    }
}

double Dot(const std::vector<double> &a, const std::vector<double> &b, int n)
{
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += a[i] * b[i];
    return s;
}

// A fixed sequence of numbers in [-1, 1): the start of a run holds components of
// every mode.
void StartVector(std::vector<double> &x, int n, std::uint64_t seed)
{
    std::uint64_t s = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    for (int i = 1; i <= n; ++i) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        x[i] = static_cast<double>(s >> 11) / 4503599627370496.0 - 1.0;
    }
}

// One Lanczos run at the shift sigma: B = K + sigma G, factorised in P (every pivot
// positive), the operator T = B^-1 (-G), self-adjoint in the inner product x^T B y.
struct Run {
    bool Converged = false;
    bool Stopped = false;
    bool NonFinite = false;
    double Theta = 0.0;     // the largest Ritz value (> 0 for a critical factor)
    double Residual = 0.0;  // its residual in the norm of B
    std::vector<double> Vector;
    int Steps = 0;
};

Run Lanczos(const PackedMatrix &K, const PackedMatrix &G, double sigma, const ProfileMatrix &P,
            const std::vector<double> &start, double tol, EngineObserver &observer, long count)
{
    Run run;
    const int n = K.Order();

    const std::size_t size = static_cast<std::size_t>(n) + 1;
    const int steps = std::min(n, Max_Steps);
    std::vector<std::vector<double>> Q, BQ; // the basis and B times it
    std::vector<double> alpha, beta;
    std::vector<double> w(size), Bw(size), Aq(size);
    auto applyB = [&](const std::vector<double> &x, std::vector<double> &y) {
        BandProduct(K, x, y, 1.0, false);
        if (sigma != 0.0) BandProduct(G, x, y, sigma, true);
    };

    // The start, once through the operator: the components of the rigid restraints
    // (huge terms of K) are gone from it.
    BandProduct(G, start, Aq, -1.0, false);
    w = Aq;
    Mod_StabMat::Solve_Sky(P, w);
    applyB(w, Bw);
    double b = Dot(w, Bw, n);
    if (!std::isfinite(b)) {
        run.NonFinite = true;
        return run;
    }
    if (!(b > 0.0)) return run;
    b = std::sqrt(b);
    for (int i = 1; i <= n; ++i) {
        w[i] /= b;
        Bw[i] /= b;
    }
    Q.push_back(w);
    BQ.push_back(Bw);

    std::vector<double> d, z;
    int best = -1;
    for (int j = 0; j < steps; ++j) {
        const std::vector<double> &q = Q[static_cast<std::size_t>(j)];
        BandProduct(G, q, Aq, -1.0, false);
        w = Aq;
        Mod_StabMat::Solve_Sky(P, w);
        const double a = Dot(Aq, q, n);
        alpha.push_back(a);
        for (int i = 1; i <= n; ++i) w[i] -= a * q[i];
        if (j > 0) {
            const std::vector<double> &p = Q[static_cast<std::size_t>(j) - 1];
            for (int i = 1; i <= n; ++i) w[i] -= beta.back() * p[i];
        }
        // Full reorthogonalisation, twice.
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k <= j; ++k) {
                const double c = Dot(BQ[static_cast<std::size_t>(k)], w, n);
                const std::vector<double> &qk = Q[static_cast<std::size_t>(k)];
                for (int i = 1; i <= n; ++i) w[i] -= c * qk[i];
            }
        applyB(w, Bw);
        double bb = Dot(w, Bw, n);
        if (!std::isfinite(bb) || !std::isfinite(a)) {
            run.NonFinite = true;
            return run;
        }
        // Lost to round-off against the terms of the step: the basis spans an
        // invariant subspace.
        const double scale = std::fabs(a) + (beta.empty() ? 0.0 : beta.back());
        const bool exhausted = !(bb > 0.0) || std::sqrt(bb) <= 1E-12 * scale;
        bb = exhausted ? 0.0 : std::sqrt(bb);
        const int m = j + 1;
        run.Steps = m;
        if (exhausted || m % Check_Every == 0 || m == steps) {
            d = alpha;
            if (!Tridiagonal_Eigen(d, beta, m, z)) {
                run.NonFinite = true;
                return run;
            }
            best = static_cast<int>(std::max_element(d.begin(), d.end()) - d.begin());
            run.Theta = d[static_cast<std::size_t>(best)];
            run.Residual = bb * std::fabs(z[static_cast<std::size_t>(m - 1) * m + best]);
            const double estimate = run.Theta > 0.0 ? sigma + 1.0 / run.Theta : 0.0;
            observer.ShowIteration(count + m, estimate);
            run.Converged = run.Theta > 0.0 && run.Residual <= Residual_Share * tol * run.Theta;
            if (run.Converged || exhausted) break;
            if (Mod_Vorlix::StopProcess) {
                run.Stopped = true;
                break;
            }
        }
        beta.push_back(bb);
        for (int i = 1; i <= n; ++i) {
            w[i] /= bb;
            Bw[i] /= bb;
        }
        Q.push_back(w);
        BQ.push_back(Bw);
    }
    if (best >= 0) {
        const int m = run.Steps;
        run.Vector.assign(size, 0.0);
        for (int k = 0; k < m; ++k) {
            const double c = z[static_cast<std::size_t>(k) * m + best];
            const std::vector<double> &qk = Q[static_cast<std::size_t>(k)];
            for (int i = 1; i <= n; ++i) run.Vector[i] += c * qk[i];
        }
    }
    return run;
}

} // namespace

SignCount Count_Negatives(const PackedMatrix &K, const PackedMatrix &G, double mu, ProfileMatrix &P)
{
    SignCount c;
    Mod_StabMat::Build_StabMat(K, G, mu, P);
    const int n = P.n;
    double *A = P.A.data();
    const std::int64_t *Ptr = P.Ptr.data();
    // Term (i, j), j <= i, at Ptr[i] + (i - j); row i holds columns first(i)..i.
    auto first = [&](int i) { return static_cast<int>(i - (Ptr[i + 1] - Ptr[i]) + 1); };
    for (int i = 1; i <= n; ++i) {
        const int fi = first(i);
        double *row = A + Ptr[i] + i; // row[-j] is term (i, j)
        // u(i, j) = a(i, j) - sum l(j, k) u(i, k), k < j; then l(i, j) = u(i, j) / d(j).
        for (int j = fi; j < i; ++j) {
            const int fj = first(j);
            const double *rj = A + Ptr[j] + j;
            double s = row[-j];
            for (int k = std::max(fi, fj); k < j; ++k) s -= rj[-k] * row[-k];
            row[-j] = s;
        }
        double d = row[-i];
        for (int j = fi; j < i; ++j) {
            const double u = row[-j];
            const double l = u / A[Ptr[j]];
            d -= l * u;
            row[-j] = l;
        }
        row[-i] = d;
        if (!std::isfinite(d)) {
            c.NonFinite = true;
            return c;
        }
        if (d == 0.0) return c;
        if (d < 0.0) ++c.Negatives;
    }
    c.Valid = true;
    return c;
}

bool Inverse_Iteration(const ProfileMatrix &P, const PackedMatrix &G, std::vector<double> &x, int steps)
{
    const int n = G.Order();
    if (P.n != n || x.size() < static_cast<std::size_t>(n) + 1) return false;
    static thread_local std::vector<double> y;
    y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int s = 0; s < steps; ++s) {
        BandProduct(G, x, y, -1.0, false);
        Mod_StabMat::Solve_Sky(P, y);
        double largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            if (!std::isfinite(y[i])) return false;
            largest = std::max(largest, std::fabs(y[i]));
        }
        if (!(largest > 0.0)) return false;
        for (int i = 1; i <= n; ++i) x[i] = y[i] / largest;
    }
    return true;
}

bool Tridiagonal_Eigen(std::vector<double> &d, std::vector<double> e, int m, std::vector<double> &z)
{
    d.resize(static_cast<std::size_t>(m));
    e.resize(static_cast<std::size_t>(m), 0.0);
    if (m > 0) e[static_cast<std::size_t>(m) - 1] = 0.0;
    z.assign(static_cast<std::size_t>(m) * m, 0.0);
    for (int i = 0; i < m; ++i) z[static_cast<std::size_t>(i) * m + i] = 1.0;
    const double eps = std::numeric_limits<double>::epsilon();
    for (int l = 0; l < m; ++l) {
        int iter = 0, k;
        do {
            for (k = l; k < m - 1; ++k) {
                const double dd = std::fabs(d[k]) + std::fabs(d[k + 1]);
                if (std::fabs(e[k]) <= eps * dd) break;
            }
            if (k != l) {
                if (iter++ == 60) return false;
                double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
                double r = std::hypot(g, 1.0);
                g = d[k] - d[l] + e[l] / (g + std::copysign(r, g));
                double s = 1.0, c = 1.0, p = 0.0;
                int i;
                for (i = k - 1; i >= l; --i) {
                    double f = s * e[i];
                    const double b = c * e[i];
                    e[i + 1] = (r = std::hypot(f, g));
                    if (r == 0.0) {
                        d[i + 1] -= p;
                        e[k] = 0.0;
                        break;
                    }
                    s = f / r;
                    c = g / r;
                    g = d[i + 1] - p;
                    r = (d[i] - g) * s + 2.0 * c * b;
                    d[i + 1] = g + (p = s * r);
                    g = c * r - b;
                    for (int t = 0; t < m; ++t) {
                        double *zr = &z[static_cast<std::size_t>(t) * m];
                        f = zr[i + 1];
                        zr[i + 1] = s * zr[i] + c * f;
                        zr[i] = c * zr[i] - s * f;
                    }
                }
                if (r == 0.0 && i >= l) continue;
                d[l] -= p;
                e[l] = g;
                e[k] = 0.0;
            }
        } while (k != l);
    }
    return true;
}

LanczosResult Lowest_Critical(const PackedMatrix &K, const PackedMatrix &G, double tol, EngineObserver &observer,
                              long count, double maxMu)
{
    LanczosResult r;
    const int n = K.Order();
    if (!(tol > 0.0) || !std::isfinite(tol) || n < 1 || G.Order() != n) return r;
    ProfileMatrix P;
    const double quarter = tol / 4.0;
    // What the sign count has told: K + lo G has no negative pivot (K itself, at 0),
    // K + hi G one at least (hi 0: none known).
    double lo = 0.0, hi = 0.0;
    std::vector<double> start(static_cast<std::size_t>(n) + 1, 0.0), vector;
    StartVector(start, n, 1);
    // Whether mu has no negative pivot (1), one at least (0), or no count (-1: a
    // pivot of exactly 0).
    auto stable = [&](double mu) {
        const SignCount c = Count_Negatives(K, G, mu, P);
        if (c.NonFinite) r.NonFinite = true;
        if (!c.Valid) return -1;
        return c.Negatives == 0 ? 1 : 0;
    };
    // Narrows [lo, hi] by halving: until its middle has no negative pivot (a new
    // shift), or until it lies within the tolerance (the end). A middle without a
    // count is taken as an upper end; the end's upper end must have a count.
    auto halve = [&](bool toTolerance) {
        for (int h = 0; h < Max_Halvings && hi > lo && !r.NonFinite; ++h) {
            if (toTolerance && lo / hi >= 1.0 - tol) break;
            const double s = 0.5 * (lo + hi);
            if (stable(s) == 1) {
                lo = s;
                if (!toTolerance) return;
            } else {
                hi = s;
            }
        }
    };
    // The bracket the sign count has found, halved to the tolerance, as the result:
    // where the runs could not go on (round-off of data too ill-conditioned for
    // them), the count still locates the factor, as the bisection does.
    auto byCount = [&]() {
        if (!(lo > 0.0 && hi > lo)) return r;
        halve(true);
        if (r.NonFinite || !(lo / hi >= 1.0 - tol) || stable(hi) != 0 || stable(lo) != 1) return r;
        r.Found = true;
        r.Low = lo;
        r.Up = hi;
        r.Mode = std::move(vector);
        return r;
    };

    if (maxMu > 0.0) {
        const int v = stable(maxMu);
        if (r.NonFinite) return r;
        if (v == 1) {
            r.NoneBelow = true;
            return r;
        }
        hi = maxMu;
    }

    for (r.Runs = 1; r.Runs <= Max_Runs; ++r.Runs) {
        const double sigma = lo;
        // The shift's factorisation, the same that found it stable (K itself at 0).
        if (stable(sigma) != 1) return r.NonFinite ? r : byCount();
        Run run = Lanczos(K, G, sigma, P, start, tol, observer, count + r.Steps);
        r.Steps += run.Steps;
        if (!run.Vector.empty()) vector = run.Vector;
        if (run.NonFinite) {
            r.NonFinite = true;
            return r;
        }
        if (run.Stopped || Mod_Vorlix::StopProcess) {
            r.Stopped = true;
            r.Stable = lo;
            r.Mode = std::move(vector);
            return r;
        }
        if (!(run.Theta > 0.0)) return byCount(); // no positive factor in sight of the run
        const double mu = sigma + 1.0 / run.Theta;
        r.Estimate = mu;
        // The largest Ritz value lies below the largest theta: mu lies above the
        // critical factor but for round-off.
        if (run.Converged) {
            const double low = mu * (1.0 - quarter), up = mu * (1.0 + quarter);
            const int atLow = stable(low);
            if (r.NonFinite) return r;
            if (atLow == 1) {
                lo = std::max(lo, low);
                const int atUp = stable(up);
                if (r.NonFinite) return r;
                if (atUp == 0) {
                    r.Found = true;
                    r.Low = low;
                    r.Up = up;
                    r.Mode = std::move(vector);
                    return r;
                }
                if (atUp == 1) lo = std::max(lo, up);
                else hi = hi > 0.0 ? std::min(hi, up) : up;
            } else {
                hi = hi > 0.0 ? std::min(hi, low) : low; // critical factors below: missed
            }
        } else {
            const int atMu = stable(mu);
            if (r.NonFinite) return r;
            if (atMu == 1) lo = std::max(lo, mu);
            else hi = hi > 0.0 ? std::min(hi, mu) : mu;
        }
        if (hi > 0.0 && lo >= hi) return byCount();
        if (hi > 0.0) halve(false);
        if (r.NonFinite) return r;
        // The next run starts from this one's vector, with a little of every mode.
        StartVector(start, n, static_cast<std::uint64_t>(r.Runs) + 1);
        double largest = 0.0;
        for (int i = 1; i <= n && !vector.empty(); ++i) largest = std::max(largest, std::fabs(vector[i]));
        if (largest > 0.0)
            for (int i = 1; i <= n; ++i) start[i] = vector[i] + 1E-2 * largest * start[i];
    }
    r.Runs = Max_Runs;
    return byCount();
}

} // namespace Mod_Eigen
