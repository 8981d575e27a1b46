// State the engine shares with the windows: the failure channel, the stop request,
// and the observer through which the engine reports progress.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

namespace Mod_Vorlix {

// The one channel for failures: a status (see Tab_ErrCodes) and its message text,
// written by Solve_Mcr for the windows; the engine's parts report in their results.
extern int Err_Code;
extern std::string Msg_Error;

// Ends a solver with a status and its text in its result (Status, Message). Only
// Solve_Mcr, at the engine's boundary, passes them on to Err_Code and Msg_Error.
template <class SolverResult>
SolverResult Finish_Solver(SolverResult r, int status, const std::string &message)
{
    r.Status = status;
    r.Message = message;
    return r;
}

// Ends a solver with a failure: no load factor (MuCr = 0) and an all-zero Mode.
template <class SolverResult>
SolverResult Fail_Solver(SolverResult r, int status, const std::string &message)
{
    r.MuCr = 0.0;
    std::fill(r.Mode.begin(), r.Mode.end(), 0.0);
    return Finish_Solver(std::move(r), status, message);
}

// Stop request, set by the Stop buttons and polled by both solution methods
// after each progress report.
extern bool StopProcess;

} // namespace Mod_Vorlix

// Progress of a computation. The windows implement it (the Qt side yields to the
// event loop inside each call, which lets the Stop button set StopProcess); the
// engine never shows a window itself.
class EngineObserver {
public:
    virtual ~EngineObserver() = default;
    // A progress comment before each phase of a computation.
    virtual void ShowComment(const std::string &text) = 0;
    // The iteration count and the current value of the iteration.
    virtual void ShowIteration(long count, double value) = 0;
};

// An observer that shows nothing (tests, benchmarks).
class NullObserver final : public EngineObserver {
public:
    void ShowComment(const std::string &) override {}
    void ShowIteration(long, double) override {}
};
