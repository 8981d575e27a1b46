#include "engine/Mod_StabMat.h"

#include <algorithm>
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

namespace {

// Inverse iterations for an estimate of the critical factor, at most, from one
// stable trial.
constexpr int Estimate_Steps = 12;

// The profile storage of the trials, kept from one computation to the next: the
// trial's own, and those that the factorisations kept at the bracket's ends take
// and give back (Give_Back).
struct TrialStorage {
    ProfileMatrix Trial;
    std::vector<ProfileMatrix> Spare;
    std::vector<double> x, y, z, w; // the estimate's vectors
};

TrialStorage &Storage()
{
    static thread_local TrialStorage s;
    return s;
}

void TakeSpare(ProfileMatrix &P)
{
    std::vector<ProfileMatrix> &spare = Storage().Spare;
    if (spare.empty()) return;
    std::swap(P, spare.back());
    spare.pop_back();
}

// What a trial's factorisation tells of K + mu G: the number of critical factors below
// mu (negative pivots) and, when it was factorised to the end, log2 |det|.
struct Side {
    double Mu = 0.0;
    int Negative = 0;
    bool Sized = false;
    double Log2Det = 0.0;
};

// The next trial inside [low, up] (low stable, up not). Where exactly one critical
// factor mu1 lies between the two (up has one negative pivot), det(K + mu G) changes
// sign once there and nowhere else, and near it |det| = |mu1 - mu| g(mu) with g
// positive and smooth (the other critical factors lie outside the bracket). With
// log g taken as linear through three trials that show at most one critical factor
// below them (the two ends and the latest other one), mu1 is where the three points
// (mu, log|det| - log|mu1 - mu|) lie on one line; with the two ends alone, g is taken
// as constant (regula falsi). A point within half the tolerance of an end moves to
// half the tolerance from it, on the other side of the critical factor, to close the
// bracket. Otherwise, when the point lies within 1/64 of the bracket of an end that
// the last trial did not set, whenever an interpolated step is not less than half the step
// before the last (as in Brent's method), and after a closing trial that did not
// close, the trial is the bracket's middle: plain halving.
class Search {
public:
    explicit Search(double tol) : tol_(tol) {}

    // A trial's factorisation. Those that show at most one critical factor below
    // their mu are kept for the interpolation.
    void Seen(const Side &s)
    {
        steps_[1] = steps_[0];
        steps_[0] = std::fabs(s.Mu - lastMu_);
        lastMu_ = s.Mu;
        if (!s.Sized || s.Negative > 1) return;
        points_[2] = points_[1];
        points_[1] = points_[0];
        points_[0] = s;
        if (count_ < 3) ++count_;
    }

    double Next(const Side &low, const Side &up)
    {
        const double half = 0.5 * (low.Mu + up.Mu);
        const bool after = closing_;
        closing_ = false;
        if (!after && up.Negative > 1) {
            // k > 1 critical factors below up: far above the first one, a long way
            // to come down by halving. A beam's critical factors crowd towards the
            // first, whose place up / k bounds from below on every beam measured; a
            // trial there gives a low end, and then the halving of log mu brings a
            // wide bracket down in as many trials as its width has binary orders.
            if (low.Mu < up.Mu / up.Negative) return up.Mu / up.Negative;
            if (low.Mu > 0.0 && up.Mu > 4.0 * low.Mu) return std::sqrt(low.Mu * up.Mu);
        }
        if (after || !(low.Sized && up.Sized && up.Negative == 1)) return half;
        double mu = Interpolated(low, up);
        if (!(mu > low.Mu && mu < up.Mu)) return half;
        // Near an end that the last trial did not set, the model is not to be
        // trusted (its points bunch at that end): halving.
        const double width = up.Mu - low.Mu;
        if ((up.Mu - mu < width / 64 && up.Mu != lastMu_) || (mu - low.Mu < width / 64 && low.Mu != lastMu_))
            return half;
        const double close = 0.5 * tol_ * up.Mu;
        if (up.Mu - mu < close) {
            mu = up.Mu - close;
            closing_ = true;
        } else if (mu - low.Mu < close) {
            mu = low.Mu + close;
            closing_ = true;
        } else if (count_ >= 3 && !(std::fabs(mu - lastMu_) < 0.5 * steps_[1])) {
            return half;
        }
        return mu > low.Mu && mu < up.Mu ? mu : half;
    }

private:
    // Where det(K + mu G) meets 0 by the model above (not a number when it cannot say).
    double Interpolated(const Side &low, const Side &up) const
    {
        if (low.Sized && up.Log2Det == -HUGE_VAL) return up.Mu; // det(up) = 0: mu1 = up
        const Side *third = nullptr;
        for (int i = 0; i < count_ && !third; ++i)
            if (points_[i].Mu != low.Mu && points_[i].Mu != up.Mu && std::isfinite(points_[i].Log2Det))
                third = &points_[i];
        const double a = low.Mu, b = up.Mu;
        if (!third) {
            // |det(up)| / det(low) = (b - mu1) / (mu1 - a)
            const double r = std::exp2(std::max(-1000.0, std::min(1000.0, up.Log2Det - low.Log2Det)));
            return a + (b - a) / (1.0 + r);
        }
        // D(m) = 0 when (x, log|det(x)| - log|m - x|) at x = a, b, c lie on a line; D
        // runs from one infinity at a to the other at b (c lies outside the bracket,
        // as every trial does), so halving finds its zero.
        const double c = third->Mu;
        auto D = [&](double m) {
            const double ya = low.Log2Det - std::log2(m - a);
            const double yb = up.Log2Det - std::log2(b - m);
            const double yc = third->Log2Det - std::log2(std::fabs(m - c));
            return ya * (b - c) + yb * (c - a) + yc * (a - b);
        };
        const double atLow = b - c; // the sign of D near a
        double lo = a, hi = b;
        for (int k = 0; k < 40 && hi - lo > 1E-3 * tol_ * b; ++k) {
            const double m = 0.5 * (lo + hi);
            const double d = D(m);
            if (!std::isfinite(d)) return std::nan("");
            if ((d > 0.0) == (atLow > 0.0)) lo = m;
            else hi = m;
        }
        return 0.5 * (lo + hi);
    }

