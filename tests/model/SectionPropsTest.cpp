#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/SectionProps.h"
#include "model/Torsion.h"
#include "core/NumberText.h"

using namespace Mod_Section;

namespace {

const Type_PlateDims DefaultI{30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5};
const Type_PlateDims TTop{30, 15, 0.71, 1.07, 0, 0.71, 1.5, 0};
const Type_PlateDims TBottom{30, 0.71, 15, 0, 1.07, 0.71, 0, 1.5};
const Type_PlateDims HeavyTop{20, 30, 10, 3, 1, 1, 1, 1};
const Type_PlateDims HeavyBottom{20, 10, 30, 1, 3, 1, 1, 1};

Type_SectionProps Plate(const Type_PlateDims &d, bool filletChecks = true)
{
    const auto s = Compute_PlateSection(d, filletChecks);
    if (!s) ADD_FAILURE() << "the section was refused";
    return s.value_or(Type_SectionProps{});
}

Type_ProfileProp Profile(float h, float b, float tf, float tw, float r)
{
    Type_ProfileProp p;
    Compute_ProfileProperties(Type_ProfileDim{"", h, b, tf, tw, r}, p);
    return p;
}

// --- the true outline of a plate section, its fillets as fine polygons ---------------

struct Point {
    double y, z; // y across the web's mid-plane, z up from the underside
};

void AddArc(std::vector<Point> &pts, double cy, double cz, double r, double from, double to, int n)
{
    for (int i = 0; i <= n; ++i) {
        const double a = from + (to - from) * i / n;
        pts.push_back({cy + r * std::cos(a), cz + r * std::sin(a)});
    }
}

// Counterclockwise outline: the right half from the bottom centre to the top centre, then
// its mirror image back down.
std::vector<Point> Outline(const Type_PlateDims &d, int arcSegments = 20000)
{
    const double pi = std::acos(-1.0);
    std::vector<Point> right{{0, 0}, {d.bf2 / 2, 0}, {d.bf2 / 2, d.tf2}};
    AddArc(right, d.tw / 2 + d.r2, d.tf2 + d.r2, d.r2, 1.5 * pi, pi, arcSegments);
    AddArc(right, d.tw / 2 + d.r1, d.h - d.tf1 - d.r1, d.r1, pi, 0.5 * pi, arcSegments);
    right.push_back({d.bf1 / 2, d.h - d.tf1});
    right.push_back({d.bf1 / 2, d.h});
    right.push_back({0, d.h});
    std::vector<Point> all = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) all.push_back({-it->y, it->z});
    return all;
}

// Integral of f over the polygon: a fan of triangles from the origin, each with a
// quadrature rule exact for cubic polynomials.
double Integrate(const std::vector<Point> &pts, const std::function<double(double, double)> &f)
{
    double sum = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Point a = pts[i], b = pts[i + 1];
        const double area = (a.y * b.z - b.y * a.z) / 2;
        if (area == 0) continue;
        const auto at = [&](double u, double v) { return f(u * a.y + v * b.y, u * a.z + v * b.z); };
        const double centroid = at(1 / 3.0, 1 / 3.0);
        const double others = at(0.6, 0.2) + at(0.2, 0.6) + at(0.2, 0.2);
        sum += area * (-27.0 / 48 * centroid + 25.0 / 48 * others);
    }
    return sum;
}

struct Integrated {
    double A, zG, Iy, Iz, WagnerTerm; // WagnerTerm: integral of z (y^2 + z^2) dA, z from G
};

Integrated IntegrateSection(const Type_PlateDims &d)
{
    const auto pts = Outline(d);
    Integrated r{};
    r.A = Integrate(pts, [](double, double) { return 1.0; });
    r.zG = Integrate(pts, [](double, double z) { return z; }) / r.A;
    const double zG = r.zG;
    r.Iy = Integrate(pts, [zG](double, double z) { return (z - zG) * (z - zG); });
    r.Iz = Integrate(pts, [](double y, double) { return y * y; });
    r.WagnerTerm = Integrate(pts, [zG](double y, double z) { return (z - zG) * (y * y + (z - zG) * (z - zG)); });
    return r;
}

