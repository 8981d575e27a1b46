// The reader's checks: every status it can leave, in order, and the bounds that pass.
#include "DirectDataTestHelpers.h"

#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

using namespace DirectDataTest;

namespace {

// Whether the table of statuses lists `code`.
bool Listed(int code)
{
    // Scans the whole Tab_ErrCodes array, Tab_ErrCodes_Count entries, for an entry whose Code
    // matches. The main test uses it to show that every failure status the reader gives is one the
    // table can explain.
    return std::any_of(Tab_ErrCodes, Tab_ErrCodes + Tab_ErrCodes_Count,
                       [code](const ErrCodeInfo &e) { return e.Code == code; });
}

// An accepted read must leave a status pointer still holding -7, and Err_Code too, since nothing
// writes it. -7 is also absent from the expected table at the end, so it cannot pass for a real
// status.
constexpr int Sentinel = -7; // a status the reader never sets

// Puts known values in the shared globals before each test, so a test can see whether a read
// touched them, and clears them afterwards so later tests do not start from -7 and "untouched".
class DirectDataRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed text before every test, so each read starts from the same message whatever
        // earlier tests left there.
        Msg_DataFileError = "Error in the data file";
        Err_Code = Sentinel;
        Msg_Error = "untouched";
    }
    void TearDown() override
    {
        Err_Code = 0;
        Msg_Error.clear();
    }
};

// A table row. Either callback may be empty, and the test checks each one before calling it. The
// model callback runs before the text is written, and the edit callback runs on the written lines.
struct Case {
    const char *name;
    std::function<void(DirectData &)> model; // change to the model before writing
    std::function<void(Lines &)> edit;       // change to the written text
    int code;                                // 0: accepted
};

void noLoads(DirectData &d)
{
    d.PointLoads.clear();
    d.DistLoads.clear();
}

