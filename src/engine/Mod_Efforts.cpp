/*
 * Computes moment and shear at two samples per element by superposing closed-form contributions of
 * end moments, point forces, trapezoidal loads and a concentrated moment, each for one of four
 * support cases. Compute_Efforts builds the abscissae and zeroed arrays, lets each contribution
 * add into them, then has Find_Mmax pick the reference moment. Every contribution first clips its
 * sample count with Usable and maps an unknown case to case 1, so it can also be called alone on
 * arrays it did not size. Each forms a few constants rounded to single precision, then evaluates a
 * piecewise expression per sample.
 */
#include "engine/Mod_Efforts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Mod_Efforts {

namespace {

// Offset of the samples from the nodes, as a fraction of the span.
constexpr double SampleOffset = 1E-6;

// Constants are held in single precision, as the stored results are.
inline double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

// Adds a contribution computed in double precision to a single-precision sample.
inline void Add(std::vector<float> &values, long k, double contribution)
{
    // Each addition is rounded back to float, so the order of contributions can change the last
    // bits of a sample.
    values[k] = static_cast<float>(static_cast<double>(values[k]) + contribution);
}

// Any case outside 1..4 is treated as both ends simply supported.
inline int KnownCase(int Case) { return (Case >= 1 && Case <= 4) ? Case : 1; }

// The number of samples that can be worked on: none for a span that is not
// positive, and never more than every array holds.
long Usable(double L, long n, const std::vector<float> &xf, const std::vector<float> &moments,
            const std::vector<float> &shears)
{
    // The negated comparison also returns 0 for a NaN span.
    if (!(L > 0.0) || !std::isfinite(L) || n < 1)
        return 0;
    // Index 0 is unused, so an array of 201 values holds 200 samples. If any array is empty, held
    // is -1 and no sample is touched.
    const long held = static_cast<long>(std::min({xf.size(), moments.size(), shears.size()})) - 1;
    return std::min(n, held);
}

} // namespace

std::vector<float> Sample_Abscissae(long NB)
{
    // A single 0 keeps index 0 valid for callers that read Eff_xf[0].
    if (NB < 1)
        return std::vector<float>(1, 0.0f);
    std::vector<float> xf(static_cast<std::size_t>(2 * NB + 1), 0.0f);
    const double nb = static_cast<double>(NB);
    // For example, NB = 2 gives 1E-6, 0.5 - 1E-6, 0.5 + 1E-6 and 1 - 1E-6 at k = 1 to 4, each
    // rounded to float.
    for (long e = 1; e <= NB; ++e) {
        xf[2 * e - 1] = static_cast<float>((e - 1) / nb + SampleOffset);
        xf[2 * e] = static_cast<float>(e / nb - SampleOffset);
    }
    return xf;
}

long Find_Mmax(const std::vector<float> &moments, long n, float &Mmax)
{
    Mmax = 0.0f;
    long found = 0;
    const long last = std::min(n, static_cast<long>(moments.size()) - 1);
    for (long k = 1; k <= last; ++k) {
        // The strict comparison lets the first sample win a tie. When every moment is 0, Mmax
        // stays 0 and found stays 0.
        if (std::fabs(moments[k]) > std::fabs(Mmax)) {
            Mmax = moments[k];
            found = k;
        }
    }
    return found;
}

void Efforts_EndMoments(int Case, double L, long n, const std::vector<float> &xf,
                        double M1, double M2,
                        std::vector<float> &moments, std::vector<float> &shears)
{
    n = Usable(L, n, xf, moments, shears);
    if (n < 1 || std::fabs(M1) + std::fabs(M2) == 0.0)
        return;
    switch (KnownCase(Case)) {
    case 1: {
        // The moment goes from -M1 at x = 0 to M2 at x = L. Its slope is (M1 + M2)/L, so V =
        // -dM/dx is constant.
        const double V = Single(-(M1 + M2) / L);
        for (long k = 1; k <= n; ++k) {
            const double x = xf[k] * L;
            Add(moments, k, M2 - (M1 + M2) * (L - x) / L);
            Add(shears, k, V);
        }
        break;
    }
    case 2: {
        // The moment at the fixed end acts on the support alone.
        const double V = Single(-1.5 * M2 / L);
        for (long k = 1; k <= n; ++k) {
            const double x = xf[k] * L;
            // The moment is -M2/2 at the fixed end and M2 at x = L. Only M2 enters.
            Add(moments, k, M2 * (3.0 * x / L - 1.0) / 2.0);
            Add(shears, k, V);
        }
        break;
    }
    case 3:
        // A constant moment with zero shear along the cantilever.
        for (long k = 1; k <= n; ++k)
            Add(moments, k, M2);
        break;
    default:
        // Both ends fixed: end moments act on the supports only.
        break;
    }
}

