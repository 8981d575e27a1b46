// The project data file without any window: the bytes of each line form and of the
// mode block, reading back what was written, the encodings and line ends a reader
// takes, the mode kept only when it is whole, and the shape page the plates imply.
#include "model/ProjectFile.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Mod_Project;

Project_Limits Limits() { return {7, 6, 5, {100, 120, 150, 200}}; }

// A description with nothing in it but one chosen button in each group.
Project_Data Plain()
{
    Project_Data d;
    d.Int[L_Dichotomie] = -1;
    d.Int[L_Catalogue] = -1;
    d.Int[L_AA] = -1;
    return d;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with CR LF";
    return lines;
}

// A mode of `nodes` nodes, largest magnitude 1 at the last node.
Mod_Vorlix::Type_Buckling Mode(int nodes)
{
    Mod_Vorlix::Type_Buckling b;
    b.Nb_Nodes = nodes;
    b.Mode.assign(4 * static_cast<size_t>(nodes) + 1, 0.0);
    b.Node_z.assign(static_cast<size_t>(nodes) + 1, 0.0f);
    for (int i = 1; i <= nodes; ++i) {
        b.Mode[4 * static_cast<size_t>(i - 1) + 1] = i == nodes ? 1.0 : 0.25;
        b.Mode[4 * static_cast<size_t>(i - 1) + 2] = -0.125;
        b.Mode[4 * static_cast<size_t>(i - 1) + 3] = 0.001 * i;
        b.Mode[4 * static_cast<size_t>(i - 1) + 4] = -2E-06 * i;
        b.Node_z[static_cast<size_t>(i)] = i % 2 ? 15.0f : -7.5f;
    }
    b.Max_ModeComponent = 1.0f;
    return b;
}

class ProjectFileModel : public ::testing::Test {
protected:
    void TearDown() override { Mod_Vorlix::Decimal_Sep = m_sep; }

private:
    std::string m_sep = Mod_Vorlix::Decimal_Sep;
};

TEST_F(ProjectFileModel, EachLineFormHasItsBytes)
{
    Mod_Vorlix::Decimal_Sep = ",";
    Project_Data d = Plain();
    d.Int[L_Duration] = 3;
    d.Int[60] = -1;
    d.Text[61] = "12,5";                         // N: the locale separator becomes "."
    d.Text[27] = "";                             // N: an empty field
    d.Text[28] = "1234567890,1234567890";        // N: longer than 15, kept whole
    d.Text[L_Directory] = "/data/beams, 2024";   // T: as it stands
    d.Text[L_Profile] = "  HE 300, A\r\nlight";  // T: a line break becomes a blank
    d.Text[L_Comment] = "Converged. 12,5";       // T: not converted
    d.Value[L_Profile_h] = 30.0f;
    d.Value[L_Profile_h + 2] = 1.07f;
    d.Value[L_Efforts_Mmax] = -1234000.0f;

    const std::vector<std::string> lines = Lines(Project_Text(d));
    ASSERT_EQ(lines.size(), 149u); // no mode: the file ends after line 149
    EXPECT_EQ(lines[L_Duration - 1], " 3 ");
    EXPECT_EQ(lines[L_Dichotomie - 1], "-1 ");
    EXPECT_EQ(lines[L_Eigen - 1], " 0 ");
    EXPECT_EQ(lines[60 - 1], "-1 ");
    EXPECT_EQ(lines[61 - 1], "           12.5");
    EXPECT_EQ(lines[27 - 1], std::string(15, ' '));
    EXPECT_EQ(lines[28 - 1], "1234567890.1234567890");
    EXPECT_EQ(lines[L_Directory - 1], "/data/beams, 2024");
    EXPECT_EQ(lines[L_Profile - 1], "  HE 300, A  light");
    EXPECT_EQ(lines[L_Comment - 1], "Converged. 12,5");
    EXPECT_EQ(lines[L_Profile_h - 1], "             30");
    EXPECT_EQ(lines[L_Profile_h + 1], "           1.07");
    EXPECT_EQ(lines[L_Profile_h], "              0");
    EXPECT_EQ(lines[L_Efforts_Mmax - 1], "       -1234000");
    EXPECT_EQ(lines[L_MaxMode - 1], " 0 ");
}

