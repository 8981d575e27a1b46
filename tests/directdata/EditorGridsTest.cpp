// The editor's new file: the five grids' sizes, headers and defaults, the default load
// positions, the check of the general page, the key filters of its boxes, the load
// grids kept when their counts are retyped, and a new file solved by the engine
// against the closed-form critical moment.
#include "EditorFixture.h"

#include "core/NumberText.h"
#include "engine/DirectDataFile.h"
#include "support/VrxFixture.h"
#include "engine/Solve_Mcr.h"
#include "engine/SolverResult.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include <cmath>

using namespace Mod_Vorlix;

namespace {

// One expected column of a grid's two fixed header rows: the name on row 0, the unit on row 1, the
// column width as the pixel advance of `digits` zeros in the editor's font, and whether the name
// cell uses the grid's own font instead of Arial.
struct Header {
    const char *name;
    const char *unit;
    int digits;
    bool symbol;
};

// Expected headers by grid number as passed to Grid(): elements, restraints, MV, point loads and
// distributed loads. The column counts (9, 6, 3, 4, 6) match the data columns the tests below
// read, so G_SpanLoadsF and G_SpanLoadsQ index the last two lists.
const std::vector<Header> Headers[5] = {
    {{"N°", " ", 5, false},
     {"L", "(cm)", 8, false},
     {"Iz", "(cm4)", 10, false},
     {"It", "(cm4)", 10, false},
     {"Iw", "(cm6)", 14, false},
     {"βz", "(cm)", 8, false},
     {"Kθ", "(daN.cm/rd)", 14, true},
     {"Kv'", "(daN.cm)", 14, false},
     {"Kθ′", "(daN.cm3/rd)", 14, true}},
    {{"N°", " ", 5, false},
     {"Rv", "(daN/cm)", 15, false},
     {"Rt", "(daN.cm/rd)", 15, false},
     {"Rv'", "(daN.cm)", 15, false},
     {"Rt'", "(daN.cm3/rd)", 15, false},
     {"z", "(cm)", 12, false}},
    {{"N°", " ", 5, false}, {"M1", "(daN.cm)", 17, false}, {"M2", "(daN.cm)", 17, false}},
    {{"N°", " ", 5, false}, {"F", "(daN)", 15, false}, {"x", "(cm)", 15, false}, {"z", "(cm)", 15, false}},
    {{"N°", " ", 5, false},
     {"q1", "(daN/cm)", 15, false},
     {"x1", "(cm)", 15, false},
     {"q2", "(daN/cm)", 15, false},
     {"x2", "(cm)", 15, false},
     {"z", "(cm)", 15, false}},
};

// Checks one grid against Headers[grid] in three stages: the column count, then the fixed rows and
// column, then each column's name, unit, width and alignment and each header cell's alignment,
// weight and font. Failure messages carry "grid/column" so they name the cell.
void ExpectHeaders(Frm_DirectData &e, int grid)
{
    FlexGrid &g = *e.Grid(grid);
    const std::vector<Header> &h = Headers[grid];
    // ASSERT rather than EXPECT, because the loop below indexes h by every column up to Cols(),
    // and a grid with more columns than expected would read past the vector.
    ASSERT_EQ(g.Cols(), static_cast<int>(h.size()));
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.FixedCols(), 1);
    // Widths are measured with this font, so the comparison holds whatever font the platform gives
    // the editor.
    const QFontMetrics fm(e.font());
    for (int c = 0; c < g.Cols(); ++c) {
        const Header &col = h[static_cast<size_t>(c)];
        EXPECT_EQ(g.TextMatrix(0, c), QString::fromUtf8(col.name)) << grid << "/" << c;
        EXPECT_EQ(g.TextMatrix(1, c), QString::fromUtf8(col.unit)) << grid << "/" << c;
        EXPECT_EQ(g.ColWidth(c), fm.horizontalAdvance(QString(col.digits, QLatin1Char('0')))) << grid << "/" << c;
        EXPECT_EQ(g.ColAlignment(c), FlexGrid::AlignCenterCenter);
        // CellAlignment, CellFontBold and CellFontName read the current cell, so SetCol and SetRow
        // must move to each header cell before they are called.
        for (int r = 0; r < 2; ++r) {
            g.SetCol(c);
            g.SetRow(r);
            EXPECT_EQ(g.CellAlignment(), FlexGrid::AlignCenterCenter);
            EXPECT_FALSE(g.CellFontBold());
            // the Symbol letters are shown in Unicode in the grid's own font
            const bool symbol = r == 0 && col.symbol;
            // Only row 0 of a flagged column expects the grid's family. For example, "Kθ" in grid
            // 0 column 6 does, while its unit "(daN.cm/rd)" on row 1 expects Arial.
            EXPECT_EQ(g.CellFontName(), symbol ? g.font().family() : QStringLiteral("Arial")) << grid << "/" << c;
        }
    }
}

} // namespace