void Efforts_PointForce(int Case, double L, long n, const std::vector<float> &xf,
                        double F, double xF,
                        std::vector<float> &moments, std::vector<float> &shears)
{
    n = Usable(L, n, xf, moments, shears);
    if (n < 1 || F == 0.0)
        return;
    const double a = xF * L;
    const double b = L - a;
    const double xi = a / L;
    // Left of the load the shear is -A and the moment is A x - C, so -C is the moment at end 1.
    // Right of it the shear is B and the moment is B (L - x) + D, so D is the moment at end 2.
    double A = 0.0, B = 0.0, C = 0.0, D = 0.0;
    switch (KnownCase(Case)) {
    case 1:
        // For example, F = -10 at xi = 0.5 on L = 100 gives A = B = 5, shears -5 and 5, and a
        // moment of 250 under the load.
        A = Single(F * (xi - 1.0));
        B = Single(-F * xi);
        break;
    case 2: {
        const double L2 = L * L, L3 = L2 * L;
        A = Single(-F * b * (3.0 * L2 - b * b) / (2.0 * L3));
        B = Single(-F * a * a * (2.0 * L + b) / (2.0 * L3));
        C = Single(-F * b * (L2 - b * b) / (2.0 * L2));
        break;
    }
    case 3:
        // Beyond the load the cantilever carries nothing (B = D = 0). Left of it the moment F (a -
        // x) vanishes at the load.
        A = Single(-F);
        C = Single(-F * a);
        break;
    default: {
        const double r = 1.0 - xi;
        A = Single(-F * r * r * (3.0 - 2.0 * r));
        B = Single(-F - A);
        C = Single(-F * a * r * r);
        D = Single(F * a * a * r / L);
        break;
    }
    }
    for (long k = 1; k <= n; ++k) {
        const double x = xf[k] * L;
        // A sample exactly at the load falls on the left side.
        if (x <= a) {
            Add(shears, k, -A);
            Add(moments, k, A * x - C);
        } else {
            Add(shears, k, B);
            Add(moments, k, B * (L - x) + D);
        }
    }
}

void Efforts_DistributedLoad(int Case, double L, long n, const std::vector<float> &xf,
                             double q1, double x1, double q2, double x2,
                             std::vector<float> &moments, std::vector<float> &shears)
{
    n = Usable(L, n, xf, moments, shears);
    const double a = x1 * L;
    const double b = x2 * L;
    const double c = b - a;
    // c must be positive, so a piece with x2 <= x1 (or a NaN abscissa) is left out.
    if (n < 1 || std::fabs(q1) + std::fabs(q2) == 0.0 || !(c > 0.0))
        return;
    const double dq = q2 - q1;
    double A = 0.0, B = 0.0, C = 0.0, E = 0.0;
    switch (KnownCase(Case)) {
    case 1:
        A = Single(q1 * c * ((a + b) / (2.0 * L) - 1.0)
                   + dq * c * ((a + 2.0 * b) / (3.0 * L) - 1.0) / 2.0);
        B = Single(-q1 * c * (a + b) / (2.0 * L) - dq * c * (a + 2.0 * b) / (6.0 * L));
        break;
    case 2: {
        const double P = Single(c * (2.0 * L - a - b) * (2.0 * L * (a + b) - a * a - b * b) * q1
                                / (8.0 * L));
        const double d = L - (a + 2.0 * b) / 3.0;
        const double dL = d / L;
        const double T1 = 270.0 * (dL - dL * dL * dL);
        const double T2 = c * c * (45.0 * d + 2.0 * c) / (L * L * L);
        const double T3 = dq * c * L * L / 1080.0;
        C = Single(-(P + T3 * (T1 - T2)) / L);
        B = Single((-C - c * (q1 * (2.0 * a + b) + q2 * (a + 2.0 * b)) / 6.0) / L);
        A = Single(-B - (q1 + q2) * c / 2.0);
        break;
    }
    case 3:
        // A is minus the resultant and C the resultant's moment about end 1. A uniform q = -1 over
        // the full span L = 100 gives A = 100 and C = 5000, so the moment is -5000 at the fixed
        // end and 0 at the free end.
        A = Single(-0.5 * (q1 + q2) * c);
        C = Single(-0.5 * c * (q1 * (a + b) + dq * (a + 2.0 * b) / 3.0));
        break;
    default: {
        const double ya = a / L, yb = b / L;
        const double Q1 = q1 * c;
        const double Q2 = dq * c / 2.0;
        // U and W are the span's loading integrals in the relative abscissae ya and yb. S, C, B
        // and A follow from them, and E is then the moment at end 2.
        const double U =
            Q1 * (4.0 * (ya * ya + ya * yb + yb * yb)
                  - (ya * ya * ya + ya * ya * yb + ya * yb * yb + yb * yb * yb)) / 24.0
            + Q2 * (5.0 * ya * ya + 10.0 * ya * yb + 15.0 * yb * yb - 4.0 * yb * yb * yb
                    - 3.0 * ya * yb * yb - 2.0 * ya * ya * yb - ya * ya * ya) / 60.0;
        const double W = Q1 * (ya * ya + ya * yb + yb * yb) / 6.0
                         + Q2 * (ya * ya + 2.0 * ya * yb + 3.0 * yb * yb) / 12.0;
        const double S = Single(Q1 * L * (ya + yb) / 2.0 + Q2 * L * (ya + 2.0 * yb) / 3.0);
        C = Single(6.0 * U * L - 2.0 * W * L - S);
        B = Single(-12.0 * U + 6.0 * W);
        A = Single(-(Q1 + Q2) - B);
        E = Single(-S - C - B * L);
        break;
    }
    }
    for (long k = 1; k <= n; ++k) {
        const double x = xf[k] * L;
        if (x < a) {
            Add(shears, k, -A);
            Add(moments, k, A * x - C);
        } else if (x > b) {
            Add(shears, k, B);
            Add(moments, k, B * (L - x) + E);
        } else {
            // Under the load, the terms added to the left-zone formula are the resultant of the
            // trapezoid over the length u and its moment, since the integral of q(t)(u - t) from 0
            // to u equals (qx + 2 q1) u^2/6.
            const double u = x - a;
            const double qx = q1 + dq * u / c;
            Add(shears, k, -A - (qx + q1) * u / 2.0);
            Add(moments, k, A * x - C + (qx + 2.0 * q1) * u * u / 6.0);
        }
    }
}