    double tol_;
    Side points_[3];
    int count_ = 0;
    double lastMu_ = 0.0;
    double steps_[2] = {HUGE_VAL, HUGE_VAL}; // the last two steps between trials
    bool closing_ = false; // the last trial was placed to close the bracket
};

// y = -G x for the symmetric band G (positions 1..n).
void Times_MinusG(const Mod_Vorlix::PackedMatrix &G, const std::vector<double> &x, std::vector<double> &y)
{
    const int n = G.Order();
    const double *g = G.Data();
    for (int i = 1; i <= n; ++i) y[i] = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double *row = g + G.RowBase(i);
        const double xi = x[i];
        double s = row[i] * xi;
        for (int j = G.RowStart(i); j < i; ++j) {
            s += row[j] * x[j];
            y[j] -= row[j] * xi;
        }
        y[i] -= s;
    }
}

} // namespace

void Start_Estimates(int n, const std::vector<double> *x)
{
    std::vector<double> &v = Storage().x;
    const std::size_t size = static_cast<std::size_t>(n > 0 ? n : 0) + 1;
    if (x && x->size() == size) {
        v = *x;
    } else {
        v.assign(size, 1.0);
    }
    v[0] = 0.0;
}

// Inverse iteration x <- (K + low G)^-1 (-G) x, whose dominant eigenvalue is
// 1 / (mu1 - low) when mu1, the first critical factor above low, lies nearer to low
// than any factor below 0 does; its Rayleigh quotient x^T (-G) x / x^T (K + low G) x
// (the denominator x^T (-G) x' for x solved from x') converges to it twice as fast as
// x to the mode. The iterate is kept from one call to the next within a computation
// (Start_Estimates starts it), so that the iterations add up.
double Estimate_Above(const Mod_Vorlix::PackedMatrix &G, const ProfileMatrix &F, double low, double tol, int steps,
                      double *rough)
{
    if (rough) *rough = std::nan("");
    TrialStorage &st = Storage();
    const int n = F.n;
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    std::vector<double> &x = st.x, &y = st.y, &z = st.z, &w = st.w;
    if (x.size() != size) Start_Estimates(n, nullptr);
    y.resize(size);
    z.resize(size);
    w.resize(size);
    Times_MinusG(G, x, z); // z = -G x
    double previous = std::nan("");
    for (int k = 0; k < steps; ++k) {
        for (int i = 1; i <= n; ++i) y[i] = z[i];
        Solve_Sky(F, y); // y = (K + low G)^-1 (-G) x
        Times_MinusG(G, y, w);
        double num = 0.0, den = 0.0, largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            num += y[i] * w[i];
            den += y[i] * z[i];
            largest = std::max(largest, std::fabs(y[i]));
        }
        const double theta = num / den;
        if (!(den > 0.0) || !std::isfinite(theta) || !(largest > 0.0) || !std::isfinite(largest)) {
            Start_Estimates(n, nullptr); // afresh next time
            return std::nan("");
        }
        const double scale = 1.0 / largest;
        for (int i = 1; i <= n; ++i) {
            x[i] = y[i] * scale;
            z[i] = w[i] * scale;
        }
        // the change of 1 / theta, the step above low, against the tolerance on mu
        if (theta > 0.0 && std::fabs(1.0 / theta - 1.0 / previous) < 0.01 * tol * (low + 1.0 / theta))
            return low + 1.0 / theta;
        if (rough) *rough = theta > 0.0 ? low + 1.0 / theta : std::nan("");
        previous = theta;
    }
    return std::nan("");
}