// Three accepted counts, each opened with false as the second argument of Open. The grids have two
// header rows plus one row per element, and the restraint grid has one row more, with one row per
// node. For nb = 50 that is 52 and 53 rows.
TEST_F(EditorTest, NewFileGridsSizedHeadedAndFilledWithTheDefaults)
{
    for (int nb : {50, 60, 300}) {
        Frm_DirectData &e = Open(nb, false);
        EXPECT_EQ(e.Txt_NB->text(), QString::number(nb));
        EXPECT_EQ(e.Grd_Elements->Rows(), nb + 2);
        EXPECT_EQ(e.Grd_Restraints->Rows(), nb + 3);
        EXPECT_EQ(e.Grd_MV->Rows(), nb + 2);
        EXPECT_EQ(e.Nb_Elem, nb);
        // Each element defaults to L = 10 cm, so the span is 10 × nb: 500 cm for 50 elements and
        // 3000 cm for 300.
        EXPECT_EQ(e.Beam_Length, 10.0f * nb);
        // Only the first three grids are checked here. The load grids are checked once loads
        // exist, in LoadGridsSizedHeadedAndSpreadOverTheSpan.
        for (int grid : {0, 1, 2})
            ExpectHeaders(e, grid);

        FlexGrid &el = *e.Grd_Elements;
        // Default texts for columns 1 to 8, in the order of Headers[0]: L, Iz, It, Iw, βz, Kθ,
        // Kv', Kθ′.
        const QStringList defaults = {"10", "603.78", "20.28", "126332", "0", "-1", "-1", "-1"};
        for (int r = 2; r < el.Rows(); ++r) {
            // Row numbers carry a trailing space: data row 2 holds "1 " and row nb + 1 holds "nb
            // ".
            EXPECT_EQ(el.TextMatrix(r, 0), QString::number(r - 1) + ' ');
            for (int c = 1; c <= 8; ++c)
                ASSERT_EQ(el.TextMatrix(r, c), defaults[c - 1]) << r << "/" << c;
        }
        // v and θ held at both ends only
        FlexGrid &rs = *e.Grd_Restraints;
        for (int r = 2; r < rs.Rows(); ++r) {
            EXPECT_EQ(rs.TextMatrix(r, 0), QString::number(r - 1) + ' ');
            for (int c = 1; c <= 5; ++c) {
                // The end nodes are the first and last data rows, 2 and nb + 2 (rows 2 and 52 for
                // nb = 50). Only columns 1 and 2, Rv and Rt, hold "-1" there. Every other cell
                // holds "0".
                const bool end = (r == 2 || r == nb + 2) && c <= 2;
                ASSERT_EQ(rs.TextMatrix(r, c), end ? "-1" : "0") << r << "/" << c;
            }
        }
        // Both end moments default to 1000 in each element row. Column is the fixture's helper
        // that lists the data rows of one column.
        EXPECT_EQ(Column(*e.Grd_MV, 1), QStringList(nb, "1000"));
        EXPECT_EQ(Column(*e.Grd_MV, 2), QStringList(nb, "1000"));

        // No loads: both load grids and every edit box hidden, page 0.
        EXPECT_TRUE(e.Grd_SpanLoadsF->isHidden());
        EXPECT_TRUE(e.Grd_SpanLoadsQ->isHidden());
        // The edit boxes are indexed like the grids, from 0 to G_Count - 1, and each one starts
        // hidden.
        for (int g = 0; g < Frm_DirectData::G_Count; ++g)
            EXPECT_TRUE(e.EditBox(g)->isHidden()) << g;
        EXPECT_TRUE(e.Lbl_SelectedMatrix->isHidden());
        EXPECT_EQ(e.Tab_Data->currentIndex(), 0);
        EXPECT_EQ(e.Txt_E->text(), "2100000");
        EXPECT_EQ(e.Txt_G->text(), "807690");
        EXPECT_EQ(e.Txt_NF->text(), "0");
        EXPECT_EQ(e.Txt_NQ->text(), "0");
        EXPECT_TRUE(e.Txt_NB->isReadOnly());
        // A freshly opened file counts as saved, and neither load grid is flagged for rebuilding.
        EXPECT_TRUE(e.Data_Saved);
        EXPECT_FALSE(e.Update_GrdF);
        EXPECT_FALSE(e.Update_GrdQ);
        EXPECT_EQ(e.windowTitle(), "Vorlix - New file");
        Dispose();
    }
}

