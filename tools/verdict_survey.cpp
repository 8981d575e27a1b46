// vorlix_verdict_survey: the engine's verdicts in bulk, to compare an engine change
// before and after it (not part of the tests).
//   vorlix_verdict_survey TOLERANCE ITERATIONS FILE...   each direct-data file with
//       both methods: "file m<method> status mu_cr warning"
//   vorlix_verdict_survey sample COUNT SEED [v]   COUNT beams drawn from SEED with
//       section properties 10^4 to 10^10 apart between two to four segments (within
//       the reader's limits, fork supports or a cantilever, a uniform moment, a
//       gradient or a top-flange load, sometimes a lateral restraint at a flange),
//       none of them a mechanism; both methods at the interactive options (1E-4, 70
//       iterations). Counts results, warned results, statuses 3, 2 / 5 and other
//       failures, and checks each against a long-double bisection on the engine's own
//       K and G ("unsound": a value above it, an unwarned value below its tolerance,
//       a 3 below 1000). With v, a line per beam and method.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/DirectDataFile.h"
#include "engine/ErrCodes.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "engine/Solve_Mcr_Model.h"

using namespace Mod_Vorlix;

static double unit(std::mt19937 &g)
{
    return g() / 4294967296.0;
}

DirectData Contrast(std::mt19937 &g)
{
    DirectData d;
    d.E = 2100000.0;
    d.G = 807690.0;
    const int nb = 50 + (int)(unit(g) * 100);
    const bool cant = unit(g) < 0.25;
    const int segs = 2 + (int)(unit(g) * 3);
    // log10 ranges the reader accepts: Iz, It, Iw
    const double lo[3] = {-4.0, -3.0, 0.0}, hi[3] = {10.0, 10.0, 15.0};
    std::vector<double> f[3];
    for (int p = 0; p < 3; ++p) {
        double v = lo[p] + (hi[p] - lo[p]) * unit(g);
        for (int s = 0; s < segs; ++s) {
            f[p].push_back(std::pow(10.0, v));
            const double d = 4.0 + 6.0 * unit(g); // 10^4 .. 10^10 apart
            bool up = unit(g) < 0.5;
            if (v + d > hi[p])
                up = false;
            if (v - d < lo[p])
                up = true;
            v = std::clamp(up ? v + d : v - d, lo[p], hi[p]);
        }
    }
    const double base[3] = {1.0, 1.0, 1.0};
    const double L = 1000.0, le = L / nb;
    const int kind = (int)(unit(g) * 3);
    const double M0 = 1E5;
    auto M = [&](double x) {
        if (kind == 0)
            return M0;
        if (kind == 1)
            return M0 * (1.0 - 1.5 * x / L);
        return cant ? -M0 * (L - x) * (L - x) / (L * L) : 4.0 * M0 * x * (L - x) / (L * L);
    };
    for (int e = 1; e <= nb; ++e) {
        VRX_ElementLine el;
        el.L = le;
        int s = std::min(segs - 1, (e - 1) * segs / nb);
        el.Iz = base[0] * f[0][s];
        el.It = base[1] * f[1][s];
        el.Iw = base[2] * f[2][s];
        d.Elements.push_back(el);
        d.Moments.push_back({M((e - 1) * le), M(e * le)});
    }
    for (int i = 1; i <= nb + 1; ++i) {
        VRX_NodeLine n;
        if (cant ? i == 1 : (i == 1 || i == nb + 1))
            n.Rv = n.Rt = -1;
        if (cant && i == 1)
            n.Rvp = n.Rtp = -1;
        d.Nodes.push_back(n);
    }
    if (unit(g) < 0.3) {
        int i = 2 + (int)(unit(g) * (nb - 2));
        d.Nodes[i - 1].Rv = -1;
        d.Nodes[i - 1].z = 14.3;
    }
    if (kind == 2) {
        double q = cant ? -2.0 * M0 / (L * L) : -8.0 * M0 / (L * L);
        d.DistLoads.push_back({q, 0.0, q, L, 14.3});
    }
    return d;
}

