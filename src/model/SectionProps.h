// Properties of I and T sections: the section built from plate dimensions and the
// rolled, doubly symmetric profiles of the catalogue. Standard C++ only; no field and
// no message here, the windows show the results.
#pragma once

#include <optional>
#include <string>

namespace Mod_Section {

// Plate dimensions in cm. Flange 1 is the upper flange, flange 2 the lower one; a T
// section has tf = 0, r = 0 and bf = tw for its missing flange.
struct Type_PlateDims {
    double h = 0.0;   // overall height
    double bf1 = 0.0; // width of flange 1
    double bf2 = 0.0; // width of flange 2
    double tf1 = 0.0; // thickness of flange 1
    double tf2 = 0.0; // thickness of flange 2
    double tw = 0.0;  // web thickness
    double r1 = 0.0;  // fillet radius at the web-flange 1 junction
    double r2 = 0.0;  // fillet radius at the web-flange 2 junction
};

// Properties of a section from plate dimensions, cm-based units. Heights are measured
// from the underside of flange 2; zS and betaz are positive toward flange 1.
struct Type_SectionProps {
    double Sect_A = 0.0;         // area, cm2
    double Sect_zG = 0.0;        // centroid above the underside, cm
    double Sect_Iz = 0.0;        // second moment about the vertical axis through G, cm4
    double Sect_Iy = 0.0;        // second moment about the horizontal axis through G, cm4
    double Sect_It = 0.0;        // torsion constant, cm4
    double Sect_Iw = 0.0;        // warping constant, cm6
    double Sect_zS = 0.0;        // shear centre relative to G, cm
    double Sect_Betaz = 0.0;     // mono-symmetry coefficient, cm
    double Sect_vSup = 0.0;      // G to the top fibre, h - zG, cm
    double Sect_vInf = 0.0;      // G to the bottom fibre, zG, cm
    double Sect_Wel_y_sup = 0.0; // elastic modulus of the top fibre, cm3
    double Sect_Wel_y_inf = 0.0; // elastic modulus of the bottom fibre, cm3
    double Sect_Wel_z = 0.0;     // weak-axis elastic modulus, cm3
    double Sect_Wpl_y = 0.0;     // strong-axis plastic modulus, cm3
    double Sect_Wpl_z = 0.0;     // weak-axis plastic modulus, cm3
    int Sect_Status = 0;         // 0 after every successful computation
};

// Whether the fillet-width checks apply: only with the dimensions mode selected and
// one of the two I-section pages (0 or 1) in front.
inline bool FilletChecksApply(bool dimensionsMode, int shapePage)
{
    return dimensionsMode && shapePage <= 1;
}

// Checks the plate dimensions and computes the section's properties, in double
// precision. Returns nothing when a geometric check fails, and equally for dimensions
// no section can have (a negative or non-finite value, a zero height, web thickness
// or flange width); the caller reports the failure.
std::optional<Type_SectionProps> Compute_PlateSection(const Type_PlateDims &dims, bool filletChecks);

// The record of the last successful computation of a section from its plate
// dimensions in the main window; empty until the first one. Only that computation
// writes it.
extern std::optional<Type_SectionProps> Section_Record;

// A rolled profile as read from the catalogue, in cm.
struct Type_ProfileDim {
    std::string Name; // the profile's number within its series
    float h = 0.0f;   // overall depth
    float b = 0.0f;   // flange width
    float tf = 0.0f;  // flange thickness
    float tw = 0.0f;  // web thickness
    float r = 0.0f;   // root radius
};

// Properties of a rolled profile, cm-based units, single precision. y is the major axis.
struct Type_ProfileProp {
    std::string Name;
    float h = 0.0f, b = 0.0f, tf = 0.0f, tw = 0.0f, r = 0.0f;
    float A = 0.0f;
    float Avy = 0.0f; // shear area for a load parallel to the flanges
    float Avz = 0.0f; // shear area for a load parallel to the web (EN 1993-1-1 6.2.6(3)(a))
    float Iy = 0.0f, Iz = 0.0f;
    float Wely = 0.0f, Wply = 0.0f;
    float Welz = 0.0f, Wplz = 0.0f;
    float It = 0.0f; // cm4
    float Iw = 0.0f; // cm6
};

// Fills the dimensions and the eleven properties of props from dims; props.Name is
// left as it is. A depth of exactly 0, or a profile that no section can have (a
// negative depth or radius, a width or a thickness <= 0, a value that is not finite),
// gives sixteen zeros.
void Compute_ProfileProperties(const Type_ProfileDim &dims, Type_ProfileProp &props);

} // namespace Mod_Section
