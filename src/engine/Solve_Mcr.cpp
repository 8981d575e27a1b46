#include "engine/Solve_Mcr.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "engine/DirectDataFile.h"
#include "engine/ErrCodes.h"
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
    std::string t = "The critical load factor may not be accurate: the data are too ill-conditioned to ";
    if (!(up > 0.0)) return t + "confirm it";
    // digits enough to tell the two apart
    const double apart = (up - low) / up;
    const int digits = apart > 1E-15 ? std::clamp(static_cast<int>(std::ceil(-std::log10(apart))) + 2, 6, 15) : 15;
    return t + "locate it closer than between " + GeneralNumber(low, digits) + " and " + GeneralNumber(up, digits);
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

// Method 1, vector iteration (Mod_Eigen::EIGEN), which overwrites K and G. The raw
// mode comes back in the model's DOFs (restraint heights still folded in), not
// normalised; it is dropped in a batch run, which shows no mode. A warning of the
// solver (a mode that could not be refined) comes with it. A run that the stop
// request ended counts as stopped whatever the solver then made of its unfinished
// estimate (the driver decides what of it stands).
Solver_Outcome Solve_VectorIteration(PackedMatrix &K, PackedMatrix &G, int n, const Type_SolveOptions &options,
                                     EngineObserver &observer)
{
    Mod_Eigen::EigenResult r = Mod_Eigen::EIGEN(K, G, n, options.Tolerance, options.MaxIterations, observer);
    Solver_Outcome out;
    out.Status = r.Status;
    out.Message = r.Message;
    out.Stopped = r.Stopped;
    out.LastCount = r.LastIteration;
    if (r.Status != Mod_Eigen::Status_Result) {
        out.Solved = r.Stopped;
        return out;
    }
    out.Solved = true;
    out.Mu = r.MuCr;
    if (!options.Batch) {
        out.ModeRaw = std::move(r.Mode);
        out.Warning = r.Warning;
    }
    return out;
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
    out.Status = r.Status;
    out.Message = r.Message;
    out.Stopped = r.Stopped;
    out.LastCount = r.Iterations;
    if (r.Status != Mod_StabMat::Status_Result) {
        out.Solved = r.Stopped;
        return out;
    }
    out.Solved = true;
    out.Mu = r.MuCr;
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
    // The vector iteration overwrote K and G: rebuild them for the checks below.
    if (vector && Assemble_Model(beam, loads, K, G) != Assembly_Status::Done)
        return Fail(Err_Solving, Txt_SolvingFailed, result);

    // Whether K itself is positive definite counts only where the rounding of a
    // factorisation cannot change the answer, the same for both methods; otherwise the
    // data are too ill-conditioned for a verdict. The bisection's first trial found K
    // positive definite or not; the vector iteration, whose Choleski factorisation
    // may pass where that trial fails, is always checked (its time allows it).
    const int unstableStatus = vector ? Err_EigenUnstable : Err_UnstableAtZero;
    if (vector || (!s.Solved && s.Status == unstableStatus)) {
        switch (Mod_StabMat::Stability_Verdict(K, G, 0.0).Answer) {
        case Mod_StabMat::Verdict::Stable:
            // certainly positive definite, yet a factorisation failed on it
            if (!s.Solved && s.Status == unstableStatus) return Fail(Err_Solving, Txt_IllConditioned, result);
            break;
        case Mod_StabMat::Verdict::Unstable:
            if (vector) return Fail(Err_EigenUnstable, Txt_EigenUnstable, result);
            break; // the bisection's status stands
        case Mod_StabMat::Verdict::Undecided: return Fail(Err_Solving, Txt_IllConditioned, result);
        case Mod_StabMat::Verdict::NonFinite: return Fail(Err_Solving, Txt_SolvingFailed, result);
        }
    }

    // No buckling up to 1000 (or none at all) stands only where it is certain there;
    // otherwise a certainly unstable factor below is looked for, as for a result.
    std::string accuracy;
    bool checked = false; // the result's bracket is certain already
    const double maxUp = 1000.0;
    if (!s.Solved && s.Status == Err_NoBuckling) {
        const Mod_StabMat::Verdict v = Mod_StabMat::Stability_Verdict(K, G, maxUp).Answer;
        if (v == Mod_StabMat::Verdict::NonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
        if (v != Mod_StabMat::Verdict::Stable) {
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
            }
        }
    }
    // Make sure no failure reads as a result.
    if (!s.Solved) return Fail(s.Status == Err_None ? Err_Solving : s.Status, s.Message, result);

    if (s.Stopped) {
        // The value of a stopped run stands only where K + mu G is still certainly
        // stable, that is, below the critical factor (a vector iteration's estimate may
        // lie above it).
        if (!Stable_At(K, G, s.Mu)) s.Mu = 0.0;
    } else if (vector && !checked) {
        // The vector iteration's estimate may lie above the critical factor: a
        // converged run must have found the lowest one, which is then brought to a
        // lower bound within the tolerance.
        if (!Confirm_LowestCritical(K, G, s.Mu, options.Tolerance, &s.Up))
            return Fail(Err_Solving, Msg_Text(Msg_NotLowest, Txt_NotLowest), result);
    }
    if (!s.Stopped && !checked) {
        // The bracket of the result, checked on certain verdicts: where the rounding of
        // a factorisation could have changed an answer, the bracket is searched again
        // on certain verdicts only, and a critical factor that cannot be located within
        // the tolerance comes with a warning.
        const Mod_StabMat::CertainBracket b = Mod_StabMat::Certain_Bracket(
            K, G, s.Mu, s.Up, options.Tolerance, std::max(maxUp, 16.0 * s.Up), &s.AtLow, &s.AtUp);
        if (b.NonFinite) return Fail(Err_Solving, Txt_SolvingFailed, result);
        if (!(b.Low > 0.0)) return Fail(Err_Solving, Txt_IllConditioned, result);
        if (b.Searched && !b.Within(options.Tolerance)) accuracy = Txt_MuInaccurate(b.Low, b.Up);
        s.Mu = b.Low;
    }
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

} // namespace

int Solve_Mcr(const std::string &DataFile, const Type_SolveOptions &Options, Type_SolverResult &Result,
              EngineObserver &Observer)
{
    Result = Type_SolverResult();
    if (Solving) {
        // Only an event handled during a progress report can get here; the running
        // computation keeps its matrices and its status.
        Result.mu_cr = 0.0;
        return Err_Solving;
    }
    const SolvingScope scope;
    Err_Code = Err_None;
    Msg_Error.clear();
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

    try {
        return Solve_Model(data, Options, Result, Observer);
    } catch (const std::exception &) {
        return Fail(Err_Solving, Txt_SolvingFailed, Result);
    }
}

int Solve_Mcr_Data(const DirectData &Data, const Type_SolveOptions &Options, Type_SolverResult &Result,
                   EngineObserver &Observer)
{
    Result = Type_SolverResult();
    if (Solving) {
        Result.mu_cr = 0.0;
        return Err_Solving;
    }
    const SolvingScope scope;
    Err_Code = Err_None;
    Msg_Error.clear();
    try {
        return Solve_Model(Data, Options, Result, Observer);
    } catch (const std::exception &) {
        return Fail(Err_Solving, Txt_SolvingFailed, Result);
    }
}

} // namespace Mod_Vorlix