// 0, 49 and 301 lie just outside the counts accepted above (50 to 300), so each falls back to 50
// elements, which gives 52 rows.
TEST_F(EditorTest, ElementCountOutsideTheRangeOpensFiftyElements)
{
    for (int nb : {0, 49, 301}) {
        Frm_DirectData &e = Open(nb, false);
        EXPECT_EQ(e.Txt_NB->text(), "50") << nb;
        EXPECT_EQ(e.Grd_Elements->Rows(), 52) << nb;
        Dispose();
    }
}

// SepGuard sets the decimal separator for the test's scope. The fractional section defaults are
// written with it, and both the first and the last element rows (2 and 51) are checked.
TEST_F(EditorTest, SectionDefaultsWrittenWithTheLocaleSeparator)
{
    TestSupport::SepGuard comma(",");
    Frm_DirectData &e = Open(50, false);
    EXPECT_EQ(e.Grd_Elements->TextMatrix(2, 2), "603,78");
    EXPECT_EQ(e.Grd_Elements->TextMatrix(51, 3), "20,28");
}

// Point loads are spread evenly over the 500 cm span at k × 500 / (nf + 1). For nf = 2 that gives
// 166.67 and 333.33. Whole values drop their decimals (125, 250), others keep two ("62.50" for nf
// = 7), and under "," the comma appears in the text.
TEST_F(EditorTest, LoadGridsSizedHeadedAndSpreadOverTheSpan)
{
    const struct {
        const char *sep;
        int nf;
        QStringList x;
    } cases[] = {
        {".", 1, {"250"}},
        {".", 2, {"166.67", "333.33"}},
        {",", 2, {"166,67", "333,33"}},
        {".", 3, {"125", "250", "375"}},
        {".", 7, {"62.50", "125", "187.50", "250", "312.50", "375", "437.50"}},
    };
    for (const auto &c : cases) {
        TestSupport::SepGuard sep(c.sep);
        Frm_DirectData &e = Open(50);
        // Each count is typed on page 0, and the load grids are shown on page 4. After that, both
        // update flags read false again (checked at the end of the case).
        Type(e.Txt_NF, QString::number(c.nf));
        Type(e.Txt_NQ, "1");
        e.Tab_Data->setCurrentIndex(4);
        ASSERT_EQ(e.Tab_Data->currentIndex(), 4);
        FlexGrid &f = *e.Grd_SpanLoadsF;
        EXPECT_FALSE(f.isHidden());
        EXPECT_EQ(f.Rows(), c.nf + 2);
        EXPECT_EQ(Column(f, 2), c.x) << c.nf << c.sep;
        // Each new point load defaults to F = -1000 daN at z = 10 cm.
        EXPECT_EQ(Column(f, 1), QStringList(c.nf, "-1000"));
        EXPECT_EQ(Column(f, 3), QStringList(c.nf, "10"));
        EXPECT_EQ(f.TextMatrix(2, 0), "1 ");

        FlexGrid &q = *e.Grd_SpanLoadsQ;
        EXPECT_FALSE(q.isHidden());
        EXPECT_EQ(q.Rows(), 3);
        // The single distributed load defaults to q1 = -10 at x1 = 0 and q2 = -10 at x2 = 500, the
        // span's end, with z = 10.
        EXPECT_EQ(q.TextMatrix(2, 1), "-10");
        EXPECT_EQ(q.TextMatrix(2, 2), "0");
        EXPECT_EQ(q.TextMatrix(2, 3), "-10");
        EXPECT_EQ(q.TextMatrix(2, 4), "500");
        EXPECT_EQ(q.TextMatrix(2, 5), "10");
        ExpectHeaders(e, Frm_DirectData::G_SpanLoadsF);
        ExpectHeaders(e, Frm_DirectData::G_SpanLoadsQ);
        EXPECT_FALSE(e.Update_GrdF);
        EXPECT_FALSE(e.Update_GrdQ);
        Dispose();
    }
}