// reference: LDL^T in long double on the assembled K and G
static bool PDld(const PackedMatrix &K, const PackedMatrix &G, long double mu)
{
    const int n = K.Order();
    std::vector<int> first(n + 1);
    std::vector<std::vector<long double>> a(n + 1);
    for (int i = 1; i <= n; ++i) {
        first[i] = std::min(K.RowStart(i), G.RowStart(i));
        a[i].resize(i - first[i] + 1);
        for (int j = first[i]; j <= i; ++j)
            a[i][j - first[i]] = (long double)K.Get(i, j) + mu * (long double)G.Get(i, j);
    }
    auto at = [&](int i, int j) -> long double & { return a[i][j - first[i]]; };
    for (int i = 1; i <= n; ++i) {
        for (int j = first[i]; j < i; ++j) {
            long double s = at(i, j);
            for (int k = std::max(first[i], first[j]); k < j; ++k)
                s -= at(i, k) * at(j, k) * at(k, k);
            at(i, j) = s / at(j, j);
        }
        long double d = at(i, i);
        for (int k = first[i]; k < i; ++k)
            d -= at(i, k) * at(i, k) * at(k, k);
        at(i, i) = d;
        if (!(d > 0))
            return false;
    }
    return true;
}
static double RefMu(const DirectData &d, bool &pdK)
{
    const Type_BeamModel beam = Build_BeamModel(d);
    PackedMatrix K, G;
    Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), K, G);
    pdK = PDld(K, G, 0);
    if (!pdK)
        return -1;
    long double low = 0, up = 1;
    while (PDld(K, G, up) && up < 1E12)
        up *= 2;
    if (up >= 1E12)
        return 1E300;
    for (int i = 0; i < 80; ++i) {
        long double m = (low + up) / 2;
        (PDld(K, G, m) ? low : up) = m;
    }
    return (double)low;
}

int main(int argc, char **argv)
{
    NullObserver quiet;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TOLERANCE ITERATIONS FILE... | sample COUNT SEED [v]\n", argv[0]);
        return 2;
    }
    if (!std::strcmp(argv[1], "sample")) {
        int N = std::atoi(argv[2]);
        std::mt19937 g(std::atoi(argv[3]));
        int cnt[2][5] = {}, bads[2] = {};
        std::map<int, int> codes[2];
        for (int k = 0; k < N; ++k) {
            DirectData d0 = Contrast(g), d;
            int st = 0;
            if (!ReadDirectDataText(DirectDataText(d0), d, &st)) {
                std::printf("read fail %d\n", st);
                continue;
            }
            if (Has_Mechanism(Build_BeamModel(d))) {
                std::printf("mechanism %d\n", k);
                continue;
            }
            bool pdK = false;
            const double ref = RefMu(d, pdK);
            for (int m = 0; m < 2; ++m) {
                Type_SolveOptions o;
                o.Method = m ? Method_VectorIteration : Method_Bisection;
                o.Tolerance = 1E-4;
                o.MaxIterations = 70;
                Type_SolverResult r;
                int s = Solve_Mcr_Data(d, o, r, quiet);
                int c = s == 0 ? (r.MuWarning.empty() ? 0 : 1) : (s == 2 || s == 5) ? 2 : s == 3 ? 4 : 3;
                cnt[m][c]++;
                if (s != 0 && s != 2 && s != 3 && s != 5)
                    codes[m][s]++;
                bool bad = false;
                if (s == 0)
                    bad = r.mu_cr > ref * (1 + 1E-12) || (r.MuWarning.empty() && r.mu_cr < ref * (1 - 1.01E-4));
                if (s == 3)
                    bad = ref <= 1000;
                if (bad) {
                    bads[m]++;
                    std::printf("BAD %d m%d s%d mu %.9g ref %.9g %s\n", k, m, s, r.mu_cr, ref, r.MuWarning.c_str());
                }
                if (argc > 4)
                    std::printf("%d %d %d %.9g %s ref %.9g pdK %d\n", k, m, s, r.mu_cr, r.MuWarning.empty() ? "" : "W",
                                ref, pdK);
            }
        }
        for (int m = 0; m < 2; ++m) {
            std::printf("%s: solved %d warned %d no-buckling(3) %d unstable(2/5) %d refused %d [",
                        m ? "vector" : "bisection", cnt[m][0], cnt[m][1], cnt[m][4], cnt[m][2], cnt[m][3]);
            for (auto [c, k] : codes[m])
                std::printf(" %d:%d", c, k);
            std::printf(" ] unsound %d\n", bads[m]);
        }
        return 0;
    }
    double tol = std::atof(argv[1]);
    int it = std::atoi(argv[2]);
    for (int i = 3; i < argc; ++i)
        for (int m = 0; m < 2; ++m) {
            Type_SolveOptions o;
            o.Method = m ? Method_VectorIteration : Method_Bisection;
            o.Tolerance = tol;
            o.MaxIterations = it;
            Type_SolverResult r;
            int s = Solve_Mcr(argv[i], o, r, quiet);
            std::printf("%s m%d %d %.9g %s\n", argv[i], m ? 1 : 2, s, r.mu_cr, r.MuWarning.c_str());
        }
}