bool AllFinite(const Type_SectionProps &s)
{
    for (double v : {s.Sect_A, s.Sect_zG, s.Sect_Iz, s.Sect_Iy, s.Sect_It, s.Sect_Iw, s.Sect_zS, s.Sect_Betaz,
                     s.Sect_vSup, s.Sect_vInf, s.Sect_Wel_y_sup, s.Sect_Wel_y_inf, s.Sect_Wel_z, s.Sect_Wpl_y,
                     s.Sect_Wpl_z})
        if (!std::isfinite(v)) return false;
    return true;
}

std::vector<float> Values(const Type_ProfileProp &p)
{
    return {p.h, p.b, p.tf, p.tw, p.r, p.A, p.Avy, p.Avz, p.Iy, p.Iz, p.Wely, p.Wply, p.Welz, p.Wplz, p.It, p.Iw};
}

} // namespace

// Every worked example, to the digits it is given with (tolerance: half a unit of the
// last digit).
TEST(SectionProps, WorkedExamples)
{
    const auto I = Plate(DefaultI);
    const auto T1 = Plate(TTop, false), T2 = Plate(TBottom, false);
    const auto H1 = Plate(HeavyTop), H2 = Plate(HeavyBottom);
    const auto small = Profile(10, 5, 0.5f, 0.4f, 0.7f);

    const struct {
        const char *what;
        double value, expected, tol;
    } figures[] = {
        {"I: A", I.Sect_A, 53.812, 5e-4},
        {"I: zG", I.Sect_zG, 15, 1e-12},
        {"I: Iz", I.Sect_Iz, 603.778, 5e-4},
        {"I: Iy", I.Sect_Iy, 8356.11, 5e-3},
        {"I: It", I.Sect_It, 19.868, 5e-4},
        {"I: Iw", I.Sect_Iw, 126331.06, 5e-3},
        {"I: betaz", I.Sect_Betaz, 0, 0},
        {"I: Wel,y sup", I.Sect_Wel_y_sup, 557.074, 5e-4},
        {"I: Wel,y inf", I.Sect_Wel_y_inf, 557.074, 5e-4},
        {"I: Wel,z", I.Sect_Wel_z, 80.504, 5e-4},
        {"I: Wpl,y (web)", I.Sect_Wpl_y, 628.356, 5e-4},
        {"I: Wpl,z", I.Sect_Wpl_z, 125.219, 5e-4},
        {"T top: A", T1.Sect_A, 37.556, 5e-4},
        {"T top: zG", T1.Sect_zG, 21.2388, 5e-5},
        {"T top: Iz", T1.Sect_Iz, 302.337, 5e-4},
        {"T top: It", T1.Sect_It, 11.697, 5e-4},
        {"T top: Iw", T1.Sect_Iw, 1209.06, 5e-3},
        {"T top: zS", T1.Sect_zS, 8.1707, 5e-5},
        {"T top: betaz", T1.Sect_Betaz, -11.5373, 5e-5},
        {"T bottom: A", T2.Sect_A, 37.556, 5e-4},
        {"T bottom: zG", T2.Sect_zG, 8.76124, 5e-6},
        {"T bottom: Iz", T2.Sect_Iz, 302.337, 5e-4},
        {"T bottom: It", T2.Sect_It, 11.697, 5e-4},
        {"T bottom: Iw", T2.Sect_Iw, 1209.06, 5e-3},
        {"T bottom: zS", T2.Sect_zS, -8.1707, 5e-5},
        {"T bottom: betaz", T2.Sect_Betaz, 11.5373, 5e-5},
        {"heavy top: A", H1.Sect_A, 116.858, 5e-4},
        {"heavy top: zG", H1.Sect_zG, 15.5892, 5e-5},
        {"heavy top: It", H1.Sect_It, 270.143, 5e-4},
        {"heavy top: zS", H1.Sect_zS, 2.68929, 5e-6},
        {"heavy top: betaz", H1.Sect_Betaz, -5.73674, 5e-6},
        {"heavy top: Wpl,y (flange 1)", H1.Sect_Wpl_y, 401.643, 5e-4},
        {"heavy top: Iw", H1.Sect_Iw, 27243.65, 5e-3},
        {"heavy bottom: A", H2.Sect_A, 116.858, 5e-4},
        {"heavy bottom: zG", H2.Sect_zG, 4.41083, 5e-6},
        {"heavy bottom: It", H2.Sect_It, 270.143, 5e-4},
        {"heavy bottom: zS", H2.Sect_zS, -2.68929, 5e-6},
        {"heavy bottom: betaz", H2.Sect_Betaz, 5.73674, 5e-6},
        {"heavy bottom: Wpl,y (flange 2)", H2.Sect_Wpl_y, 401.643, 5e-4},
        // The flipped section has the same Iw as the one it mirrors.
        {"heavy bottom: Iw", H2.Sect_Iw, 27243.65, 5e-3},
        {"It_Rectangle(1, 10)", It_Rectangle(1, 10), 3.12235165, 5e-8}, // 3.1223516...
        {"It kind 2", Calculer_It(2, 30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5), 19.8681, 5e-5},
        {"It kind 1", Calculer_It(1, 30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5), 19.9187, 5e-5},
        {"It kind 3", Calculer_It(3, 30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5), 20.1185, 5e-5},
        {"It kind 4", Calculer_It(4, 30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5), 0, 0},
        {"profile 10 x 5: A", small.A, 9.0206, 5e-5},
    };
    for (const auto &f : figures) EXPECT_NEAR(f.value, f.expected, f.tol) << f.what;

    EXPECT_EQ(I.Sect_zS, 0.0); // not a rounding residue
    EXPECT_NEAR(I.Sect_Wel_y_sup, I.Sect_Wel_y_inf, 1e-9);
    for (const auto *s : {&I, &T1, &T2, &H1, &H2}) {
        EXPECT_EQ(s->Sect_vInf, s->Sect_zG);
        EXPECT_EQ(s->Sect_vSup, (s == &H1 || s == &H2 ? 20.0 : 30.0) - s->Sect_zG);
        EXPECT_EQ(s->Sect_Status, 0);
    }
    // A section and its mirror image share everything that does not depend on up or down.
    for (const auto &pair : {std::make_pair(T1, T2), std::make_pair(H1, H2)}) {
        EXPECT_NEAR(pair.first.Sect_A, pair.second.Sect_A, 1e-12);
        EXPECT_NEAR(pair.first.Sect_Iy, pair.second.Sect_Iy, 1e-9);
        EXPECT_NEAR(pair.first.Sect_Iz, pair.second.Sect_Iz, 1e-9);
        EXPECT_NEAR(pair.first.Sect_It, pair.second.Sect_It, 1e-12);
        EXPECT_NEAR(pair.first.Sect_Wpl_y, pair.second.Sect_Wpl_y, 1e-9);
        EXPECT_NEAR(pair.first.Sect_zS, -pair.second.Sect_zS, 1e-12);
        EXPECT_NEAR(pair.first.Sect_Betaz, -pair.second.Sect_Betaz, 1e-12);
        EXPECT_NEAR(pair.first.Sect_Iw, pair.second.Sect_Iw, 1e-9 * pair.first.Sect_Iw);
    }
}