// Point-load counts above 51, distributed counts above 10, and counts written with an exponent are
// refused with a message. An empty G, or a fractional or non-numeric count, is refused silently. A
// refusal shows page 0 with the focus in the offending box and its whole text selected. Acceptance
// leaves page 1 showing.
TEST_F(EditorTest, DataCheckRefusesCountsOutOfRangeWithAMessageAndOthersSilently)
{
    // The engine's node count belongs to the last mode: the check never changes it.
    TestSupport::ValueGuard<int> nodes(Nb_Nodes, 7);
    TestSupport::ValueGuard<std::vector<float>> heights(Node_z, std::vector<float>(8, 1.5f));
    TestSupport::ValueGuard<Type_NodeMode> mode(EigenVector, Type_NodeMode(29, 0.25));

    const struct {
        const char *sep;
        const char *nf, *nq, *g;
        bool wrong;
        const char *message; // "" when no box is shown
        const char *focus;   // box that takes the focus
    } cases[] = {
        {".", "51", "10", "807690", false, "", ""},
        {".", "52", "0", "807690", true, "Too many point loads : NFmax = 51 !", "Txt_NF"},
        {".", "0", "11", "807690", true, "Too many distributed loads : NQmax = 10 !", "Txt_NQ"},
        {".", "1E+3", "0", "807690", true, "Too many point loads : NFmax = 51 !", "Txt_NF"},
        {".", "0", "0", "", true, "", "Txt_G"},
        {".", "2.5", "0", "807690", true, "", "Txt_NF"},
        {",", "2,5", "0", "807690", true, "", "Txt_NF"},
        {",", "2.5", "0", "807690", true, "", "Txt_NF"}, // not a number under ","
        {".", "3", "x", "807690", true, "", "Txt_NQ"},
    };
    for (const auto &c : cases) {
        TestSupport::SepGuard sep(c.sep);
        Frm_DirectData &e = Open(50);
        e.Tab_Data->setCurrentIndex(1);
        e.Txt_NF->setText(QString::fromLatin1(c.nf));
        e.Txt_NQ->setText(QString::fromLatin1(c.nq));
        e.Txt_G->setText(QString::fromLatin1(c.g));
        // Messages raised while the boxes were filled are dropped, so only those from IsDataWrong
        // are counted.
        ui.messages.clear();
        EXPECT_EQ(e.IsDataWrong(), c.wrong) << c.nf << " " << c.nq << " " << c.g;
        if (*c.message) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(ui.messages[0].title, "Vorlix");
            EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(ui.messages.isEmpty()) << c.nf;
        }
        if (c.wrong) {
            EXPECT_EQ(e.Tab_Data->currentIndex(), 0);
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.nf;
            auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            // The whole text is selected, so the next key typed replaces the refused value.
            EXPECT_EQ(box->selectedText(), box->text());
        } else {
            EXPECT_EQ(e.Tab_Data->currentIndex(), 1);
        }
        Dispose();
    }
    // The guarded engine values are still intact after all the cases, so no check resized or reset
    // them.
    EXPECT_EQ(Nb_Nodes, 7);
    EXPECT_EQ(Node_z.size(), 8u);
    EXPECT_EQ(EigenVector.size(), 29u);
}

