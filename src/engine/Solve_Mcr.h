// Solve_Mcr: the engine's single entry point. From a direct-data file to the critical
// load factor mu_cr, the largest moment and the normalised buckling mode.
#pragma once

#include <string>

#include "engine/EngineState.h"
#include "engine/SolverResult.h"

namespace Mod_Vorlix {

// Solution methods.
constexpr int Method_VectorIteration = 1;
constexpr int Method_Bisection = 2;

// How to solve. The windows fill it from the options at each solve; nothing caches it.
struct Type_SolveOptions {
    int Method = Method_Bisection;
    // Relative accuracy of mu_cr (> 0) and the largest number of solver iterations
    // (>= 1); anything else ends the solve with status 11.
    double Tolerance = 1E-4;
    long MaxIterations = 70;
    // A batch run: the solver computes no buckling mode (Mode stays all zero).
    bool Batch = false;
    // Steps of inverse iteration that refine the vector iteration's mode at the
    // result's lower bound. Not one of the user's options: the windows leave it at 2.
    // With fewer than 1 the mode is not refined and comes with the warning that it
    // may not be accurate, as when a refinement fails (Type_SolverResult::Warning).
    int ModeRefinementSteps = 2;
};

// What a batch run solves with, whatever the options hold: bisection, tolerance
// 1E-4, at most 50 iterations, no mode.
Type_SolveOptions Batch_SolveOptions();

// Fixed failure texts of the driver (status 11).
extern const char *const Txt_MethodUnknown;     // a method other than 1 and 2
extern const char *const Txt_ReleaseFailed;     // an element-end release that cannot be condensed
extern const char *const Txt_IllConditioned;    // K's definiteness beyond what its factorisation can tell

// The warning of a result whose critical factor the factorisations cannot locate
// within the tolerance: it lies between low and up (up = 0: no unstable factor was
// certain).
std::string Txt_MuInaccurate(double low, double up);

// Reads and checks the direct-data file DataFile, builds the beam model, assembles K
// and G, applies the restraints at a height and the node springs, solves with
// Options.Method and returns the status, which is also left in Err_Code with its text
// in Msg_Error (Tab_ErrCodes):
//    0  a result: mu_cr > 0, converged or at the iteration limit; Msg_Error holds
//       the bisection's closing message (empty after the vector iteration);
//       Result.Warning (about the mode) and Result.MuWarning (about mu_cr, see
//       below) may still hold a warning to show. Or a stop (StopProcess
//       found set by the solver, Result.Stopped) with the lower bound known at that
//       moment: the bisection's last stable trial, or the vector iteration's
//       estimate where K + mu G is still positive definite there (an estimate may
//       lie above the critical factor); Msg_Error as above;
//   12  a stop (Result.Stopped) when no such lower bound was known: no mu_cr and no
//       mode, not a failure (Msg_Stopped - Msg_StoppedNoValue);
//    1, 102..120  the file could not be read or failed a check (Msg_DataFileError);
//    1  also the vector iteration at its iteration limit ("Problem of convergence");
//    2, 3  bisection: the beam can move without straining (Has_Mechanism) or K is
//       not positive definite / no buckling up to mu = 1000;
//    3  also the vector iteration: no positive eigenvalue (Msg_NoBuckling);
//    4..7  vector iteration failures (5: a mechanism, or K not positive definite);
//   11  any failure after the file was read: bad options, an unknown method, an
//       element release that cannot be condensed, values that are not finite
//       numbers, out of memory ("Problem in solving Mcr" or a fuller text), or a K
//       too ill-conditioned for its definiteness to be decided (Txt_IllConditioned).
//
// Stability is judged the same way for both methods: K alone when a solver's
// factorisation finds it not positive definite, and the bracket of the result, by
// verdicts that account for the rounding of the factorisation (StabilityVerdict.h). Where a solver's bracket does not hold on such verdicts, the
// critical factor is searched again on them; when it cannot be located within the
// tolerance, mu_cr is the largest factor found certainly stable and MuWarning says
// so (Txt_MuInaccurate). A "no buckling" that is not certain at mu = 1000 becomes
// such a result when a factor below is certainly unstable.
//
// Result, always reset first:
//  - after a read failure: every field zero or empty;
//  - once the file is read: NB, M, V, Mmax and xf_Mmax of the file, Mode sized
//    0..4 (NB + 1) and all zero, mu_cr = 0;
//  - with status 0: mu_cr, and the mode transformed back to v, theta, v', theta' and
//    normalised to a largest component of magnitude 1 (all zero in a batch run, or
//    when the mode system could not be solved).
//    After a vector iteration the last progress report holds mu_cr.
// The critical moment is Mcr = mu_cr x Mmax.
//
// Shared state: once the file is read, Nb_Nodes and Node_z describe its nodes and
// EigenVector is Result.Mode (all zero unless status 0 brought a mode); after a read
// failure EigenVector is cleared to zero and Nb_Nodes and Node_z keep their values.
//
// Progress: Observer.ShowComment with Msg_ReadingData, Msg_Assembling and
// Msg_Solving, then the solver's own comments and iterations. The solver reads
// StopProcess; nothing here clears it.
//
// The model lives only for the call, but the storage of the global matrices is kept
// for the next call (about 125 kB at 300 elements). One computation at a time: a
// call made while one runs (from an event handled during a progress report) returns
// 11 at once and leaves Err_Code, Msg_Error, the shared state and the running
// computation alone; its Result is reset.
int Solve_Mcr(const std::string &DataFile, const Type_SolveOptions &Options, Type_SolverResult &Result,
              EngineObserver &Observer);

struct DirectData;

// The same computation on data already read and checked (a reader's DirectData), with
// no file and no bound on the number of elements: the benchmarks of beams beyond what
// a file may describe. Status, Result and shared state as Solve_Mcr's once its file
// is read.
int Solve_Mcr_Data(const DirectData &Data, const Type_SolveOptions &Options, Type_SolverResult &Result,
                   EngineObserver &Observer);

} // namespace Mod_Vorlix
