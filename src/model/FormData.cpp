/*
 * Turns the window's form values into the inputs of the calculations, and compares two forms.
 * Section_InUse picks the section of the mode in force, and GetSpring maps a restraint list to a
 * stiffness. Form_Beam joins both with the ticked restraints and loads into the solver's beam.
 * Efforts_Input gathers the support case, the end moments and the ticked loads for the moment
 * calculation. The Derive functions compute whichever member of each coupled pair (G and nu, psi
 * and M2) is not typed.
 */
#include "model/FormData.h"

#include "model/FieldCatalog.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace Mod_Form {

using Mod_Vorlix::UnitList;

UnitList Restraint_Unit(int slot)
{
    const auto &rows = Mod_Fields::Restraint_Catalog();
    // A slot outside 0 .. Nb_Restraints - 1 gets UnitList::vp_c instead of indexing the catalogue.
    return slot >= 0 && slot < Nb_Restraints ? rows[static_cast<size_t>(slot)].List : UnitList::vp_c;
}

double GetSpring(const Restraint_Value &r)
{
    // Only indices 0 and 1 have a stiffness of their own. Index 2 (the spring item), -1 (a typed
    // stiffness) and any other index give the held Stiffness: Index -1 with Stiffness 500 gives
    // 500.
    switch (r.Index) {
    case 0: return 0.0;
    case 1: return Mod_FormVrx::Rigid;
    default: return r.Stiffness; // the spring item or a typed stiffness
    }
}

bool Section_Values::operator==(const Section_Values &o) const
{
    return Iz == o.Iz && It == o.It && Iw == o.Iw && Betaz == o.Betaz && zS == o.zS;
}

bool Plate_Values::operator==(const Plate_Values &o) const
{
    return h == o.h && bf1 == o.bf1 && tf1 == o.tf1 && r1 == o.r1 && bf2 == o.bf2 && tf2 == o.tf2
        && r2 == o.r2 && tw == o.tw;
}

bool Point_Load::operator==(const Point_Load &o) const
{
    return Box == o.Box && F == o.F && xf == o.xf && zF == o.zF;
}

bool Dist_Load::operator==(const Dist_Load &o) const
{
    return Box == o.Box && q1 == o.q1 && xq1 == o.xq1 && q2 == o.q2 && xq2 == o.xq2 && zq == o.zq;
}

bool Form_Data::operator==(const Form_Data &o) const
{
    // Which of G and nu, and of psi and M2, is typed counts too, so two forms with equal numbers
    // but a different typed member differ.
    bool same = L == o.L && NB == o.NB && E == o.E && G == o.G && Nu == o.Nu && G_Typed == o.G_Typed
        && Section == o.Section && Profile == o.Profile && Plates == o.Plates && zend1 == o.zend1
        && zend2 == o.zend2 && Punctual1 == o.Punctual1 && Punctual2 == o.Punctual2
        && Continuous == o.Continuous && xfint1 == o.xfint1 && zint_p1 == o.zint_p1
        && xfint2 == o.xfint2 && zint_p2 == o.zint_p2 && zint_c == o.zint_c && Support == o.Support
        && EndMoments == o.EndMoments && M1 == o.M1 && M2 == o.M2 && Psi == o.Psi
        && Psi_Typed == o.Psi_Typed && Couple == o.Couple && C == o.C && xfC == o.xfC;
    // every array whole, by its own size (the section of slot 0 is unused)
    same = same && std::equal(std::begin(Sections) + 1, std::end(Sections), std::begin(o.Sections) + 1)
        && std::equal(std::begin(Restraints), std::end(Restraints), std::begin(o.Restraints))
        && std::equal(std::begin(F), std::end(F), std::begin(o.F))
        && std::equal(std::begin(q), std::end(q), std::begin(o.q));
    // For each unit list, the chosen item and the factor that Unit_Factor returns for that list
    // are compared, rather than the Factors object as a whole.
    for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k)
        same = same && Units[k] == o.Units[k]
            && Unit_Factor(Factors, UnitList(k)) == Unit_Factor(o.Factors, UnitList(k));
    return same;
}

const Section_Values &Section_InUse(const Form_Data &f)
{
    // Mode_Dimensions reads slot 2 and Mode_Properties slot 3. Mode_Catalogue or any other value
    // reads slot 1, so slot 0 is never returned.
    const int m = f.Section == Mode_Dimensions ? 2 : f.Section == Mode_Properties ? 3 : 1;
    return f.Sections[m];
}