const std::vector<Case> &cases()
{
    // Built on the first call and reused after it. For each bound there is usually one value just
    // inside (status 0) and one just outside, and the "before" rows put two faults on one line so
    // that the expected status shows which check comes first. NB 300 uses elements of 1000/300 so
    // that Ltot stays near 1000 and the loads still fit.
    static const std::vector<Case> table = {
        // step 2: counts and material
        {"NB 50", nullptr, nullptr, 0},
        {"NB 300", [](DirectData &d) { d = BaseModel(300, 1000.0 / 300); }, nullptr, 0},
        {"NB 49", nullptr, [](Lines &l) { l.setField(l.counts(), 0, "49"); }, 102},
        {"NB 301", nullptr, [](Lines &l) { l.setField(l.counts(), 0, "301"); }, 102},
        {"NB huge", nullptr, [](Lines &l) { l.setField(l.counts(), 0, "1E+12"); }, 102},
        {"E 999.9", [](DirectData &d) { d.E = 999.9; d.G = 400; }, nullptr, 0},
        {"E 1.0001E+07", nullptr, [](Lines &l) { l.setField(l.counts(), 1, "1.0001E+07");
                                                 // G rises with E so that G/E, 4E+06 / 1.0001E+07 ≈
                                                 // 0.39996, stays within the ratio bounds and only
                                                 // the bound on E is under test.
                                                 l.setField(l.counts(), 2, "4000000"); }, 0},
        {"E 999", [](DirectData &d) { d.E = 999; d.G = 400; }, nullptr, 103},
        {"E 1.0002E+07", [](DirectData &d) { d.E = 1.0002E+07; d.G = 4E+06; }, nullptr, 103},
        {"G/E 0.5", [](DirectData &d) { d.G = 1050000; }, nullptr, 0},
        {"G/E 0.50005", [](DirectData &d) { d.E = 2000000; d.G = 1000100; }, nullptr, 0},
        {"G/E 0.09999", [](DirectData &d) { d.E = 2000000; d.G = 199980; }, nullptr, 0},
        {"G/E 0.6", [](DirectData &d) { d.G = 1260000; }, nullptr, 104},
        {"G/E 0.09", [](DirectData &d) { d.G = 189000; }, nullptr, 104},
        {"E bad before G/E", [](DirectData &d) { d.E = 999; d.G = 10; }, nullptr, 103},

        // step 4: elements, each check in its order
        {"element numbered wrongly", nullptr, [](Lines &l) { l.setField(l.element(7), 0, "8"); }, 105},
        {"L 0.9999", noLoads, [](Lines &l) { l.setField(l.element(3), 1, "0.9999"); }, 0},
        {"L 300.03", noLoads, [](Lines &l) { l.setField(l.element(3), 1, "300.03"); }, 0},
        {"L 0.9", nullptr, [](Lines &l) { l.setField(l.element(3), 1, "0.9"); }, 106},
        {"L 301", nullptr, [](Lines &l) { l.setField(l.element(3), 1, "301"); }, 106},
        {"number before length", nullptr, [](Lines &l) { l.setField(l.element(3), 0, "4");
                                                         // The 0 length would give 106 by itself, so 105 here
                                                         // shows the element number is checked before the
                                                         // length.
                                                         l.setField(l.element(3), 1, "0"); }, 105},
        {"Iz 9.999E-05", nullptr, [](Lines &l) { l.setField(l.element(2), 2, "9.999E-05"); }, 0},
        {"Iz 1.0001E+10", nullptr, [](Lines &l) { l.setField(l.element(2), 2, "1.0001E+10"); }, 0},
        {"It 9.999E-04", nullptr, [](Lines &l) { l.setField(l.element(2), 3, "9.999E-04"); }, 0},
        {"It 1.0001E+10", nullptr, [](Lines &l) { l.setField(l.element(2), 3, "1.0001E+10"); }, 0},
        {"Iz 9E-05", nullptr, [](Lines &l) { l.setField(l.element(2), 2, "9E-05"); }, 107},
        {"Iz 1.1E+10", nullptr, [](Lines &l) { l.setField(l.element(2), 2, "1.1E+10"); }, 107},
        {"It 9E-04", nullptr, [](Lines &l) { l.setField(l.element(2), 3, "9E-04"); }, 107},
        {"It 1.1E+10", nullptr, [](Lines &l) { l.setField(l.element(2), 3, "1.1E+10"); }, 107},
        {"length before inertia", nullptr, [](Lines &l) { l.setField(l.element(2), 1, "0.5");
                                                          l.setField(l.element(2), 2, "0"); }, 106},
        {"Iw 0", nullptr, [](Lines &l) { l.setField(l.element(5), 4, "0"); }, 0},
        {"Iw 1.0001E+15", nullptr, [](Lines &l) { l.setField(l.element(5), 4, "1.0001E+15"); }, 0},
        {"Iw -1", nullptr, [](Lines &l) { l.setField(l.element(5), 4, "-1"); }, 108},
        {"Iw 1.1E+15", nullptr, [](Lines &l) { l.setField(l.element(5), 4, "1.1E+15"); }, 108},
        {"inertia before warping", nullptr, [](Lines &l) { l.setField(l.element(5), 3, "0");
                                                           l.setField(l.element(5), 4, "-1"); }, 107},
        {"betaz -150.015", nullptr, [](Lines &l) { l.setField(l.element(9), 5, "-150.015"); }, 0},
        {"betaz 150.015", nullptr, [](Lines &l) { l.setField(l.element(9), 5, "150.015"); }, 0},
        {"betaz 150.02", nullptr, [](Lines &l) { l.setField(l.element(9), 5, "150.02"); }, 120},
        {"betaz -150.02", nullptr, [](Lines &l) { l.setField(l.element(9), 5, "-150.02"); }, 120},
        {"warping before betaz", nullptr, [](Lines &l) { l.setField(l.element(9), 4, "-1");
                                                         l.setField(l.element(9), 5, "200"); }, 108},
        {"element springs -1 0 5E+11", nullptr, [](Lines &l) { l.setField(l.element(4), 6, "-1");
                                                               l.setField(l.element(4), 7, "0");
                                                               l.setField(l.element(4), 8, "5E+11"); }, 0},
        {"Kt -0.5", nullptr, [](Lines &l) { l.setField(l.element(4), 6, "-0.5"); }, 109},
        {"Kvp -2", nullptr, [](Lines &l) { l.setField(l.element(4), 7, "-2"); }, 109},
        {"Ktp -1.0001", nullptr, [](Lines &l) { l.setField(l.element(4), 8, "-1.0001"); }, 109},
        {"betaz before springs", nullptr, [](Lines &l) { l.setField(l.element(4), 5, "151");
                                                         l.setField(l.element(4), 6, "-2"); }, 120},

        // step 5: nodes
        {"node springs -1 0 1E+30", nullptr, [](Lines &l) { l.setField(l.node(2), 1, "-1");
                                                            // The node springs follow the same rule: -1, 0 and
                                                            // 1E+30 pass, while -0.5 and -2 below give 110 in
                                                            // any of the four spring columns.
                                                            l.setField(l.node(2), 2, "1E+30");
                                                            l.setField(l.node(2), 3, "0"); }, 0},
        {"node 2 numbered 3", nullptr, [](Lines &l) { l.setField(l.node(2), 0, "3"); }, 1},
        {"Rv -0.5", nullptr, [](Lines &l) { l.setField(l.node(5), 1, "-0.5"); }, 110},
        {"Rt -2", nullptr, [](Lines &l) { l.setField(l.node(5), 2, "-2"); }, 110},
        {"Rvp -0.5", nullptr, [](Lines &l) { l.setField(l.node(51), 3, "-0.5"); }, 110},
        {"Rtp -2", nullptr, [](Lines &l) { l.setField(l.node(1), 4, "-2"); }, 110},
        {"node number before springs", nullptr, [](Lines &l) { l.setField(l.node(5), 0, "6");
                                                               l.setField(l.node(5), 1, "-2"); }, 1},
        {"height not tested", nullptr, [](Lines &l) { l.setField(l.node(5), 5, "-99999"); }, 0},

        // step 6: moments
        {"moment line numbered wrongly", nullptr, [](Lines &l) { l.setField(l.moment(50), 0, "49"); }, 111},
        {"every moment 0, loads present",
         [](DirectData &d) { for (auto &m : d.Moments) m = {0, 0}; }, nullptr, 112},
        {"one moment not 0",
         [](DirectData &d) { for (auto &m : d.Moments) m = {0, 0}; d.Moments[49].M2 = -0.1; }, nullptr, 0},

        // step 7: load counts
        {"NF NQ 0 without headers", noLoads, nullptr, 0},
        {"NF NB+1", [](DirectData &d) { d.PointLoads.assign(51, {-10, 500, 0}); }, nullptr, 0},
        {"NF NB+2", [](DirectData &d) { d.PointLoads.assign(51, {-10, 500, 0}); },
         [](Lines &l) { l.setField(l.loadCounts(), 0, "52"); }, 113},
        {"NF -1", nullptr, [](Lines &l) { l.setField(l.loadCounts(), 0, "-1"); }, 113},
        {"NQ 10", [](DirectData &d) { d.DistLoads.assign(10, {-1, 100, -2, 900, 15}); }, nullptr, 0},
        {"NQ 11", [](DirectData &d) { d.DistLoads.assign(10, {-1, 100, -2, 900, 15}); },
         [](Lines &l) { l.setField(l.loadCounts(), 1, "11"); }, 114},
        {"NQ -1", nullptr, [](Lines &l) { l.setField(l.loadCounts(), 1, "-1"); }, 114},
        {"NF before NQ", nullptr, [](Lines &l) { l.setField(l.loadCounts(), 0, "60");
                                                 // NF 60 is above NB+1 = 51 and NQ 60 is above 10,
                                                 // the largest counts the rows above accept. Getting
                                                 // 113 shows NF is checked first.
                                                 l.setField(l.loadCounts(), 1, "60"); }, 113},

        // step 8: point loads (Ltot = 1000)
        {"point load at 0", nullptr, [](Lines &l) { l.setField(l.pointLoad(0), 1, "0"); }, 0},
        {"point load at 1010", nullptr, [](Lines &l) { l.setField(l.pointLoad(0), 1, "1010"); }, 1},
        {"point load at -0.01", nullptr, [](Lines &l) { l.setField(l.pointLoad(0), 1, "-0.01"); }, 1},

        // step 9: distributed loads (Ltot = 1000)
        {"stretch 0 to 10", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 3, "10"); }, 115},
        {"stretch 0 to 10.5", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 3, "10.5"); }, 0},
        {"stretch from -1", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 1, "-1"); }, 115},
        {"stretch reversed", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 1, "600");
                                                     // Start 600 and end 400 give the same 115 as a
                                                     // negative start or a stretch of 0 to 10. With Ltot
                                                     // = 1000, 0 to 10.5 still passes.
                                                     l.setField(l.distLoad(0), 3, "400"); }, 115},
        {"stretch 500 to 1020", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 1, "500");
                                                        // An end of 1020 lies past Ltot plus 1 %, that is
                                                        // 1010, so it is refused with 116. It is not taken
                                                        // at 1000, as the end 1005 is in the test of loads
                                                        // near the end.
                                                        l.setField(l.distLoad(0), 3, "1020"); }, 116},
        {"stretch to 1000", nullptr, [](Lines &l) { l.setField(l.distLoad(0), 3, "1000"); }, 0},

        // read failures (status 1)
        {"empty file", nullptr, [](Lines &l) { l.truncate(0); }, 1},
        {"ends in the headers", nullptr, [](Lines &l) { l.truncate(2); }, 1},
        {"ends in the elements", nullptr, [](Lines &l) { l.truncate(l.element(30)); }, 1},
        {"ends before the node header", nullptr, [](Lines &l) { l.truncate(l.element(50) + 1); }, 1},
        {"ends in the nodes", nullptr, [](Lines &l) { l.truncate(l.node(51)); }, 1},
        {"ends in the moments", nullptr, [](Lines &l) { l.truncate(l.moment(50)); }, 1},
        {"ends before NF NQ", nullptr, [](Lines &l) { l.truncate(l.loadCounts()); }, 1},
        {"ends after a load header", nullptr, [](Lines &l) { l.truncate(l.pointLoad(0)); }, 1},
        {"ends in the distributed loads", nullptr, [](Lines &l) { l.truncate(l.distLoad(0)); }, 1},
        // a line of the longest length (1 MiB with its CR) read across the reader's chunks,
        // one past it refused
        {"line of the longest length", nullptr,
         [](Lines &l) { l[l.moment(4)] += std::string((1u << 20) - 1 - l[l.moment(4)].size(), ' '); }, 0},
        {"line one past the longest length", nullptr,
         [](Lines &l) { l[l.moment(4)] += std::string((1u << 20) - l[l.moment(4)].size(), ' '); }, 1},
        {"line after the loads ignored", nullptr, [](Lines &l) { l[l.size() - 1] += "\r\ngarbage"; }, 0},
        {"element line one field short", nullptr,
         [](Lines &l) { auto f = l.fields(l.element(10)); l[l.element(10)] = "";
                        for (int k = 0; k < 8; ++k) l[l.element(10)] += " " + f[static_cast<size_t>(k)]; }, 1},
        {"node line short, next line not shifted in", nullptr,
         [](Lines &l) { l[l.node(3)] = "  3  0.00  0.00  0.00  0.00"; }, 1},
        {"counts line two fields", nullptr, [](Lines &l) { l[l.counts()] = " 50  2100000"; }, 1},
        {"blank data line", nullptr, [](Lines &l) { l[l.moment(1)] = ""; }, 1},
        {"merged fields", nullptr, [](Lines &l) { l[l.element(1)] = "  1    20.00603.80 20.12 125900.0 0.00 -1 -1 -1"; }, 1},
        {"nan", nullptr, [](Lines &l) { l.setField(l.counts(), 1, "nan"); }, 1},
        {"inf", nullptr, [](Lines &l) { l.setField(l.element(1), 1, "inf"); }, 1},
        {"-infinity", nullptr, [](Lines &l) { l.setField(l.node(1), 1, "-infinity"); }, 1},
        {"double overflow", nullptr, [](Lines &l) { l.setField(l.element(1), 6, "1E+400"); }, 1},
        {"single overflow", nullptr, [](Lines &l) { l.setField(l.moment(1), 1, "1E+39"); }, 1},
        {"hexadecimal", nullptr, [](Lines &l) { l.setField(l.pointLoad(0), 0, "0x10"); }, 1},
        {"words", nullptr, [](Lines &l) { l.setField(l.node(1), 5, "abc"); }, 1},
        {"decimal comma", nullptr, [](Lines &l) { l.setField(l.element(1), 1, "20,5x"); }, 1},
        {"fractional NB", nullptr, [](Lines &l) { l.setField(l.counts(), 0, "50.5"); }, 1},
        {"fractional NF", nullptr, [](Lines &l) { l.setField(l.loadCounts(), 0, "1.5"); }, 1},
        {"fractional element number", nullptr, [](Lines &l) { l.setField(l.element(2), 0, "2.5"); }, 1},
        {"fractional moment number", nullptr, [](Lines &l) { l.setField(l.moment(2), 0, "2.000001"); }, 1},
        {"whole numbers in decimal form", nullptr, [](Lines &l) { l.setField(l.counts(), 0, "5.0E+01");
                                                                  // 5.0E+01 for NB and 2.0 for an element number are
                                                                  // accepted, while 50.5 and 2.5 are refused. So
                                                                  // counts and numbers are read as numbers that must
                                                                  // be whole, whatever their written form.
                                                                  l.setField(l.element(2), 0, "2.0"); }, 0},
        {"empty field between commas", nullptr, [](Lines &l) { l[l.moment(4)] = "4,,100000"; }, 1},
        {"leading comma", nullptr, [](Lines &l) { l[l.moment(4)] = ",4,100000,100000"; }, 1},
        {"commas, tabs and a trailing comma", nullptr,
         [](Lines &l) { l[l.moment(4)] = "4,\t100000 ,100000,"; l[l.counts()] = "50,2100000,807700"; }, 0},
        {"signs and bare decimals", nullptr, [](Lines &l) { l.setField(l.element(1), 1, "+20.");
                                                            // A leading plus, a point with no digits after it,
                                                            // and a point with no digits before it are all
                                                            // accepted. "-.0" gives Betaz a negative zero,
                                                            // inside ±150.015.
                                                            l.setField(l.element(1), 5, "-.0"); }, 0},
    };
    return table;
}

