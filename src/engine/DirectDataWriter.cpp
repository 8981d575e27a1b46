// Writing of direct-data files: the layout the computation flow and the direct data
// editor share (the windows write the text through their own whole-file write).
#include "engine/DirectDataFile.h"

#include "core/NumberText.h"

#include <charconv>
#include <cmath>

namespace Mod_Vorlix {

namespace {

const char *const CRLF = "\r\n";

struct Headers {
    const char *titleSep;
    const char *counts;
    const char *elements;
    const char *nodes;
    const char *moments;
    const char *pointLoads;
    const char *distLoads;
};

const Headers FlowHeaders = {
    " Version ",
    "Nb Elements   E   G",
    "Elements : i  Li  Izi  Iti  Iwi  Betazi  Kti  Kvpi  Ktpi",
    "Nodes : i  Rvi  Rti  Rvpi  Rtpi  zi",
    "Elements : i   M1i   M2i",
    "Fi  xi  zFi",
    "q1i  x1i  q2i  x2i  zqi",
};

const Headers EditorHeaders = {
    "Version ",
    "Nb Elements, E, G",
    "Elements : n, L, Iz, It, Iw, Betaz, Kt, Kvp, Ktp",
    "Nodes : n, Rv, Rt, Rvp, Rtp, z",
    "Elements : n, M1, M2",
    "F, x, z",
    "q1, x1, q2, x2, z",
};

// The element or node number that opens a data line, right-aligned in 3 columns. It
// has no field before it, so a number that fills the width needs no blank.
std::string indexField(int i)
{
    std::string s = std::to_string(i);
    if (s.size() < 3)
        s.insert(0, 3 - s.size(), ' ');
    return s;
}

// The value a field's text reads back as; false when it does not read as a number.
bool readBack(const std::string &text, double &value)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const auto r = std::from_chars(text.data() + first, text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
}

// How the reader holds a field: in single precision (lengths, section properties,
// heights, moments, loads), or in double precision and judged by the spring
// convention (exactly -1 rigid, 0 none, a positive stiffness, any other value an
// error).
enum class Held { Single, Spring };

// Whether reading `read` in place of `value` changes nothing the reader keeps: the
// same single-precision value, and for a spring the same meaning too.
bool keeps(double read, double value, Held held)
{
    const float single = static_cast<float>(value);
    if (!std::isfinite(single) || static_cast<float>(read) != single || (read == 0) != (value == 0))
        return false;
    return held == Held::Single || ((read == -1) == (value == -1) && (read < 0) == (value < 0));
}

std::string padded(const std::string &text, int width)
{
    if (text.size() >= static_cast<std::size_t>(width))
        return " " + text;
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// A field of a data line: the fixed text of its print zone (`decimals` decimals in
// `width` columns) when it reads back as the same value, otherwise the shortest text
// that does, so that no value the reader accepts is changed by its field's decimals
// (It 0.001 is not written as "0.00", a spring of 0.002 not as "no spring"). A value
// that single precision cannot hold, and a spring whose shortest single-precision text
// would change its meaning, is written as its shortest double text: exactly. A number
// always keeps at least one blank before it; the reader takes any width.
//
// The text written for the value read back is the text written: a value whose fixed
// text would change it but whose shortest single-precision text reads back as a value
// that the fixed text keeps is written in that fixed text (a spring of 420150.015 as
// "420150.00", as its second save writes the 420150 read from the first), so that two
// saves of an unchanged model give the same bytes. For the same reason a field the
// reader holds in single precision is written from the single-precision value it will
// hold (a moment of 16777217.3 as "16777218.0"), unless that value is 0 and the given
// one is not: such a value keeps its own text, which the reader judges as before.
std::string dataField(double value, int width, int decimals, Held held = Held::Single)
{
    if (held == Held::Single) {
        const float single = static_cast<float>(value);
        if (std::isfinite(single) && (single != 0.0f || value == 0.0))
            value = single;
    }
    const std::string fixed = FormatFixed(value, width, decimals);
    double read = 0;
    if (readBack(fixed, read) && keeps(read, value, held))
        return fixed;
    const float single = static_cast<float>(value);
    std::string text = std::isfinite(single) ? SingleNumber(single) : GeneralNumber(value);
    double shortest = 0;
    if (!readBack(text, shortest) || !keeps(shortest, value, held))
        return padded(GeneralNumber(value), width);
    const std::string settled = FormatFixed(shortest, width, decimals);
    if (readBack(settled, read) && keeps(read, shortest, held))
        return settled;
    return padded(text, width);
}

bool countsAgree(const DirectData &d)
{
    return d.Nodes.size() == d.Elements.size() + 1 && d.Moments.size() == d.Elements.size();
}

bool allFinite(const DirectData &d)
{
    bool ok = std::isfinite(d.E) && std::isfinite(d.G);
    for (const VRX_ElementLine &e : d.Elements)
        for (double v : {e.L, e.Iz, e.It, e.Iw, e.Betaz, e.Kt, e.Kvp, e.Ktp})
            ok = ok && std::isfinite(v);
    for (const VRX_NodeLine &n : d.Nodes)
        for (double v : {n.Rv, n.Rt, n.Rvp, n.Rtp, n.z})
            ok = ok && std::isfinite(v);
    for (const VRX_MomentLine &m : d.Moments)
        ok = ok && std::isfinite(m.M1) && std::isfinite(m.M2);
    for (const VRX_PointLoadLine &p : d.PointLoads)
        for (double v : {p.F, p.x, p.zF})
            ok = ok && std::isfinite(v);
    for (const VRX_DistLoadLine &q : d.DistLoads)
        for (double v : {q.q1, q.x1, q.q2, q.x2, q.zq})
            ok = ok && std::isfinite(v);
    return ok;
}

void setError(std::string *error, const std::string &text)
{
    if (error)
        *error = text;
}

} // namespace

std::string DirectDataText(const DirectData &d, const VrxHeader &header)
{
    const Headers &h = header.Style == VrxStyle::Editor ? EditorHeaders : FlowHeaders;
    std::string t;
    t.reserve(static_cast<std::size_t>(d.NB()) * 260 + 512);
    auto line = [&t](const std::string &s) { t += s; t += CRLF; };

    line(header.AppTitle + h.titleSep + header.Version);
    line("Units : daN cm");
    line(h.counts);
    std::string counts;
    AppendInZone(counts, PrintNumber(d.NB()));
    AppendInZone(counts, DotDecimal(GeneralNumber(d.E), 15));
    AppendInZone(counts, DotDecimal(GeneralNumber(d.G), 15));
    line(counts);

    line(h.elements);
    for (int i = 1; i <= d.NB(); ++i) {
        const VRX_ElementLine &e = d.Elements[static_cast<std::size_t>(i - 1)];
        line(indexField(i) + dataField(e.L, 9, 2) + dataField(e.Iz, 12, 2)
             + dataField(e.It, 12, 2) + dataField(e.Iw, 14, 1) + dataField(e.Betaz, 8, 2)
             + dataField(e.Kt, 14, 2, Held::Spring) + dataField(e.Kvp, 14, 2, Held::Spring)
             + dataField(e.Ktp, 14, 2, Held::Spring));
    }

    line(h.nodes);
    for (std::size_t i = 0; i < d.Nodes.size(); ++i) {
        const VRX_NodeLine &n = d.Nodes[i];
        line(indexField(static_cast<int>(i) + 1) + dataField(n.Rv, 15, 2, Held::Spring)
             + dataField(n.Rt, 15, 2, Held::Spring) + dataField(n.Rvp, 15, 2, Held::Spring)
             + dataField(n.Rtp, 15, 2, Held::Spring) + dataField(n.z, 10, 2));
    }

    line(h.moments);
    for (std::size_t i = 0; i < d.Moments.size(); ++i) {
        const VRX_MomentLine &m = d.Moments[i];
        line(indexField(static_cast<int>(i) + 1) + dataField(m.M1, 14, 1)
             + dataField(m.M2, 14, 1));
    }

    line("Member Loads");
    line("NF NQ");
    std::string loads;
    AppendInZone(loads, PrintNumber(d.NF()));
    AppendInZone(loads, PrintNumber(d.NQ()));
    line(loads);

    if (d.NF() > 0) {
        line(h.pointLoads);
        for (const VRX_PointLoadLine &p : d.PointLoads)
            line(dataField(p.F, 12, 1) + dataField(p.x, 10, 2) + dataField(p.zF, 10, 2));
    }
    if (d.NQ() > 0) {
        line(h.distLoads);
        for (const VRX_DistLoadLine &q : d.DistLoads)
            line(dataField(q.q1, 12, 3) + dataField(q.x1, 10, 2) + dataField(q.q2, 12, 3)
                 + dataField(q.x2, 10, 2) + dataField(q.zq, 10, 2));
    }
    return t;
}

bool CheckDirectData(const DirectData &d, std::string *error)
{
    if (!countsAgree(d)) {
        setError(error, "The direct-data model is incomplete: " + std::to_string(d.NB())
                            + " elements need " + std::to_string(d.NB() + 1) + " nodes and "
                            + std::to_string(d.NB()) + " moment lines.");
        return false;
    }
    if (!allFinite(d)) {
        setError(error, "The direct-data model holds a value that is not a finite number.");
        return false;
    }
    return true;
}

} // namespace Mod_Vorlix
