// The main window's data as plain values: the beam, the steel, the section and its
// mode, the restraints, the loads, the support case and the display units. Every
// quantity is held as a number in daN and cm (ratios as they are), never as the text
// of a field: the window derives its display texts from these numbers in the units in
// force, so that a unit change and back gives every value back exactly, and the
// solver file, the moment calculation, the project files and the report all read the
// same numbers.
#pragma once

#include "engine/Mod_Efforts.h"
#include "model/FormVrx.h"
#include "model/Units.h"

#include <string>
#include <vector>

namespace Mod_Form {

// A check box's value as the program keeps it: 0 unticked, 1 ticked, 2 greyed. Any
// value other than 0 counts as ticked.
inline bool Ticked(int box) { return box != 0; }

// The fifteen restraint lists in their fixed order: left end v, theta, v', theta';
// right end; point 1 v, theta; point 2 v, theta; continuous v, theta, v'.
enum Restraint_Slot : int {
    R_v1, R_t1, R_vp1, R_tp1, R_v2, R_t2, R_vp2, R_tp2,
    R_vi_p1, R_ti_p1, R_vi_p2, R_ti_p2, R_vi_c, R_ti_c, R_vpi_c,
    Nb_Restraints
};

// The unit list of each restraint list's stiffness (its row of Mod_Fields::Restraint_Catalog).
Mod_Vorlix::UnitList Restraint_Unit(int slot);

// A restraint list: its index (0 free, 1 fixed, 2 the spring item just chosen, -1 a
// typed stiffness) and the stiffness it holds as a spring, in daN and cm (0 when its
// text is no number).
struct Restraint_Value {
    int Index = 0;
    double Stiffness = 0.0;
    bool operator==(const Restraint_Value &o) const { return Index == o.Index && Stiffness == o.Stiffness; }
};

// The stiffness a restraint list stands for: 0 when free, Mod_FormVrx::Rigid when
// fixed, otherwise its stiffness.
double GetSpring(const Restraint_Value &r);

// Section properties: Iz, It (cm4), Iw (cm6), betaz, zS (cm).
struct Section_Values {
    double Iz = 0, It = 0, Iw = 0, Betaz = 0, zS = 0;
    bool operator==(const Section_Values &o) const;
};

// The plates of a section given by its dimensions (cm).
struct Plate_Values {
    double h = 0, bf1 = 0, tf1 = 0, r1 = 0, bf2 = 0, tf2 = 0, r2 = 0, tw = 0;
    bool operator==(const Plate_Values &o) const;
};

// A point load: its box, the force (daN), its relative abscissa and height (cm).
struct Point_Load {
    int Box = 0;
    double F = 0, xf = 0, zF = 0;
    bool operator==(const Point_Load &o) const;
};

// A distributed load: its box, start and end values (daN/cm) at their relative
// abscissae, and its height (cm).
struct Dist_Load {
    int Box = 0;
    double q1 = 0, xq1 = 0, q2 = 0, xq2 = 0, zq = 0;
    bool operator==(const Dist_Load &o) const;
};

// How the section is given: the catalogue, plate dimensions or its properties.
enum Section_Mode : int { Mode_Catalogue = 1, Mode_Dimensions = 2, Mode_Properties = 3 };

struct Form_Data {
    // beam
    double L = 0;    // span, cm
    int NB = 0;      // number of elements; 0 when the list shows none
    // steel: E always typed; G or nu typed, the other derived
    double E = 0, G = 0, Nu = 0; // daN/cm2, daN/cm2, ratio
    bool G_Typed = false;
    // section
    int Section = Mode_Catalogue;
    std::string Profile;         // the catalogue profile shown
    Section_Values Sections[4];  // 1 catalogue, 2 from the plates, 3 typed; 0 unused
    Plate_Values Plates;
    // lateral restraints
    Restraint_Value Restraints[Nb_Restraints];
    double zend1 = 0, zend2 = 0;                      // cm
    int Punctual1 = 0, Punctual2 = 0, Continuous = 0; // boxes
    double xfint1 = 0, zint_p1 = 0, xfint2 = 0, zint_p2 = 0, zint_c = 0;
    // loads: support case, end moments (psi typed or derived), point loads, point
    // moment, distributed loads
    int Support = Mod_Efforts::Support_AA;
    int EndMoments = 0;
    double M1 = 0, M2 = 0, Psi = 0; // daN.cm, daN.cm, ratio
    bool Psi_Typed = false;
    Point_Load F[3];
    int Couple = 0;
    double C = 0, xfC = 0; // daN.cm, ratio
    Dist_Load q[2];
    // display units: the chosen item of each unit list and the factors in force
    int Units[Mod_Vorlix::UnitList_Count] = {};
    Mod_Vorlix::Type_UnitFactors Factors;

    bool operator==(const Form_Data &o) const;
    bool operator!=(const Form_Data &o) const { return !(*this == o); }
};

// The section properties of the mode in force.
const Section_Values &Section_InUse(const Form_Data &f);

// What the moment and shear calculation reads.
Mod_Efforts::EffortsInput Efforts_Input(const Form_Data &f);

// The beam as the solver file describes it, with the element end moments Eff_M
// (positions 1 .. 2 NB) of the internal-force calculation.
Mod_FormVrx::Form_Beam Form_Beam(const Form_Data &f, const std::vector<float> &Eff_M);

// ---- coupled quantities -----------------------------------------------------------
// Each returns false when the value cannot be computed (the window then shows "?").
// G = E / (2 (1 + nu)); impossible when 1 + nu = 0.
bool Derive_G(double E, double nu, double &G);
// nu = E / G / 2 - 1; impossible when G = 0.
bool Derive_Nu(double E, double G, double &nu);
// psi = minus the end moment of smaller magnitude over the larger one (-M2 / M1 on a
// tie), so |psi| <= 1; impossible when both are 0.
bool Derive_Psi(double M1, double M2, double &psi);
// M2 = -psi M1: the end moment that psi and M1 imply.
bool Derive_M2(double psi, double M1, double &M2);

} // namespace Mod_Form