// Each case starts from a fresh BaseModel, so no row sees another's changes.
TEST_F(DirectDataRead, EveryCheckGivesItsStatusAndBoundsPass)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        DirectData model = BaseModel();
        if (c.model)
            c.model(model);
        // Lines is built from the changed model because its line positions depend on NB and NF.
        // For NB 300, positions taken from the base model would point at the wrong lines.
        Lines lines(DirectDataText(model), model);
        if (c.edit)
            c.edit(lines);

        // The same -7 as in Err_Code, so an accepted read can be shown to have written neither the
        // status nor the global.
        int status = Sentinel;
        DirectData out;
        const bool ok = ReadDirectDataText(lines.text(), out, &status);
        // the reader reports in its status only; the shared channel is Solve_Mcr's
        EXPECT_EQ(Err_Code, Sentinel);
        EXPECT_EQ(Msg_Error, "untouched");
        // Code 0 means accepted: ok must be true and the status still -7. Any other code must
        // match exactly and be listed in Tab_ErrCodes.
        if (c.code == 0) {
            EXPECT_TRUE(ok) << "status " << status;
            EXPECT_EQ(status, Sentinel);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(status, c.code);
            EXPECT_TRUE(Listed(status)) << status;
        }
    }
}

// Writes a model with chosen values through DirectDataText and reads it back, to show which fields
// come back in single precision and which in double.
TEST_F(DirectDataRead, AcceptedFileHoldsItsValuesInTheirPrecision)
{
    DirectData model = BaseModel();
    model.Elements[0].Iz = 603.78;
    model.Elements[0].Betaz = -5.25;
    model.Elements[0].Kt = 12345.67;
    // In the order Rv, Rt, Rvp, Rtp, z, as the checks further down read them back.
    model.Nodes[1] = {1E+30, 0, 250.5, -1, -15.3};
    model.Moments[0] = {-123.4, 98765.4};
    DirectData out;
    ASSERT_TRUE(ReadDirectDataText(DirectDataText(model), out));
    ASSERT_EQ(out.NB(), 50);
    ASSERT_EQ(out.Nodes.size(), 51u);
    ASSERT_EQ(out.Moments.size(), 50u);
    EXPECT_EQ(out.E, 2100000.0);
    EXPECT_EQ(out.G, 807700.0);
    // single-precision fields hold exactly the single value of the file's text
    EXPECT_EQ(out.Elements[0].Iz, static_cast<double>(603.78f));
    // -5.25 is exact in single precision, so this holds whichever precision Betaz is read in.
    EXPECT_EQ(out.Elements[0].Betaz, -5.25);
    EXPECT_EQ(out.Nodes[1].z, static_cast<double>(-15.3f));
    EXPECT_EQ(out.Moments[0].M1, static_cast<double>(-123.4f));
    EXPECT_EQ(out.Moments[0].M2, static_cast<double>(98765.4f));
    // springs stay in double precision
    EXPECT_EQ(out.Elements[0].Kt, 12345.67);
    EXPECT_EQ(out.Nodes[1].Rv, 1E+30);
    EXPECT_EQ(out.Nodes[1].Rvp, 250.5);
    EXPECT_EQ(out.Nodes[1].Rtp, -1.0);
    EXPECT_EQ(out.PointLoads[0].zF, 15.0);
    // Compared as a float because TotalLength sums the lengths in single precision. Fifty sums of
    // 20.0f reach 1000 exactly.
    EXPECT_EQ(TotalLength(out), 1000.0f);
}

