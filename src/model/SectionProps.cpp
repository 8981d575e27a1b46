#include "model/SectionProps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/Torsion.h"
#include "core/NumberText.h"

namespace Mod_Section {

std::optional<Type_SectionProps> Section_Record;

namespace {

// 4 - pi and pi, to ten decimals: the fillet constants are worked out from these.
constexpr double FourMinusPi = 0.8584073465;
constexpr double PiLiteral = 3.1415926535;

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The geometric checks; true when the first of them that holds fails the section.
// Each limit is widened by one part in ten thousand, so a value equal to it passes.
bool FailsChecks(const Type_PlateDims &d, bool filletChecks)
{
    const double h = d.h, bf1 = d.bf1, bf2 = d.bf2, tf1 = d.tf1, tf2 = d.tf2;
    const double tw = d.tw, r1 = d.r1, r2 = d.r2;
    if (h < (4.0 * (tf1 + tf2)) * 0.9999) return true;
    if (h < (0.6 * bf1) * 0.9999) return true;
    if (h < (0.6 * bf2) * 0.9999) return true;
    if (r1 + r2 > (1.0001 * (h - tf1 - tf2)) / 2.0) return true;
    if (filletChecks) {
        if (2.0 * r1 + tw > 0.80008 * bf1) return true;
        if (2.0 * r2 + tw > 0.80008 * bf2) return true;
    }
    if (r1 > 4.0004 * tf1) return true;
    if (r2 > 4.0004 * tf2) return true;
    if (tf1 > 0.0 && tw > 3.0003 * tf1) return true;
    if (tf2 > 0.0 && tw > 3.0003 * tf2) return true;
    if (tw < 0.19998 * tf1) return true;
    if (tw < 0.19998 * tf2) return true;
    return false;
}

} // namespace

std::optional<Type_SectionProps> Compute_PlateSection(const Type_PlateDims &dims, bool filletChecks)
{
    const double h = dims.h, bf1 = dims.bf1, bf2 = dims.bf2, tf1 = dims.tf1, tf2 = dims.tf2;
    const double tw = dims.tw, r1 = dims.r1, r2 = dims.r2;

    // No section has a negative plate, and a zero height, web or flange width leaves
    // the divisions below without a divisor.
    if (!AllFinite({h, bf1, bf2, tf1, tf2, tw, r1, r2})) return std::nullopt;
    for (double v : {h, bf1, bf2, tf1, tf2, tw, r1, r2})
        if (v < 0.0) return std::nullopt;
    if (h == 0.0 || tw == 0.0 || bf1 == 0.0 || bf2 == 0.0) return std::nullopt;

    if (FailsChecks(dims, filletChecks)) return std::nullopt;

    // Plates and fillets. A fillet is the square r x r less its inscribed quarter circle.
    const double c1 = 1.0 / 3.0 - PiLiteral / 16.0 - (1.0 / 9.0) / FourMinusPi;
    const double c2 = 1.0 - (2.0 / 3.0) / FourMinusPi;

    const double A1 = bf1 * tf1;
    const double Iy1 = bf1 * tf1 * tf1 * tf1 / 12.0;
    const double Iz1 = tf1 * bf1 * bf1 * bf1 / 12.0;
    const double A2 = bf2 * tf2;
    const double Iy2 = bf2 * tf2 * tf2 * tf2 / 12.0;
    const double Iz2 = tf2 * bf2 * bf2 * bf2 / 12.0;
    const double hw = h - tf1 - tf2;
    const double Aw = hw * tw;
    const double Iyw = tw * hw * hw * hw / 12.0;
    const double Izw = hw * tw * tw * tw / 12.0;
    const double Ar1 = FourMinusPi * r1 * r1 / 4.0;
    const double Ar2 = FourMinusPi * r2 * r2 / 4.0;
    const double Ir1 = c1 * (r1 * r1 * r1 * r1);
    const double Ir2 = c1 * (r2 * r2 * r2 * r2);
    const double e1 = c2 * r1; // fillet centroid from the web face and from the flange face
    const double e2 = c2 * r2;

    // Area and centroid.
    const double A = A1 + A2 + Aw + 2.0 * Ar1 + 2.0 * Ar2;
    const double zG = (A1 * (h - tf1 / 2.0) + A2 * tf2 / 2.0 + Aw * (tf2 + hw / 2.0)
                       + 2.0 * Ar1 * (h - tf1 - e1) + 2.0 * Ar2 * (tf2 + e2)) / A;
    const double d1 = h - tf1 / 2.0 - zG;
    const double d2 = tf2 / 2.0 - zG;
    const double dw = tf2 + hw / 2.0 - zG;
    const double dr1 = h - tf1 - e1 - zG;
    const double dr2 = tf2 + e2 - zG;

    // Second moments; each fillet lies tw/2 + e from the web's mid-plane.
    const double Iy = Iy1 + Iy2 + Iyw + 2.0 * Ir1 + 2.0 * Ir2 + A1 * d1 * d1 + A2 * d2 * d2
                      + Aw * dw * dw + 2.0 * Ar1 * dr1 * dr1 + 2.0 * Ar2 * dr2 * dr2;
    const double Iz = Iz1 + Iz2 + Izw + 2.0 * Ir1 + 2.0 * Ir2 + 2.0 * Ar1 * (tw / 2.0 + e1) * (tw / 2.0 + e1)
                      + 2.0 * Ar2 * (tw / 2.0 + e2) * (tw / 2.0 + e2);

    const double It = Calculer_It(2, h, bf1, bf2, tf1, tf2, tw, r1, r2);

    // Warping: Iw = S (1 - S / Iz) hs^2 with S the Iz of the wider (stiffer) flange and
    // the whole-section Iz as divisor. That is the thin-walled Iz1 Iz2 / (Iz1 + Iz2) hs^2
    // with the web's and fillets' Iz counted with the smaller flange: a section and its
    // mirror image share it, and the doubly symmetric I and the T are as before (for a T,
    // S is its one flange). Taking S from flange 1 whatever its size made Iw depend on
    // which way up the section was given.
    const double S = std::max(Iz1, Iz2);
    const double hs = h - tf1 / 2.0 - tf2 / 2.0;
    const double Iw = S * (1.0 - S / Iz) * (hs * hs);

    // A value below this, in cm, is the rounding residue of a zero: a symmetric section
    // would otherwise show zS = -1.5E-15.
    const double residue = 1e-9 * h;

    // Shear centre from G, positive toward flange 1.
    double zS = (Iz1 * d1 + Iz2 * d2 + Izw * dw + 2.0 * Ir1 * dr1 + 2.0 * Ir2 * dr2) / Iz;
    if (std::fabs(zS) < residue) zS = 0.0;

    double betaz = (d1 * (Iz1 + A1 * d1 * d1 + 3.0 * Iy1) + d2 * (Iz2 + A2 * d2 * d2 + 3.0 * Iy2)
                    + dw * (Izw + Aw * dw * dw + 3.0 * Iyw) + 2.0 * dr1 * (4.0 * Ir1 + Ar1 * dr1 * dr1)
                    + 2.0 * dr2 * (4.0 * Ir2 + Ar2 * dr2 * dr2))
                   / 2.0 / Iy
                   - zS;
    if (std::fabs(betaz) < 0.0001 || std::fabs(betaz) < residue) betaz = 0.0;

    // Plastic modulus about y: the neutral axis halves the area. In the web case the
    // fillets are left out of the balance.
    double WplY;
    if (A1 >= A / 2.0) {
        const double p = (A / 2.0) / bf1; // down from the top
        WplY = bf1 * p * p / 2.0 + bf1 * (tf1 - p) * (tf1 - p) / 2.0 + A2 * (h - tf2 / 2.0 - p)
               + Aw * (tf1 + hw / 2.0 - p) + 2.0 * Ar2 * (h - tf2 - e2 - p) + 2.0 * Ar1 * (tf1 + e1 - p);
    } else if (A2 >= A / 2.0) {
        const double p = (A / 2.0) / bf2; // up from the underside
        WplY = bf2 * p * p / 2.0 + bf2 * (tf2 - p) * (tf2 - p) / 2.0 + A1 * (h - tf1 / 2.0 - p)
               + Aw * (tf2 + hw / 2.0 - p) + 2.0 * Ar1 * (h - tf1 - e1 - p) + 2.0 * Ar2 * (tf2 + e2 - p);
    } else {
        const double p = ((A - 2.0 * Ar1 - 2.0 * Ar2) / 2.0 - A2) / tw + tf2; // up from the underside
        WplY = tw * (p - tf2) * (p - tf2) / 2.0 + tw * (h - tf1 - p) * (h - tf1 - p) / 2.0
               + A1 * (h - tf1 / 2.0 - p) + A2 * (p - tf2 / 2.0) + 2.0 * Ar1 * (h - tf1 - e1 - p)
               + 2.0 * Ar2 * (p - tf2 - e2);
    }
    const double WplZ = A1 * bf1 / 4.0 + A2 * bf2 / 4.0 + Aw * tw / 4.0 + 2.0 * Ar1 * (tw / 2.0 + e1)
                        + 2.0 * Ar2 * (tw / 2.0 + e2);

    Type_SectionProps s;
    s.Sect_A = A;
    s.Sect_zG = zG;
    s.Sect_Iz = Iz;
    s.Sect_Iy = Iy;
    s.Sect_It = It;
    s.Sect_Iw = Iw;
    s.Sect_zS = zS;
    s.Sect_Betaz = betaz;
    s.Sect_vSup = h - zG;
    s.Sect_vInf = zG;
    s.Sect_Wel_y_sup = Iy / (h - zG);
    s.Sect_Wel_y_inf = Iy / zG;
    s.Sect_Wel_z = 2.0 * Iz / Mod_Vorlix::Maxi(bf1, bf2);
    s.Sect_Wpl_y = WplY;
    s.Sect_Wpl_z = WplZ;
    s.Sect_Status = 0;

    // Dimensions so large that a power overflows give no section.
    if (!AllFinite({s.Sect_A, s.Sect_zG, s.Sect_Iz, s.Sect_Iy, s.Sect_It, s.Sect_Iw, s.Sect_zS,
                    s.Sect_Betaz, s.Sect_vSup, s.Sect_vInf, s.Sect_Wel_y_sup, s.Sect_Wel_y_inf,
                    s.Sect_Wel_z, s.Sect_Wpl_y, s.Sect_Wpl_z}))
        return std::nullopt;
    return s;
}

void Compute_ProfileProperties(const Type_ProfileDim &dims, Type_ProfileProp &props)
{
    const double h = dims.h, b = dims.b, tf = dims.tf, tw = dims.tw, r = dims.r;

    const auto zeros = [&props] {
        props.h = props.b = props.tf = props.tw = props.r = 0.0f;
        props.A = props.Avy = props.Avz = props.Iy = props.Iz = 0.0f;
        props.Wely = props.Wply = props.Welz = props.Wplz = props.It = props.Iw = 0.0f;
    };
    if (h == 0.0) {
        zeros();
        return;
    }
    // A profile no rolled section can have (the widths and thicknesses divide below).
    if (!AllFinite({h, b, tf, tw, r}) || h < 0.0 || b <= 0.0 || tf <= 0.0 || tw <= 0.0 || r < 0.0) {
        zeros();
        return;
    }

    const double c1 = 0.8584073465;  // 4 - pi: the four root fillets
    const double c2 = 2.5752220395;  // 3 c1
    const double c5 = 4.0 * (1.0 / 3.0 - 3.1415926535 / 16.0 - 1.0 / 7.7256661185); // 7.7256661185 = 9 c1
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;

    const double A = 2.0 * b * tf + (h - 2.0 * tf) * tw + c1 * r2;
    const double flangeShear = 2.0 * b * tf + (tw + r) * tw;
    const double webShear = A - 2.0 * b * tf + (tw + 2.0 * r) * tf;
    const double hi = h - 2.0 * tf;
    const double yFillet = h / 2.0 - tf - r + 2.0 * r / c2;
    const double Iy = (b * h * h * h - (b - tw) * (hi * hi * hi)) / 12.0 + 0.03018046256 * r4
                      + c1 * r2 * (yFillet * yFillet);
    const double Wely = 2.0 * Iy / h;
    const double Wply = tw * h * h / 4.0 + (b - tw) * (h - tf) * tf + c1 * r2 * (h - 2.0 * tf) / 2.0
                        - 0.5752220395 * r3 / 3.0;
    const double zFillet = tw / 2.0 + r - 2.0 * r / c2;
    const double Iz = tf * b * b * b / 6.0 + (h - 2.0 * tf) * tw * tw * tw / 12.0 + c5 * r4
                      + c1 * r2 * (zFillet * zFillet);
    const double Welz = 2.0 * Iz / b;
    const double Wplz = b * b * tf / 2.0 + (h - 2.0 * tf) * tw * tw / 4.0 + c1 * (tw / 2.0 + r) * r2
                        - 2.0 * r3 / 3.0;
    const double It = Calculer_It(2, h, b, b, tf, tf, tw, r, r);
    const double Iw = Iz * (h - tf) * (h - tf) / 4.0;

    props.h = dims.h;
    props.b = dims.b;
    props.tf = dims.tf;
    props.tw = dims.tw;
    props.r = dims.r;
    props.A = static_cast<float>(A);
    props.Avy = static_cast<float>(flangeShear);
    props.Avz = static_cast<float>(webShear);
    props.Iy = static_cast<float>(Iy);
    props.Iz = static_cast<float>(Iz);
    props.Wely = static_cast<float>(Wely);
    props.Wply = static_cast<float>(Wply);
    props.Welz = static_cast<float>(Welz);
    props.Wplz = static_cast<float>(Wplz);
    props.It = static_cast<float>(It);
    props.Iw = static_cast<float>(Iw);

    // Dimensions so large that a value overflows single precision have no properties.
    for (float v : {props.A, props.Avy, props.Avz, props.Iy, props.Iz, props.Wely, props.Wply,
                    props.Welz, props.Wplz, props.It, props.Iw})
        if (!std::isfinite(v)) {
            zeros();
            return;
        }
}

} // namespace Mod_Section