void Efforts_Couple(int Case, double L, long n, const std::vector<float> &xf,
                    double C, double xC,
                    std::vector<float> &moments, std::vector<float> &shears)
{
    n = Usable(L, n, xf, moments, shears);
    if (n < 1 || xC < 0.0 || xC > 1.0 || C == 0.0)
        return;

    // The jump is placed at the node nearest to the couple, between two samples.
    long kNear = 1;
    // The strict comparison keeps the earlier sample when two are equally near.
    double best = std::fabs(xC - xf[1]);
    for (long k = 2; k <= n; ++k) {
        const double dist = std::fabs(xC - xf[k]);
        if (dist < best) {
            best = dist;
            kNear = k;
        }
    }
    // An even sample 2e lies 1E-6 before node e/NB and an odd sample 2e-1 lies 1E-6 after node
    // (e-1)/NB, so this recovers the node up to float rounding. For example, NB = 2 and xC = 0.4
    // pick sample 2 and the node at 0.5.
    const double xiNode = (kNear % 2 == 0) ? xf[kNear] + SampleOffset : xf[kNear] - SampleOffset;
    const double xs = xiNode * L;

    // The constants use the couple's own abscissa.
    double S = 0.0, P = 0.0, T = 0.0;
    switch (KnownCase(Case)) {
    case 1:
        // In case 1 the moment is C x/L left of the jump and -C (L - x)/L right of it: 0 at both
        // ends and lower by C across the jump.
        S = Single(C / L);
        break;
    case 2: {
        const double r = 1.0 - xC;
        S = Single(1.5 * (C / L) * (1.0 - r * r));
        P = Single(0.5 * C * (1.0 - 3.0 * r * r));
        break;
    }
    case 3:
        P = Single(-C);
        break;
    default:
        S = Single(6.0 * (C / L) * xC * (1.0 - xC));
        P = Single(-C * (1.0 - xC) * (1.0 - 3.0 * xC));
        T = Single(C * xC * (2.0 - 3.0 * xC));
        break;
    }
    for (long k = 1; k <= n; ++k) {
        const double x = xf[k] * L;
        // Every case gives a constant shear -S along the whole span.
        Add(shears, k, -S);
        if (x <= xs)
            Add(moments, k, S * x - P);
        else
            Add(moments, k, -S * (L - x) + T);
    }
}

EffortsResult Compute_Efforts(const EffortsInput &in)
{
    EffortsResult r;
    r.Nb_Elements = in.NB;
    r.Eff_xf = Sample_Abscissae(in.NB);
    r.Eff_M.assign(r.Eff_xf.size(), 0.0f);
    r.Eff_V.assign(r.Eff_xf.size(), 0.0f);
    // Eff_xf holds 2 NB + 1 values, so n = 2 NB samples fit every array.
    const long n = in.NB >= 1 ? 2 * in.NB : 0;
    const double L = in.L;
    // A span that is not positive leaves every moment and shear at 0.
    if (n < 1 || !(L > 0.0) || !std::isfinite(L))
        return r;

    // Each contribution normalises the case again, so passing the normalised value changes
    // nothing.
    const int Case = KnownCase(in.Case);
    if (in.EndMoments)
        Efforts_EndMoments(Case, L, n, r.Eff_xf, in.M1, in.M2, r.Eff_M, r.Eff_V);
    for (const PointForce &f : in.F)
        if (f.On)
            Efforts_PointForce(Case, L, n, r.Eff_xf, f.F, f.xF, r.Eff_M, r.Eff_V);
    for (const DistributedLoad &q : in.q)
        if (q.On)
            Efforts_DistributedLoad(Case, L, n, r.Eff_xf, q.q1, q.x1, q.q2, q.x2, r.Eff_M, r.Eff_V);
    if (in.CoupleOn)
        Efforts_Couple(Case, L, n, r.Eff_xf, in.C, in.xC, r.Eff_M, r.Eff_V);

    // Mmax is taken over samples 1 to n after every contribution has been added.
    r.Mmax_Sample = Find_Mmax(r.Eff_M, n, r.Eff_Mmax);
    return r;
}

} // namespace Mod_Efforts
