/*
 * Tests the section catalogue reader and the text it produces. Read_CatalogFile loads the file.
 * List_Series scans every block for its name. Read_Serie parses the first block with a given name
 * into Profiles, where slot 0 is always present and unused, and orders them by Profile_AreaKey
 * through Sort_ArrayIndex. Faults come back as a Catalog_Fault with a line number.
 * Compute_ProfileProperties, ProfileProperties_Text and FormatValue then turn dimensions into the
 * properties text, using whatever decimal separator a SepGuard has set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../support/ValueGuard.h"
#include "model/SectionCatalog.h"

using namespace Mod_Section;

namespace {

// A catalogue text from lines, each ended by `eol`.
std::string Lines(const std::vector<std::string> &lines, const std::string &eol = "\r\n")
{
    std::string t;
    // Every line gets `eol`, the last one included, so the text ends with a line end unless the
    // caller removes it.
    for (const auto &l : lines)
        t += l + eol;
    return t;
}

// Starts at 1 because slot 0 of Profiles is not a profile; a found but empty series has size 1 and
// gives an empty list.
std::vector<std::string> Numbers(const Catalog_Serie &s)
{
    std::vector<std::string> v;
    for (std::size_t i = 1; i < s.Profiles.size(); ++i)
        v.push_back(s.Profiles[i].Name);
    return v;
}

using Names = std::vector<std::string>;

// One row of the table the shipped catalogue is written from.
struct CsvRow {
    std::string serie, name;
    double h, b, tw, tf, r; // mm
};

// Expects a header line and then seven comma-separated fields per row, with no quoting; std::stod
// throws on a malformed field, which fails the calling test.
std::vector<CsvRow> ReadCsv(const std::string &path)
{
    std::ifstream in(path);
    std::vector<CsvRow> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        // Strips a trailing CR, so a table saved with CR LF line ends parses the same as one saved
        // with LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::stringstream ss(line);
        CsvRow r;
        std::string f[7];
        // A row with fewer than seven fields leaves the rest empty, and std::stod then throws.
        for (auto &x : f)
            std::getline(ss, x, ',');
        r.serie = f[0];
        r.name = f[1];
        r.h = std::stod(f[2]);
        r.b = std::stod(f[3]);
        r.tw = std::stod(f[4]);
        r.tf = std::stod(f[5]);
        r.r = std::stod(f[6]);
        rows.push_back(r);
    }
    return rows;
}

// A dimension in mm as the catalogue gives it in cm: the nearest single-precision value.
float Cm(double mm) { return static_cast<float>(mm / 10.0); }

// Both paths hang off the source root named by VORLIX_SOURCE_DIR, so the tests read the files in
// the tree, not copies.
const std::string ShippedPath = std::string(VORLIX_SOURCE_DIR) + "/data/SECTION.DB";
const std::string TablePath = std::string(VORLIX_SOURCE_DIR) + "/tools/rolled-i-profiles.csv";

} // namespace

// ---- the shipped catalogue ------------------------------------------------------------

TEST(SectionCatalog, ShippedFileHoldsTheTableInAreaOrder)
{
    std::string text;
    ASSERT_TRUE(Read_CatalogFile(ShippedPath, text));
    const auto list = List_Series(text);
    ASSERT_EQ(list.Problem.Fault, Catalog_Fault::None);
    EXPECT_EQ(list.Names, (Names{"IPE", "HEA", "HEB", "HEM"}));

    const auto table = ReadCsv(TablePath);
    // 90 = 18 IPE + 24 HEA + 24 HEB + 24 HEM, matching `counts` below.
    ASSERT_EQ(table.size(), 90u);
    std::map<std::string, std::vector<CsvRow>> bySerie;
    for (const auto &r : table)
        bySerie[r.serie].push_back(r);
    const std::map<std::string, std::size_t> counts{{"IPE", 18}, {"HEA", 24}, {"HEB", 24}, {"HEM", 24}};

    for (const auto &name : list.Names) {
        SCOPED_TRACE(name);
        const auto serie = Read_Serie(text, name);
        ASSERT_TRUE(serie.Found);
        ASSERT_EQ(serie.Problem.Fault, Catalog_Fault::None);
        EXPECT_TRUE(serie.LeftOut.empty());
        const auto &rows = bySerie[name];
        // The minus 1 drops slot 0.
        ASSERT_EQ(serie.Profiles.size() - 1, counts.at(name));
        ASSERT_EQ(rows.size(), counts.at(name));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The table lists each series by size; the area order is the same.
            const auto &p = serie.Profiles[i + 1];
            const auto &r = rows[i];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(name + " " + p.Name, r.name);
            // Exact float equality: the reader's cm value must be the same float as mm / 10
            // rounded once to single precision, e.g. 10.7 mm must give exactly Cm(10.7).
            EXPECT_EQ(p.h, Cm(r.h));
            EXPECT_EQ(p.b, Cm(r.b));
            EXPECT_EQ(p.tw, Cm(r.tw));
            EXPECT_EQ(p.tf, Cm(r.tf));
            EXPECT_EQ(p.r, Cm(r.r));
            if (i > 0) {
                // Strictly greater, so no two profiles of a shipped series may tie on the area
                // key, or the order would depend on the sort's handling of ties.
                EXPECT_GT(Profile_AreaKey(p), Profile_AreaKey(serie.Profiles[i]));
            }
            // Within the ranges a section typed by its dimensions must respect (cm).
            EXPECT_GE(p.h, 3.0f);
            EXPECT_LE(p.h, 300.0f);
            EXPECT_GE(p.tw, 0.1f);
            EXPECT_LE(p.tw, 10.0f);
            EXPECT_GE(p.b, 0.1f);
            EXPECT_LE(p.b, 300.0f);
            EXPECT_GE(p.tf, 0.1f);
            EXPECT_LE(p.tf, 20.0f);
            EXPECT_GE(p.r, 0.0f);
            EXPECT_LE(p.r, 10.0f);
        }
    }
}

TEST(SectionCatalog, ShippedFileHasCrLfLineEndsAndNoBlankInSeriesNames)
{
    std::string text;
    ASSERT_TRUE(Read_CatalogFile(ShippedPath, text));
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            // Every LF must follow a CR; a bare LF anywhere fails, not only at the end.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "LF alone at byte " << i;
        }
    for (const auto &name : List_Series(text).Names)
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
}

// ---- the format ----------------------------------------------------------------------------

TEST(SectionCatalog, OnlyALineOfExactlyOneOpensABlock)
{
    // Only a line that is exactly 1 once blanks and tabs are trimmed opens a block. " \t1 \t"
    // opens A and the last 1 opens E, but "01", "1," and "2" do not, so B, C and D are never seen.
    // The comment line before any marker is ignored even though it holds a comma.
    const std::string text = Lines({
        "Comment, with a comma",
        "",
        "01",
        "B,1",
        "B 1,100,50,4,5,7",
        " \t1 \t",
        "A,1",
        "A 1,100,50,4,5,7",
        "1,",
        "C,1",
        "C 1,100,50,4,5,7",
        "2",
        "D,2",
        "D 1,100,50,4,5,7",
        "D 2,100,50,4,5,7",
        "1",
        "E,1",
        "E 1,100,50,4,5,7",
    });
    const auto list = List_Series(text);
    EXPECT_EQ(list.Problem.Fault, Catalog_Fault::None);
    EXPECT_EQ(list.Names, (Names{"A", "E"}));
    for (const char *absent : {"B", "C", "D"})
        EXPECT_FALSE(Read_Serie(text, absent).Found) << absent;
    EXPECT_EQ(Numbers(Read_Serie(text, "E")), (Names{"1"}));
}

TEST(SectionCatalog, TheFirstBlockOfANameIsTheOneRead)
{
    // Both blocks are listed, but reading S returns the first one: profile "1", not "2". The "S "
    // prefix is stripped from each profile name.
    const std::string text = Lines({"1", "S,1", "S 1,100,50,4,5,7", "1", "S,1", "S 2,100,50,4,5,7"});
    EXPECT_EQ(List_Series(text).Names, (Names{"S", "S"}));
    EXPECT_EQ(Numbers(Read_Serie(text, "S")), (Names{"1"}));
    EXPECT_FALSE(Read_Serie(text, "s").Found); // names compare with their case
}

TEST(SectionCatalog, FieldsNamesAndLineEnds)
{
    // The same series written five ways: name and count on one line or two, quoted
    // fields, blanks before fields, CR LF, LF or CR line ends, no line end at the end.
    const std::vector<std::string> oneLine = {"1", "X,2", "X 300 A,300,150,7.1,10.7,15",
                                              "X 80,80,46,3.8,5.2,5"};
    // The same data with the name and count on separate lines, the name quoted, and blanks padding
    // the fields.
    const std::vector<std::string> twoLines = {"1", "  \"X\"  ", " 2",
                                               "\"X 300 A\",  300, 150 ,7.1, 10.7,15",
                                               "  X 80, 80,46, 3.8, 5.2,  5"};
    std::string noFinalEnd = Lines(oneLine, "\n");
    // Drops the single "\n", so the last profile line has no line end.
    noFinalEnd.pop_back();
    for (const std::string &text : {Lines(oneLine), Lines(oneLine, "\n"), Lines(twoLines, "\r"),
                                    Lines(twoLines), noFinalEnd}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(List_Series(text).Names, (Names{"X"}));
        const auto s = Read_Serie(text, "X");
        ASSERT_EQ(s.Problem.Fault, Catalog_Fault::None);
        // Slot 0 plus two profiles; "80" comes first because its area is smaller, although the
        // file lists it second.
        ASSERT_EQ(s.Profiles.size(), 3u);
        EXPECT_EQ(s.Profiles[1].Name, "80");
        EXPECT_EQ(s.Profiles[2].Name, "300 A");
        // mm to cm; the file gives tw before tf
        EXPECT_EQ(s.Profiles[2].h, 30.0f);
        EXPECT_EQ(s.Profiles[2].b, 15.0f);
        EXPECT_EQ(s.Profiles[2].tw, 0.71f);
        EXPECT_EQ(s.Profiles[2].tf, 1.07f);
        EXPECT_EQ(s.Profiles[2].r, 1.5f);
    }
}

TEST(SectionCatalog, EqualAreasComeOutInTheOrderOfTheExactSort)
{
    const char *letters = "ABCDE";
    // The tie orders pin down the exact sorting algorithm: with n identical rows, 2 give BA, 4
    // give BADC and 5 keep ABCDE, so neither input order nor a stable sort explains them.
    const std::map<int, std::string> expected{{2, "BA"}, {3, "CBA"}, {4, "BADC"}, {5, "ABCDE"}};
    for (const auto &[n, order] : expected) {
        std::vector<std::string> lines{"1", "S," + std::to_string(n)};
        for (int i = 0; i < n; ++i)
            lines.push_back(std::string("S ") + letters[i] + ",100,50,4,5,7");
        std::string got;
        for (const auto &name : Numbers(Read_Serie(Lines(lines), "S")))
            got += name;
        EXPECT_EQ(got, order) << n << " equal areas";
    }
}

TEST(SectionCatalog, ProfilesComeOutByIncreasingArea)
{
    // S is listed out of area order and must come out as 1, 2, 3, 4; T has one profile and E has a
    // count of 0.
    const std::string text = Lines({"1", "S,4", "S 3,300,150,7.1,10.7,15", "S 1,80,46,3.8,5.2,5",
                                    "S 4,600,220,12,19,24", "S 2,100,55,4.1,5.7,7", "1", "T,1",
                                    "T 9,100,50,4,5,7", "1", "E,0"});
    EXPECT_EQ(Numbers(Read_Serie(text, "S")), (Names{"1", "2", "3", "4"}));
    // one profile: nothing to sort; no profile: an empty series, not a fault
    EXPECT_EQ(Numbers(Read_Serie(text, "T")), (Names{"9"}));
    const auto empty = Read_Serie(text, "E");
    EXPECT_TRUE(empty.Found);
    EXPECT_EQ(empty.Problem.Fault, Catalog_Fault::None);
    EXPECT_EQ(empty.Profiles.size(), 1u);
}

TEST(SectionCatalog, SortOrdersAnyKeys)
{
    // A fixed seed keeps the keys repeatable. Only 21 distinct values (0 to 10 in steps of 0.5)
    // give heavy ties at n = 1000.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> pick(0, 20); // many ties
    for (int n : {0, 1, 2, 7, 64, 1000}) {
        // Keys are 1-based; slot 0 is a 0 that is not sorted, and index must have n + 1 entries,
        // even for n = 0.
        std::vector<float> keys(static_cast<std::size_t>(n) + 1, 0.0f);
        for (int i = 1; i <= n; ++i)
            keys[static_cast<std::size_t>(i)] = static_cast<float>(pick(gen)) * 0.5f;
        const auto before = keys;
        std::vector<std::int16_t> index;
        Sort_ArrayIndex(n, keys, index);
        // The sort orders through index only; keys must come back unchanged.
        EXPECT_EQ(keys, before);
        ASSERT_EQ(index.size(), static_cast<std::size_t>(n) + 1);
        // Sorting index[1..n] and comparing it to 1..n proves it is a permutation, with each
        // position used exactly once.
        std::vector<std::int16_t> seen(index.begin() + 1, index.end());
        std::sort(seen.begin(), seen.end());
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(seen[static_cast<std::size_t>(i - 1)], i);
            if (i > 1) {
                // Consecutive keys read through index never decrease; ties may appear in any
                // order.
                EXPECT_LE(keys[static_cast<std::size_t>(index[static_cast<std::size_t>(i - 1)])],
                          keys[static_cast<std::size_t>(index[static_cast<std::size_t>(i)])]);
            }
        }
    }
}

// ---- faults --------------------------------------------------------------------------------

TEST(SectionCatalog, MissingFileIsUnreadable)
{
    std::string text = "kept";
    EXPECT_FALSE(Read_CatalogFile(std::string(VORLIX_SOURCE_DIR) + "/no/such/SECTION.DB", text));
    // On failure the output string keeps its earlier contents instead of being cleared.
    EXPECT_EQ(text, "kept");
}

TEST(SectionCatalog, BrokenFilesNameTheirFaultAndLine)
{
    const std::string good = "S 1,100,50,4,5,7";
    const struct {
        const char *what;
        std::string text;
        Catalog_Fault listFault; // listing the series
        Catalog_Fault readFault; // reading series S
        long line;
    } cases[] = {
        {"no series", Lines({"comment", "01", "S,1", good}), Catalog_Fault::NoSeries,
         Catalog_Fault::None, 0},
        {"empty file", "", Catalog_Fault::NoSeries, Catalog_Fault::None, 0},
        {"block shorter than its count", Lines({"c", "1", "S,3", good, good}),
         Catalog_Fault::Truncated, Catalog_Fault::Truncated, 3},
        {"count on the next line, then the end", Lines({"1", "S", "2", good}),
         Catalog_Fault::Truncated, Catalog_Fault::Truncated, 3},
        {"no count", Lines({"1", "S"}), Catalog_Fault::Truncated, Catalog_Fault::Truncated, 2},
        {"nothing after the marker", Lines({"x", "1"}), Catalog_Fault::Truncated,
         Catalog_Fault::Truncated, 2},
        {"count not whole", Lines({"1", "S,1.5", good}), Catalog_Fault::BadCount,
         Catalog_Fault::BadCount, 2},
        {"count above 1000", Lines({"1", "S,1001", good}), Catalog_Fault::BadCount,
         Catalog_Fault::BadCount, 2},
        {"negative count", Lines({"1", "S", "-1", good}), Catalog_Fault::BadCount,
         Catalog_Fault::BadCount, 3},
        {"count not a number", Lines({"1", "S,many", good}), Catalog_Fault::BadCount,
         Catalog_Fault::BadCount, 2},
        {"count infinite", Lines({"1", "S,inf", good}), Catalog_Fault::BadCount,
         Catalog_Fault::BadCount, 2},
        {"a later block broken", Lines({"1", "S,1", good, "1", "T,x"}), Catalog_Fault::BadCount,
         Catalog_Fault::None, 5},
        {"field not a number", Lines({"1", "S,2", good, "S 2,100,5O,4,5,7"}), Catalog_Fault::None,
         Catalog_Fault::BadField, 4},
        {"decimal comma", Lines({"1", "S,1", "S 2,100,50,4,\"5,5\",7"}), Catalog_Fault::None,
         Catalog_Fault::BadField, 3},
        {"field NaN", Lines({"1", "S,1", "S 2,nan,50,4,5,7"}), Catalog_Fault::None,
         Catalog_Fault::BadField, 3},
        {"field infinite", Lines({"1", "S,1", "S 2,100,50,4,5,-inf"}), Catalog_Fault::None,
         Catalog_Fault::BadField, 3},
        {"field beyond single precision", Lines({"1", "S,1", "S 2,100,4e39,4,5,7"}),
         Catalog_Fault::None, Catalog_Fault::BadField, 3},
        {"empty field", Lines({"1", "S,1", "S 2,100,,4,5,7"}), Catalog_Fault::None,
         Catalog_Fault::BadField, 3},
        {"profile cut short by the end", Lines({"1", "S,1", "S 2,100,50"}), Catalog_Fault::None,
         Catalog_Fault::Truncated, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = List_Series(c.text);
        EXPECT_EQ(list.Problem.Fault, c.listFault);
        if (c.listFault != Catalog_Fault::None) {
            // Any list fault discards every name, including those of blocks parsed before the
            // broken one.
            EXPECT_TRUE(list.Names.empty());
            EXPECT_EQ(list.Problem.Line, c.line);
        }
        const auto serie = Read_Serie(c.text, "S");
        EXPECT_EQ(serie.Problem.Fault, c.readFault);
        if (c.readFault != Catalog_Fault::None) {
            EXPECT_EQ(serie.Problem.Line, c.line);
            // A read fault leaves only slot 0, so no partial series reaches the caller.
            EXPECT_EQ(serie.Profiles.size(), 1u); // nothing to show
        }
    }
}

TEST(SectionCatalog, ImpossibleProfilesAreLeftOutAndZeroDepthKept)
{
    const std::string text = Lines({
        "1", "S,8",
        "S 1,100,50,4,5,7",
        "S 2,100,0,4,5,7",  // b = 0
        "S 3,100,50,0,5,7", // tw = 0
        "S 4,100,50,4,-5,7", // tf < 0
        "S 5,100,50,4,5,-1", // r < 0
        "S 6,-100,50,4,5,7", // h < 0
        "S 7,0,0,0,0,0",    // no depth: zeros, kept
        "S 8,200,100,6,9,12",
    });
    const auto s = Read_Serie(text, "S");
    EXPECT_EQ(s.Problem.Fault, Catalog_Fault::None);
    EXPECT_EQ(s.LeftOut, (std::vector<long>{4, 5, 6, 7, 8}));
    EXPECT_EQ(Numbers(s), (Names{"7", "1", "8"}));
    Type_ProfileProp p;
    // Preset to 1 so the test proves a zero-depth profile overwrites A with 0 rather than leaving
    // it untouched.
    p.A = 1.0f;
    Compute_ProfileProperties(s.Profiles[1], p);
    EXPECT_EQ(p.A, 0.0f);
}

// ---- the properties text ------------------------------------------------------------------

TEST(SectionCatalog, Ipe300TextByteForByte)
{
    std::string text;
    ASSERT_TRUE(Read_CatalogFile(ShippedPath, text));
    const auto ipe = Read_Serie(text, "IPE");
    // Looks up the profile by "300", its name without the series prefix.
    const auto it = std::find_if(ipe.Profiles.begin(), ipe.Profiles.end(),
                                 [](const Type_ProfileDim &d) { return d.Name == "300"; });
    ASSERT_NE(it, ipe.Profiles.end());
    Type_ProfileProp p;
    Compute_ProfileProperties(*it, p);

    // Sixteen lines joined by CR LF with none after the last. Each value is right-aligned in 16
    // characters with two decimals, followed by its unit.
    const std::string expected = " h     =           30.00 cm\r\n"
                                 " bf    =           15.00 cm\r\n"
                                 " tf    =            1.07 cm\r\n"
                                 " tw    =            0.71 cm\r\n"
                                 " r     =            1.50 cm\r\n"
                                 " A     =           53.81 cm2\r\n"
                                 " Avy   =           33.67 cm2\r\n"
                                 " Avz   =           25.68 cm2\r\n"
                                 " Iy    =         8356.11 cm4\r\n"
                                 " Iz    =          603.78 cm4\r\n"
                                 " Wely  =          557.07 cm3\r\n"
                                 " Welz  =           80.50 cm3\r\n"
                                 " Wply  =          628.36 cm3\r\n"
                                 " Wplz  =          125.22 cm3\r\n"
                                 " It    =           19.87 cm4\r\n"
                                 " Iw    =       126332.32 cm6";
    {
        // The separator in force while `sep` lives is the one ProfileProperties_Text must use.
        TestSupport::SepGuard sep(".");
        EXPECT_EQ(ProfileProperties_Text(p), expected);
    }
    {
        TestSupport::SepGuard sep(",");
        std::string comma = expected;
        // Replacing every '.' works only because the expected text has no other dots.
        std::replace(comma.begin(), comma.end(), '.', ',');
        EXPECT_EQ(ProfileProperties_Text(p), comma);
    }
}

TEST(SectionCatalog, TextLinesAndWidths)
{
    TestSupport::SepGuard sep(".");
    Type_ProfileProp small;
    // 10 cm deep and 5 cm wide, with tf 0.5, tw 0.4 and r 0.7, in the field order Type_ProfileDim
    // takes.
    Compute_ProfileProperties(Type_ProfileDim{"", 10, 5, 0.5f, 0.4f, 0.7f}, small);
    const std::string t = ProfileProperties_Text(small);
    EXPECT_NE(t.find("\r\n A     =            9.02 cm2\r\n"), std::string::npos) << t;

    Type_ProfileProp zero;
    const std::string z = ProfileProperties_Text(zero);
    // Sixteen lines give fifteen line ends.
    EXPECT_EQ(std::count(z.begin(), z.end(), '\n'), 15);
    // The last line is longer than 20 characters, so searching the final 20 bytes sees only that
    // line and must find no '\n'.
    EXPECT_EQ(z.find('\n', z.size() - 20), std::string::npos); // no line end after the last
    std::istringstream lines(z);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_NE(line.find("            0.00 cm"), std::string::npos) << line;

    // a longer value is shown whole
    EXPECT_EQ(FormatValue(12345678901234.5, 2, 16), "12345678901234.50");
    // Both cases round a tie away from zero: 2.5 becomes 3, and -0.125 becomes -0.13.
    EXPECT_EQ(FormatValue(2.5, 0, 4), "   3");
    EXPECT_EQ(FormatValue(-0.125, 2, 8), "   -0.13");
    // Width counts characters, not bytes: "  1", the separator and "50" make 6 characters from 7
    // bytes.
    TestSupport::SepGuard wide("\xd9\xab"); // a two-byte separator counts as one character
    EXPECT_EQ(FormatValue(1.5, 2, 6), "  1\xd9\xab" "50");
}
