#include "engine/Mod_Eigen_Vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Mod_Eigen_Choleski.h"
#include "core/Messages.h"

namespace Mod_Eigen {

const char *const Text_Choleski = "Choleski decomposition...";
const char *const Text_Loops = "Loops on eigenvalue trials...";
const char *const Text_Building = "Building eigenvector...";

using Mod_Vorlix::AllFinite;
using Mod_Vorlix::Fail_Solver;
using Mod_Vorlix::Msg_Text;
using Mod_Vorlix::PackedMatrix;

namespace {

// Terms of the start vector grow as 1.1^i up to this value.
constexpr double Start_Cap = 5.0;
// Terms of G (and of the iterates) of this magnitude or less count as zero.
constexpr double Zero_Term = 1E-10;
// The trial counter past which a negative dominant eigenvalue is a failure.
constexpr int Max_Trials = 15;
// Tolerance and shift factor once the spectrum has been shifted.
constexpr double Shift_Tolerance = 1E-4;
constexpr double Shift_Factor = 1.05;

// Solves L L^T y = y in place with the factor held in L; z is the intermediate of
// the forward substitution. Each row starts at its first non-zero term.
void SolveFactored(const PackedMatrix &L, std::vector<double> &y, std::vector<double> &z)
{
    const int n = L.Order();
    const double *a = L.Data();
    for (int i = 1; i <= n; ++i) {
        const double *row = a + L.RowBase(i);
        double s = y[i];
        for (int j = L.RowStart(i); j < i; ++j) s -= row[j] * z[j];
        z[i] = s / row[i];
    }
    // Back substitution by columns of L^T (rows of L), from the last row up: once
    // y(i) is known its products are taken out of the rows above.
    for (int i = n; i >= 1; --i) {
        const double *row = a + L.RowBase(i);
        const double yi = z[i] / row[i];
        y[i] = yi;
        for (int j = L.RowStart(i); j < i; ++j) z[j] -= row[j] * yi;
    }
}

} // namespace

void MatVec_Sparse(const std::vector<double> &values, const std::vector<std::int64_t> &positions, long count,
                   const std::vector<double> &x, int n, std::vector<double> &y)
{
    y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    std::int64_t row = 1;
    for (long k = 1; k <= count; ++k) {
        const std::int64_t p = positions[k];
        while (Index_Packed(row, row) < p) ++row;
        const std::int64_t c = p - Index_Packed(row, 0);
        y[row] += values[k] * x[c];
        if (c != row) y[c] += values[k] * x[row];
    }
}

double Norm_Vector(const std::vector<double> &x, int n)
{
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += x[i] * x[i];
    return std::sqrt(s);
}

namespace {

// The start vector's terms 1.1^i below the cap (i = 1..16; from 17 on the cap).
const std::vector<double> &StartTerms()
{
    static const std::vector<double> terms = [] {
        std::vector<double> t(1, 0.0);
        for (int i = 1; std::pow(1.1, i) < Start_Cap; ++i) t.push_back(std::pow(1.1, i));
        return t;
    }();
    return terms;
}

// Storage of the solver, kept from one call to the next.
struct Workspace {
    std::vector<double> val;
    std::vector<int> termRow, termCol;
    std::vector<double> x, y, z;
};

Workspace &Scratch()
{
    static thread_local Workspace w;
    return w;
}

} // namespace

EigenResult EIGEN(PackedMatrix &K, const PackedMatrix &G, int n, double tol, long maxit, EngineObserver &observer,
                  long icmax)
{
    EigenResult r;
    r.Mode.assign(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0.0);
    r.Tolerance = tol;
    if (!(tol > 0.0) || !std::isfinite(tol) || maxit < 1 || n < 1 || K.Order() != n || G.Order() != n)
        return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_BadSettings, Text_BadSettings));
    if (!AllFinite(K) || !AllFinite(G)) return Fail_Solver(std::move(r), Status_Failure,
            Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
    const long capacity = icmax > 0 ? icmax : 5L * n;

    // Term list of -G, in increasing order of position, with each term's row and
    // column for the product.
    Workspace &ws = Scratch();
    std::vector<double> &val = ws.val;
    std::vector<int> &termRow = ws.termRow, &termCol = ws.termCol;
    val.assign(1, 0.0);
    termRow.assign(1, 0);
    termCol.assign(1, 0);
    {
        const double *g = G.Data();
        long count = 0;
        for (int i = 1; i <= n; ++i) {
            const std::int64_t row = G.RowBase(i);
            for (int j = G.RowStart(i); j <= i; ++j) {
                if (!(std::fabs(g[row + j]) > Zero_Term)) continue;
                if (++count > capacity) {
                    r.TermCount = count;
                    return Fail_Solver(std::move(r), Status_TooManyTerms, Mod_Vorlix::Txt_EigenTooManyTerms);
                }
                val.push_back(-g[row + j]);
                termRow.push_back(i);
                termCol.push_back(j);
            }
        }
        r.TermCount = count;
    }

    // K becomes its factor.
    observer.ShowComment(Text_Choleski);
    // Only a pivot that is not positive fails: a small one is a real stiffness (a
    // free tip's falls like (element length / span)^3), and a mechanism is
    // recognised from the beam's restraints before (Solve_Mcr: Has_Mechanism).
    if (Choleski(K, 0.0) != Choleski_Good)
        return Fail_Solver(std::move(r), Status_Unstable, Mod_Vorlix::Txt_EigenUnstable);

    observer.ShowComment(Text_Loops);
    std::vector<double> &x = ws.x, &y = ws.y, &z = ws.z;
    x.assign(static_cast<std::size_t>(n) + 1, 0.0);
    y.assign(static_cast<std::size_t>(n) + 1, 0.0);
    z.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const std::vector<double> &terms = StartTerms();
    const int grown = static_cast<int>(terms.size()) - 1;
    double sigma = 0.0;
    long capFactor = 1;
    double mu = 0.0;
    for (;;) { // trials
        ++r.Trials;
        double lambda = 0.0;
        long it = 0;
        for (int i = 1; i <= n; ++i) x[i] = i <= grown ? terms[static_cast<std::size_t>(i)] : Start_Cap;
        for (;;) { // iterations
            ++it;
            ++r.Iterations;
            observer.ShowIteration(it, lambda);
            r.LastIteration = it;
            // y = (-G) x, as MatVec_Sparse forms it, from the listed rows and columns
            std::fill(y.begin(), y.end(), 0.0);
            for (long k = 1; k <= r.TermCount; ++k) {
                const int row = termRow[static_cast<std::size_t>(k)], c = termCol[static_cast<std::size_t>(k)];
                const double v = val[static_cast<std::size_t>(k)];
                y[row] += v * x[c];
                if (c != row) y[c] += v * x[row];
            }
            SolveFactored(K, y, z);
            if (sigma != 0.0)
                for (int i = 1; i <= n; ++i) y[i] -= sigma * x[i];
            const double nx = Norm_Vector(x, n), ny = Norm_Vector(y, n);
            const double ratio = nx != 0.0 && ny != 0.0 ? ny / nx : 1.0;
            if (!std::isfinite(ratio)) return Fail_Solver(std::move(r), Status_Failure,
                    Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
            mu = ratio;
            for (int i = 1; i <= n; ++i) y[i] /= ratio;
            const double previous = lambda;
            lambda = 1.0 / ratio;
            if (std::fabs((lambda - previous) / lambda) < tol) break;
            for (int i = 1; i <= n; ++i) x[i] = (x[i] + y[i]) / 2.0;
            if (Mod_Vorlix::StopProcess) {
                r.Stopped = true;
                break;
            }
            if (it >= capFactor * maxit)
                return Fail_Solver(std::move(r), Status_IterationLimit, Mod_Vorlix::Txt_EigenConvergence);
        }

        // Result of the trial: the sign of the dominant eigenvalue.
        mu = 1.0 / mu;
        observer.ShowComment(Text_Building);
        int first = 0;
        for (int i = 1; i <= n && first == 0; ++i)
            if (std::fabs(x[i]) > Zero_Term && std::fabs(y[i]) > Zero_Term) first = i;
        if (first == 0) return Fail_Solver(std::move(r), Status_NoSign, Mod_Vorlix::Txt_EigenConvergence);
        const double sign = y[first] * x[first] / std::fabs(x[first]) / std::fabs(y[first]);
        if (sign > 0.0) break;
        if (r.Trials > Max_Trials)
            return Fail_Solver(std::move(r), Status_NegativeOnly, Mod_Vorlix::Txt_EigenConvergence);
        // Negative: shift the spectrum past it and start again.
        mu = -mu;
        sigma = Shift_Factor / mu;
        capFactor = 2;
        tol = Shift_Tolerance;
        r.Shift = sigma;
        r.Tolerance = tol;
    }
    mu = mu / (1.0 + mu * sigma);
    if (!(mu > 0.0) || !std::isfinite(mu))
        return Fail_Solver(std::move(r), Status_NoBuckling, Mod_Vorlix::Msg_NoBuckling);
    r.MuCr = mu;
    for (int i = 1; i <= n; ++i) r.Mode[i] = y[i];
    r.Status = Status_Result;
    return r;
}

} // namespace Mod_Eigen