TEST_F(ProjectFileModel, TheModeBlockHasOneLineOfPrintZonesPerNode)
{
    Project_Data d = Plain();
    d.Int[L_NB] = 3; // 200 elements
    Put_Mode(d, Mode(201), 200);
    const std::string text = Project_Text(d);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 149u + 201u);
    EXPECT_EQ(lines[L_MaxMode - 1], " 1 ");
    // i in form I, then v, theta, v', theta', z right-aligned in 18 from columns 15, 43,
    // 71, 99 and 127.
    const std::string first = " 1 " + std::string(11, ' ') + std::string(14, ' ') + "0.25"
                              + std::string(10, ' ') + std::string(12, ' ') + "-0.125"
                              + std::string(10, ' ') + std::string(13, ' ') + "0.001"
                              + std::string(10, ' ') + std::string(12, ' ') + "-2E-06"
                              + std::string(10, ' ') + std::string(16, ' ') + "15";
    EXPECT_EQ(lines[149], first);
    EXPECT_EQ(lines[349].substr(0, 5), " 201 ");
    EXPECT_EQ(lines[349].substr(14, 18), std::string(17, ' ') + "1");
    EXPECT_EQ(lines[349].substr(126), std::string(16, ' ') + "15");

    Project_Data back;
    std::string why;
    ASSERT_TRUE(Parse_Project(text, Limits(), back, why)) << why;
    EXPECT_EQ(Project_Text(back), text);
    Mod_Vorlix::Type_Buckling b;
    Take_Mode(back, b);
    EXPECT_EQ(b.Nb_Nodes, 201);
    EXPECT_EQ(b.Max_ModeComponent, 1.0f);
    ASSERT_EQ(b.Mode.size(), 805u);
    ASSERT_EQ(b.Node_z.size(), 202u);
    EXPECT_EQ(b.Mode[4 * 200 + 1], 1.0);
    EXPECT_EQ(b.Mode[4 * 200 + 3], 0.201);
    EXPECT_EQ(b.Mode[4 * 200 + 4], -0.000402);
    EXPECT_EQ(b.Node_z[200], -7.5f);
}

TEST_F(ProjectFileModel, AModeThatIsNotOfTheElementCountShownIsNotWritten)
{
    for (int NB : {100, 150, 0}) {
        Project_Data d = Plain();
        Put_Mode(d, Mode(201), NB);
        const std::vector<std::string> lines = Lines(Project_Text(d));
        EXPECT_EQ(lines.size(), 149u) << NB;
        EXPECT_EQ(lines.back(), " 0 ");
    }
    Mod_Vorlix::Type_Buckling shortMode = Mode(201);
    shortMode.Node_z.resize(150); // the heights of fewer nodes
    Project_Data d = Plain();
    Put_Mode(d, shortMode, 200);
    EXPECT_EQ(Lines(Project_Text(d)).size(), 149u);
}