namespace {

Type_PlateDims Mirror(const Type_PlateDims &d)
{
    return {d.h, d.bf2, d.bf1, d.tf2, d.tf1, d.tw, d.r2, d.r1};
}

} // namespace

// A mono-symmetric I and its mirror image (flanges swapped): the same warping constant,
// the shear centre and betaz on the other side of G. Iw to five digits as the field
// shows it.
TEST(SectionProps, MirrorImagesShareIwWithOppositeZsAndBetaz)
{
    Mod_Vorlix::Decimal_Sep = ".";
    const struct {
        const char *what;
        Type_PlateDims d;
        const char *iwText; // FormatSig of Iw, cm6
    } sections[] = {
        // 500 mm deep, flanges 300 x 20 and 200 x 15 mm, web 10 mm, no fillets.
        {"welded 500", {50, 30, 20, 2, 1.5, 1, 0, 0}, "1.9108E+06"},
        {"heavy top", HeavyTop, "27244"},
        {"unequal fillets", {60, 20, 30, 1.6, 2.5, 1.2, 2, 1.2}, nullptr},
    };
    for (const auto &c : sections) {
        SCOPED_TRACE(c.what);
        const auto up = Plate(c.d), down = Plate(Mirror(c.d));
        EXPECT_NE(up.Sect_zS, 0.0);
        EXPECT_NE(up.Sect_Betaz, 0.0);
        EXPECT_EQ(Mod_Vorlix::FormatSig(up.Sect_Iw), Mod_Vorlix::FormatSig(down.Sect_Iw));
        EXPECT_NEAR(up.Sect_Iw, down.Sect_Iw, 1e-10 * up.Sect_Iw);
        EXPECT_NEAR(up.Sect_zS, -down.Sect_zS, 1e-10 * c.d.h);
        EXPECT_NEAR(up.Sect_Betaz, -down.Sect_Betaz, 1e-10 * c.d.h);
        if (c.iwText) {
            EXPECT_EQ(Mod_Vorlix::FormatSig(up.Sect_Iw), c.iwText);
        }
    }
}