// Each case types its keys one by one into an emptied box. In E and G, a minus is dropped while a
// leading plus stays, either separator key becomes the current separator, "e" becomes "E", and
// letters and spaces are refused. In NF and NQ, both separators and the minus are refused, yet
// "e+" still goes in.
TEST_F(EditorTest, GeneralBoxesFilterKeysAndOnlyAcceptedKeysMarkTheDataChanged)
{
    const struct {
        const char *sep;
        const char *box;
        const char *keys;
        const char *text;
    } cases[] = {
        {".", "Txt_E", "-2", "2"},      {".", "Txt_E", "1,5", "1.5"}, {",", "Txt_E", "1.5", "1,5"},
        {",", "Txt_G", "1,5", "1,5"},   {".", "Txt_G", "2e5", "2E5"}, {".", "Txt_E", "+3", "+3"},
        {".", "Txt_E", "a b", ""},      {".", "Txt_NF", "1,2", "12"}, {".", "Txt_NF", "1.2", "12"},
        {",", "Txt_NQ", "3.4,", "34"},  {".", "Txt_NF", "-2", "2"},   {".", "Txt_NQ", "1e+2", "1E+2"},
    };
    for (const auto &c : cases) {
        TestSupport::SepGuard sep(c.sep);
        Frm_DirectData &e = Open(50);
        auto *box = e.findChild<QLineEdit *>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        box->setFocus();
        box->clear();
        // Set after clear(), so that only the typed keys can mark the data changed.
        e.Data_Saved = true;
        for (const QChar k : QString::fromLatin1(c.keys)) {
            const QString before = box->text();
            const bool saved = e.Data_Saved;
            QTest::keyClicks(box, QString(k));
            // a refused key leaves the text and the data as they were
            if (box->text() == before)
                EXPECT_EQ(e.Data_Saved, saved) << c.box << " " << c.keys << " " << QString(k).toStdString();
            else
                EXPECT_FALSE(e.Data_Saved) << c.box << " " << c.keys;
        }
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text)) << c.box << " " << c.keys << " sep " << c.sep;
        Dispose();
    }
}

// Clicking into E or G from another box selects the whole text. The posted events are processed
// before the selection is read.
TEST_F(EditorTest, WholeTextSelectedWhenEOrGTakesTheFocus)
{
    Frm_DirectData &e = Open(50);
    for (QLineEdit *box : {static_cast<QLineEdit *>(e.Txt_E), static_cast<QLineEdit *>(e.Txt_G)}) {
        e.Txt_NB->setFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
    }
}

// With Inhibit_Guard alive, a changed count text still raises the update flag, while re-setting
// the text the box already holds ("0") raises nothing.
TEST_F(EditorTest, CountChangesAreSeenWhateverTheEventInhibition)
{
    Frm_DirectData &e = Open(50, false);
    Inhibit_Guard inhibit;
    e.Txt_NF->setText("0"); // the same text: no change
    EXPECT_FALSE(e.Update_GrdF);
    e.Txt_NF->setText("2");
    e.Txt_NQ->setText("1");
    EXPECT_TRUE(e.Update_GrdF);
    EXPECT_TRUE(e.Update_GrdQ);
}