TEST_F(DirectDataRead, LoadsNearTheEndAreTakenAtTheEnd)
{
    // Ltot = 1000: strictly within 1 % of the end snaps, 990 is exactly 0.99 Ltot and stays
    const struct {
        const char *x;
        double expected;
    } points[] = {{"995", 1000}, {"1005", 1000}, {"990", 990}, {"1009.99", 1000}, {"500", 500}};
    for (const auto &p : points) {
        SCOPED_TRACE(p.x);
        DirectData model = BaseModel();
        Lines lines(DirectDataText(model), model);
        lines.setField(lines.pointLoad(0), 1, p.x);
        DirectData out;
        ASSERT_TRUE(ReadDirectDataText(lines.text(), out));
        EXPECT_EQ(out.PointLoads[0].x, p.expected);
    }

    DirectData model = BaseModel();
    Lines lines(DirectDataText(model), model);
    // Only the end of a stretch, 1005, is moved to 1000. The start of 500 is kept.
    lines.setField(lines.distLoad(0), 1, "500");
    lines.setField(lines.distLoad(0), 3, "1005");
    DirectData out;
    ASSERT_TRUE(ReadDirectDataText(lines.text(), out));
    EXPECT_EQ(out.DistLoads[0].x1, 500.0);
    EXPECT_EQ(out.DistLoads[0].x2, 1000.0);
}