// Iw against the thin-walled closed form Iz1 Iz2 / (Iz1 + Iz2) hs^2, worked by hand for
// the welded 500 mm section (cm): Iz1 = 2 x 30^3 / 12 = 4500, Iz2 = 1.5 x 20^3 / 12 =
// 1000, hs = 50 - 1 - 0.75 = 48.25, so 1.90478E+06 cm6. The web's own Iz (46.5 x 1^3 / 12
// = 3.875) counts with the smaller flange: 4500 x 1003.875 / 5503.875 x 48.25^2 =
// 1.91081E+06, 0.3 % above the closed form, whichever way up.
TEST(SectionProps, IwIsTheThinWalledValueWithTheWebOnTheSmallerFlange)
{
    const double hs2 = 48.25 * 48.25;
    const double closed = 4500.0 * 1000.0 / 5500.0 * hs2;
    const double withWeb = 4500.0 * 1003.875 / 5503.875 * hs2;
    EXPECT_NEAR(closed, 1.90478e6, 5);
    for (const Type_PlateDims &d : {Type_PlateDims{50, 30, 20, 2, 1.5, 1, 0, 0},
                                    Type_PlateDims{50, 20, 30, 1.5, 2, 1, 0, 0}}) {
        const auto s = Plate(d);
        EXPECT_NEAR(s.Sect_Iw, withWeb, 1e-9 * withWeb);
        EXPECT_NEAR(s.Sect_Iw / closed, 1.0, 0.004);
    }
    // Doubly symmetric: the web's Iz with either flange, as always.
    const auto I = Plate(Type_PlateDims{50, 30, 30, 2, 2, 1, 0, 0});
    const double Iz1 = 2.0 * 27000.0 / 12.0, Izw = 46.0 / 12.0;
    EXPECT_NEAR(I.Sect_Iw, Iz1 * (Iz1 + Izw) / (2 * Iz1 + Izw) * 48.0 * 48.0, 1e-6);
}

// A zero that rounding leaves as a residue is stored as 0; a real offset, however
// small against the depth, is kept.
TEST(SectionProps, RoundingResiduesOfZeroAreZero)
{
    for (const Type_PlateDims &d : {DefaultI, Type_PlateDims{50, 30, 30, 2, 2, 1, 0, 0},
                                    Type_PlateDims{300, 300, 300, 20, 20, 10, 10, 10},
                                    Type_PlateDims{3, 1.7, 1.7, 0.2, 0.2, 0.1, 0.1, 0.1}}) {
        const auto s = Plate(d, false);
        EXPECT_EQ(s.Sect_zS, 0.0) << d.h;
        EXPECT_EQ(s.Sect_Betaz, 0.0) << d.h;
        EXPECT_NEAR(s.Sect_zG, d.h / 2, 1e-12 * d.h);
    }
    // Flange 1 a hundredth of a millimetre wider than flange 2.
    const auto s = Plate(Type_PlateDims{30, 15.001, 15, 1.07, 1.07, 0.71, 1.5, 1.5});
    EXPECT_GT(s.Sect_zS, 1e-4);
}

TEST(SectionProps, Ipe300TextsOfTheCatalogue)
{
    Mod_Vorlix::Decimal_Sep = ".";
    const auto p = Profile(30, 15, 1.07f, 0.71f, 1.5f);
    EXPECT_EQ(Mod_Vorlix::FormatSig(p.Iz), "603.78");
    EXPECT_EQ(Mod_Vorlix::FormatSig(p.It), "19.868");
    EXPECT_EQ(Mod_Vorlix::FormatSig(p.Iw), "126332");
}

