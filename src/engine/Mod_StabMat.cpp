#include "engine/Mod_StabMat.h"

#include <cmath>
#include <utility>

#include "core/Messages.h"

namespace Mod_StabMat {

const char *const Text_BadSettings =
    "Invalid solver settings: the tolerance must be greater than 0 and the iteration limit at least 1.";
const char *const Text_NonFinite = "Problem in solving Mcr: the matrices hold a value that is not a finite number.";
const char *const Text_NoPositiveMu =
    "No critical load factor above 0 was found: the computation ended before the first positive trial.";

using Mod_Vorlix::Fail_Solver;
using Mod_Vorlix::Msg_Text;
using Mod_Vorlix::Finish_Solver;

DichotomyResult Dichotomy(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, int n,
                          double tol, long maxit, EngineObserver &observer, bool computeMode)
{
    DichotomyResult r;
    r.Mode.assign(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0.0);
    if (!(tol > 0.0) || maxit < 1 || n < 1 || K.Order() != n || G.Order() != n)
        return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_BadSettings, Text_BadSettings));

    ProfileMatrix P;
    long counter = -1;
    FactorResult last;
    double lastMu = 0.0;
    auto trial = [&](double mu) {
        ++counter;
        observer.ShowIteration(counter, mu);
        Build_StabMat(K, G, mu, P);
        last = Factor_Sky(P, 0.0, false);
        lastMu = mu;
        return last.State;
    };
    // The last trial's factors become those kept at the bracket's end it set.
    auto keep = [&](Factored &at) {
        std::swap(at.P, P);
        at.Result = last;
        at.Mu = lastMu;
    };

    if (trial(0.0) != PivotState::Positive) {
        if (last.State == PivotState::NonFinite) return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        return Fail_Solver(std::move(r), Status_UnstableAtZero, Mod_Vorlix::Msg_UnstableAtZero);
    }

    keep(r.AtLow);
    counter = 0;
    double low = 0.0, up = 1.0, mu = 0.0;
    for (;;) { // bracketing: 1, 10, 100, 1000
        mu = up;
        const PivotState s = trial(mu);
        if (s == PivotState::NonFinite) return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        if (s == PivotState::NotPositive) {
            keep(r.AtUp);
            break;
        }
        if (up > 999.0) {
            r.Iterations = counter;
            return Fail_Solver(std::move(r), Status_NoBuckling, Mod_Vorlix::Msg_NoBuckling);
        }
        up *= 10.0;
    }

    std::string message;
    for (;;) { // halving
        if (low / up >= 1.0 - tol) {
            message = Mod_Vorlix::Msg_Converged;
            break;
        }
        mu = (low + up) / 2.0;
        const PivotState s = trial(mu);
        if (s == PivotState::NonFinite) {
            r.Iterations = counter;
            return Fail_Solver(std::move(r), Status_Failure,
                    Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        }
        if (s == PivotState::Positive) {
            low = mu;
            keep(r.AtLow);
        } else {
            up = mu;
            keep(r.AtUp);
        }
        if (counter >= maxit) {
            message = Mod_Vorlix::Msg_MaxIterations;
            break;
        }
        if (Mod_Vorlix::StopProcess) {
            r.Stopped = true;
            break;
        }
    }

    if (last.State != PivotState::Positive) mu = low;
    r.Iterations = counter;
    observer.ShowIteration(counter, mu);
    if (!(mu > 0.0)) return Fail_Solver(std::move(r), Status_Failure,
            Msg_Text(Mod_Vorlix::Msg_NoPositiveMu, Text_NoPositiveMu));

    r.MuCr = mu;
    r.Up = up;
    r = Finish_Solver(std::move(r), Status_Result, message);
    if (computeMode) {
        observer.ShowComment(Mod_Vorlix::Msg_ComputingMode);
        Build_StabMat(K, G, mu, P);
        r.ModeComputed = Mode_Vector(P, r.Mode);
    }
    return r;
}

bool Mode_Vector(ProfileMatrix &P, std::vector<double> &X)
{
    const int n = P.n;
    X.assign(static_cast<std::size_t>(n) + 1, 0.0);
    if (n < 1) return false;

    auto smallestDiagonal = [&P, n](int firstDof) {
        int best = 0;
        double smallest = 1E+40;
        for (int i = firstDof; i <= n; i += 4) {
            const double d = std::fabs(P.A[P.Ptr[i]]);
            if (d < smallest) {
                smallest = d;
                best = i;
            }
        }
        return std::pair<int, double>(best, smallest);
    };
    auto [k, smallest] = smallestDiagonal(1);
    if (k == 0 || smallest > 1E+20) k = smallestDiagonal(2).first;
    if (k == 0) return false;

    // Right-hand side: minus column k of K + mu G, and X(k) = 1.
    for (int j = 1; j <= n; ++j) {
        const std::int64_t p = Index_Sky(P, j, k);
        X[j] = p != 0 ? -P.A[p] : 0.0;
    }
    X[k] = 1.0;

    // Row and column k become those of the identity.
    for (std::int64_t p = P.Ptr[k] + 1; p < P.Ptr[k + 1]; ++p) P.A[p] = 0.0;
    for (int j = k + 1; j <= n; ++j) {
        const std::int64_t p = Index_Sky(P, j, k);
        if (p != 0) P.A[p] = 0.0;
    }
    P.A[P.Ptr[k]] = 1.0;

    if (Factor_Sky(P, 0.0, false).State != PivotState::Positive) {
        X.assign(static_cast<std::size_t>(n) + 1, 0.0);
        return false;
    }
    Solve_Sky(P, X);
    for (int j = 1; j <= n; ++j) {
        if (!std::isfinite(X[j])) {
            X.assign(static_cast<std::size_t>(n) + 1, 0.0);
            return false;
        }
    }
    return true;
}

} // namespace Mod_StabMat