// The model gets a non-default Betaz and node 20 a z, so the comparison below covers fields away
// from their base values.
TEST_F(DirectDataRead, LineEndsCrLfAndLfReadAlike)
{
    DirectData model = BaseModel();
    model.Elements[3].Betaz = 7.5;
    model.Nodes[20] = {1E+30, 1E+30, 0, 0, -15};
    const std::string crlf = DirectDataText(model);
    Lines lines(crlf, model);
    // Rejoins the same lines with LF alone. The ASSERT_NE makes sure the two texts really differ.
    const std::string lf = lines.text("\n");
    ASSERT_NE(crlf, lf);

    const std::string dir = ::testing::TempDir();
    const std::string paths[] = {dir + "/crlf.vrx", dir + "/lf.vrx"};
    // Binary mode keeps the line ends byte for byte on platforms that translate '\n'. Each
    // temporary stream is closed at the end of its statement, so the file is complete before it is
    // read.
    std::ofstream(paths[0], std::ios::binary) << crlf;
    std::ofstream(paths[1], std::ios::binary) << lf;
    DirectData a, b;
    ASSERT_TRUE(ReadDirectData(paths[0], a));
    ASSERT_TRUE(ReadDirectData(paths[1], b));
    // Writing both models out again compares every field at once.
    EXPECT_EQ(DirectDataText(a), DirectDataText(b));
    EXPECT_EQ(a.Nodes[20].z, -15.0);
    EXPECT_EQ(b.Nodes[20].z, -15.0);
    EXPECT_EQ(b.Elements[3].Betaz, 7.5);
    // Removes both temporary files. The return value is not checked.
    for (const std::string &p : paths)
        std::remove(p.c_str());
}

