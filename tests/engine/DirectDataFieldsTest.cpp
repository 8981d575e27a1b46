// The editor's reading of direct-data files: field texts as they stand, only the
// counts and the element lengths checked, nothing moved; files the engine refuses
// open, files without their lines or counts do not.
#include "DirectDataTestHelpers.h"

#include "engine/ErrCodes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace DirectDataTest;

namespace {

// Each test edits a copy of this text, which is the base model written with the editor-style
// header.
std::string BaseText() { return DirectDataText(BaseModel(), VrxHeader{VrxStyle::Editor}); }

} // namespace

// In the line indices, field 0 of element, node and moment lines is the line's own number, and the
// reader drops it. So element 2's field 2 becomes Elements[1][1], and node 4's field 1 becomes
// Nodes[3][0]. Load lines have no such field: pointLoad(0) field 1 is PointLoads[0][1].
TEST(DirectDataFields, FieldsKeptAsTheyStandInTheFile)
{
    DirectData d = BaseModel();
    Lines l(BaseText(), d);
    l.setField(l.element(1), 0, "7");       // a wrong element number
    l.setField(l.element(2), 2, "nan");     // Iz not a number
    l.setField(l.node(4), 1, "-2");         // a spring the engine refuses
    // The abscissa comes back below as the text "1005", neither clamped to the span nor rejected.
    l.setField(l.pointLoad(0), 1, "1005");  // 0.5 % past the end: not moved
    l.setField(l.distLoad(0), 3, "1E+30");
    l.setField(l.counts(), 1, "1.000E+30"); // E out of range
    // Both moment fields change on all 50 lines, and moment 8 (index 7) is read back exactly as
    // written, "0" and "0.0", with no normalising.
    for (int i = 1; i <= 50; ++i) {         // every moment 0
        l.setField(l.moment(i), 1, "0");
        l.setField(l.moment(i), 2, "0.0");
    }
    DirectDataFields f;
    // A success leaves status untouched, so this odd seed must survive the call.
    int status = -5;
    ASSERT_TRUE(ReadDirectDataFieldsText(l.text(), f, &status));
    EXPECT_EQ(status, -5);
    EXPECT_EQ(f.NB, 50);
    EXPECT_EQ(f.E, "1.000E+30");
    EXPECT_EQ(f.G, "807700");
    ASSERT_EQ(f.Elements.size(), 50u);
    ASSERT_EQ(f.Nodes.size(), 51u);
    ASSERT_EQ(f.Moments.size(), 50u);
    ASSERT_EQ(f.PointLoads.size(), 1u);
    ASSERT_EQ(f.DistLoads.size(), 1u);
    // These are the texts written for the base model's first element, kept with their trailing
    // zeros.
    EXPECT_EQ(f.Elements[0], (std::vector<std::string>{"20.00", "603.80", "20.12", "125900.0", "0.00",
                                                         "-1.00", "-1.00", "-1.00"}));
    EXPECT_EQ(f.Elements[1][1], "nan");
    EXPECT_EQ(f.Nodes[3][0], "-2");
    EXPECT_EQ(f.Nodes[0], (std::vector<std::string>{"-1.00", "-1.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(f.Moments[7], (std::vector<std::string>{"0", "0.0"}));
    EXPECT_EQ(f.PointLoads[0], (std::vector<std::string>{"-1000.0", "1005", "15.00"}));
    EXPECT_EQ(f.DistLoads[0][3], "1E+30");

    // the strict reader refuses the same file
    DirectData strict;
    // The same edits that this reader keeps make the strict reader fail.
    EXPECT_FALSE(ReadDirectDataText(l.text(), strict));
}

TEST(DirectDataFields, NoLoadsAndLfLineEnds)
{
    DirectData d = BaseModel();
    d.PointLoads.clear();
    d.DistLoads.clear();
    const std::string text = DirectDataText(d, VrxHeader{VrxStyle::Flow});
    Lines l(text, d);
    DirectDataFields f;
    // The lines are joined with LF only, and the file must still read.
    ASSERT_TRUE(ReadDirectDataFieldsText(l.text("\n"), f));
    // When the load counts are zero, the reader gives empty load lists rather than failing.
    EXPECT_TRUE(f.PointLoads.empty());
    EXPECT_TRUE(f.DistLoads.empty());
    EXPECT_EQ(f.Moments.back(), (std::vector<std::string>{"100000.0", "100000.0"}));
}

TEST(DirectDataFields, BrokenFilesAreRefusedWithTheirStatus)
{
    DirectData d = BaseModel();
    const std::string base = BaseText();
    struct Case {
        const char *what;
        std::function<void(Lines &)> edit;
        int status;
    };
    // NB must be an integer from 50 to 300: 49 and 301 give Err_NbElements, while 50.5 and "abc"
    // give Err_ReadFailure instead. NF may not exceed NB + 1, so 52 fails with NB = 50. NQ may not
    // exceed 10.
    const Case cases[] = {
        {"NB 49", [](Lines &l) { l.setField(l.counts(), 0, "49"); }, Err_NbElements},
        {"NB 301", [](Lines &l) { l.setField(l.counts(), 0, "301"); }, Err_NbElements},
        {"NB 50.5", [](Lines &l) { l.setField(l.counts(), 0, "50.5"); }, Err_ReadFailure},
        {"NB abc", [](Lines &l) { l.setField(l.counts(), 0, "abc"); }, Err_ReadFailure},
        {"no G", [](Lines &l) { l[l.counts()] = " 50 2100000"; }, Err_ReadFailure},
        {"L abc", [](Lines &l) { l.setField(l.element(5), 1, "abc"); }, Err_ReadFailure},
        {"short element line", [](Lines &l) { l[l.element(2)] = "  3 20 603 20 125900 0 -1 -1"; }, Err_ReadFailure},
        {"cut node block", [](Lines &l) { l.truncate(l.node(20)); }, Err_ReadFailure},
        {"two commas", [](Lines &l) { l[l.moment(1)] = "1,, 5 5"; }, Err_ReadFailure},
        {"NF 3 with one line", [](Lines &l) { l.setField(l.loadCounts(), 0, "3"); }, Err_ReadFailure},
        {"NF = NB + 2", [](Lines &l) { l.setField(l.loadCounts(), 0, "52"); }, Err_ReadFailure},
        {"NF -1", [](Lines &l) { l.setField(l.loadCounts(), 0, "-1"); }, Err_ReadFailure},
        {"NF 1.5", [](Lines &l) { l.setField(l.loadCounts(), 0, "1.5"); }, Err_ReadFailure},
        {"NQ 11", [](Lines &l) { l.setField(l.loadCounts(), 1, "11"); }, Err_ReadFailure},
        {"NQ x", [](Lines &l) { l.setField(l.loadCounts(), 1, "x"); }, Err_ReadFailure},
        {"a 2 MB line", [](Lines &l) { l[l.element(0)] += std::string(2 << 20, ' '); }, Err_ReadFailure},
        {"empty", [](Lines &l) { l.truncate(0); }, Err_ReadFailure},
    };
    // Each case edits a fresh copy of the base text. A refusal must also leave f as it was, with
    // NB 0 and no elements.
    for (const Case &c : cases) {
        Lines l(base, d);
        c.edit(l);
        DirectDataFields f;
        int status = 0;
        EXPECT_FALSE(ReadDirectDataFieldsText(l.text(), f, &status)) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(f.NB, 0) << c.what;
        EXPECT_TRUE(f.Elements.empty()) << c.what;
    }
    DirectDataFields f;
    int status = 0;
    // A file that cannot be opened gives the same read-failure status as a malformed one.
    EXPECT_FALSE(ReadDirectDataFields("/nonexistent/folder/beam.vrx", f, &status));
    EXPECT_EQ(status, Err_ReadFailure);
}

// The largest counts still accepted are NF = NB + 1 and NQ = 10. Both are checked at the lowest
// and highest NB.
TEST(DirectDataFields, BoundsOfTheCountsOpen)
{
    for (int nb : {50, 300}) {
        DirectData d = BaseModel(nb, 10.0);
        d.PointLoads.assign(static_cast<std::size_t>(nb + 1), {-1, 5, 0});
        d.DistLoads.assign(10, {-1, 0, -1, 10, 0});
        DirectDataFields f;
        ASSERT_TRUE(ReadDirectDataFieldsText(DirectDataText(d), f)) << nb;
        EXPECT_EQ(f.PointLoads.size(), static_cast<std::size_t>(nb + 1));
        EXPECT_EQ(f.DistLoads.size(), 10u);
    }
}