// Reference (a): the properties integrated over the section's true outline.
TEST(SectionProps, PlateSectionsAgreeWithIntegrationOverTheOutline)
{
    for (const auto &d : {DefaultI, TTop, HeavyTop}) {
        SCOPED_TRACE(testing::Message() << "h " << d.h << " bf1 " << d.bf1 << " bf2 " << d.bf2);
        const auto s = Plate(d, false);
        const auto ref = IntegrateSection(d);
        EXPECT_NEAR(s.Sect_A, ref.A, 1e-6 * ref.A);
        EXPECT_NEAR(s.Sect_zG, ref.zG, 1e-6 * ref.zG);
        EXPECT_NEAR(s.Sect_Iy, ref.Iy, 1e-6 * ref.Iy);
        EXPECT_NEAR(s.Sect_Iz, ref.Iz, 1e-6 * ref.Iz);

        // betaz is half the Wagner integral over Iy, less zS.
        const double betaz = ref.WagnerTerm / (2 * ref.Iy) - s.Sect_zS;
        EXPECT_NEAR(s.Sect_Betaz, betaz, 1e-4 * std::max(1.0, std::fabs(betaz)));

        // The shear centre of the two flanges alone, as thin-walled theory places it.
        const double Iz1 = d.tf1 * d.bf1 * d.bf1 * d.bf1 / 12, Iz2 = d.tf2 * d.bf2 * d.bf2 * d.bf2 / 12;
        const double d1 = d.h - d.tf1 / 2 - ref.zG, d2 = d.tf2 / 2 - ref.zG;
        EXPECT_NEAR(s.Sect_zS, (Iz1 * d1 + Iz2 * d2) / (Iz1 + Iz2), 0.06);
    }
}

// Reference (b): published tables of rolled sections; It and Iw are the program's own.
TEST(SectionProps, RolledProfilesAgreeWithPublishedTables)
{
    const struct {
        const char *name;
        Type_ProfileProp p;
        double A, Iy, Iz, Wely, Welz, Wply, Wplz, Avz;
    } rows[] = {
        {"IPE 300", Profile(30, 15, 1.07f, 0.71f, 1.5f), 53.81, 8356, 603.8, 557.1, 80.50, 628.4, 125.2, 25.68},
        {"HEB 300", Profile(30, 30, 1.9f, 1.1f, 2.7f), 149.1, 25170, 8563, 1678, 570.9, 1869, 870.1, 47.43},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const auto within = [](double v, double published) { return std::fabs(v / published - 1) < 0.005; };
        EXPECT_PRED2(within, r.p.A, r.A);
        EXPECT_PRED2(within, r.p.Iy, r.Iy);
        EXPECT_PRED2(within, r.p.Iz, r.Iz);
        EXPECT_PRED2(within, r.p.Wely, r.Wely);
        EXPECT_PRED2(within, r.p.Welz, r.Welz);
        EXPECT_PRED2(within, r.p.Wply, r.Wply);
        EXPECT_PRED2(within, r.p.Wplz, r.Wplz);
        EXPECT_PRED2(within, r.p.Avz, r.Avz); // the shear area for a load parallel to the web
    }
    EXPECT_NEAR(rows[0].p.It, 19.868, 5e-4); // not the published 20.12
}

// The catalogue's closed forms and the plate section's sums are derived separately; a
// rolled profile given as plates must come out the same.
TEST(SectionProps, ProfileAndPlateFormulasAgree)
{
    const float h = 30, b = 30, tf = 1.9f, tw = 1.1f, r = 2.7f;
    const auto p = Profile(h, b, tf, tw, r);
    const auto s = Plate({h, b, b, tf, tf, tw, r, r});
    const auto same = [](double v, double w) { return std::fabs(v / w - 1) < 1e-6; };
    EXPECT_PRED2(same, p.A, s.Sect_A);
    EXPECT_PRED2(same, p.Iy, s.Sect_Iy);
    EXPECT_PRED2(same, p.Iz, s.Sect_Iz);
    EXPECT_PRED2(same, p.Wely, s.Sect_Wel_y_sup);
    EXPECT_PRED2(same, p.Welz, s.Sect_Wel_z);
    EXPECT_PRED2(same, p.Wply, s.Sect_Wpl_y);
    EXPECT_PRED2(same, p.Wplz, s.Sect_Wpl_z);
    EXPECT_PRED2(same, p.It, s.Sect_It);
}

