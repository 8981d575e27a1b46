#include "engine/Solve_Mcr_Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>


namespace Mod_Vorlix {

double Spring_Value(double R)
{
    if (R == 0.0) return 0.0;
    if (R == -1.0) return Rigid_Spring;
    return R;
}

Type_BeamModel Build_BeamModel(const DirectData &data)
{
    Type_BeamModel b;
    b.NB = data.NB();
    b.E = data.E;
    b.G = data.G;
    const std::size_t ne = static_cast<std::size_t>(b.NB) + 1;
    const std::size_t nn = ne + 1;
    b.L.assign(ne, 0.0f);
    b.Iz.assign(ne, 0.0f);
    b.It.assign(ne, 0.0f);
    b.Iw.assign(ne, 0.0f);
    b.Betaz.assign(ne, 0.0f);
    b.Springs.assign(ne, RigidSprings());
    b.M1.assign(ne, 0.0f);
    b.M2.assign(ne, 0.0f);
    for (int e = 1; e <= b.NB; ++e) {
        const VRX_ElementLine &el = data.Elements[e - 1];
        b.L[e] = static_cast<float>(el.L);
        b.Iz[e] = static_cast<float>(el.Iz);
        b.It[e] = static_cast<float>(el.It);
        b.Iw[e] = static_cast<float>(el.Iw);
        b.Betaz[e] = static_cast<float>(el.Betaz);
        b.Springs[e][2] = Spring_Value(el.Kt);
        b.Springs[e][3] = Spring_Value(el.Kvp);
        b.Springs[e][4] = Spring_Value(el.Ktp);
        b.Ltot += b.L[e];
        if (static_cast<std::size_t>(e) <= data.Moments.size()) {
            b.M1[e] = static_cast<float>(data.Moments[e - 1].M1);
            b.M2[e] = static_cast<float>(data.Moments[e - 1].M2);
        }
    }
    b.Rv.assign(nn, 0.0);
    b.Rt.assign(nn, 0.0);
    b.Rvp.assign(nn, 0.0);
    b.Rtp.assign(nn, 0.0);
    b.z.assign(nn, 0.0f);
    for (int i = 1; i <= b.NB + 1 && static_cast<std::size_t>(i) <= data.Nodes.size(); ++i) {
        const VRX_NodeLine &nd = data.Nodes[i - 1];
        b.Rv[i] = nd.Rv;
        b.Rt[i] = nd.Rt;
        b.Rvp[i] = nd.Rvp;
        b.Rtp[i] = nd.Rtp;
        b.z[i] = static_cast<float>(nd.z);
    }
    for (const VRX_PointLoadLine &p : data.PointLoads)
        b.PointLoads.push_back({static_cast<float>(p.F), static_cast<float>(p.x), static_cast<float>(p.zF)});
    for (const VRX_DistLoadLine &q : data.DistLoads)
        b.DistLoads.push_back({static_cast<float>(q.q1), static_cast<float>(q.x1), static_cast<float>(q.q2),
                               static_cast<float>(q.x2), static_cast<float>(q.zq)});
    return b;
}

void Moment_Arrays(const Type_BeamModel &beam, Type_SolverResult &result)
{
    const int nb = beam.NB;
    result.NB = nb;
    result.M.assign(2 * static_cast<std::size_t>(nb) + 1, 0.0f);
    result.V.assign(2 * static_cast<std::size_t>(nb) + 1, 0.0f);
    float mmax = 0.0f;
    int node = 0; // node where Mmax acts, 0 while every moment is 0
    for (int e = 1; e <= nb; ++e) {
        const float m1 = beam.M1[e], m2 = beam.M2[e];
        const float v = (m1 - m2) / beam.L[e];
        result.M[2 * e - 1] = m1;
        result.M[2 * e] = m2;
        result.V[2 * e - 1] = v;
        result.V[2 * e] = v;
        if (std::fabs(m1) > std::fabs(mmax)) {
            mmax = m1;
            node = e;
        }
        if (std::fabs(m2) > std::fabs(mmax)) {
            mmax = m2;
            node = e + 1;
        }
    }
    result.Mmax = mmax;
    float x = 0.0f;
    for (int e = 1; e < node; ++e) x += beam.L[e];
    result.xf_Mmax = node > 1 && beam.Ltot > 0.0f ? static_cast<double>(x) / static_cast<double>(beam.Ltot) : 0.0;
}

namespace {

float Clamp01(float xi) { return std::min(1.0f, std::max(0.0f, xi)); }

} // namespace

std::vector<Type_ElementLoads> Distribute_Loads(const std::vector<float> &L, int NB,
                                                const std::vector<Type_PointLoad> &PointLoads,
                                                const std::vector<Type_DistLoad> &DistLoads)
{
    std::vector<Type_ElementLoads> out(static_cast<std::size_t>(std::max(NB, 0)) + 1);
    if (NB < 1) return out;

    for (const Type_PointLoad &p : PointLoads) {
        float x0 = 0.0f;
        bool placed = false;
        for (int e = 1; e <= NB && !placed; ++e) {
            const float xEnd = x0 + L[e];
            if (xEnd >= p.x) {
                out[e].Point.push_back({p.F, Clamp01((p.x - x0) / L[e]), p.zF});
                placed = true;
            }
            x0 = xEnd;
        }
        // Only rounding can leave a load that the reader accepted beyond the last
        // element's end: it belongs at the end of the beam.
        if (!placed) out[NB].Point.push_back({p.F, 1.0, p.zF});
    }

    for (const Type_DistLoad &q : DistLoads) {
        if (!(q.x2 > q.x1)) continue; // the reader refuses such a stretch
        float x0 = 0.0f;
        bool started = false;
        const float slope = (q.q2 - q.q1) / (q.x2 - q.x1);
        for (int e = 1; e <= NB; ++e) {
            const float xEnd = x0 + L[e];
            if (xEnd > q.x1) {
                float xia, qa;
                if (!started) {
                    xia = Clamp01((q.x1 - x0) / L[e]);
                    qa = q.q1;
                    started = true;
                } else {
                    xia = 0.0f;
                    qa = static_cast<float>(out[e - 1].Dist.back().qb);
                }
                if (xEnd > q.x2) {
                    out[e].Dist.push_back({qa, xia, q.q2, Clamp01((q.x2 - x0) / L[e]), q.zq});
                    break;
                }
                const float qb = qa + slope * L[e] * (1.0f - xia);
                out[e].Dist.push_back({qa, xia, qb, 1.0, q.zq});
            }
            x0 = xEnd;
        }
    }
    return out;
}

void Zero_Beam(PackedMatrix &A, int nbNodes)
{
    const int n = 4 * nbNodes;
    bool fits = A.Order() == n;
    for (int i = 1; fits && i <= n; ++i) fits = A.RowReach(i) <= PackedMatrix::NodeBandReach(i);
    if (fits) {
        A.Clear();
        return;
    }
    A = PackedMatrix(); // the old storage goes before the new is taken
    A = PackedMatrix::NodeBand(nbNodes);
}

Assembly_Status Assemble_Model(const Type_BeamModel &beam, const std::vector<Type_ElementLoads> &loads,
                               PackedMatrix &K, PackedMatrix &G)
{
    Zero_Beam(K, beam.NbNodes());
    Zero_Beam(G, beam.NbNodes());
    ElemMatrix ke{}, kg{};
    // An element whose section, length and springs are those of the one before it, bit
    // for bit, has its stiffness too: it is kept rather than made again (most beams
    // are a run of equal elements).
    auto sameBits = [](const void *a, const void *b, std::size_t size) { return std::memcmp(a, b, size) == 0; };
    for (int e = 1; e <= beam.NB; ++e) {
        const ElemSprings &s = beam.Springs[e];
        const bool repeated = e > 1 && sameBits(&beam.L[e], &beam.L[e - 1], sizeof(float))
            && sameBits(&beam.Iz[e], &beam.Iz[e - 1], sizeof(float))
            && sameBits(&beam.It[e], &beam.It[e - 1], sizeof(float))
            && sameBits(&beam.Iw[e], &beam.Iw[e - 1], sizeof(float))
            && sameBits(s.data(), beam.Springs[e - 1].data(), sizeof(ElemSprings));
        if (!repeated) {
            Elem_PlainStiffness(beam.E, beam.G, beam.L[e], beam.Iz[e], beam.It[e], beam.Iw[e], ke);
            const bool released = s[2] != Rigid_Spring || s[3] != Rigid_Spring || s[4] != Rigid_Spring;
            // A release that cannot be condensed would leave the element rigid and the
            // result too high: refuse it rather than ignore it.
            if (!Solve_Sym8(s, ke) && released) return Assembly_Status::ReleaseFailed;
        }
        Assemble_Packed(e, ke, K);
        Elem_GeomStiffness(beam.L[e], beam.Betaz[e], 0.0, beam.M1[e], beam.M2[e], loads[e].Point, loads[e].Dist,
                           kg);
        Assemble_Packed(e, kg, G);
    }

    // Restraints at a height before the springs: a rigid spring must never be
    // multiplied by z.
    for (int i = 1; i <= beam.NbNodes(); ++i)
        if (beam.z[i] != 0.0f) Offset_NodeDofs(beam.NbNodes(), i, K, G, beam.z[i]);

    for (int i = 1; i <= beam.NbNodes(); ++i) {
        const double springs[4] = {beam.Rv[i], beam.Rt[i], beam.Rvp[i], beam.Rtp[i]};
        for (int k = 0; k < 4; ++k) {
            const int j = 4 * (i - 1) + k + 1;
            K.Add(j, j, Spring_Value(springs[k]));
        }
    }

    if (!AllFinite(K) || !AllFinite(G)) return Assembly_Status::NonFinite;
    return Assembly_Status::Done;
}

Mod_StabMat::AssemblyBound Assembly_Bound(const Type_BeamModel &beam)
{
    const double eps = std::numeric_limits<double>::epsilon();
    const std::size_t n = static_cast<std::size_t>(beam.NbDofs()) + 1;
    Mod_StabMat::AssemblyBound b;
    b.Relative = 1E-12 + 1024.0 * eps;
    b.Scale.assign(n, 0.0);
    b.Diagonal.assign(n, 0.0);
    ElemMatrix ke{};
    for (int e = 1; e <= beam.NB; ++e) {
        Elem_PlainStiffness(beam.E, beam.G, beam.L[e], beam.Iz[e], beam.It[e], beam.Iw[e], ke);
        for (int I = 1; I <= 8; ++I) b.Scale[4 * (e - 1) + I] += std::fabs(ke[Pos_Packed(I, I)]);
    }
    for (double &s : b.Scale) s = std::sqrt(s);
    for (int i = 1; i <= beam.NbNodes(); ++i) {
        const int base = 4 * (i - 1);
        const double z = std::fabs(static_cast<double>(beam.z[i]));
        b.Scale[base + 2] += z * b.Scale[base + 1];
        b.Scale[base + 4] += z * b.Scale[base + 3];
        const double springs[4] = {beam.Rv[i], beam.Rt[i], beam.Rvp[i], beam.Rtp[i]};
        for (int k = 0; k < 4; ++k) b.Diagonal[base + k + 1] = 2.0 * eps * std::fabs(Spring_Value(springs[k]));
    }
    return b;
}

void Offset_NodeDofs(int node, PackedMatrix &A, double z)
{
    const int n = A.Order();
    const int base = 4 * (node - 1);
    for (int pair = 0; pair < 2; ++pair) {
        const int a = base + 1 + 2 * pair; // v, then v'
        const int b = a + 1;               // theta, then theta'
        // Column b of the lower triangle, rows b..n: += z x column a. Rows whose
        // start lies beyond a hold zero in column a and are left as they are.
        // (b lies inside every such row: no row needs widening, and the terms are
        // reached directly)
        const int last = std::min(n, A.ColumnEnd(a));
        double *d = A.Data();
        for (int r = b; r <= last; ++r)
            if (A.RowStart(r) <= a) {
                double *row = d + A.RowBase(r);
                row[b] += z * row[a];
            }
        // Row b left of the diagonal: += z x row a; then the diagonal with the
        // term (b, a) just updated, so that (b, b) gains 2 z A(a, b) + z^2 A(a, a).
        for (int r = A.RowStart(a); r <= a; ++r) A.At(b, r) += z * A.Get(a, r);
        A.At(b, b) += z * A.Get(b, a);
    }
}

void Offset_NodeDofs(int NbNodes, int node, PackedMatrix &K, PackedMatrix &G, float z)
{
    if (node < 1 || node > NbNodes) return;
    Offset_NodeDofs(node, K, z);
    Offset_NodeDofs(node, G, z);
}

void Transform_Mode(const std::vector<float> &z, int NbNodes, std::vector<double> &mode)
{
    for (int i = 1; i <= NbNodes; ++i) {
        const double h = z[i];
        if (h == 0.0) continue;
        const int a = 4 * (i - 1) + 1;
        mode[a] += h * mode[a + 1];
        mode[a + 2] += h * mode[a + 3];
    }
}

bool Normalise_Mode(const std::vector<double> &raw, int n, Type_NodeMode &mode)
{
    mode.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    double a = 0.0;
    for (int j = 1; j <= n; ++j) {
        if (!std::isfinite(raw[j])) return false;
        if (std::fabs(raw[j]) >= a) a = std::fabs(raw[j]);
    }
    if (!(a > 0.0) || !std::isfinite(a)) return false;
    for (int j = 1; j <= n; ++j) mode[j] = raw[j] / a;
    return true;
}

} // namespace Mod_Vorlix
