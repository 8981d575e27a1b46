#include "engine/Solve_Mcr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/DirectDataFile.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Lanczos.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/Mod_StabMat.h"
#include "engine/ProfileMatrix.h"
#include "engine/Solve_Mcr_Model.h"
#include "engine/StabilityVerdict.h"
#include "core/NumberText.h"
#include "core/Messages.h"

namespace Mod_Vorlix {

int Nb_Nodes = 0;
std::vector<float> Node_z;
Type_NodeMode EigenVector;

const char *const Txt_MethodUnknown = "Problem in solving Mcr: unknown solution method.";
const char *const Txt_NotLowest =
    "Problem in solving Mcr: the vector iteration did not reach the lowest critical load factor; "
    "use the bisection method.";
const char *const Txt_ReleaseFailed =
    "Problem in solving Mcr: an element-end connection spring cannot be taken into account.";
const char *const Txt_IllConditioned =
    "Problem in solving Mcr: the stiffness matrix is too ill-conditioned for the beam's stability to be decided.";

std::string Txt_MuInaccurate(double low, double up)
{
    // in the user's language; the built-in English while no language is loaded
    if (!(up > 0.0))
        return Msg_Text(Msg_MuUnconfirmed,
                        "The critical load factor may not be accurate: the data are too ill-conditioned to confirm it");
    // digits enough to tell the two apart
    const double apart = (up - low) / up;
    const int digits = apart > 1E-15 ? std::clamp(static_cast<int>(std::ceil(-std::log10(apart))) + 2, 6, 15) : 15;
    return Msg_Args(Msg_Text(Msg_MuInaccurate, "The critical load factor may not be accurate: the data are too "
                                               "ill-conditioned to locate it closer than between %1 and %2"),
                    GeneralNumber(low, digits), GeneralNumber(up, digits));
}

Type_SolveOptions Batch_SolveOptions()
{
    Type_SolveOptions o;
    o.Method = Method_Bisection;
    o.Tolerance = 1E-4;
    o.MaxIterations = 50;
    o.Batch = true;
    return o;
}

namespace {

// The global matrices, each row held from the previous node's first DOF (about
// 7 800 terms each at 300 elements). Their storage is kept from one computation to
// the next; each computation clears only the terms the previous one filled.
PackedMatrix K_Glob, G_Glob;

// A computation is running (the matrices are in use).
bool Solving = false;

class SolvingScope {
public:
    SolvingScope() { Solving = true; }
    ~SolvingScope() { Solving = false; }
    SolvingScope(const SolvingScope &) = delete;
    SolvingScope &operator=(const SolvingScope &) = delete;
};

int Fail(int status, const std::string &message, Type_SolverResult &result)
{
    Err_Code = status;
    Msg_Error = message;
    result.mu_cr = 0.0;
    std::fill(result.Mode.begin(), result.Mode.end(), 0.0);
    std::fill(EigenVector.begin(), EigenVector.end(), 0.0);
    return status;
}

// What a solver hands back to the driver.
struct Solver_Outcome {
    bool Solved = false;   // mu > 0 and the raw mode, or a run stopped (mu then 0 or a bound)
    bool Stopped = false;  // the stop request ended the run
    double Mu = 0.0;
    double Up = 0.0;       // a factor found unstable above Mu (0: none)
    Mod_StabMat::Factored AtLow, AtUp; // the solver's factorisations at Mu and Up, when it kept them
    std::vector<double> ModeRaw;
    std::string Warning;
    int Status = Err_Solving;
    std::string Message;
    long LastCount = 0;    // the count of the solver's last progress report
};

// The vector iteration's own copies of K and G, which it overwrites, and the
// factorisations of K + mu G that its checks make, kept like the global matrices
// from one computation to the next.
PackedMatrix K_Work, G_Work;
Mod_StabMat::Factored Vector_AtZero, Vector_AtLow, Vector_AtUp, Vector_Trial;

// What either solver's result tells the driver: its status, message, stop and the
// count of its last progress report; with the solver's result status, a value (true
// returned), otherwise a solve only when the stop request ended it.
template <class Result>
bool Take_Outcome(const Result &r, long lastCount, int resultStatus, Solver_Outcome &out)
{
    out.Status = r.Status;
    out.Message = r.Message;
    out.Stopped = r.Stopped;
    out.LastCount = lastCount;
    if (r.Status != resultStatus) {
        out.Solved = r.Stopped;
        return false;
    }
    out.Solved = true;
    out.Mu = r.MuCr;
    return true;
}

// x^T A x for the symmetric band A (x at positions 1..n).
double Quadratic_Form(const PackedMatrix &A, const std::vector<double> &x)
{
    const int n = A.Order();
    if (x.size() < static_cast<std::size_t>(n) + 1) return std::nan("");
    const double *a = A.Data();
    double total = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double *row = a + A.RowBase(i);
        double s = 0.0;
        for (int j = A.RowStart(i); j < i; ++j) s += row[j] * x[j];
        total += (2.0 * s + row[i] * x[i]) * x[i];
    }
    return total;
}

// Method 1, vector iteration (Mod_Eigen::EIGEN), on copies of K and G. The raw mode
// comes back in the model's DOFs (restraint heights still folded in), not normalised
// and not refined (the driver refines it with the factorisation of its bracket); it
// is dropped in a batch run, which shows no mode. A run that the stop request ended
// counts as stopped whatever the solver then made of its unfinished estimate (the
// driver decides what of it stands).
Solver_Outcome Solve_VectorIteration(const PackedMatrix &K, const PackedMatrix &G, int n,
                                     const Type_SolveOptions &options, EngineObserver &observer)
{
    K_Work = K;
    G_Work = G;
    Vector_AtLow.Mu = Vector_AtUp.Mu = -1.0;
    Mod_Eigen::EigenResult r =
        Mod_Eigen::EIGEN(K_Work, G_Work, n, options.Tolerance, options.MaxIterations, observer, 0);
    Solver_Outcome out;
    if (!Take_Outcome(r, r.LastIteration, Mod_Eigen::Status_Result, out)) return out;
    // The iteration's estimate is a ratio of norms; the Rayleigh quotient of its mode,
    // x^T K x / x^T (-G) x, lies nearer the factor it approximates (by the square of
    // the mode's error), and the bracket round it then takes fewer trials. It is only
    // ever a place for them: the bracket decides.
    const double form = Quadratic_Form(K, r.Mode), against = -Quadratic_Form(G, r.Mode);
    const double quotient = form / against;
    if (form > 0.0 && against > 0.0 && std::isfinite(quotient) && std::fabs(quotient - out.Mu) <= 1E-2 * out.Mu)
        out.Mu = quotient;
    if (!options.Batch) out.ModeRaw = std::move(r.Mode);
    return out;
}

// Factorises K + mu G into f (Build_StabMat, Factor_Sky), for a verdict or a solve
// that need not make it again.
Mod_StabMat::PivotState Factor_At(const PackedMatrix &K, const PackedMatrix &G, double mu, Mod_StabMat::Factored &f)
{
    f.Mu = mu;
    Mod_StabMat::Build_StabMat(K, G, mu, f.P);
    f.Result = Mod_StabMat::Factor_Sky(f.P);
    return f.Result.State;
}

// Whether the vector iteration's estimate s.Mu lies next to the lowest critical
// factor: K + mu G positive definite below it and not above it, first half the
// tolerance either side (within the tolerance of each other), then four times as far
// each step, at most max(1 %, 10 tolerances) (an
// eigenvalue of a higher mode, or a value that is no eigenvalue at all, fails). Any
// such bracket holds the lowest factor, and is closed down to the tolerance by trials
// round an estimate from its stable end (Closing_Trials), or by halving; s.Mu
// becomes its stable end, a lower bound like the bisection's, s.Up its unstable end,
// and Vector_AtLow, Vector_AtUp keep their factorisations. nonFinite is set for a
// factor that is not a finite number.
bool Bracket_Lowest(const PackedMatrix &K, const PackedMatrix &G, double tol, Solver_Outcome &s, bool &nonFinite)
{
    using Mod_StabMat::PivotState;
    const double mu = s.Mu, widest = std::max(1E-2, 10.0 * tol);
    Mod_StabMat::Factored &trial = Vector_Trial, &low = Vector_AtLow, &up = Vector_AtUp;
    low.Mu = up.Mu = -1.0;
    if (!(mu > 0.0) || !std::isfinite(mu) || !(tol > 0.0)) return false;
    auto factor = [&](double m) {
        const PivotState state = Factor_At(K, G, m, trial);
        if (state == PivotState::NonFinite) nonFinite = true;
        else if (state == PivotState::Positive) std::swap(trial, low);
        else if (up.Mu < 0.0 || m < up.Mu) std::swap(trial, up);
        return state;
    };
    for (double d = tol / 2.0;; d = std::min(4.0 * d, widest)) {
        if (factor(mu * (1.0 - d)) == PivotState::Positive) break;
        if (nonFinite || d >= widest) return false;
    }
    for (double d = tol / 2.0; up.Mu < 0.0; d = std::min(4.0 * d, widest)) {
        factor(mu * (1.0 + d));
        if (nonFinite || (up.Mu < 0.0 && d >= widest)) return false;
    }
    // closed round an estimate from the stable end's factorisation where it serves,
    // by halving otherwise
    Mod_StabMat::Closing_Trials closing(tol);
    Mod_StabMat::Start_Estimates(K.Order(), &s.ModeRaw); // the iteration's mode, where it kept one
    closing.Seen(true);
    for (int t = 0; t < 200 && low.Mu / up.Mu < 1.0 - tol; ++t) {
        double m = closing.Next(G, low, low.Mu, up.Mu);
        if (std::isnan(m)) m = 0.5 * (low.Mu + up.Mu);
        closing.Seen(factor(m) == PivotState::Positive);
        if (nonFinite) return false;
    }
    s.Mu = low.Mu;
    s.Up = up.Mu;
    return true;
}

// The mode of the vector iteration refined at the lower bound mu of the critical
// factor by `steps` steps of inverse iteration, with the factorisation kept at mu when
// there is one. A mode that cannot be refined (no step allowed, K + mu G not positive
// definite after all, or a step that gives no vector) is left as it is, and false
// returned.
bool Refine_Mode(const PackedMatrix &K, const PackedMatrix &G, double mu, Mod_StabMat::Factored &atMu,
                 std::vector<double> &mode, int steps)
{
    if (mode.empty()) return true;
    if (steps < 1) return false;
    if (!(atMu.Mu == mu && atMu.Result.State == Mod_StabMat::PivotState::Positive) &&
        Factor_At(K, G, mu, atMu) != Mod_StabMat::PivotState::Positive)
        return false;
    return Mod_Eigen::Inverse_Iteration(atMu.P, G, mode, steps);
}

// Whether a vector iteration that ended with this status may be taken up by the
// Lanczos process: the iteration did not settle (its limit, no sign to read, still
// negative after its shifts). A K that is not positive definite, bad settings and
// values that are not finite are verdicts, not a failure to settle.
bool Settles_Elsewhere(int status)
{
    return status == Mod_Eigen::Status_IterationLimit || status == Mod_Eigen::Status_NoSign ||
           status == Mod_Eigen::Status_NegativeOnly;
}

// What the Lanczos process made of a vector iteration that did not reach the lowest
// critical factor.
enum class Lanczos_Outcome {
    Found,     // a bracket within the tolerance, proven by the sign count
    Stopped,   // the stop request ended it
    NoneBelow, // no critical factor up to maxUp: K + maxUp G has no negative pivot
    NotFound,  // nothing either
    NonFinite, // a value that is not a finite number
};

// The vector iteration did not reach the lowest critical factor: shift-and-invert
// Lanczos on the beam's own K and G (Mod_Eigen::Lowest_Critical), whose result stands
// only with the sign count's proof, a bracket [Mu, Up] within the tolerance, and only
// up to maxUp. On a stop, Mu is the largest factor the sign count found stable. s is
// changed only when Found or Stopped.
Lanczos_Outcome Solve_Lanczos(const PackedMatrix &K, const PackedMatrix &G, double maxUp,
                              const Type_SolveOptions &options, EngineObserver &observer, Solver_Outcome &s)
{
    Mod_Eigen::LanczosResult l = Mod_Eigen::Lowest_Critical(K, G, options.Tolerance, observer, s.LastCount, maxUp);
    if (l.NonFinite) return Lanczos_Outcome::NonFinite;
    if (l.NoneBelow) return Lanczos_Outcome::NoneBelow;
    if (!l.Found && !l.Stopped) return Lanczos_Outcome::NotFound;
    s.Solved = true;
    s.Stopped = l.Stopped;
    s.Status = Err_None;
    s.Message.clear();
    s.Warning.clear();
    s.LastCount += l.Steps;
    s.ModeRaw.clear();
    if (!options.Batch) s.ModeRaw = std::move(l.Mode);
    Vector_AtLow.Mu = Vector_AtUp.Mu = -1.0;
    if (l.Stopped) {
        s.Mu = l.Stable;
        s.Up = 0.0;
        return Lanczos_Outcome::Stopped;
    }
    s.Mu = l.Low;
    s.Up = l.Up;
    return Lanczos_Outcome::Found;
}

// Method 2. As above; the mode is all zero when Options.Batch is set or when the mode
// system did not factorise. A stop before any trial above 0 was found stable leaves
// no value, and counts as stopped too.
Solver_Outcome Solve_Bisection(const PackedMatrix &K, const PackedMatrix &G, int n, const Type_SolveOptions &options,
                               EngineObserver &observer)
{
    Mod_StabMat::DichotomyResult r =
        Mod_StabMat::Dichotomy(K, G, n, options.Tolerance, options.MaxIterations, observer, !options.Batch);
    Solver_Outcome out;
    if (!Take_Outcome(r, r.Iterations, Mod_StabMat::Status_Result, out)) return out;
    out.Up = r.Up;
    out.AtLow = std::move(r.AtLow);
    out.AtUp = std::move(r.AtUp);
    out.ModeRaw = std::move(r.Mode);
    return out;
}

// Whether K + mu G is certainly positive definite: then so is K + m G for every m in
// [0, mu] (K is), and mu is a lower bound of the critical factor.
bool Stable_At(const PackedMatrix &K, const PackedMatrix &G, double mu)
{
    if (!(mu > 0.0) || !std::isfinite(mu)) return false;
    return Mod_StabMat::Stability_Verdict(K, G, mu).Answer == Mod_StabMat::Verdict::Stable;
}

// Everything after the file was read: any failure here is status 11.
int Solve_Model(const DirectData &data, const Type_SolveOptions &options, Type_SolverResult &result,
                EngineObserver &observer)
{
    const Type_BeamModel beam = Build_BeamModel(data);
    Moment_Arrays(beam, result);
    const int n = beam.NbDofs();
    result.Mode.assign(static_cast<std::size_t>(n) + 1, 0.0);
    Nb_Nodes = beam.NbNodes();
    Node_z = beam.z;
    EigenVector = result.Mode;

    const std::vector<Type_ElementLoads> loads = Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads);

