// Tab_ErrCodes: every status the engine leaves in Err_Code, with its meaning and the
// text that goes with it in Msg_Error.
#pragma once

#include <string>

namespace Mod_Vorlix {

enum ErrCode : int {
    Err_None = 0,             // a solver produced mu_cr (converged, limit reached or stopped)
    Err_ReadFailure = 1,      // data file unreadable, short, wrong node number, point load outside
    Err_UnstableAtZero = 2,   // bisection: a mechanism, or K not positive definite at mu = 0
    Err_NoBuckling = 3,       // still positive definite at mu = 1000, or no positive eigenvalue
    Err_EigenTooManyTerms = 4,
    Err_EigenUnstable = 5,
    Err_EigenNoComponent = 6,
    Err_EigenNegative = 7,
    Err_Solving = 11,         // failure after the file was read (run-time error, non-finite value)
    // Stopped by the user before a load factor known to be a safe lower bound was found:
    // no mu_cr. Not a failure: the windows show the stopped status without a value.
    Err_Stopped = 12,
    Err_NbElements = 102,
    Err_Young = 103,
    Err_ShearRatio = 104,
    Err_ElementNumber = 105,
    Err_ElementLength = 106,
    Err_Inertia = 107,
    Err_Warping = 108,
    Err_ElementSpring = 109,
    Err_NodeSpring = 110,
    Err_MomentNumber = 111,
    Err_MomentsZero = 112,
    Err_NbPointLoads = 113,
    Err_NbDistLoads = 114,
    Err_DistLoadStart = 115,
    Err_DistLoadEnd = 116,
    Err_Monosymmetry = 120,
};

// Fixed failure texts of the solvers (not language messages).
extern const char *const Txt_EigenTooManyTerms; // status 4
extern const char *const Txt_EigenUnstable;     // status 5
extern const char *const Txt_EigenConvergence;  // statuses 1 (vector iteration), 6 and 7
extern const char *const Txt_SolvingFailed;     // status 11

struct ErrCodeInfo {
    int Code;
    const char *SetBy;   // the part of the engine that sets it
    const char *Meaning; // what happened
    const char *Message; // what Msg_Error holds: a message name or a fixed text
};

// The whole table in increasing code order.
extern const ErrCodeInfo Tab_ErrCodes[];
extern const int Tab_ErrCodes_Count;

// Whether `code` is one of the data-file reader's statuses (1 and 102..120): the file
// could not be read or failed a check. The vector iteration ends with status 1 too, at
// its iteration limit: a caller tells the two apart by whether the file was read.
bool Is_ReaderCode(int code);

} // namespace Mod_Vorlix