TEST(SectionProps, ProfileWithoutDepthIsAllZeros)
{
    Type_ProfileProp p;
    p.Name = "keep";
    p.A = 5;
    Compute_ProfileProperties(Type_ProfileDim{"", 0, 15, 1.07f, 0.71f, 1.5f}, p);
    for (float v : Values(p)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(p.Name, "keep");
}

// Each check passes with the value at its widened limit and fails one step beyond it.
TEST(SectionProps, EachCheckPassesAtItsLimitAndFailsBeyond)
{
    using D = Type_PlateDims;
    const double up = std::numeric_limits<double>::infinity(), down = -up;
    const struct {
        int check;
        D base;
        double D::*var;
        std::function<double(const D &)> limit;
        double beyond; // the failing direction
    } rows[] = {
        {1, {0, 10, 10, 2, 2, 1, 1, 1}, &D::h, [](const D &d) { return (4 * (d.tf1 + d.tf2)) * 0.9999; }, down},
        {2, {0, 40, 10, 1, 1, 1, 1, 1}, &D::h, [](const D &d) { return (0.6 * d.bf1) * 0.9999; }, down},
        {3, {0, 10, 40, 1, 1, 1, 1, 1}, &D::h, [](const D &d) { return (0.6 * d.bf2) * 0.9999; }, down},
        {4, {30, 40, 10, 4, 1, 1, 0, 0}, &D::r1, [](const D &d) { return (1.0001 * (d.h - d.tf1 - d.tf2)) / 2; }, up},
        {5, {30, 2, 10, 1, 1, 0, 0, 1}, &D::tw, [](const D &d) { return 0.80008 * d.bf1; }, up},
        {6, {30, 10, 2, 1, 1, 0, 1, 0}, &D::tw, [](const D &d) { return 0.80008 * d.bf2; }, up},
        {7, {30, 10, 10, 0.5, 1, 1, 0, 1}, &D::r1, [](const D &d) { return 4.0004 * d.tf1; }, up},
        {8, {30, 10, 10, 1, 0.5, 1, 1, 0}, &D::r2, [](const D &d) { return 4.0004 * d.tf2; }, up},
        {9, {30, 10, 10, 0.5, 1, 0, 0.5, 1}, &D::tw, [](const D &d) { return 3.0003 * d.tf1; }, up},
        {10, {30, 10, 10, 1, 0.5, 0, 1, 0.5}, &D::tw, [](const D &d) { return 3.0003 * d.tf2; }, up},
        {11, {50, 20, 20, 5, 1, 0, 1, 1}, &D::tw, [](const D &d) { return 0.19998 * d.tf1; }, down},
        {12, {50, 20, 20, 1, 5, 0, 1, 1}, &D::tw, [](const D &d) { return 0.19998 * d.tf2; }, down},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "check " << r.check);
        D d = r.base;
        d.*r.var = r.limit(d);
        EXPECT_TRUE(Compute_PlateSection(d, true).has_value());
        d.*r.var = std::nextafter(d.*r.var, r.beyond);
        EXPECT_FALSE(Compute_PlateSection(d, true).has_value());
    }
}

TEST(SectionProps, FilletWidthChecksOnlyOnTheIPagesOfTheDimensionsMode)
{
    Type_PlateDims wideTop = DefaultI, wideBottom = DefaultI;
    wideTop.bf1 = 4;    // 2 r1 + tw = 3.71 > 0.80008 bf1
    wideBottom.bf2 = 4; // likewise at the lower flange
    for (const auto &d : {wideTop, wideBottom}) {
        EXPECT_FALSE(Compute_PlateSection(d, FilletChecksApply(true, 0)).has_value());
        EXPECT_FALSE(Compute_PlateSection(d, FilletChecksApply(true, 1)).has_value());
        EXPECT_TRUE(Compute_PlateSection(d, FilletChecksApply(true, 2)).has_value());
        EXPECT_TRUE(Compute_PlateSection(d, FilletChecksApply(true, 3)).has_value());
        EXPECT_TRUE(Compute_PlateSection(d, FilletChecksApply(false, 1)).has_value());
    }
}

TEST(SectionProps, PlasticModulusIsContinuousWhereTheAxisLeavesTheFlange)
{
    // A1 = 27 = A / 2 exactly: the axis lies at the flange's underside, where the flange
    // case (taken on equality) and the web case give the same 346.5.
    Type_PlateDims d{20, 13.5, 10, 2, 1, 1, 0, 0};
    EXPECT_EQ(Plate(d).Sect_Wpl_y, 346.5);
    for (double f : {1 + 1e-9, 1 - 1e-9}) {
        d.bf1 = 13.5 * f;
        EXPECT_NEAR(Plate(d).Sect_Wpl_y, 346.5, 1e-6);
    }
}

