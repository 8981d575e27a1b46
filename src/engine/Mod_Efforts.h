// Closed-form bending moment and shear of the single-span beam in its plane of
// bending, for the main window's diagrams, for the element end moments written to
// the direct-data file, and for Mmax (the reference moment of Mcr = mucr x Mmax).
//
// Units: lengths in cm, forces in daN, moments in daN.cm, distributed loads in
// daN/cm. Every load abscissa is a fraction of the span (0 = end 1, the left end;
// 1 = end 2, the right end).
//
// Sign conventions: V = -dM/dx. With both ends simply supported, end moments give
// M = -M1 at end 1 and M = M2 at end 2, a concentrated moment C lowers M by C across
// its position, and downward (negative) point and distributed loads give positive
// moments.
//
// Samples: two per element, 2 NB in all, numbered k = 1 to 2 NB (index 0 of every
// array is never used). Sample 2e-1 lies at (e-1)/NB + 1E-6 and sample 2e at
// e/NB - 1E-6, so each sample sits inside its own element and a jump at a node (a
// point force, a concentrated moment, the end of a distributed load) falls between
// the two samples that share that node. Eff_M(2e-1) and Eff_M(2e) are the end
// moments of element e.
//
// Precision: the arrays are single precision. The per-load constants are rounded to
// single precision when they are formed; each sample's contribution is evaluated in
// double precision and added to the single-precision sample value.
#pragma once

#include <vector>

namespace Mod_Efforts {

// In-plane support cases, numbered as the support buttons.
enum SupportCase : int {
    Support_AA = 1, // Opt_AA: both ends simply supported
    Support_EA = 2, // Opt_EA: end 1 fixed, end 2 simply supported
    Support_EL = 3, // Opt_EL: end 1 fixed, end 2 free (cantilever)
    Support_EE = 4  // Opt_EE: both ends fixed
};

// A point force F (daN, positive upwards) at the relative abscissa xF.
struct PointForce {
    bool On = false; // the load's box is ticked
    double F = 0.0;
    double xF = 0.0;
};

// A trapezoidal distributed load: q1 at x1 and q2 at x2 (daN/cm, positive upwards),
// linear in between, nothing outside. Left out when x2 <= x1.
struct DistributedLoad {
    bool On = false; // the load's box is ticked
    double q1 = 0.0;
    double x1 = 0.0;
    double q2 = 0.0;
    double x2 = 0.0;
};

// Everything the calculation reads, already in internal units. A load whose On flag
// is false contributes nothing, whatever its values.
struct EffortsInput {
    int Case = Support_AA; // 1 to 4 (SupportCase); any other value counts as 1
    double L = 0.0;        // span, cm
    long NB = 0;           // number of elements
    bool EndMoments = false; // Chk_M
    double M1 = 0.0;         // end moment at end 1, daN.cm
    double M2 = 0.0;         // end moment at end 2, daN.cm
    PointForce F[3];         // Chk_F1 .. Chk_F3
    DistributedLoad q[2];    // Chk_q1, Chk_q2
    bool CoupleOn = false;   // Chk_CC
    double C = 0.0;          // concentrated moment, daN.cm
    double xC = 0.0;         // its relative abscissa; left out outside 0 to 1
};

// The calculation's results. The arrays hold 2 NB + 1 values (index 0 unused, 0).
struct EffortsResult {
    long Nb_Elements = 0;       // NB as given
    std::vector<float> Eff_xf;  // relative abscissa of each sample
    std::vector<float> Eff_M;   // moment at each sample, daN.cm
    std::vector<float> Eff_V;   // shear at each sample, daN
    float Eff_Mmax = 0.0f;      // signed sample moment of largest magnitude; 0 when all are 0
    long Mmax_Sample = 0;       // its sample k (the first one met); 0 when all moments are 0
    // Eff_xf(Mmax_Sample), the position shown beside Mmax; 0 when all moments are 0.
    float xf_Mmax() const { return Mmax_Sample > 0 ? Eff_xf[Mmax_Sample] : 0.0f; }
};

// The whole calculation: sample abscissae, then the contributions in the order end
// moments, point forces 1 to 3, distributed loads 1 and 2, concentrated moment, then
// Mmax. A span L <= 0 (or not finite) or NB < 1 gives moments and shears that are
// all 0 (and Mmax 0, Mmax_Sample 0); the abscissae are filled whenever NB >= 1.
EffortsResult Compute_Efforts(const EffortsInput &in);

// The 2 NB + 1 sample abscissae (index 0 is 0); a single 0 when NB < 1.
std::vector<float> Sample_Abscissae(long NB);

// Mmax of samples 1 to n: the signed moment of largest magnitude, the first one met
// winning a tie (strict comparison in single precision). Returns its sample k and
// sets Mmax, or returns 0 and sets Mmax = 0 when every moment is 0.
long Find_Mmax(const std::vector<float> &moments, long n, float &Mmax);

// The four contributions. Each adds to samples 1 to n of moments and shears and never
// clears them. Case 1 to 4 (SupportCase); L the span in cm (> 0); n = 2 NB; xf the
// sample abscissae; moments and shears hold at least n + 1 values.
void Efforts_EndMoments(int Case, double L, long n, const std::vector<float> &xf,
                        double M1, double M2,
                        std::vector<float> &moments, std::vector<float> &shears);
void Efforts_PointForce(int Case, double L, long n, const std::vector<float> &xf,
                        double F, double xF,
                        std::vector<float> &moments, std::vector<float> &shears);
void Efforts_DistributedLoad(int Case, double L, long n, const std::vector<float> &xf,
                             double q1, double x1, double q2, double x2,
                             std::vector<float> &moments, std::vector<float> &shears);
void Efforts_Couple(int Case, double L, long n, const std::vector<float> &xf,
                    double C, double xC,
                    std::vector<float> &moments, std::vector<float> &shears);

} // namespace Mod_Efforts
