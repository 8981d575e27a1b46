#include "engine/Solve_Mcr.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/DirectDataFile.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/Mod_StabMat.h"
#include "engine/Solve_Mcr_Model.h"
#include "core/Messages.h"

namespace Mod_Vorlix {

int Nb_Nodes = 0;
std::vector<float> Node_z;
Type_NodeMode EigenVector;

const char *const Txt_MethodUnknown = "Problem in solving Mcr: unknown solution method.";
const char *const Txt_NotLowest =
    "Problem in solving Mcr: the vector iteration did not reach the lowest critical load factor; "
    "use the bisection method.";
const char *const Txt_StoppedUnchecked =
    "Computation stopped before the vector iteration reached the critical load factor.";
const char *const Txt_ReleaseFailed =
    "Problem in solving Mcr: an element-end connection spring cannot be taken into account.";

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

// Method 1, vector iteration (Mod_Eigen::EIGEN), which overwrites K and G. The raw
// mode comes back in the model's DOFs (restraint heights still folded in), not
// normalised; it is dropped in a batch run, which shows no mode. A warning of the
// solver (a mode that could not be refined) goes to warning. The solver's status and
// text go to `status` and `message`; false when it failed.
bool Solve_VectorIteration(PackedMatrix &K, PackedMatrix &G, int n, const Type_SolveOptions &options,
                           EngineObserver &observer, double &mu, std::vector<double> &modeRaw, std::string &warning,
                           int &status, std::string &message)
{
    Mod_Eigen::EigenResult r = Mod_Eigen::EIGEN(K, G, n, options.Tolerance, options.MaxIterations, observer);
    status = r.Status;
    message = r.Message;
    if (r.Status != Mod_Eigen::Status_Result) return false;
    mu = r.MuCr;
    if (!options.Batch) {
        modeRaw = std::move(r.Mode);
        warning = r.Warning;
    }
    return true;
}

// Method 2. As above; the mode is all zero when Options.Batch is set or when the mode
// system did not factorise.
bool Solve_Bisection(const PackedMatrix &K, const PackedMatrix &G, int n, const Type_SolveOptions &options,
                     EngineObserver &observer, double &mu, std::vector<double> &modeRaw, int &status,
                     std::string &message)
{
    Mod_StabMat::DichotomyResult r =
        Mod_StabMat::Dichotomy(K, G, n, options.Tolerance, options.MaxIterations, observer, !options.Batch);
    status = r.Status;
    message = r.Message;
    if (r.Status != Mod_StabMat::Status_Result) return false;
    mu = r.MuCr;
    modeRaw = std::move(r.Mode);
    return true;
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
    double mu = 0.0;
    std::vector<double> modeRaw;
    bool solved = false;
    int status = Err_Solving;
    std::string message;
    switch (options.Method) {
    case Method_VectorIteration:
        solved = Solve_VectorIteration(K, G, n, options, observer, mu, modeRaw, result.Warning, status, message);
        break;
    case Method_Bisection:
        solved = Solve_Bisection(K, G, n, options, observer, mu, modeRaw, status, message);
        break;
    default:
        return Fail(Err_Solving, Msg_Text(Msg_MethodUnknown, Txt_MethodUnknown), result);
    }
    if (solved && options.Method == Method_VectorIteration) {
        // The vector iteration overwrote K and G; rebuild them, make sure that mu is the
        // lowest critical factor and bring it to a lower bound within the tolerance.
        if (Assemble_Model(beam, loads, K, G) != Assembly_Status::Done
            || !Confirm_LowestCritical(K, G, mu, options.Tolerance))
            return Fail(Err_Solving, StopProcess ? Msg_Text(Msg_StoppedUnchecked, Txt_StoppedUnchecked)
                                                   : Msg_Text(Msg_NotLowest, Txt_NotLowest),
                        result);
    }
    if (!solved) {
        // Make sure no failure reads as a result.
        return Fail(status == Err_None ? Err_Solving : status, message, result);
    }
    Err_Code = status;
    Msg_Error = message;

    result.mu_cr = mu;
    if (modeRaw.size() == result.Mode.size()) {
        Transform_Mode(beam.z, beam.NbNodes(), modeRaw);
        Normalise_Mode(modeRaw, n, result.Mode);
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

} // namespace Mod_Vorlix