// Inputs outside what the formulas assume give 0, zeros or no section, never inf or NaN.
TEST(SectionProps, OutOfDomainInputsGiveFiniteResults)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    enum Outcome { Any, Refused };
    const struct {
        const char *what;
        double h, bf1, bf2, tf1, tf2, tw, r1, r2;
        Outcome plate, profile, kind2, kind3; // profile: h, bf1, tf1, tw, r1
    } rows[] = {
        {"flange 1 width 0", 30, 0, 15, 1.07, 1.07, 0.71, 1.5, 1.5, Refused, Refused, Refused, Any},
        {"flange 2 width negative", 30, 15, -1, 1.07, 1.07, 0.71, 1.5, 1.5, Refused, Any, Refused, Refused},
        {"no web, no flange 1", 30, 15, 15, 0, 1.07, 0, 0, 1.5, Refused, Refused, Any, Refused},
        {"nothing at all", 0, 0, 0, 0, 0, 0, 0, 0, Refused, Refused, Refused, Refused},
        {"no height", 0, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5, Refused, Refused, Any, Any},
        {"no web", 30, 15, 15, 1.07, 1.07, 0, 1.5, 1.5, Refused, Refused, Any, Any},
        {"T section, kind 3", 30, 15, 0.71, 1.07, 0, 0.71, 1.5, 0, Any, Any, Any, Refused},
        {"flange 1 thickness 0", 30, 15, 15, 0, 1.07, 0.71, 0, 1.5, Any, Refused, Any, Refused},
        {"negative height", -30, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5, Refused, Refused, Refused, Refused},
        {"negative web", 30, 15, 15, 1.07, 1.07, -0.71, 1.5, 1.5, Refused, Refused, Refused, Refused},
        {"negative thickness", 30, 15, 15, -1.07, 1.07, 0.71, 1.5, 1.5, Refused, Refused, Refused, Refused},
        {"fillet dividing by 0", 30, 15, 15, 1, 1, 0.71, -0.5, -0.5, Refused, Refused, Refused, Refused},
        {"overflowing", 1e300, 1e300, 1e300, 1e299, 1e299, 1e299, 1e299, 1e299, Refused, Refused, Refused,
         Refused},
        {"infinite", inf, 15, 15, 1.07, 1.07, 0.71, 1.5, 1.5, Refused, Refused, Refused, Refused},
        {"not a number", 30, 15, 15, 1.07, 1.07, nan, 1.5, 1.5, Refused, Refused, Refused, Refused},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        for (bool filletChecks : {true, false}) {
            const auto s = Compute_PlateSection({r.h, r.bf1, r.bf2, r.tf1, r.tf2, r.tw, r.r1, r.r2}, filletChecks);
            if (r.plate == Refused) {
                EXPECT_FALSE(s.has_value());
            }
            if (s) {
                EXPECT_TRUE(AllFinite(*s));
            }
        }
        Type_ProfileProp p;
        Compute_ProfileProperties(Type_ProfileDim{"", float(r.h), float(r.bf1), float(r.tf1), float(r.tw), float(r.r1)},
                                  p);
        for (float v : Values(p)) {
            EXPECT_TRUE(std::isfinite(v));
            if (r.profile == Refused) {
                EXPECT_EQ(v, 0.0f);
            }
        }
        for (int kind = 0; kind <= 4; ++kind) {
            const double it = Calculer_It(kind, r.h, r.bf1, r.bf2, r.tf1, r.tf2, r.tw, r.r1, r.r2);
            EXPECT_TRUE(std::isfinite(it)) << "kind " << kind;
            if ((kind == 2 && r.kind2 == Refused) || (kind == 3 && r.kind3 == Refused)) {
                EXPECT_EQ(it, 0.0) << "kind " << kind;
            }
        }
        for (double t : {r.h, r.bf1, r.tf1, r.tw, r.r1})
            for (double b : {r.h, r.bf1, r.tf1, r.tw, r.r1}) EXPECT_TRUE(std::isfinite(It_Rectangle(t, b)));
    }
}
