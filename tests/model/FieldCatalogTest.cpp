// The field catalogue against the tables that read it: every row names its own number,
// its own report text and its own project-file line, and the project file's line
// descriptions come from it.
#include "model/FieldCatalog.h"

#include "model/ProjectFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Mod_Fields;

// The field row, or the box row, whose project-file line is `line`; nullptr for none.
const Field_Row *FieldOnLine(int line)
{
    for (const Field_Row &r : Field_Catalog())
        if (r.Project_Line == line) return &r;
    return nullptr;
}
const Box_Row *BoxOnLine(int line)
{
    for (const Box_Row &r : Box_Catalog())
        if (r.Project_Line == line) return &r;
    return nullptr;
}

TEST(FieldCatalogTest, EachRowOwnsItsNumberItsReportTextAndItsLine)
{
    const std::vector<Field_Row> &rows = Field_Catalog();
    ASSERT_EQ(rows.size(), 57u);

    // Writing a distinct number through each row leaves each row reading its own: no
    // two rows share a member of the data, nor a text of the report.
    Mod_Form::Form_Data form;
    Mod_Report::Report_Data report;
    for (size_t k = 0; k < rows.size(); ++k) {
        rows[k].Held(form) = double(k + 1);
        rows[k].Report(report) = std::to_string(k + 1);
    }
    std::set<std::string> names;
    std::set<int> lines;
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(rows[k].Control);
        EXPECT_EQ(rows[k].Held(form), double(k + 1));
        EXPECT_EQ(rows[k].Report(report), std::to_string(k + 1));
        EXPECT_TRUE(names.insert(rows[k].Control).second);
        EXPECT_TRUE(lines.insert(rows[k].Project_Line).second);
        // A unit shown has its label; a gate only where the staleness depends on one.
        EXPECT_EQ(rows[k].List == No_Unit, rows[k].Unit_Label == nullptr);
        EXPECT_EQ(rows[k].Makes_Stale == Stale::IfTicked, rows[k].Gate != nullptr);
    }
    EXPECT_EQ(FieldOnLine(59), nullptr);

    // The boxes likewise, on lines of their own.
    const std::vector<Box_Row> &boxes = Box_Catalog();
    ASSERT_EQ(boxes.size(), 10u);
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k].Held(form) = int(k + 1);
        boxes[k].Report(report) = false;
    }
    for (size_t k = 0; k < boxes.size(); ++k) {
        SCOPED_TRACE(boxes[k].Control);
        EXPECT_EQ(boxes[k].Held(form), int(k + 1));
        boxes[k].Report(report) = true;
        int ticked = 0;
        for (const Box_Row &b : boxes)
            ticked += b.Report(report) ? 1 : 0;
        EXPECT_EQ(ticked, int(k + 1));
        EXPECT_TRUE(names.insert(boxes[k].Control).second);
        EXPECT_TRUE(lines.insert(boxes[k].Project_Line).second);
    }
}

TEST(FieldCatalogTest, TheProjectFileDescribesEachFieldLineByItsControl)
{
    // Each row's line is a field text (N) line that its reader names by the control;
    // every other line keeps its own description. Each line is given once, by the
    // catalogue or by the file's own list.
    int expected = 0;
    for (const Mod_Project::Line_Def &def : Mod_Project::Project_Lines()) {
        SCOPED_TRACE(def.Line);
        EXPECT_EQ(def.Line, ++expected);
        ASSERT_NE(def.Content, nullptr);
        if (const Field_Row *row = FieldOnLine(def.Line)) {
            EXPECT_EQ(def.Form, Mod_Project::Line_Form::N);
            EXPECT_STREQ(def.Content, row->Control);
        }
        if (const Box_Row *box = BoxOnLine(def.Line)) {
            EXPECT_EQ(def.Range, Mod_Project::Line_Range::Check);
            EXPECT_STREQ(def.Content, box->Control);
        }
    }
    EXPECT_STREQ(Mod_Project::Project_Lines()[108].Content, "Txt_F1");
    EXPECT_STREQ(Mod_Project::Project_Lines()[107].Content, "Chk_F1");
    EXPECT_STREQ(Mod_Project::Project_Lines()[138].Content, "Txt_mucr");
}

TEST(FieldCatalogTest, EachRestraintListOwnsItsTwoLinesAndItsUnit)
{
    // Row k is slot k: its unit list is the one the data reads, its two lines are the
    // project file's index and text lines that name it, and no other row holds them.
    using Mod_Project::Line_Form;
    using Mod_Project::Line_Range;
    const auto &rows = Restraint_Catalog();
    const auto &lines = Mod_Project::Project_Lines();
    std::set<std::string> names;
    for (int k = 0; k < Mod_Form::Nb_Restraints; ++k) {
        const Restraint_Row &row = rows[static_cast<size_t>(k)];
        SCOPED_TRACE(row.Control);
        EXPECT_TRUE(names.insert(row.Control).second);
        EXPECT_EQ(Mod_Form::Restraint_Unit(k), row.List);
        EXPECT_EQ(row.Text_Line, row.Index_Line + 1);
        const Mod_Project::Line_Def &index = lines[static_cast<size_t>(row.Index_Line - 1)];
        const Mod_Project::Line_Def &text = lines[static_cast<size_t>(row.Text_Line - 1)];
        EXPECT_EQ(index.Form, Line_Form::I);
        EXPECT_EQ(index.Range, Line_Range::Restraint);
        EXPECT_EQ(std::string(index.Content), std::string(row.Control) + " index");
        EXPECT_EQ(text.Form, Line_Form::N);
        EXPECT_EQ(text.Range, Line_Range::None);
        EXPECT_EQ(std::string(text.Content), std::string(row.Control) + " text");
        EXPECT_EQ(FieldOnLine(row.Index_Line), nullptr);
        EXPECT_EQ(FieldOnLine(row.Text_Line), nullptr);
        EXPECT_EQ(BoxOnLine(row.Index_Line), nullptr);
        EXPECT_EQ(BoxOnLine(row.Text_Line), nullptr);
        // The intermediate lists, and only they, have a gate: a box of the catalogue.
        EXPECT_EQ(row.Gate != nullptr, k >= Mod_Form::R_vi_p1);
        if (row.Gate) {
            int gates = 0;
            for (const Box_Row &box : Box_Catalog())
                gates += std::string(box.Control) == row.Gate ? 1 : 0;
            EXPECT_EQ(gates, 1);
        }
    }
    EXPECT_EQ(rows[Mod_Form::R_ti_p2].Gate, std::string("Chk_Punctual2"));
    EXPECT_STREQ(lines[59].Content, "Lst_v1 index");
    EXPECT_STREQ(lines[97].Content, "Lst_vpi_c text");
    int restraintLines = 0;
    for (const Mod_Project::Line_Def &def : lines)
        restraintLines += def.Range == Line_Range::Restraint ? 1 : 0;
    EXPECT_EQ(restraintLines, Mod_Form::Nb_Restraints);
}

} // namespace