double Closing_Trials::Next(const Mod_Vorlix::PackedMatrix &G, const Factored &atLow, double low, double up)
{
    double next = std::nan("");
    if (step_ == Step::Above && !fresh_) {
        next = up * (1.0 - 0.1 * tol_);
        step_ = Step::Below;
    } else if (fresh_ && atLow.Mu == low) {
        double rough = std::nan("");
        next = Estimate_Above(G, atLow.P, low, tol_, Estimate_Steps, &rough) * (1.0 + 0.05 * tol_);
        step_ = Step::Above;
        if (std::isnan(next)) {
            // not settled: the last quotient still lies above the critical factor but
            // for rounding (a Rayleigh quotient never exceeds the eigenvalue it
            // approaches), and nearer than the search would go
            next = rough;
            step_ = Step::None;
        }
    }
    fresh_ = false;
    if (next > low && next < up) return next;
    step_ = Step::None;
    return std::nan("");
}

void Give_Back(Factored &f)
{
    std::vector<ProfileMatrix> &spare = Storage().Spare;
    if (f.P.A.capacity() == 0 || spare.size() >= 2) return;
    spare.push_back(std::move(f.P));
    f.P = ProfileMatrix();
    f.Mu = -1.0;
}

DichotomyResult Dichotomy(const Mod_Vorlix::PackedMatrix &K, const Mod_Vorlix::PackedMatrix &G, int n,
                          double tol, long maxit, EngineObserver &observer, bool computeMode)
{
    DichotomyResult r;
    r.Mode.assign(static_cast<std::size_t>(n > 0 ? n : 0) + 1, 0.0);
    if (!(tol > 0.0) || maxit < 1 || n < 1 || K.Order() != n || G.Order() != n)
        return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_BadSettings, Text_BadSettings));

    // The storage of earlier computations, given back at the end.
    ProfileMatrix &P = Storage().Trial;
    TakeSpare(r.AtLow.P);
    TakeSpare(r.AtUp.P);
    long counter = -1;
    FactorResult last;
    Side lastSide;
    auto trial = [&](double mu) {
        ++counter;
        observer.ShowIteration(counter, mu);
        const InertiaResult f = Build_Factor_Inertia(K, G, mu, P);
        // the outcome as Factor_Sky gives it
        last = FactorResult();
        last.State = f.State;
        last.Row = f.State == PivotState::Positive ? 0 : f.Row;
        lastSide.Mu = mu;
        lastSide.Negative = f.Negative;
        // an exactly singular matrix with no negative pivot before: det = 0
        const bool zero = !f.Complete && f.Negative == 0 && f.State == PivotState::NotPositive;
        lastSide.Sized = f.Complete || zero;
        lastSide.Log2Det = zero ? -HUGE_VAL : f.Log2Det;
        if (zero) lastSide.Negative = 1; // a critical factor at mu itself: counted as met
        return last.State;
    };
    // The last trial's factors become those kept at the bracket's end it set.
    auto keep = [&](Factored &at) {
        std::swap(at.P, P);
        at.Result = last;
        at.Mu = lastSide.Mu;
    };

    if (trial(0.0) != PivotState::Positive) {
        if (last.State == PivotState::NonFinite) return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        return Fail_Solver(std::move(r), Status_UnstableAtZero, Mod_Vorlix::Msg_UnstableAtZero);
    }

    keep(r.AtLow);
    // The low end stays at 0 through the bracketing: the trial at 0 is the
    // bracket's stable end, with its factorisation and its determinant.
    Side lowSide = lastSide, upSide;
    counter = 0;
    double low = 0.0, up = 1.0, mu = 0.0;
    for (;;) { // bracketing: 1, 10, 100, 1000
        mu = up;
        const PivotState s = trial(mu);
        if (s == PivotState::NonFinite) return Fail_Solver(std::move(r), Status_Failure,
                Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        if (s == PivotState::NotPositive) {
            keep(r.AtUp);
            upSide = lastSide;
            break;
        }
        if (up > 999.0) {
            r.Iterations = counter;
            return Fail_Solver(std::move(r), Status_NoBuckling, Mod_Vorlix::Msg_NoBuckling);
        }
        up *= 10.0;
    }
    std::string message;
    Search search(tol);
    search.Seen(lowSide);
    search.Seen(upSide);
    // A stable trial above 0 gives an estimate of the critical factor (Estimate_Above);
    // two trials then close the bracket round it: one just above, which should be
    // unstable, and one a tenth of the tolerance below that, which should be stable.
    // Whatever the trials find, the bracket holds, and the search goes on.
    Closing_Trials closing(tol);
    Start_Estimates(n, nullptr);
    for (;;) { // the search
        if (low / up >= 1.0 - tol) {
            message = Mod_Vorlix::Msg_Converged;
            break;
        }
        mu = closing.Next(G, r.AtLow, low, up);
        if (std::isnan(mu)) mu = search.Next(lowSide, upSide);
        const PivotState s = trial(mu);
        if (s == PivotState::NonFinite) {
            r.Iterations = counter;
            return Fail_Solver(std::move(r), Status_Failure,
                    Msg_Text(Mod_Vorlix::Msg_NonFinite, Text_NonFinite));
        }
        closing.Seen(s == PivotState::Positive);
        if (s == PivotState::Positive) {
            low = mu;
            lowSide = lastSide;
            keep(r.AtLow);
        } else {
            up = mu;
            upSide = lastSide;
            keep(r.AtUp);
        }
        search.Seen(lastSide);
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

    if (Factor_Sky(P).State != PivotState::Positive) {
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
