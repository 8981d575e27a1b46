// The direct-data file: the engine's strict reader and the editor's lenient one.
//  - Every text ends with an accepted model or a status of the reader's table, never a
//    crash; an accepted model is consistent (counts, ranges, loads on the beam).
//  - The editor opens every file the engine accepts.
//  - Writing keeps what the reader judges: the fields as the editor reads them (all
//    numbers), written by the writer of both workflows and read again by the engine,
//    give the same status and the same values as the original text.
#include "FuzzCheck.h"

#include "engine/DirectDataFile.h"
#include "engine/EngineState.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

namespace {

bool IsDataFileStatus(int code) { return code == 1 || (code >= 102 && code <= 116) || code == 120; }

float TotalLength(const DirectData &d)
{
    float total = 0;
    for (const VRX_ElementLine &e : d.Elements)
        total += static_cast<float>(e.L);
    return total;
}

bool Single(double v) { return std::isnan(v) || static_cast<double>(static_cast<float>(v)) == v; }

void CheckAccepted(const DirectData &d)
{
    FUZZ_CHECK(d.NB() >= 50 && d.NB() <= 300, "NB %d", d.NB());
    FUZZ_CHECK(d.Nodes.size() == d.Elements.size() + 1 && d.Moments.size() == d.Elements.size(), "counts");
    FUZZ_CHECK(d.NF() <= d.NB() + 1 && d.NQ() <= 10, "load counts");
    FUZZ_CHECK(std::isfinite(d.E) && std::isfinite(d.G), "E, G");
    bool anyMoment = false;
    for (const VRX_ElementLine &e : d.Elements) {
        FUZZ_CHECK(e.L >= 0.9999f && e.L <= 300.03f && Single(e.L), "L %.9g", e.L);
        FUZZ_CHECK(std::isfinite(e.Iz) && std::isfinite(e.It) && std::isfinite(e.Iw) && Single(e.Iw), "section");
        for (double k : {e.Kt, e.Kvp, e.Ktp})
            FUZZ_CHECK(k == -1 || (k >= 0 && std::isfinite(k)), "element spring %g", k);
    }
    for (const VRX_NodeLine &n : d.Nodes)
        for (double k : {n.Rv, n.Rt, n.Rvp, n.Rtp})
            FUZZ_CHECK(k == -1 || (k >= 0 && std::isfinite(k)), "node spring %g", k);
    for (const VRX_MomentLine &m : d.Moments) {
        FUZZ_CHECK(std::isfinite(m.M1) && std::isfinite(m.M2), "moments");
        anyMoment = anyMoment || m.M1 != 0 || m.M2 != 0;
    }
    FUZZ_CHECK(anyMoment, "every moment 0 accepted");
    const float ltot = TotalLength(d);
    for (const VRX_PointLoadLine &p : d.PointLoads)
        FUZZ_CHECK(p.x >= 0 && p.x <= ltot && std::isfinite(p.F) && std::isfinite(p.zF), "point load at %g", p.x);
    for (const VRX_DistLoadLine &q : d.DistLoads)
        FUZZ_CHECK(q.x1 >= 0 && q.x1 < q.x2 && q.x2 <= ltot && std::isfinite(q.q1) && std::isfinite(q.q2),
                   "distributed load from %g to %g", q.x1, q.x2);
}

// The editor's fields as a model, every field a number; false when one is not.
bool FromFields(const DirectDataFields &f, DirectData &d)
{
    auto number = [](const std::string &t, double &v) { return ParseFileNumber(t, v); };
    auto row = [&](const std::vector<std::string> &r, std::vector<double> &v) {
        v.resize(r.size());
        for (std::size_t k = 0; k < r.size(); ++k)
            if (!number(r[k], v[k]))
                return false;
        return true;
    };
    d = DirectData();
    if (!number(f.E, d.E) || !number(f.G, d.G))
        return false;
    std::vector<double> v;
    for (const auto &r : f.Elements) {
        if (!row(r, v))
            return false;
        d.Elements.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    for (const auto &r : f.Nodes) {
        if (!row(r, v))
            return false;
        d.Nodes.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    for (const auto &r : f.Moments) {
        if (!row(r, v))
            return false;
        d.Moments.push_back({v[0], v[1]});
    }
    for (const auto &r : f.PointLoads) {
        if (!row(r, v))
            return false;
        d.PointLoads.push_back({v[0], v[1], v[2]});
    }
    for (const auto &r : f.DistLoads) {
        if (!row(r, v))
            return false;
        d.DistLoads.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    return true;
}

// Two models read from files hold the same values.
void CheckSame(const DirectData &a, const DirectData &b)
{
    FUZZ_CHECK(a.E == b.E && a.G == b.G, "E %.17g/%.17g G %.17g/%.17g", a.E, b.E, a.G, b.G);
    FUZZ_CHECK(a.NB() == b.NB() && a.NF() == b.NF() && a.NQ() == b.NQ(), "counts");
    auto same = [](double x, double y) { return x == y; };
    // springs are held in double precision: the writer keeps them to single precision
    // and keeps their meaning (-1, 0, sign) exactly
    auto spring = [](double x, double y) {
        return static_cast<float>(x) == static_cast<float>(y) && (x == -1) == (y == -1) && (x == 0) == (y == 0) &&
               (x < 0) == (y < 0) && (std::isfinite(static_cast<float>(x)) || x == y);
    };
    for (int i = 0; i < a.NB(); ++i) {
        const VRX_ElementLine &x = a.Elements[i], &y = b.Elements[i];
        FUZZ_CHECK(same(x.L, y.L) && same(x.Iz, y.Iz) && same(x.It, y.It) && same(x.Iw, y.Iw) &&
                       same(x.Betaz, y.Betaz),
                   "element %d", i + 1);
        FUZZ_CHECK(spring(x.Kt, y.Kt) && spring(x.Kvp, y.Kvp) && spring(x.Ktp, y.Ktp),
                   "element %d springs %.17g %.17g %.17g / %.17g %.17g %.17g", i + 1, x.Kt, x.Kvp, x.Ktp, y.Kt,
                   y.Kvp, y.Ktp);
        FUZZ_CHECK(same(a.Moments[i].M1, b.Moments[i].M1) && same(a.Moments[i].M2, b.Moments[i].M2), "moment %d",
                   i + 1);
    }
    for (std::size_t i = 0; i < a.Nodes.size(); ++i) {
        const VRX_NodeLine &x = a.Nodes[i], &y = b.Nodes[i];
        FUZZ_CHECK(spring(x.Rv, y.Rv) && spring(x.Rt, y.Rt) && spring(x.Rvp, y.Rvp) && spring(x.Rtp, y.Rtp) &&
                       same(x.z, y.z),
                   "node %zu", i + 1);
    }
    for (int k = 0; k < a.NF(); ++k) {
        const VRX_PointLoadLine &x = a.PointLoads[k], &y = b.PointLoads[k];
        FUZZ_CHECK(same(x.F, y.F) && same(x.x, y.x) && same(x.zF, y.zF), "point load %d", k + 1);
    }
    for (int k = 0; k < a.NQ(); ++k) {
        const VRX_DistLoadLine &x = a.DistLoads[k], &y = b.DistLoads[k];
        FUZZ_CHECK(same(x.q1, y.q1) && same(x.x1, y.x1) && same(x.q2, y.q2) && same(x.x2, y.x2) && same(x.zq, y.zq),
                   "distributed load %d", k + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    DirectData strict;
    int status = -7;
    const bool accepted = ReadDirectDataText(text, strict, &status);
    if (accepted) {
        FUZZ_CHECK(status == -7, "status %d set on success", status);
        CheckAccepted(strict);
    } else {
        FUZZ_CHECK(IsDataFileStatus(status), "status %d", status);
    }

    DirectDataFields fields;
    int fieldStatus = -7;
    const bool opened = ReadDirectDataFieldsText(text, fields, &fieldStatus);
    FUZZ_CHECK(opened || !accepted, "the editor refuses a file the engine accepts (status %d)", fieldStatus);
    if (!opened) {
        FUZZ_CHECK(fieldStatus == 1 || fieldStatus == 102, "editor status %d", fieldStatus);
        FUZZ_CHECK(fields.NB == 0 && fields.Elements.empty(), "a refused file leaves fields");
        return 0;
    }
    FUZZ_CHECK(fieldStatus == -7, "editor status %d set on success", fieldStatus);
    FUZZ_CHECK(fields.NB >= 50 && fields.NB <= 300, "editor NB %d", fields.NB);
    FUZZ_CHECK(static_cast<int>(fields.Elements.size()) == fields.NB &&
                   static_cast<int>(fields.Nodes.size()) == fields.NB + 1 &&
                   static_cast<int>(fields.Moments.size()) == fields.NB,
               "editor blocks");
    for (const auto &r : fields.Elements)
        FUZZ_CHECK(r.size() == 8, "element fields");
    for (const auto &r : fields.Nodes)
        FUZZ_CHECK(r.size() == 5, "node fields");
    for (const auto &r : fields.PointLoads)
        FUZZ_CHECK(r.size() == 3, "point load fields");
    for (const auto &r : fields.DistLoads)
        FUZZ_CHECK(r.size() == 5, "distributed load fields");

    // Written back as both workflows write it: judged and read alike. Files with a
    // wrong element or node number (which the editor's fields do not keep) or a
    // field that is no number are left out.
    DirectData raw;
    if (!FromFields(fields, raw) || (!accepted && (status == 1 || status == 105 || status == 111)))
        return 0;
    for (VrxStyle style : {VrxStyle::Flow, VrxStyle::Editor}) {
        VrxHeader header;
        header.Style = style;
        const std::string written = DirectDataText(raw, header);
        DirectData again;
        int againStatus = -7;
        const bool reread = ReadDirectDataText(written, again, &againStatus);
        FUZZ_CHECK(reread == accepted && (accepted || againStatus == status),
                   "written back, the file reads with status %d instead of %d", reread ? 0 : againStatus,
                   accepted ? 0 : status);
        if (accepted) {
            CheckSame(strict, again);
            FUZZ_CHECK(DirectDataText(again, header) == DirectDataText(strict, header), "a second write differs");
        }
    }
    return 0;
}