// The same model is written with the default header and with an Editor-style header. Both reads
// must give the same model, compared through their written text.
TEST_F(DirectDataRead, EditorAndFlowHeadersGiveTheSameModel)
{
    DirectData model = BaseModel();
    model.Elements[1].Kvp = 5E+10;
    // Only Style is changed from the default header.
    VrxHeader editor;
    editor.Style = VrxStyle::Editor;
    DirectData a, b;
    ASSERT_TRUE(ReadDirectDataText(DirectDataText(model), a));
    ASSERT_TRUE(ReadDirectDataText(DirectDataText(model, editor), b));
    EXPECT_EQ(DirectDataText(a), DirectDataText(b));
    EXPECT_EQ(b.Elements[1].Kvp, 5E+10);
}

TEST_F(DirectDataRead, MissingFileIsAReadFailure)
{
    DirectData out = BaseModel();
    int status = 0;
    EXPECT_FALSE(ReadDirectData(::testing::TempDir() + "/no such file.vrx", out, &status));
    EXPECT_EQ(status, 1);
    // The model passed in had NB 50, so NB 0 after the failure shows the read emptied it rather
    // than leaving the earlier model.
    EXPECT_EQ(out.NB(), 0);
    status = 0;
    // The temporary folder itself exists but is a folder, and it must fail with the same status 1
    // as a missing path.
    EXPECT_FALSE(ReadDirectData(::testing::TempDir(), out, &status)); // a folder
    EXPECT_EQ(status, 1);
}

