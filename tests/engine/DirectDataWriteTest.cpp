// The writer: exact layout, round trips at the magnitudes that fill their fields, the
// example files, and the atomic write.
#include "DirectDataTestHelpers.h"

#include "engine/EngineState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>

using namespace DirectDataTest;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double parse(const std::string &s)
{
    double v = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

TEST(DirectDataWrite, LayoutOfTheComputationFlowAndTheEditor)
{
    DirectData d = BaseModel(100, 10.0);
    d.E = 2100000;
    d.G = 807690;
    for (auto &e : d.Elements) {
        e.Iz = 603.78;
        e.It = 20.28;
        e.Iw = 126332;
    }
    d.Nodes.front() = d.Nodes.back() = {1E+30, 1E+30, 0, 0, 0};
    d.DistLoads.push_back({-0.5, 100, -0.25, 200.5, 15});
    VrxHeader flow;
    flow.Version = "1.0.11";
    Lines l(DirectDataText(d, flow), d);

    EXPECT_EQ(l[0], "Vorlix Version 1.0.11");
    EXPECT_EQ(l[1], "Units : daN cm");
    EXPECT_EQ(l[2], "Nb Elements   E   G");
    // print zones: " 100 " from column 1, E in columns 15-29, G in 43-57
    EXPECT_EQ(l[3], " 100" + std::string(10, ' ') + "        2100000" + std::string(13, ' ')
                        + "         807690");
    EXPECT_EQ(l[4], "Elements : i  Li  Izi  Iti  Iwi  Betazi  Kti  Kvpi  Ktpi");
    EXPECT_EQ(l[l.element(1)], "  1    10.00      603.78       20.28      126332.0    0.00"
                               "         -1.00         -1.00         -1.00");
    EXPECT_EQ(l[l.element(100)].substr(0, 12), "100    10.00");
    EXPECT_EQ(l[l.node(0)], "Nodes : i  Rvi  Rti  Rvpi  Rtpi  zi");
    EXPECT_EQ(l[l.node(1)], "  1      1.000E+30      1.000E+30           0.00           0.00      0.00");
    EXPECT_EQ(l[l.node(2)], "  2           0.00           0.00           0.00           0.00      0.00");
    EXPECT_EQ(l[l.moment(0)], "Elements : i   M1i   M2i");
    EXPECT_EQ(l[l.moment(1)], "  1      100000.0      100000.0");
    EXPECT_EQ(l[l.loadCounts() - 2], "Member Loads");
    EXPECT_EQ(l[l.loadCounts() - 1], "NF NQ");
    EXPECT_EQ(l[l.loadCounts()], " 1             2 ");
    EXPECT_EQ(l[l.pointHeader()], "Fi  xi  zFi");
    EXPECT_EQ(l[l.pointLoad(0)], "     -1000.0    500.00     15.00");
    EXPECT_EQ(l[l.distHeader()], "q1i  x1i  q2i  x2i  zqi");
    EXPECT_EQ(l[l.distLoad(1)], "      -0.500    100.00      -0.250    200.50     15.00");
    EXPECT_EQ(l.size(), l.distLoad(1) + 1);

    VrxHeader editor = flow;
    editor.Style = VrxStyle::Editor;
    Lines e(DirectDataText(d, editor), d);
    EXPECT_EQ(e[0], "VorlixVersion 1.0.11");
    EXPECT_EQ(e[2], "Nb Elements, E, G");
    EXPECT_EQ(e[4], "Elements : n, L, Iz, It, Iw, Betaz, Kt, Kvp, Ktp");
    EXPECT_EQ(e[e.node(0)], "Nodes : n, Rv, Rt, Rvp, Rtp, z");
    EXPECT_EQ(e[e.moment(0)], "Elements : n, M1, M2");
    EXPECT_EQ(e[e.pointHeader()], "F, x, z");
    EXPECT_EQ(e[e.distHeader()], "q1, x1, q2, x2, z");
    for (int n = 3; n < e.size(); ++n) {
        if (n != 4 && n != e.node(0) && n != e.moment(0) && n != e.pointHeader()
            && n != e.distHeader()) {
            EXPECT_EQ(e[n], l[n]) << "line " << n;
        }
    }

    // every line ends with CR LF, no load headers without loads
    const std::string text = DirectDataText(d);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    d.PointLoads.clear();
    d.DistLoads.clear();
    Lines none(DirectDataText(d), d);
    EXPECT_EQ(none.size(), 3 * 100 + 11);
    EXPECT_EQ(none[none.size() - 1], " 0             0 ");
}

TEST(DirectDataWrite, RoundTripKeepsValuesThatFillTheirFields)
{
    DirectData d = BaseModel();
    // magnitudes whose fixed text is exactly as wide as the field
    d.Elements[0].Iz = 5E+08;
    d.Elements[1].It = 5E+08;
    d.Elements[2].Iw = 5E+11;
    d.Elements[3].Kt = 5E+10;
    d.Elements[3].Kvp = 5E+11;
    d.Elements[3].Ktp = 1E+30;
    d.Nodes[4] = {5E+11, 1E+30, 5E+11, 2E+30, -15.25};
    d.Moments[5] = {-5E+10, 5E+11};
    // ordinary values in fixed form
    d.Elements[6] = {17.35, 1234.56, 0.5, 98765.4, -150.01, 0, 250000.75, -1};
    d.PointLoads[0] = {-1234.5, 333.33, -7.5};
    d.DistLoads[0] = {-0.125, 12.5, 3.875, 900.65, 14.3};

    const std::string first = DirectDataText(d);
    // every data line reads as exactly its fields: no number touches the one before it
    Lines l(first, d);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(l.fields(l.element(i)).size(), 9u) << l[l.element(i)];
        EXPECT_EQ(l.fields(l.moment(i)).size(), 3u) << l[l.moment(i)];
    }
    for (int i = 1; i <= 51; ++i)
        EXPECT_EQ(l.fields(l.node(i)).size(), 6u) << l[l.node(i)];

    DirectData r;
    ASSERT_TRUE(ReadDirectDataText(first, r)) << Err_Code;
    EXPECT_EQ(DirectDataText(r), first);

    EXPECT_EQ(r.Elements[0].Iz, 5E+08);
    EXPECT_EQ(r.Elements[1].It, 5E+08);
    EXPECT_EQ(r.Elements[2].Iw, static_cast<double>(5E+11f)); // single
    EXPECT_EQ(r.Elements[3].Kt, 5E+10);
    EXPECT_EQ(r.Elements[3].Kvp, 5E+11);
    EXPECT_EQ(r.Elements[3].Ktp, 1E+30);
    EXPECT_EQ(r.Nodes[4].Rv, 5E+11);
    EXPECT_EQ(r.Nodes[4].Rt, 1E+30);
    EXPECT_EQ(r.Nodes[4].Rtp, 2E+30);
    EXPECT_EQ(r.Nodes[4].z, -15.25);
    EXPECT_EQ(r.Moments[5].M1, static_cast<double>(-5E+10f));
    EXPECT_EQ(r.Moments[5].M2, static_cast<double>(5E+11f));

    // the same single-precision value, where the engine keeps single precision
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    const VRX_ElementLine &e = r.Elements[6];
    EXPECT_EQ(e.L, single(17.35));
    EXPECT_EQ(e.Iz, single(1234.56));
    EXPECT_EQ(e.It, 0.5);
    EXPECT_EQ(e.Iw, single(98765.4));
    EXPECT_EQ(e.Betaz, single(-150.01));
    EXPECT_EQ(e.Kvp, 250000.75);
    EXPECT_EQ(r.PointLoads[0].F, -1234.5);
    EXPECT_EQ(r.PointLoads[0].x, single(333.33));
    EXPECT_EQ(r.DistLoads[0].q1, -0.125);
    EXPECT_EQ(r.DistLoads[0].q2, 3.875);
    EXPECT_EQ(r.DistLoads[0].x2, single(900.65));
    EXPECT_EQ(r.DistLoads[0].zq, single(14.3));
}