TEST_F(EditorTest, LoadsKeptWhenTheirCountIsRetypedOrRaised)
{
    Frm_DirectData &e = Open(50);
    FlexGrid &f = *e.Grd_SpanLoadsF;
    Type(e.Txt_NF, "2");
    e.Tab_Data->setCurrentIndex(4);
    f.SetTextMatrix(2, 1, "-250");
    f.SetTextMatrix(3, 2, "400");

    // The same count typed again: the values stay.
    e.Tab_Data->setCurrentIndex(0);
    Type(e.Txt_NF, "2");
    // Retyping the same count raises the flag, yet the rebuild keeps the rows already edited.
    EXPECT_TRUE(e.Update_GrdF);
    e.Tab_Data->setCurrentIndex(4);
    EXPECT_EQ(f.Rows(), 4);
    EXPECT_EQ(f.TextMatrix(2, 1), "-250");
    EXPECT_EQ(f.TextMatrix(3, 2), "400");

    // One more: the two rows kept, the new one at 3 x 500 / 4.
    e.Tab_Data->setCurrentIndex(0);
    Type(e.Txt_NF, "3");
    e.Tab_Data->setCurrentIndex(4);
    EXPECT_EQ(f.Rows(), 5);
    EXPECT_EQ(f.TextMatrix(2, 1), "-250");
    EXPECT_EQ(f.TextMatrix(3, 2), "400");
    // The added row takes the default force -1000 daN and its own row number.
    EXPECT_EQ(f.TextMatrix(4, 1), "-1000");
    EXPECT_EQ(f.TextMatrix(4, 2), "375");
    EXPECT_EQ(f.TextMatrix(4, 0), "3 ");

    // One less: the surplus row goes.
    e.Tab_Data->setCurrentIndex(0);
    Type(e.Txt_NF, "1");
    e.Tab_Data->setCurrentIndex(4);
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.TextMatrix(2, 1), "-250");

    // Out of range: the message, page 0, the grid as it was.
    e.Tab_Data->setCurrentIndex(0);
    // 52 exceeds NFmax = 51. The message appears only when page 4 is asked for, which is why the
    // list is cleared between the typing and the page change.
    Type(e.Txt_NF, "52");
    ui.messages.clear();
    e.Tab_Data->setCurrentIndex(4);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.endsWith(" : NFmax = 51 !"));
    EXPECT_EQ(e.Tab_Data->currentIndex(), 0);
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.TextMatrix(2, 1), "-250");

    // None: the grid and its box hidden.
    Type(e.Txt_NF, "0");
    e.Tab_Data->setCurrentIndex(4);
    EXPECT_TRUE(f.isHidden());
    EXPECT_TRUE(e.Txt_EditSpanLoadsF->isHidden());
}

// Copy and Paste are re-enabled before each page change to show that the change itself disables
// them. On pages 1 to 4, the selection label moves into that page's frame Cdr_Trad[page].
TEST_F(EditorTest, PageChangeDisablesCopyPasteAndMovesTheSelectionLabel)
{
    Frm_DirectData &e = Open(50);
    Type(e.Txt_NF, "1");
    Type(e.Txt_NQ, "1");
    for (int page : {1, 2, 3, 4, 0}) {
        e.Menu_Edit_Copy->setEnabled(true);
        e.Menu_Edit_Paste->setEnabled(true);
        e.Tab_Data->setCurrentIndex(page);
        EXPECT_FALSE(e.Menu_Edit_Copy->isEnabled()) << page;
        EXPECT_FALSE(e.Menu_Edit_Paste->isEnabled()) << page;
        if (page > 0) {
            EXPECT_EQ(e.Lbl_SelectedMatrix->parentWidget(), e.Cdr_Trad[page]) << page;
        }
    }
}

// Every edit box is shown first, so each Prepare_ call has to hide its own box. One load of each
// kind is typed so that all five grids have rows.
TEST_F(EditorTest, EveryPreparationHidesItsOwnEditBox)
{
    Frm_DirectData &e = Open(50);
    Type(e.Txt_NF, "2");
    Type(e.Txt_NQ, "2");
    e.Tab_Data->setCurrentIndex(4);
    for (int g = 0; g < Frm_DirectData::G_Count; ++g)
        e.EditBox(g)->show();
    e.Prepare_GrdElements();
    e.Prepare_GrdRestraints();
    e.Prepare_GrdMV();
    e.Prepare_GrdSpanLoadsF();
    e.Prepare_GrdSpanLoadsQ();
    for (int g = 0; g < Frm_DirectData::G_Count; ++g)
        EXPECT_TRUE(e.EditBox(g)->isHidden()) << g;
    // and the header rows are the preparation's
    EXPECT_EQ(e.Grd_Elements->TextMatrix(0, 1), "L");
    EXPECT_EQ(e.Grd_Elements->TextMatrix(1, 1), "(cm)");
}

