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
        EXPECT_EQ(Field_ByName(rows[k].Control), &rows[k]);
        EXPECT_EQ(Field_ByLine(rows[k].Project_Line), &rows[k]);
        // A unit shown has its label; a gate only where the staleness depends on one.
        EXPECT_EQ(rows[k].List == No_Unit, rows[k].Unit_Label == nullptr);
        EXPECT_EQ(rows[k].Makes_Stale == Stale::IfTicked, rows[k].Gate != nullptr);
    }
    EXPECT_EQ(Field_ByName("Txt_NB"), nullptr);
    EXPECT_EQ(Field_ByLine(59), nullptr);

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
        EXPECT_EQ(Box_ByLine(boxes[k].Project_Line), &boxes[k]);
        EXPECT_EQ(Field_ByLine(boxes[k].Project_Line), nullptr);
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
        if (const Field_Row *row = Field_ByLine(def.Line)) {
            EXPECT_EQ(def.Form, Mod_Project::Line_Form::N);
            EXPECT_STREQ(def.Content, row->Control);
        }
        if (const Box_Row *box = Box_ByLine(def.Line)) {
            EXPECT_EQ(def.Range, Mod_Project::Line_Range::Check);
            EXPECT_STREQ(def.Content, box->Control);
        }
    }
    EXPECT_STREQ(Mod_Project::Project_Lines()[108].Content, "Txt_F1");
    EXPECT_STREQ(Mod_Project::Project_Lines()[107].Content, "Chk_F1");
    EXPECT_STREQ(Mod_Project::Project_Lines()[138].Content, "Txt_mucr");
}

} // namespace