    observer.ShowComment(Msg_Assembling);
    PackedMatrix &K = K_Glob, &G = G_Glob;
    switch (Assemble_Model(beam, loads, K, G)) {
    case Assembly_Status::Done: break;
    case Assembly_Status::ReleaseFailed: return Fail(Err_Solving, Msg_Text(Msg_ReleaseFailed, Txt_ReleaseFailed), result);
    case Assembly_Status::NonFinite: return Fail(Err_Solving, Txt_SolvingFailed, result);
    }

    observer.ShowComment(Msg_Solving);
    const int method = options.Method;
    if (method != Method_VectorIteration && method != Method_Bisection)
        return Fail(Err_Solving, Msg_Text(Msg_MethodUnknown, Txt_MethodUnknown), result);
    // A beam that can move without straining has no load factor. The solvers see
    // only whether pivots are positive, and the last pivot of a mechanism is the
    // round-off of a zero, of either sign: the restraints decide instead.
    const bool vector = method == Method_VectorIteration;
    if (Has_Mechanism(beam))
        return vector ? Fail(Err_EigenUnstable, Txt_EigenUnstable, result)
                      : Fail(Err_UnstableAtZero, Msg_UnstableAtZero, result);
    Solver_Outcome s = vector ? Solve_VectorIteration(K, G, n, options, observer)
                              : Solve_Bisection(K, G, n, options, observer);
    // The storage of the kept factorisations serves the next computation.
    struct GiveBack {
        Solver_Outcome &s;
        ~GiveBack()
        {
            Mod_StabMat::Give_Back(s.AtLow);
            Mod_StabMat::Give_Back(s.AtUp);
        }
    } giveBack{s};