// The row numbers of the MV grid are blanked, then Number_Rows rewrites "k " in data row k + 1, up
// to "50 " in row 51. The fixed unit row keeps its " ".
TEST_F(EditorTest, NumberRowsWritesEveryRowNumber)
{
    Frm_DirectData &e = Open(50, false);
    FlexGrid &g = *e.Grd_MV;
    for (int r = 2; r < g.Rows(); ++r)
        g.SetTextMatrix(r, 0, "");
    e.Number_Rows(g);
    EXPECT_EQ(g.TextMatrix(2, 0), "1 ");
    EXPECT_EQ(g.TextMatrix(51, 0), "50 ");
    EXPECT_EQ(g.TextMatrix(1, 0), " ");
}

// ---- a new file solved by the engine ---------------------------------------------------

namespace {

// Mcr of a simply supported beam with fork ends under a uniform moment, daN.cm.
double ClosedFormMcr(double L)
{
    // acos(-1) gives π to double precision.
    const double pi = std::acos(-1.0);
    const double E = 2100000, G = 807690;
    // Iz and It are rounded through float, so the formula uses the values a float holds for the
    // typed defaults.
    const double Iz = static_cast<float>(603.78), It = static_cast<float>(20.28), Iw = 126332;
    // Mcr = π/L · √(E·Iz·G·It) · √(1 + π²·E·Iw / (G·It·L²)). For L = 500 cm this gives about 1 159
    // 400 daN.cm.
    return pi / L * std::sqrt(E * Iz * G * It) * std::sqrt(1 + pi * pi * E * Iw / (G * It * L * L));
}

// Collects the editor's data, writes it as an editor-style .vrx in a temporary folder that is
// removed on return, and runs Solve_Mcr with the chosen method. It passes back mu_cr, then resets
// Err_Code and Msg_Error so that one solve's error cannot reach the next.
int Solve(Frm_DirectData &e, int method, double &mu)
{
    DirectData d;
    EXPECT_TRUE(e.Collect_Data(d));
    QTemporaryDir dir;
    const std::string path = StdStr(dir.filePath("new.vrx"));
    std::string error;
    EXPECT_TRUE(TestSupport::WriteVrx(path, d, &error, VrxHeader{VrxStyle::Editor})) << error;
    Type_SolveOptions options;
    options.Method = method;
    Type_SolverResult result;
    NullObserver observer;
    const int status = Solve_Mcr(path, options, result, observer);
    mu = result.mu_cr;
    Err_Code = 0;
    Msg_Error.clear();
    return status;
}

} // namespace

TEST_F(EditorTest, NewFileSolvedByTheEngineBucklesAtTheClosedFormMoment)
{
    TestSupport::ValueGuard<int> nodes(Nb_Nodes, 0);
    TestSupport::ValueGuard<std::vector<float>> heights(Node_z, {});
    TestSupport::ValueGuard<Type_NodeMode> mode(EigenVector, {});
    double mu = 0;

    Frm_DirectData &e = Open(50, false);
    // M = 1000 daN.cm everywhere: no buckling below 1000 times the moments.
    EXPECT_EQ(Solve(e, Method_Bisection, mu), 3);
    EXPECT_EQ(Solve(e, Method_VectorIteration, mu), 0);
    // With every moment at 1000 daN.cm, the critical multiplier is Mcr / 1000: about 1159.4 for
    // the 500 cm span. The engine must land within 0.5 % of it.
    const double expected = ClosedFormMcr(500) / 1000;
    EXPECT_NEAR(expected, 1159.4, 0.1);
    EXPECT_NEAR(mu, expected, 0.005 * expected);
    Dispose();

    Frm_DirectData &e300 = Open(300, false);
    EXPECT_EQ(Solve(e300, Method_VectorIteration, mu), 0);
    // The 3000 cm span of 300 elements gives a multiplier of about 152.25, again held to 0.5 %.
    const double expected300 = ClosedFormMcr(3000) / 1000;
    EXPECT_NEAR(expected300, 152.25, 0.01);
    EXPECT_NEAR(mu, expected300, 0.005 * expected300);
}