TEST(DirectDataErrCodes, TableListsEveryStatusOnce)
{
    // In the table's own order, since the loop compares entry k with expected[k]. A reordered or
    // added entry fails as well as a changed one.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 102, 103, 104, 105, 106, 107, 108,
                            109, 110, 111, 112, 113, 114, 115, 116, 120};
    ASSERT_EQ(Tab_ErrCodes_Count, static_cast<int>(std::size(expected)));
    for (int k = 0; k < Tab_ErrCodes_Count; ++k) {
        EXPECT_EQ(Tab_ErrCodes[k].Code, expected[k]);
        EXPECT_NE(std::string(Tab_ErrCodes[k].Meaning), "");
    }
    // Values next to the listed ones, such as 8 after 7, 117 after 116, and 119 and 121 around
    // 120, must not be in the table.
    for (int code : {-1, 8, 10, 13, 101, 117, 119, 121})
        EXPECT_FALSE(Listed(code)) << code;
}

} // namespace

// A number is the double nearest its decimal value, whichever way it is converted: the
// reference is the standard library's correctly rounded conversion.
TEST(DirectDataNumbers, EveryNumberIsTheNearestDouble)
{
    // 9007199254740993 lies halfway between 2^53 and 2^53 + 2 and must round to the even 2^53.
    // 1E23 and 0.1 have no exact double, so only correct rounding matches.
    for (const char *text : {"0", "-0", "+0.000", "0.1", "-603.78", "126332.0", "2100000", "1E22", "1E23",
                             "1.5E-22", "1.5E-23", "9007199254740992", "9007199254740993", "0.30000000000000004",
                             "1234567890123456789", "12345678901234567890123", "0.000000000000000000000000001",
                             "1.00000000000000000000001", "4.9E-324", "1.7976931348623157E308", "7.", ".5"}) {
        const std::string t = text;
        double expected = 0.0;
        // from_chars does not take a leading '+', so the reference starts after it. For "+0.000"
        // the expected value is a positive zero.
        const char *first = t.data() + (t[0] == '+' ? 1 : 0);
        ASSERT_EQ(std::from_chars(first, t.data() + t.size(), expected).ec, std::errc()) << t;
        // Starts at 1.0, which no listed text stands for, so a parse that returns true without
        // writing the value fails the comparison.
        double value = 1.0;
        ASSERT_TRUE(Mod_Vorlix::ParseFileNumber(t, value)) << t;
        // Separates -0 from 0, which compare equal in the check after it.
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << t;
        EXPECT_EQ(value, expected) << t;
    }
    double value = 0.0;
    // None of these texts may be accepted: an overflow, words, hexadecimal, an exponent with no
    // digits, a doubled sign, two points and the empty text. Only the result is checked, not
    // value.
    for (const char *text : {"1E309", "nan", "inf", "0x10", "1e", "--1", "1.2.3", ""})
        EXPECT_FALSE(Mod_Vorlix::ParseFileNumber(text, value)) << text;
}
