// The beam of the main window as a direct-data model: NB equal elements of one
// section with rigid connections, the restraints turned into node springs, the
// element end moments and the ticked loads. Everything here is in daN and cm and
// already read from the window; this part only arranges it.
#pragma once

#include "engine/DirectDataFile.h"

#include <vector>

namespace Mod_FormVrx {

// A rigid restraint as a node stiffness.
constexpr double Rigid = 1E+30;

// The springs of a beam end (node 1 or node NB + 1) and the height of its lateral
// restraint.
struct End_Restraint {
    double Rv = 0;  // daN/cm
    double Rt = 0;  // daN.cm/rd
    double Rvp = 0; // daN.cm
    double Rtp = 0; // daN.cm3/rd
    double z = 0;   // cm
};

// The continuous restraint, per unit length of the beam.
struct Continuous_Restraint {
    bool On = false;
    double kv = 0;  // daN/cm/cm
    double kt = 0;  // daN.cm/rd/cm
    double kvp = 0; // daN.cm/cm
    double zc = 0;  // cm
};

// An intermediate point restraint at the relative abscissa xf.
struct Point_Restraint {
    bool On = false;
    double xf = 0;
    double Rv = 0; // daN/cm
    double Rt = 0; // daN.cm/rd
    double z = 0;  // cm
};

struct Form_Beam {
    int NB = 0;
    double L = 0; // span, cm
    double E = 0, G = 0;
    double Iz = 0, It = 0, Iw = 0, Betaz = 0;
    End_Restraint End1, End2;
    Continuous_Restraint Continuous;
    Point_Restraint Points[2];
    // Moments at both ends of every element, positions 1 .. 2 NB (0 unused): element
    // i runs from Eff_M[2i - 1] to Eff_M[2i].
    std::vector<float> Eff_M;
    // The ticked loads in order, abscissae already in cm.
    std::vector<Mod_Vorlix::VRX_PointLoadLine> PointLoads;
    std::vector<Mod_Vorlix::VRX_DistLoadLine> DistLoads;
};

// Adds a lateral spring k acting at height zk and a torsional spring kt to node n
// (1-based). The node's lateral spring R at z0 and k at zk become one spring R + k at
// their stiffness-weighted height, plus the torsional stiffness k R d^2 / (k + R) that
// the pair offers about it (d = zk - z0). With R + k = 0 the height stays.
void Combine_Lateral(std::vector<Mod_Vorlix::VRX_NodeLine> &nodes, int n, double k, double kt,
                     double zk);

// The node (1 .. NB + 1) nearest to the relative abscissa xf of point restraint 1 or 2;
// a point halfway between two nodes goes to the one nearer mid-span. The two points
// round with slightly different offsets. An abscissa outside the beam gives its end
// node.
int Point_Node(double xf, int NB, int point);

// The node springs of the whole beam: the ends, then the continuous restraint lumped
// on the nodes by tributary length, then the point restraints.
std::vector<Mod_Vorlix::VRX_NodeLine> Node_Springs(const Form_Beam &beam);

// The whole model. Needs NB >= 1 and 2 NB + 1 values in Eff_M.
Mod_Vorlix::DirectData Build_DirectData(const Form_Beam &beam);

} // namespace Mod_FormVrx