    // Whether K itself is positive definite is decided the same way for both methods:
    // by the L D L^T factorisation of K, every pivot positive, as the bisection's first
    // trial does; a K that this factorisation does not find positive definite (or on
    // which the solver failed) counts only where the rounding of a factorisation
    // cannot change the answer, and otherwise the data are too ill-conditioned for a
    // verdict. The vector iteration's Choleski factorisation may pass where that trial
    // fails (and the terms it sets to zero spoil the check of its rounding): its K is
    // factorised as the bisection's is.
    const int unstableStatus = vector ? Err_EigenUnstable : Err_UnstableAtZero;
    const bool solverFailedOnK = !s.Solved && s.Status == unstableStatus;
    // (the vector iteration's factorisation is kept for the next computation)
    if (vector) Factor_At(K, G, 0.0, Vector_AtZero);
    const bool positiveAtZero = vector && Vector_AtZero.Result.State == Mod_StabMat::PivotState::Positive;
    if (solverFailedOnK || (vector && !positiveAtZero)) {
        Mod_StabMat::Verdict onK = (vector ? Mod_StabMat::Stability_Verdict(K, G, Vector_AtZero)
                                           : Mod_StabMat::Stability_Verdict(K, G, 0.0)).Answer;
        // The assembled K not positive definite sends the user to the restraints only
        // where the beam's own K is not either: beyond the rounding of the assembly
        // (the kinematic test above found no mechanism).
        if (onK == Mod_StabMat::Verdict::Unstable &&
            Mod_StabMat::Stiffness_Verdict(K, G, Assembly_Bound(beam)).Answer != Mod_StabMat::Verdict::Unstable)
            onK = Mod_StabMat::Verdict::Undecided;
        switch (onK) {
        case Mod_StabMat::Verdict::Stable:
            // certainly positive definite, yet a factorisation failed on it
            if (solverFailedOnK) return Fail(Err_Solving, Msg_Text(Msg_IllConditioned, Txt_IllConditioned), result);
            break;
        case Mod_StabMat::Verdict::Unstable:
            if (vector) return Fail(Err_EigenUnstable, Txt_EigenUnstable, result);
            break; // the bisection's status stands
        case Mod_StabMat::Verdict::Undecided: return Fail(Err_Solving, Msg_Text(Msg_IllConditioned, Txt_IllConditioned), result);
        case Mod_StabMat::Verdict::NonFinite: return Fail(Err_Solving, Txt_SolvingFailed, result);
        }
    }

