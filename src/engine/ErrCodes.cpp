/*
 * Fills the table of engine statuses: for each one, the part that sets it, what it means and what
 * Msg_Error then holds. It also holds the fixed solver failure texts that the table repeats.
 * Is_ReaderCode scans the table to decide whether a status came from the data-file reader. The
 * table's count is computed here, where the array's full size is known.
 */
#include "engine/ErrCodes.h"

namespace Mod_Vorlix {

// These texts reach Msg_Error through the solvers' results. The Message column of Tab_ErrCodes
// repeats them as separate literals, so a change here must be made there too.
const char *const Txt_EigenTooManyTerms = "Problem in EIGEN, ICOMPT>ICMAX";
const char *const Txt_EigenUnstable = "Unstable structure - Check Data";
const char *const Txt_EigenConvergence = "Problem of convergence";
const char *const Txt_SolvingFailed = "Problem in solving Mcr";

// Rows stay in increasing code order, as the header states, with each code once. Codes 13 to 101
// and 117 to 119 have no row.
const ErrCodeInfo Tab_ErrCodes[] = {
    {0, "bisection or vector-iteration solver; batch run after a stop",
     "the solve produced mu_cr: converged, iteration limit reached, or stopped by the user with "
     "the lower bound known then",
     "bisection: Msg_Converged or Msg_MaxIterations (unchanged after a stop); vector iteration: empty"},
    {1, "data-file reader; vector-iteration solver at its iteration limit",
     "the data file fails to open, ends early or holds a malformed field; a node line carries a "
     "wrong node number; a point load lies outside the beam; or the vector iteration gave up at "
     "its iteration limit",
     "Msg_DataFileError; Problem of convergence after the vector-iteration limit"},
    {2, "engine driver; bisection solver",
     "the beam can move without straining (a mechanism), or K is not positive definite at mu = 0",
     "Msg_UnstableAtZero"},
    {3, "bisection solver; vector-iteration solver",
     "bisection: K + mu G is still positive definite at mu = 1000; vector iteration: no positive "
     "eigenvalue, the result would be a load factor of 0 or below",
     "Msg_NoBuckling"},
    {4, "vector-iteration solver", "more than 20 x Nb_Nodes non-zero geometric terms",
     "Problem in EIGEN, ICOMPT>ICMAX"},
    {5, "engine driver; vector-iteration solver",
     "the beam can move without straining (a mechanism), or the Choleski factorisation of K fails",
     "Unstable structure - Check Data"},
    {6, "vector-iteration solver", "no usable component to build the mode", "Problem of convergence"},
    {7, "vector-iteration solver", "the dominant eigenvalue is still negative at the sixteenth trial",
     "Problem of convergence"},
    {11, "engine driver; bisection solver",
     "a failure after the file was read: a run-time error in assembly, solution or mode, a "
     "value that is not a finite number, invalid solver settings, no load factor above 0, or a "
     "stiffness matrix too ill-conditioned for its definiteness to be decided",
     "Problem in solving Mcr, or the solver's more precise text"},
    {12, "engine driver",
     "stopped by the user before a load factor known to be a safe lower bound was found: no "
     "mu_cr and no mode (not a failure)",
     "Msg_Stopped - Msg_StoppedNoValue"},
    {102, "data-file reader", "number of elements below 50 or above 300", "Msg_DataFileError"},
    {103, "data-file reader", "E below 999.9 or above 1.0001E+07 daN/cm2", "Msg_DataFileError"},
    {104, "data-file reader", "G/E above 0.50005 or below 0.09999", "Msg_DataFileError"},
    {105, "data-file reader", "element line with a wrong element number", "Msg_DataFileError"},
    {106, "data-file reader", "element length below 0.9999 or above 300.03 cm", "Msg_DataFileError"},
    {107, "data-file reader",
     "Iz below 9.999E-05 or above 1.0001E+10 cm4, or It below 9.999E-04 or above 1.0001E+10 cm4",
     "Msg_DataFileError"},
    {108, "data-file reader", "Iw below 0 or above 1.0001E+15 cm6", "Msg_DataFileError"},
    {109, "data-file reader", "an element spring neither -1 nor >= 0", "Msg_DataFileError"},
    {110, "data-file reader", "a node spring neither -1 nor >= 0", "Msg_DataFileError"},
    {111, "data-file reader", "moment line with a wrong element number", "Msg_DataFileError"},
    {112, "data-file reader", "every end moment is 0", "Msg_DataFileError"},
    {113, "data-file reader", "number of point loads below 0 or above NB + 1", "Msg_DataFileError"},
    {114, "data-file reader", "number of distributed loads below 0 or above 10", "Msg_DataFileError"},
    {115, "data-file reader",
     "a distributed load starts before the beam or is not longer than 1 % of its length",
     "Msg_DataFileError"},
    {116, "data-file reader", "a distributed load ends before the beam start or after its end",
     "Msg_DataFileError"},
    {120, "data-file reader", "|betaz| above 150.015 cm", "Msg_DataFileError"},
};

// The header declares the array without a size, so sizeof gives the element count only in this
// file. The count follows the initialiser when rows are added or removed.
const int Tab_ErrCodes_Count = static_cast<int>(sizeof Tab_ErrCodes / sizeof Tab_ErrCodes[0]);

bool Is_ReaderCode(int code)
{
    // Status 1 is accepted here because the range test below would reject it.
    if (code == Err_ReadFailure)
        return true;
    // The range test spares the table scan for every status outside 102..120, including 0 and the
    // solver statuses 2 to 12.
    if (code < Err_NbElements || code > Err_Monosymmetry)
        return false;
    // The scan rejects the holes inside the range. For example, 118 passes the range test, matches
    // no row and returns false.
    for (const ErrCodeInfo &e : Tab_ErrCodes)
        if (e.Code == code)
            return true;
    return false;
}

} // namespace Mod_Vorlix