Mod_Efforts::EffortsInput Efforts_Input(const Form_Data &f)
{
    Mod_Efforts::EffortsInput in;
    in.Case = f.Support;
    in.L = f.L;
    in.NB = f.NB;
    // Unticked end moments, forces, couple and distributed loads are skipped and keep what a
    // default-constructed EffortsInput holds.
    if (Ticked(f.EndMoments)) {
        in.EndMoments = true;
        in.M1 = f.M1;
        in.M2 = f.M2;
    }
    static_assert(std::extent_v<decltype(in.F)> == std::extent_v<decltype(f.F)>, "a point force each");
    for (std::size_t k = 0; k < std::size(f.F); ++k) {
        if (!Ticked(f.F[k].Box))
            continue;
        in.F[k].On = true;
        in.F[k].F = f.F[k].F;
        // Abscissae stay relative here, as the form holds them; Form_Beam below multiplies them by
        // L.
        in.F[k].xF = f.F[k].xf;
    }
    if (Ticked(f.Couple)) {
        in.CoupleOn = true;
        in.C = f.C;
        in.xC = f.xfC;
    }
    static_assert(std::extent_v<decltype(in.q)> == std::extent_v<decltype(f.q)>, "a distributed load each");
    for (std::size_t k = 0; k < std::size(f.q); ++k) {
        if (!Ticked(f.q[k].Box))
            continue;
        in.q[k].On = true;
        in.q[k].q1 = f.q[k].q1;
        in.q[k].q2 = f.q[k].q2;
        in.q[k].x1 = f.q[k].xq1;
        in.q[k].x2 = f.q[k].xq2;
    }
    return in;
}

Mod_FormVrx::Form_Beam Form_Beam(const Form_Data &f, const std::vector<float> &Eff_M)
{
    Mod_FormVrx::Form_Beam b;
    b.NB = f.NB;
    b.L = f.L;
    b.E = f.E;
    b.G = f.G; // as held, whichever of G and nu is typed
    // Only the section of the mode in force reaches the solver; the properties held for the other
    // modes are ignored.
    const Section_Values &s = Section_InUse(f);
    b.Iz = s.Iz;
    b.It = s.It;
    b.Iw = s.Iw;
    b.Betaz = s.Betaz;

    const Restraint_Value *r = f.Restraints;
    // Each end takes its v, theta, v' and theta' lists in End_Restraint's order Rv, Rt, Rvp, Rtp,
    // then its height.
    b.End1 = {GetSpring(r[R_v1]), GetSpring(r[R_t1]), GetSpring(r[R_vp1]), GetSpring(r[R_tp1]), f.zend1};
    b.End2 = {GetSpring(r[R_v2]), GetSpring(r[R_t2]), GetSpring(r[R_vp2]), GetSpring(r[R_tp2]), f.zend2};
    if (Ticked(f.Continuous))
        b.Continuous = {true, GetSpring(r[R_vi_c]), GetSpring(r[R_ti_c]), GetSpring(r[R_vpi_c]), f.zint_c};
    // A point restraint keeps its relative abscissa xf, which Point_Node later maps to a node; an
    // unticked point keeps Point_Restraint's defaults.
    if (Ticked(f.Punctual1))
        b.Points[0] = {true, f.xfint1, GetSpring(r[R_vi_p1]), GetSpring(r[R_ti_p1]), f.zint_p1};
    if (Ticked(f.Punctual2))
        b.Points[1] = {true, f.xfint2, GetSpring(r[R_vi_p2]), GetSpring(r[R_ti_p2]), f.zint_p2};

    b.Eff_M = Eff_M;
    // Only ticked loads are listed, in form order, with abscissae turned into cm: xf 0.25 on an L
    // of 600 gives 150 cm.
    for (const Point_Load &p : f.F)
        if (Ticked(p.Box))
            b.PointLoads.push_back({p.F, p.xf * f.L, p.zF});
    for (const Dist_Load &q : f.q)
        if (Ticked(q.Box))
            b.DistLoads.push_back({q.q1, q.xq1 * f.L, q.q2, q.xq2 * f.L, q.zq});
    return b;
}

bool Derive_G(double E, double nu, double &G)
{
    // The exact zero test guards the division, and isfinite then catches an overflowing quotient.
    // E 2.1E6 and nu 0.3 give G = 2.1E6 / 2.6, about 807692.
    if (1.0 + nu == 0.0)
        return false;
    G = E / (2.0 * (1.0 + nu));
    return std::isfinite(G);
}

bool Derive_Nu(double E, double G, double &nu)
{
    // E 2.1E6 with G 807692.3 gives nu = 1.3 - 1, about 0.3. A non-finite result, such as one from
    // an overflowing E / G, is refused.
    if (G == 0.0)
        return false;
    nu = (E / G) / 2.0 - 1.0;
    return std::isfinite(nu);
}

bool Derive_Psi(double M1, double M2, double &psi)
{
    if (M1 == 0.0 && M2 == 0.0)
        return false;
    // The moment of larger magnitude is the divisor: M1 100 and M2 -50 give -(-50) / 100 = 0.5. M1
    // 0 and M2 80 give -0 / 80, a negative zero, which is cleared just below.
    psi = std::fabs(M2) > std::fabs(M1) ? -M1 / M2 : -M2 / M1;
    if (!std::isfinite(psi))
        return false;
    if (psi == 0.0)
        psi = 0.0; // no "-0"
    return true;
}

bool Derive_M2(double psi, double M1, double &M2)
{
    M2 = -psi * M1;
    // psi 0.5 and M1 100 give M2 -50. A zero result, which can be -0 when psi or M1 is a signed
    // zero, is stored as +0.
    if (M2 == 0.0)
        M2 = 0.0;
    return std::isfinite(M2);
}

} // namespace Mod_Form