// Values the checks accept but the fixed decimals of their fields would change: they
// are written in their shortest form and read back as the same single-precision value
// (It 0.001 is not "0.00", refused with status 107; a spring of 0.002 is not "no
// spring"; a moment of 0.04 is not 0). Values the decimals keep stay in fixed form.
TEST(DirectDataWrite, AcceptedValuesReadBackWhateverTheDecimalsOfTheirFields)
{
    using E = VRX_ElementLine;
    auto element = [](double E::*m) {
        return std::make_pair(std::function<void(DirectData &, double)>(
                                  [m](DirectData &d, double v) { d.Elements[3].*m = v; }),
                              std::function<double(const DirectData &)>(
                                  [m](const DirectData &d) { return d.Elements[3].*m; }));
    };
    auto node = [](double VRX_NodeLine::*m) {
        return std::make_pair(std::function<void(DirectData &, double)>(
                                  [m](DirectData &d, double v) { d.Nodes[7].*m = v; }),
                              std::function<double(const DirectData &)>(
                                  [m](const DirectData &d) { return d.Nodes[7].*m; }));
    };
    auto moment = [](double VRX_MomentLine::*m) {
        return std::make_pair(std::function<void(DirectData &, double)>(
                                  [m](DirectData &d, double v) { d.Moments[9].*m = v; }),
                              std::function<double(const DirectData &)>(
                                  [m](const DirectData &d) { return d.Moments[9].*m; }));
    };
    const struct {
        const char *what;
        double value;
        std::pair<std::function<void(DirectData &, double)>, std::function<double(const DirectData &)>> at;
        const char *text;
    } cases[] = {
        {"It 0.001", 0.001, element(&E::It), "0.001"},
        {"Iz 0.0001", 0.0001, element(&E::Iz), "0.0001"},
        {"It 19.868", 19.868, element(&E::It), "19.868"},
        {"It 19.87 stays fixed", 19.87, element(&E::It), "19.87"},
        {"Iw 0.25", 0.25, element(&E::Iw), "0.25"},
        {"lateral spring 0.002", 0.002, node(&VRX_NodeLine::Rv), "0.002"},
        {"warping spring 3E-07", 3E-07, node(&VRX_NodeLine::Rtp), "3E-07"},
        {"height 9.411765", 9.411765, node(&VRX_NodeLine::z), "9.411765"},
        {"moment 0.04", 0.04, moment(&VRX_MomentLine::M1), "0.04"},
        {"moment -0.04", -0.04, moment(&VRX_MomentLine::M2), "-0.04"},
        {"moment 24583.334", 24583.333333333332, moment(&VRX_MomentLine::M1), "24583.334"},
        {"moment 100000.0 stays fixed", 100000.0, moment(&VRX_MomentLine::M1), "100000.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DirectData d = BaseModel();
        c.at.first(d, c.value);
        const std::string text = DirectDataText(d);
        const std::string field = std::string(" ") + c.text;
        EXPECT_TRUE(text.find(field + " ") != std::string::npos
                    || text.find(field + "\r\n") != std::string::npos)
            << "no field \"" << c.text << "\"";
        DirectData r;
        ASSERT_TRUE(ReadDirectDataText(text, r)) << "status " << Err_Code;
        EXPECT_EQ(static_cast<float>(c.at.second(r)), static_cast<float>(c.value));
        EXPECT_EQ(DirectDataText(r), text); // and written back the same
    }
}

// The round trips of values the fixed decimals of their fields would change, through
// the writer of both workflows: each reads back as the same single-precision value
// (a spring keeps its double-precision meaning), or the reader refuses it already.
TEST(DirectDataWrite, RoundTripTable)
{
    constexpr double largest = std::numeric_limits<double>::max();
    const struct {
        const char *what;
        std::function<void(DirectData &)> set;
        std::function<double(const DirectData &)> get;
        double value;
    } rows[] = {
        {"It 0.001", [](DirectData &d) { d.Elements[3].It = 0.001; },
         [](const DirectData &d) { return d.Elements[3].It; }, 0.001},
        {"a lateral spring 0.002", [](DirectData &d) { d.Nodes[7].Rv = 0.002; },
         [](const DirectData &d) { return d.Nodes[7].Rv; }, 0.002},
        {"an element spring 0.002", [](DirectData &d) { d.Elements[5].Kvp = 0.002; },
         [](const DirectData &d) { return d.Elements[5].Kvp; }, 0.002},
        {"every moment 0.04",
         [](DirectData &d) {
             for (VRX_MomentLine &m : d.Moments) m = {0.04, -0.04};
         },
         [](const DirectData &d) { return d.Moments[20].M1; }, 0.04},
        {"Iw 20.12", [](DirectData &d) { d.Elements[3].Iw = 20.12; },
         [](const DirectData &d) { return d.Elements[3].Iw; }, 20.12},
        {"a spring of the largest double", [](DirectData &d) { d.Nodes[7].Rtp = largest; },
         [](const DirectData &d) { return d.Nodes[7].Rtp; }, largest},
    };
    for (const auto &row : rows)
        for (VrxStyle style : {VrxStyle::Flow, VrxStyle::Editor}) {
            SCOPED_TRACE(row.what);
            DirectData d = BaseModel();
            row.set(d);
            VrxHeader header;
            header.Style = style;
            DirectData r;
            int status = 0;
            ASSERT_TRUE(ReadDirectDataText(DirectDataText(d, header), r, &status)) << "status " << status;
            EXPECT_EQ(static_cast<float>(row.get(r)), static_cast<float>(row.value));
            if (row.value == largest) {
                EXPECT_EQ(row.get(r), largest); // beyond single precision: exact
            }
        }
    // A value the reader refuses is refused after the round trip too: an Iz above its
    // range, written in exponent form, and a spring a hair from rigid.
    DirectData d = BaseModel();
    d.Elements[3].Iz = 1.0002E+10;
    int status = 0;
    DirectData r;
    EXPECT_FALSE(ReadDirectDataText(DirectDataText(d), r, &status));
    EXPECT_EQ(status, 107);
    d = BaseModel();
    d.Nodes[7].Rv = -1.00000001;
    EXPECT_FALSE(ReadDirectDataText(DirectDataText(d), r, &status));
    EXPECT_EQ(status, 110);
    d.Nodes[7].Rv = 1E-46; // a stiffness too small for single precision is no "none"
    ASSERT_TRUE(ReadDirectDataText(DirectDataText(d), r, &status));
    EXPECT_EQ(r.Nodes[7].Rv, 1E-46);
}

// A model written, read back and written again gives the same bytes, in both layouts:
// values the fixed decimals keep, values they would change (written shorter), and a
// rotational spring beyond single precision that the fixed decimals would change but its
// single-precision value does not ("420150.00" both times, not "420150" then
// "420150.00").
TEST(DirectDataWrite, ASecondSaveOfTheModelReadBackGivesTheSameBytes)
{
    const struct {
        const char *what;
        std::function<void(DirectData &)> set;
        const char *field; // the text the first save writes, where it matters
    } rows[] = {
        {"a rotational spring 420150.015", [](DirectData &d) { d.Nodes[7].Rt = 420150.015; }, "420150.00"},
        {"an element spring 420150.015", [](DirectData &d) { d.Elements[5].Kt = 420150.015; }, "420150.00"},
        {"It 0.001", [](DirectData &d) { d.Elements[3].It = 0.001; }, "0.001"},
        {"a lateral spring 0.002", [](DirectData &d) { d.Nodes[7].Rv = 0.002; }, "0.002"},
        {"Iw 20.12", [](DirectData &d) { d.Elements[3].Iw = 20.12; }, nullptr},
        {"a height 12.345", [](DirectData &d) { d.Nodes[3].z = 12.345; }, nullptr},
        {"a moment 16777217.3", [](DirectData &d) { d.Moments[2].M1 = 16777217.3; }, nullptr},
        {"a stiffness 1E-46", [](DirectData &d) { d.Nodes[7].Rv = 1E-46; }, "1E-46"},
        {"a spring of the largest double",
         [](DirectData &d) { d.Nodes[7].Rtp = std::numeric_limits<double>::max(); }, nullptr},
    };
    for (const auto &row : rows)
        for (VrxStyle style : {VrxStyle::Flow, VrxStyle::Editor}) {
            SCOPED_TRACE(row.what);
            DirectData d = BaseModel();
            row.set(d);
            VrxHeader header;
            header.Style = style;
            const std::string first = DirectDataText(d, header);
            if (row.field) {
                EXPECT_NE(first.find(std::string(" ") + row.field + " "), std::string::npos)
                    << first.substr(0, 2000);
            }
            DirectData r;
            int status = 0;
            ASSERT_TRUE(ReadDirectDataText(first, r, &status)) << "status " << status;
            EXPECT_EQ(DirectDataText(r, header), first);
        }
}

TEST(DirectDataWrite, MaterialTextsReadBackAsTheSameNumber)
{
    const double values[] = {2100000, 807690, 2.1E+06 / 3, 1234.5678901234567, 0.1, 1E-07,
                             -3.5E+20, 123456789012345.6};
    for (double v : values) {
        DirectData d = BaseModel();
        d.E = v;
        d.G = -v;
        Lines l(DirectDataText(d), d);
        const auto f = l.fields(l.counts());
        ASSERT_EQ(f.size(), 3u) << l[l.counts()];
        EXPECT_EQ(parse(f[1]), v) << f[1];
        EXPECT_EQ(parse(f[2]), -v) << f[2];
        EXPECT_EQ(f[1].find('e'), std::string::npos) << "exponent written as E: " << f[1];
    }
}

TEST(DirectDataWrite, ExampleFilesAreReadAndWrittenBackUnchanged)
{
    const fs::path dir = fs::path(VORLIX_SOURCE_DIR) / "examples";
    int count = 0;
    for (const char *name : {"ipe300_uniform_moment.vrx", "ipe300_udl_top_flange.vrx",
                             "ipe300_cantilever_tip_load.vrx"}) {
        SCOPED_TRACE(name);
        const fs::path p = dir / name;
        DirectData d;
        ASSERT_TRUE(ReadDirectData(p.string(), d)) << Err_Code;
        EXPECT_EQ(DirectDataText(d), readBytes(p));
        EXPECT_DOUBLE_EQ(d.G / d.E, 807700.0 / 2100000.0);
        ++count;
    }
    EXPECT_EQ(count, 3);
}

// A model whose counts disagree or that holds a value that is not a finite number is
// refused with a reason, before any text is made of it.
TEST(DirectDataWrite, ModelsThatCannotBeWrittenAreRefused)
{
    DirectData shortNodes = BaseModel();
    shortNodes.Nodes.pop_back();
    DirectData notFinite = BaseModel();
    notFinite.Moments[3].M2 = std::numeric_limits<double>::infinity();
    DirectData nanSpring = BaseModel();
    nanSpring.Nodes[0].Rt = std::numeric_limits<double>::quiet_NaN();
    for (const DirectData *d : {&shortNodes, &notFinite, &nanSpring}) {
        std::string error;
        EXPECT_FALSE(CheckDirectData(*d, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_TRUE(CheckDirectData(BaseModel(), &error)) << error;
}

} // namespace
