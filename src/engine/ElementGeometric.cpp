// Geometric stiffness of the beam element: moment coupling, monosymmetry, and the
// height terms of point and distributed loads.
#include <cmath>

#include "engine/ElementMatrices.h"

namespace Mod_Vorlix {

namespace {

// The ten twist-twist terms: (row, column) of theta1 = 2, theta1' = 4,
// theta2 = 6, theta2' = 8.
constexpr int TwistPairs[10][2] = {{2, 2}, {4, 2}, {4, 4}, {6, 2}, {6, 4},
                                   {6, 6}, {8, 2}, {8, 4}, {8, 6}, {8, 8}};

// Closed-form integrals of q(xi) Na(xi) Nb(xi) over a load piece, per twist pair:
// the power p of L, and the antiderivatives A0 (of Na Nb without their factor L)
// and A1 (the same times xi), each as xi^s (c0 + c1 xi + ... ) / den.
struct Antiderivative {
    int s;
    std::array<double, 7> c;
    double den;
};
struct PairIntegral {
    int p;
    Antiderivative A0, A1;
};
const PairIntegral TwistIntegrals[10] = {
    {1, {1, {35, 0, -70, 35, 63, -70, 20}, 35}, {2, {35, 0, -105, 56, 105, -120, 35}, 70}},
    {2, {2, {105, -140, -105, 336, -245, 60, 0}, 210}, {3, {20, -30, -24, 80, -60, 15, 0}, 60}},
    {3, {3, {35, -105, 126, -70, 15, 0, 0}, 105}, {4, {70, -224, 280, -160, 35, 0, 0}, 280}},
    {1, {3, {70, -35, -126, 140, -40, 0, 0}, 70}, {4, {105, -56, -210, 240, -70, 0, 0}, 140}},
    {2, {4, {315, -672, 490, -120, 0, 0, 0}, 420}, {5, {36, -80, 60, -15, 0, 0, 0}, 60}},
    {1, {5, {63, -70, 20, 0, 0, 0, 0}, 35}, {6, {21, -24, 7, 0, 0, 0, 0}, 14}},
    {2, {3, {-140, 105, 252, -350, 120, 0, 0}, 420}, {4, {-35, 28, 70, -100, 35, 0, 0}, 140}},
    {3, {4, {-35, 84, -70, 20, 0, 0, 0}, 140}, {5, {-56, 140, -120, 35, 0, 0, 0}, 280}},
    {2, {5, {-126, 175, -60, 0, 0, 0, 0}, 210}, {6, {-14, 20, -7, 0, 0, 0, 0}, 28}},
    {3, {5, {21, -35, 15, 0, 0, 0, 0}, 105}, {6, {28, -48, 21, 0, 0, 0, 0}, 168}},
};

// Shape function of twist DOF 2, 4, 6 or 8 at xi, with its factor L for the slopes.
double TwistShape(int dof, double xi, double L)
{
    const double x2 = xi * xi, x3 = x2 * xi;
    switch (dof) {
    case 2: return 1 - 3 * x2 + 2 * x3;
    case 4: return L * (xi - 2 * x2 + x3);
    case 6: return 3 * x2 - 2 * x3;
    default: return L * (x3 - x2);
    }
}

} // namespace

double Integ_Poly(double a, double b, int s, const std::array<double, 7> &c)
{
    auto value = [&](double x) {
        double p = 0.0;
        for (int k = 6; k >= 0; --k) p = p * x + c[k];
        // x^s exactly as pow gives it, without the call where the answer is plain
        // (the ends of a whole element, 0 and 1, and s of 1)
        const double xs = s == 1 || x == 1.0 ? x : (x == 0.0 && !std::signbit(x) && s > 0 ? 0.0 : std::pow(x, s));
        return xs * p;
    };
    return value(b) - value(a);
}

void Elem_GeomStiffness(double L, double Betaz, double x0, double M1, double M2,
                        const std::vector<ElemPointLoad> &PointLoads,
                        const std::vector<ElemDistLoad> &DistLoads, ElemMatrix &Kg)
{
    Kg.fill(0.0);
    auto set = [&Kg](int i, int j, double v) { Kg[Pos_Packed(i, j)] = v; };
    auto add = [&Kg](int i, int j, double v) { Kg[Pos_Packed(i, j)] += v; };

    // Lateral-twist coupling of the linearly varying moment:
    // integral of M Na' Nb' + M' Na' Nb, Na lateral, Nb twist.
    set(2, 1, (11 * M1 + M2) / (10 * L));
    set(3, 2, (2 * M2 - M1) / 10);
    set(4, 1, M1 / 10);
    set(4, 3, L * (3 * M1 + M2) / 30);
    set(5, 2, -(11 * M1 + M2) / (10 * L));
    set(5, 4, -M1 / 10);
    set(6, 1, -(M1 + 11 * M2) / (10 * L));
    set(6, 3, (M1 - 2 * M2) / 10);
    set(6, 5, (M1 + 11 * M2) / (10 * L));
    set(7, 2, (2 * M1 - M2) / 10);
    set(7, 4, -L * M2 / 30);
    set(7, 6, (M2 - 2 * M1) / 10);
    set(8, 1, M2 / 10);
    set(8, 3, -L * M1 / 30);
    set(8, 5, -M2 / 10);
    set(8, 7, L * (M1 + 3 * M2) / 30);

    // Monosymmetry, -2 Betaz integral of M Na' Nb' over twist pairs, and the shear term.
    const double V = (M1 - M2) / L;
    set(2, 2, -6 * Betaz * (M1 + M2) / (5 * L) + x0 * V);
    set(4, 2, -Betaz * M2 / 5);
    set(4, 4, -Betaz * L * (3 * M1 + M2) / 15);
    set(6, 2, 6 * Betaz * (M1 + M2) / (5 * L));
    set(6, 4, Betaz * M2 / 5);
    set(6, 6, -6 * Betaz * (M1 + M2) / (5 * L) - x0 * V);
    set(8, 2, -Betaz * M1 / 5);
    set(8, 4, Betaz * L * (M1 + M2) / 30);
    set(8, 6, Betaz * M1 / 5);
    set(8, 8, -Betaz * L * (M1 + 3 * M2) / 15);

    // Point loads at a height: F zF Na(xi) Nb(xi).
    for (const ElemPointLoad &f : PointLoads) {
        if (f.zF == 0.0 || f.F == 0.0) continue;
        for (const auto &pair : TwistPairs)
            add(pair[0], pair[1],
                f.F * f.zF * TwistShape(pair[0], f.xi, L) * TwistShape(pair[1], f.xi, L));
    }

    // Trapezoidal pieces at a height: zq L integral over [xia, xib] of q Na Nb,
    // q(xi) = ((qa xib - qb xia) + (qb - qa) xi) / (xib - xia).
    // L^p, made once per element for the pieces' integrals
    constexpr int Max_Power = 8;
    double powerOfL[Max_Power] = {};
    bool powerMade[Max_Power] = {};
    for (const ElemDistLoad &q : DistLoads) {
        if (q.qa == 0.0 && q.qb == 0.0) continue;
        const double span = q.xib - q.xia;
        if (!(span > 0.0)) continue;
        const double c0 = q.qa * q.xib - q.qb * q.xia;
        const double c1 = q.qb - q.qa;
        for (int k = 0; k < 10; ++k) {
            const PairIntegral &g = TwistIntegrals[k];
            if (!powerMade[g.p]) {
                powerOfL[g.p] = std::pow(L, g.p);
                powerMade[g.p] = true;
            }
            const double I0 = Integ_Poly(q.xia, q.xib, g.A0.s, g.A0.c) / g.A0.den;
            const double I1 = Integ_Poly(q.xia, q.xib, g.A1.s, g.A1.c) / g.A1.den;
            add(TwistPairs[k][0], TwistPairs[k][1],
                q.zq * powerOfL[g.p] / span * (c0 * I0 + c1 * I1));
        }
    }
}

} // namespace Mod_Vorlix