// A file whose mode components all lie below the smallest single-precision value
// opens (they are not 0); saved, it holds no mode (line 149 at 0) rather than a block of
// zeros the reader refuses, and that file opens again and saves to the same bytes. A
// mode of which only some components underflow keeps its block.
TEST_F(ProjectFileModel, AModeThatUnderflowsIsSavedAsNoModeAndOpensAgain)
{
    Project_Data d = Plain();
    d.Int[L_NB] = 0; // 100 elements
    std::string text = Project_Text(d);
    text.replace(text.size() - 5, 5, " 1 \r\n"); // line 149 not 0
    for (int i = 1; i <= 101; ++i)
        text += " " + std::to_string(i) + "   1E-50   -1E-50   1E-50   1E-50   0\r\n";
    Project_Data read;
    std::string why;
    ASSERT_TRUE(Parse_Project(text, Limits(), read, why)) << why;
    Mod_Vorlix::Type_Buckling b;
    Take_Mode(read, b);
    ASSERT_EQ(b.Nb_Nodes, 101);

    Project_Data saved = read;
    Put_Mode(saved, b, 100);
    const std::string first = Project_Text(saved);
    const std::vector<std::string> lines = Lines(first);
    ASSERT_EQ(lines.size(), 149u);
    EXPECT_EQ(lines.back(), " 0 ");
    Project_Data again;
    ASSERT_TRUE(Parse_Project(first, Limits(), again, why)) << why;
    EXPECT_EQ(Project_Text(again), first);
    // Written directly (not through Put_Mode) the block is left out too.
    EXPECT_EQ(Lines(Project_Text(read)).size(), 149u);

    // One component representable: the block stays, the others written as 0.
    b.Mode[7] = 0.5;
    Put_Mode(saved, b, 100);
    const std::string kept = Project_Text(saved);
    ASSERT_EQ(Lines(kept).size(), 149u + 101u);
    ASSERT_TRUE(Parse_Project(kept, Limits(), again, why)) << why;
    Take_Mode(again, b);
    EXPECT_EQ(b.Mode[7], 0.5);
    EXPECT_EQ(b.Mode[1], 0.0);
    EXPECT_EQ(Project_Text(again), kept);
}

TEST_F(ProjectFileModel, ReadsLfAloneLatin1AndTrailingBlankLines)
{
    Project_Data d = Plain();
    d.Text[L_Profile] = "Profil \xC3\xA9"; // "é" in UTF-8
    d.Text[L_Directory] = "";
    const std::string crlf = Project_Text(d);

    std::string lf;
    for (char c : crlf)
        if (c != '\r')
            lf += c;
    Project_Data back;
    std::string why;
    ASSERT_TRUE(Parse_Project(lf + "\n  \n", Limits(), back, why)) << why;
    EXPECT_EQ(Project_Text(back), crlf);

    // The same file in Latin-1: é is one byte that is no UTF-8.
    std::string latin1 = crlf;
    latin1.replace(latin1.find("\xC3\xA9"), 2, "\xE9");
    ASSERT_TRUE(Parse_Project(latin1, Limits(), back, why)) << why;
    EXPECT_EQ(back.Text[L_Profile], "Profil \xC3\xA9");

    EXPECT_FALSE(Parse_Project(crlf + "x\r\n", Limits(), back, why));
    EXPECT_NE(why.find("line 150"), std::string::npos) << why;
}

TEST(ProjectFileShape, ThePlatesTextsGiveTheShapePage)
{
    const struct {
        const char *bf1, *tf1, *r1, *bf2, *tf2, *r2;
        int page;
    } cases[] = {
        {"15", "0", "0", "15", "1.2", "1", 3},   // no upper flange
        {"15", "1.2", "1", "15", "0", "0", 2},   // no lower flange
        {"15", "0", "0", "15", "0", "0", 2},     // both "0": the lower test comes last
        {"15", "1.2", "1", "15", "1.2", "1", 0}, // equal flanges
        {"15", "1.2", "1", "15", "1.20", "1", 1}, // texts differ
        {"15", "1.2", "1", "18", "1.2", "1", 1},
        {"15", "1.2", "1", "15", "1.2", "1.5", 1},
        {"15", "0.0", "0", "15", "1.2", "1", 1},  // "0.0" is not "0"
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shape_Page(c.bf1, c.tf1, c.r1, c.bf2, c.tf2, c.r2), c.page)
            << c.bf1 << " " << c.tf1 << " " << c.r1 << " / " << c.bf2 << " " << c.tf2 << " " << c.r2;
}

} // namespace
