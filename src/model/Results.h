// The results on display in the main window: the internal forces of the loads and the
// last buckling computation. One object, owned by the main window; the pictures, the
// report, the eigenvector table and the 3D view read it. Everything in daN and cm:
// the window derives its display texts from these values in the units in force.
#pragma once

#include "engine/SolverResult.h"

#include <string>
#include <vector>

namespace Mod_Vorlix {

// Moments and shears at two samples per element, positions 1 .. 2 NB (0 unused): the
// samples 2i - 1 and 2i lie just inside the ends of element i.
struct Type_Forces {
    int NB = 0;
    std::vector<float> xf; // relative abscissa of each sample
    std::vector<float> M;  // bending moment, daN.cm
    std::vector<float> V;  // shear force, daN
    // The moment of largest magnitude, signed (daN.cm), and its relative abscissa;
    // both 0 when there is none.
    float Mmax = 0.0f;
    double xf_Mmax = 0.0;
    // While set the diagrams draw nothing (a failed run of the file-data workflow).
    bool No_Forces = false;
};

// The outcome of the last buckling computation.
struct Type_Buckling {
    // The engine's status of the run (Err_Code): 0 with a result, Err_Stopped for a
    // stop without a safe value, any other code a failure whose text is Message.
    int Status = 0;
    bool Computed = false;  // a run ended with a result or as stopped
    bool Stopped = false;   // the user stopped it
    double mu_cr = 0.0;     // critical load factor, a lower bound; 0: none
    float Mmax = 0.0f;      // the moment Mcr scales (daN.cm, signed)
    double Mcr = 0.0;       // mu_cr x Mmax, daN.cm
    // The status line's message: converged, limit reached, stopped, the failure, the
    // notice that the data changed, or the line a project file stored; its warning
    // (empty when none). The window, the project file and the report take the status
    // from here alone (Status_Line).
    std::string Message;
    std::string Warning;
    // The buckling mode: positions 0 .. 4 Nb_Nodes (v, theta, v', theta' per node),
    // largest component of magnitude 1; all zero or empty: no mode.
    Type_NodeMode Mode;
    int Nb_Nodes = 0;
    std::vector<float> Node_z;      // height of each node's restraints, 1 .. Nb_Nodes (cm)
    float Max_ModeComponent = 0.0f; // largest |component| of Mode; 0: no mode

    // The status line a project file stored, as it was read, and the status line it
    // became on display (in the window's language); both empty unless the stored line
    // is longer than any the program writes (Status_LongestWritten).
    std::string Stored_Line;
    std::string Stored_Shown;

    // The status line whole: the message, then the warning after " - ".
    std::string Status_Line() const;
    // The status on display is still the reading of the stored line (in any language).
    bool Shows_Stored() const { return !Stored_Line.empty() && Status_Line() == Stored_Shown; }
    // The status line a project file keeps: the stored line as it was read while the
    // status on display is still its reading (a long line, translated at each reading,
    // would only grow), otherwise Status_Line.
    std::string Line_ToStore() const { return Shows_Stored() ? Stored_Line : Status_Line(); }
};

struct Type_Results {
    Type_Forces Forces;
    Type_Buckling Buckling;

    // The buckling results are no longer those of the data.
    void Clear_Buckling() { Buckling = Type_Buckling(); }
    // The internal forces are no longer those of the data; the blank-diagram flag of a
    // failed run stays until the next computation.
    void Clear_Forces()
    {
        const bool blank = Forces.No_Forces;
        Forces = Type_Forces();
        Forces.No_Forces = blank;
    }
};

// Largest magnitude over the components 1 .. 4 nodes of a mode (fewer when the mode is
// shorter); 0 for an all-zero or empty mode.
float Max_Component(const Type_NodeMode &mode, int nodes);

} // namespace Mod_Vorlix