    // The vector iteration's estimate may lie above the critical factor: a converged
    // run must have found the lowest one, which is then brought to a lower bound
    // within the tolerance. Where it did not, or did not settle at all, the Lanczos
    // process looks for the lowest factor up to 1000, as far as the bisection looks.
    const double maxUp = 1000.0;
    if (vector && !s.Stopped) {
        bool nonFinite = false, notLowest = false;
        if (s.Solved) {
            notLowest = !Bracket_Lowest(K, G, options.Tolerance, s, nonFinite);
            if (nonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
        }
        if (notLowest || (!s.Solved && Settles_Elsewhere(s.Status))) {
            const Lanczos_Outcome l = Solve_Lanczos(K, G, maxUp, options, observer, s);
            if (l == Lanczos_Outcome::NonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
            if (l == Lanczos_Outcome::NoneBelow) {
                s.Solved = false;
                s.Status = Err_NoBuckling;
                s.Message = Msg_NoBuckling;
            } else if (l == Lanczos_Outcome::NotFound && notLowest) {
                return Fail(Err_Solving, Msg_Text(Msg_NotLowest, Txt_NotLowest), result);
            }
        }
    }

    // No buckling up to 1000 (or none at all) stands only where it is certain: K and
    // K + 1000 G both certainly positive definite (and so every K + mu G between).
    // Otherwise the vector iteration's verdict is put to the bisection, and what is
    // still not certain gets a certainly unstable factor below 1000 looked for, as for
    // a result, or the ill-conditioning status.
    std::string accuracy;
    bool checked = false; // the result's bracket is certain already
    // (decided once: it depends on K and G alone, not on the method that said it)
    const bool noBuckling = !s.Solved && s.Status == Err_NoBuckling;
    Mod_StabMat::Verdict v = Mod_StabMat::Verdict::Undecided; // at 1000
    bool certain = false;
    if (noBuckling) {
        v = Mod_StabMat::Stability_Verdict(K, G, maxUp).Answer;
        certain = v == Mod_StabMat::Verdict::Stable &&
                  (vector && positiveAtZero ? Mod_StabMat::Stability_Verdict(K, G, Vector_AtZero)
                                            : Mod_StabMat::Stability_Verdict(K, G, 0.0)).Answer ==
                      Mod_StabMat::Verdict::Stable;
    }
    if (noBuckling && !certain && v == Mod_StabMat::Verdict::NonFinite)
        return Fail(Err_Solving, Txt_SolvingFailed, result);
    if (vector && noBuckling && !certain) {
        s = Solve_Bisection(K, G, n, options, observer);
        // (K failed the bisection's first trial, where the vector iteration's passed)
        if (!s.Solved && s.Status != Err_NoBuckling)
            return Fail(Err_Solving,
                        s.Status == Err_Solving ? s.Message : Msg_Text(Msg_IllConditioned, Txt_IllConditioned), result);
        if (s.Solved) s.Message.clear(); // the vector iteration's result says no more
    }
    if (!s.Solved && s.Status == Err_NoBuckling && !certain) {
        const Mod_StabMat::CertainBracket b =
            Mod_StabMat::Certain_Bracket(K, G, 0.0, maxUp, options.Tolerance, maxUp);
        if (b.NonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
        if (b.Up > 0.0 && b.Low > 0.0) {
            s.Solved = true;
            s.Mu = b.Low;
            s.Up = b.Up;
            s.Message = vector ? std::string() : Msg_Converged;
            checked = true;
            if (!b.Within(options.Tolerance)) accuracy = Txt_MuInaccurate(b.Low, b.Up);
        } else {
            return Fail(Err_Solving, Msg_Text(Msg_IllConditioned, Txt_IllConditioned), result);
        }
    }
    // Make sure no failure reads as a result.
    if (!s.Solved) return Fail(s.Status == Err_None ? Err_Solving : s.Status, s.Message, result);

    if (s.Stopped) {
        // The value of a stopped run stands only where K + mu G is still certainly
        // stable, that is, below the critical factor (a vector iteration's estimate may
        // lie above it).
        if (!Stable_At(K, G, s.Mu)) s.Mu = 0.0;
    }
    if (!s.Stopped && !checked) {
        // The bracket of the result, checked on certain verdicts: where the rounding of
        // a factorisation could have changed an answer, the bracket is searched again
        // on certain verdicts only, and a critical factor that cannot be located within
        // the tolerance comes with a warning.
        const Mod_StabMat::CertainBracket b =
            Mod_StabMat::Certain_Bracket(K, G, s.Mu, s.Up, options.Tolerance, std::max(maxUp, 16.0 * s.Up),
                                         vector ? &Vector_AtLow : &s.AtLow, vector ? &Vector_AtUp : &s.AtUp);
        if (b.NonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
        if (!(b.Low > 0.0)) return Fail(Err_Solving, Msg_Text(Msg_IllConditioned, Txt_IllConditioned), result);
        if (b.Searched && !b.Within(options.Tolerance)) accuracy = Txt_MuInaccurate(b.Low, b.Up);
        s.Mu = b.Low;
    }
    // The mode is refined at the result's lower bound; one that could not be is shown
    // with a warning.
    if (vector && s.Mu > 0.0 && !Refine_Mode(K, G, s.Mu, Vector_AtLow, s.ModeRaw, options.ModeRefinementSteps))
        s.Warning = Msg_Text(Msg_ModeInaccurate, "The buckling mode may not be accurate");
    // The last value shown is the result.
    if (vector && s.Mu > 0.0) observer.ShowIteration(s.LastCount, s.Mu);

    // A stop with no safe value: the stopped status, no value and no mode. Not a
    // failure, but never a status 0 without a load factor.
    result.Stopped = s.Stopped;
    if (s.Stopped && !(s.Mu > 0.0))
        return Fail(Err_Stopped, Msg_Stopped + " - " + Msg_StoppedNoValue, result);
    if (!(s.Mu > 0.0)) return Fail(Err_Solving, Txt_SolvingFailed, result);

    // A result, or a stop with the lower bound reached.
    Err_Code = Err_None;
    Msg_Error = s.Message;
    result.mu_cr = s.Mu;
    result.Warning = s.Warning;
    result.MuWarning = accuracy;
    if (s.ModeRaw.size() == result.Mode.size()) {
        Transform_Mode(beam.z, beam.NbNodes(), s.ModeRaw);
        Normalise_Mode(s.ModeRaw, n, result.Mode);
    }
    EigenVector = result.Mode;
    return Err_Code;
}

// The computation of data already read, an exception ending it as a failed solve.
int Solve_Caught(const DirectData &data, const Type_SolveOptions &options, Type_SolverResult &result,
                 EngineObserver &observer)
{
    try {
        return Solve_Model(data, options, result, observer);
    } catch (const std::exception &) {
        return Fail(Err_Solving, Txt_SolvingFailed, result);
    }
}

// A new computation's start: false when one is running already (only an event handled
// during a progress report can get here; the running computation keeps its matrices
// and its status).
bool Start_Computation(Type_SolverResult &result)
{
    result = Type_SolverResult();
    if (Solving) {
        result.mu_cr = 0.0;
        return false;
    }
    Err_Code = Err_None;
    Msg_Error.clear();
    return true;
}

} // namespace

int Solve_Mcr(const std::string &DataFile, const Type_SolveOptions &Options, Type_SolverResult &Result,
              EngineObserver &Observer)
{
    if (!Start_Computation(Result)) return Err_Solving;
    const SolvingScope scope;
    Observer.ShowComment(Msg_ReadingData);

    DirectData data;
    bool read = false;
    int readStatus = Err_ReadFailure;
    try {
        read = ReadDirectData(DataFile, data, &readStatus);
    } catch (const std::exception &) {
        read = false;
        readStatus = Err_ReadFailure;
    }
    if (!read) {
        Err_Code = readStatus == Err_None ? Err_ReadFailure : readStatus;
        Msg_Error = Msg_DataFileError;
        std::fill(EigenVector.begin(), EigenVector.end(), 0.0);
        return Err_Code;
    }

    return Solve_Caught(data, Options, Result, Observer);
}

int Solve_Mcr_Data(const DirectData &Data, const Type_SolveOptions &Options, Type_SolverResult &Result,
                   EngineObserver &Observer)
{
    if (!Start_Computation(Result)) return Err_Solving;
    const SolvingScope scope;
    return Solve_Caught(Data, Options, Result, Observer);
}

} // namespace Mod_Vorlix
