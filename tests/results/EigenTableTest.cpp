// The eigenvector table on synthetic modes: its layout, the component texts and
// their highlighting, the file-data layout, the clipboard left alone and written only
// by a block copy, the table kept read-only, its commands, and the copied block read
// back by a spreadsheet's tab-separated import.
#include "platform/FlexGrid.h"
#include "support/GridKeys.h"
#include "platform/HelpViewer.h"
#include "platform/Mod_MSFlexGrid.h"
#include "results/Frm_EigenVector.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TestSupport::SepGuard;

// A mode of n nodes: v = sin, theta = 0.02 sin, v' and theta' small, as a buckled
// beam has them, with the largest v exactly 1 at the middle node.
Type_EigenTableData SineMode(int n, double L)
{
    Type_EigenTableData d;
    d.Nb_Nodes = n;
    d.L = L;
    // Mode is read from index 1: index 0 stays unused and node i keeps v, theta, v', theta' at 4(i
    // - 1) + 1 to 4(i - 1) + 4, so n nodes need 4n + 1 entries, 13 for n = 3.
    d.Mode.assign(static_cast<size_t>(4 * n + 1), 0.0);
    const double pi = 3.14159265358979323846;
    for (int i = 1; i <= n; ++i) {
        // The sine argument runs from 0 at node 1 to pi at node n, so v is 0 at both ends; for n =
        // 101 node 51 sits at pi / 2.
        const double s = std::sin(pi * (i - 1) / (n - 1));
        const double c = std::cos(pi * (i - 1) / (n - 1));
        // (n + 1) / 2 is the middle node for odd n, 51 of 101, and it gets exactly 1.0 whatever
        // rounding sin gives there, so that node is the one plus-one cell.
        d.Mode[static_cast<size_t>(4 * (i - 1) + 1)] = i == (n + 1) / 2 ? 1.0 : s;
        d.Mode[static_cast<size_t>(4 * (i - 1) + 2)] = 0.02 * s;
        // v' and theta' are the derivatives over the length, (pi / L) cos; with L = 600 the
        // largest v' is about 5.2E-03, far from 1.
        d.Mode[static_cast<size_t>(4 * (i - 1) + 3)] = pi / L * c;
        d.Mode[static_cast<size_t>(4 * (i - 1) + 4)] = 0.02 * pi / L * c;
    }
    return d;
}

// Each test keeps at most one open form in table; the QPointer turns null once the form is
// deleted, which the close tests check after a flush.
class EigenTableTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // table is already null when a test closed the form and its deletion has run.
        if (table)
            table->close();
        // Closing queues the form's deletion, as the close tests show, and running the deferred
        // deletes here frees it before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FlexGrid &Open(const Type_EigenTableData &data, bool show = true)
    {
        // Assigning replaces table, so tests that open a second form close the first one before
        // calling Open again.
        table = Frm_EigenVector::Create(data);
        if (show) {
            table->show();
            // Tests that read only cells pass show = false and skip waiting for an exposed window.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(table.data()));
        }
        return *table->Grd_Eigen;
    }

    static unsigned int Back(FlexGrid &g, int row, int col)
    {
        // CellBackColor reads the current cell, so the cell is moved first; cells with no
        // highlighting read 0 in these tests.
        g.SetCol(col);
        g.SetRow(row);
        return g.CellBackColor();
    }

    // Selects the block from (r0, c0) to (r1, c1): the anchor set, then Shift with the
    // arrow keys.
    static void Select(FlexGrid &g, int r0, int c0, int r1, int c1)
    {
        g.SetCol(c0);
        g.SetRow(r0);
        TestSupport::ExtendSelection(g, r1, c1);
    }

    void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every test starts with '.' as the decimal separator, so expected texts such as "6.0" and
    // "1.0000E+00" hold; the comma test puts its own guard over this one.
    SepGuard dot{"."};
    QPointer<Frm_EigenVector> table;
};

TEST_F(EigenTableTest, NamesUnitsNodeNumbersAndAbscissae)
{
    // 101 nodes over 600 cm: two fixed rows for names and units plus one row per node make 103
    // rows, and the node column plus x, v, theta, v', theta' make 6 columns.
    FlexGrid &g = Open(SineMode(101, 600));
    EXPECT_EQ(g.Rows(), 103);
    EXPECT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.FixedCols(), 1);
    // The current cell is the first one in view, the top of the table.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.TopRow(), 2);

    // Column 4 names v' with an ASCII apostrophe and column 5 names theta' with a prime sign; only
    // the two names holding theta keep the grid's own font, and every other header cell is in
    // Arial.
    const QStringList names = {"N°", "x", "v", "θ", "v'", "θ′"};
    const QStringList units = {" ", "(cm)", "(cm)", "(rd)", "(rd)", "(rd/cm)"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), names[c]);
        EXPECT_EQ(g.TextMatrix(1, c), units[c]);
        for (int r = 0; r < 2; ++r) {
            g.SetCol(c);
            g.SetRow(r);
            EXPECT_EQ(g.CellAlignment(), FlexGrid::AlignCenterCenter);
            EXPECT_FALSE(g.CellFontBold());
            const bool symbol = r == 0 && (c == 3 || c == 5);
            EXPECT_EQ(g.CellFontName(), symbol ? g.font().family() : QStringLiteral("Arial")) << r << c;
        }
    }
    const QFontMetrics fm(table->font());
    // Each width is the advance of that many '0' characters in the form's font: 5 for node
    // numbers, 12 for x, 17 for each component.
    const int zeros[] = {5, 12, 17, 17, 17, 17};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g.ColWidth(c), fm.horizontalAdvance(QString(zeros[c], QLatin1Char('0')))) << c;
        EXPECT_EQ(g.ColAlignment(c), c > 0 ? FlexGrid::AlignCenterCenter : FlexGrid::AlignGeneral);
    }

    // Node numbers carry a trailing space in the general-aligned fixed column.
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("1 "));
    EXPECT_EQ(g.TextMatrix(102, 0), QStringLiteral("101 "));
    // x is (i - 1) L / (n - 1): 600 / 100 = 6 cm per node, with one decimal, so node 101 shows
    // "600.0".
    for (int i = 1; i <= 101; ++i)
        EXPECT_EQ(g.TextMatrix(i + 1, 1), QString::number(6 * (i - 1)) + QStringLiteral(".0")) << i;
}

TEST_F(EigenTableTest, ComponentsShownInExponentFormOnlyPlusMinusOneHighlighted)
{
    // Three nodes take the twelve values in order: value p goes to Mode[p + 1], node p / 4 + 1,
    // and is shown at row 2 + p / 4, column 2 + p % 4.
    Type_EigenTableData d = SineMode(3, 100);
    const double values[12] = {1, -1, 0.99999, 0.99997, 1E-25, 0.000123456, -0.5, 0,
                               -0.99999, 1.00001, 1E-20, std::numeric_limits<double>::quiet_NaN()};
    for (int p = 0; p < 12; ++p)
        d.Mode[static_cast<size_t>(p + 1)] = values[p];
    FlexGrid &g = Open(d);
    // The pairs fix the rules: 1E-25 and 0 show as "0" while 1E-20 keeps its exponent form, NaN
    // shows as "NaN", and values within 1E-5 of plus or minus one are highlighted while 0.99997 is
    // not.
    const struct {
        const char *text;
        bool cyan;
    } expected[12] = {{"1.0000E+00", true},  {"-1.0000E+00", true}, {"9.9999E-01", true},
                      {"9.9997E-01", false}, {"0", false},          {"1.2346E-04", false},
                      {"-5.0000E-01", false}, {"0", false},         {"-9.9999E-01", true},
                      {"1.0000E+00", true},  {"1.0000E-20", false}, {"NaN", false}};
    for (int p = 0; p < 12; ++p) {
        const int row = 2 + p / 4, col = 2 + p % 4;
        EXPECT_EQ(g.TextMatrix(row, col), QString::fromLatin1(expected[p].text)) << values[p];
        EXPECT_EQ(Back(g, row, col), expected[p].cyan ? Frm_EigenVector::Highlight_Color : 0u) << values[p];
    }
}

TEST_F(EigenTableTest, LargestComponentOfAColumnIsNotHighlightedUnlessItIsOne)
{
    // theta peaks at 0.02 and v' and theta' stay near 5E-3, so only node 51's v, set to exactly 1,
    // is highlighted; its neighbours at cos(pi / 100), about 0.9995, are not.
    FlexGrid &g = Open(SineMode(101, 600));
    int cyan = 0;
    for (int r = 2; r <= 102; ++r)
        for (int c = 2; c <= 5; ++c)
            if (Back(g, r, c) != 0) {
                ++cyan;
                EXPECT_EQ(c, 2) << "row " << r; // only v reaches 1; theta peaks at 0.02
            }
    EXPECT_EQ(cyan, 1);
    // Row 52 is node 51, since the row is the node number plus one.
    EXPECT_EQ(g.TextMatrix(52, 2), QStringLiteral("1.0000E+00"));
    EXPECT_EQ(g.TextMatrix(52, 3), QStringLiteral("2.0000E-02"));
}

TEST_F(EigenTableTest, CommaLocaleSeparatesDecimalsWithAComma)
{
    SepGuard comma(",");
    Type_EigenTableData d = SineMode(101, 600);
    // Mode[2] is node 1's theta, shown at row 2, column 3.
    d.Mode[2] = 0.000123456;
    FlexGrid &g = Open(d);
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("1,2346E-04"));
    // Row 3 is node 2, at x = 6 cm.
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("6,0"));
    EXPECT_EQ(g.TextMatrix(52, 2), QStringLiteral("1,0000E+00"));
}

TEST_F(EigenTableTest, FileDataHidesTheEmptyAbscissaColumnAndIgnoresTheLength)
{
    Type_EigenTableData d = SineMode(51, 600);
    d.FileData = true;
    FlexGrid &g = Open(d);
    // The abscissa column gets width 0 and its node cells stay empty, while its units header keeps
    // "(cm)".
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_FALSE(g.ColIsVisible(1));
    EXPECT_TRUE(g.ColIsVisible(2));
    for (int r = 2; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, 1), QString()) << r;
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("(cm)"));
    EXPECT_EQ(g.Col(), 2); // the current cell is one in view

    // A length that is no number changes nothing in this workflow.
    QStringList shown;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            shown << g.TextMatrix(r, c);
    // The first form is closed before Open replaces table with the one built from the NaN length.
    table->close();
    d.L = std::numeric_limits<double>::quiet_NaN();
    FlexGrid &again = Open(d);
    QStringList shownAgain;
    for (int r = 0; r < again.Rows(); ++r)
        for (int c = 0; c < again.Cols(); ++c)
            shownAgain << again.TextMatrix(r, c);
    EXPECT_EQ(shownAgain, shown);
}

TEST_F(EigenTableTest, FewNodesNeverDivideByZeroNorReadPastTheMode)
{
    // One node holds exactly 4n + 1 = 5 entries; its x must come out as 0.0 even though n - 1 is
    // 0.
    Type_EigenTableData one;
    one.Nb_Nodes = 1;
    one.L = 500;
    one.Mode = {0, 1, 0, 0, 0};
    FlexGrid &g = Open(one, false);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("0.0"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("1.0000E+00"));
    table->close();

    // A count larger than the mode holds shows the nodes the mode has.
    Type_EigenTableData short_ = SineMode(5, 100);
    // The mode holds 4 * 5 + 1 = 21 entries, so 5 nodes plus the two fixed rows give 7 rows though
    // Nb_Nodes says 9.
    short_.Nb_Nodes = 9;
    EXPECT_EQ(Open(short_, false).Rows(), 7);
    table->close();

    // No mode: names and units only.
    FlexGrid &empty = Open(Type_EigenTableData{}, false);
    EXPECT_EQ(empty.Rows(), 2);
    EXPECT_EQ(empty.TextMatrix(0, 2), QStringLiteral("v"));
}

TEST_F(EigenTableTest, ClipboardIsLeftAloneAndOnlyABlockIsCopied)
{
    QClipboard *clip = QGuiApplication::clipboard();
    // A known text shows whether opening, a copy or a paste touches the clipboard.
    clip->setText(QStringLiteral("keep me"));
    FlexGrid &g = Open(SineMode(101, 600));
    QApplication::setActiveWindow(table);
    g.setFocus();
    // Copy is enabled only while the grid has the focus, as the next test checks, so the keys wait
    // until it has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.hasFocus(); }));
    EXPECT_EQ(clip->text(), QStringLiteral("keep me"));

    // A single cell copies nothing.
    int changes = 0;
    // The form is the context object, so the connection ends with the form and the lambda never
    // touches the local counter after the test.
    QObject::connect(clip, &QClipboard::dataChanged, table, [&] { ++changes; });
    g.SetCol(2);
    g.SetRow(5);
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), QStringLiteral("keep me"));
    EXPECT_EQ(changes, 0);

    // A block of 2 rows by 3 columns, selected with the mouse, copied once.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(g.CellRect(5, 2).center()),
                      g.viewport()->mapToGlobal(QPointF(g.CellRect(5, 2).center())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The press lands on node 4's v cell (row 5, column 2) and the drag ends at row 6, column 4,
    // which gives a block of 2 rows by 3 columns.
    QApplication::sendEvent(g.viewport(), &press);
    const QPointF end(g.CellRect(6, 4).center());
    QMouseEvent move(QEvent::MouseMove, end, g.viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, g.viewport()->mapToGlobal(end), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &release);
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(changes, 1);
    const QString text = clip->text();
    // Two rows of three cells hold two tabs each, and every row ends in CR LF, the last one
    // included.
    EXPECT_EQ(text.count(QLatin1Char('\t')), 4);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text, g.TextMatrix(5, 2) + '\t' + g.TextMatrix(5, 3) + '\t' + g.TextMatrix(5, 4) + "\r\n" +
                        g.TextMatrix(6, 2) + '\t' + g.TextMatrix(6, 3) + '\t' + g.TextMatrix(6, 4) + "\r\n");

    // Ctrl+V with a block of the selection's size on the clipboard changes no cell.
    clip->setText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n"));
    // Every cell is recorded so the comparison after Ctrl+V shows that the paste changed none of
    // them.
    QStringList before;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            before << g.TextMatrix(r, c);
    QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
    QStringList after;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            after << g.TextMatrix(r, c);
    EXPECT_EQ(after, before);

    // The clipboard still holds what was there when the table closes.
    clip->setText(QStringLiteral("keep me"));
    // OK ends the form; the flush runs its deletion, so table is null and the text set just before
    // is still on the clipboard.
    table->Cmd_OK->click();
    Flush();
    EXPECT_TRUE(table.isNull());
    EXPECT_EQ(clip->text(), QStringLiteral("keep me"));
}

TEST_F(EigenTableTest, CopyIsEnabledOnlyWhileTheGridHasTheFocus)
{
    FlexGrid &g = Open(SineMode(21, 100), false);
    // The hidden grid has no focus, so Copy starts disabled.
    EXPECT_FALSE(table->Menu_Edit_Copy->isEnabled());
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.data()));
    QApplication::setActiveWindow(table);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.hasFocus(); })); // the grid takes the focus
    EXPECT_TRUE(table->Menu_Edit_Copy->isEnabled());
    table->Cmd_OK->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(table->Menu_Edit_Copy->isEnabled());
    g.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(table->Menu_Edit_Copy->isEnabled());

    // Opening the Edit menu over the grid keeps Copy; the menu's Copy copies once.
    table->Menu_Edit->popup(table->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->Menu_Edit->isVisible(); }));
    EXPECT_TRUE(table->Menu_Edit_Copy->isEnabled());
    // The selection is the 2 by 2 block of nodes 1 and 2, columns v and theta, made while the menu
    // is still open.
    Select(g, 2, 2, 3, 3);
    int changes = 0;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, table, [&] { ++changes; });
    table->Menu_Edit_Copy->trigger();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              g.TextMatrix(2, 2) + '\t' + g.TextMatrix(2, 3) + "\r\n" + g.TextMatrix(3, 2) + '\t' +
                  g.TextMatrix(3, 3) + "\r\n");
    table->Menu_Edit->hide();
}

TEST_F(EigenTableTest, TextsOfTheLanguageArePutOnTheWindow)
{
    TestSupport::SavedLanguage saved;
    // The English message file supplies every text compared below; the load must succeed before
    // Open reads it.
    Mod_Vorlix::Path_FileMSG = TestSupport::binDir() + QStringLiteral("/VORLIX_UK.MSG");
    ASSERT_TRUE(Mod_Vorlix::Read_FileMSG()) << Mod_Vorlix::Msg_Error;
    Open(SineMode(11, 100), false);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Eigenvector Table"));
    EXPECT_EQ(table->Menu_Edit_Copy->text(), QStringLiteral("Copy"));
    EXPECT_EQ(table->Cdr_Trad->title(), QStringLiteral("Eigenvector"));
    // Quit is compared with entry (1, 8) of the loaded file rather than with a literal.
    EXPECT_EQ(table->Menu_File_Quit->text(), Mod_Vorlix::Lang_Entry(1, 8));
    EXPECT_EQ(table->Cmd_OK->text(), QStringLiteral("OK"));
}

TEST_F(EigenTableTest, OkQuitAndTheCloseBoxEndTheTable)
{
    Open(SineMode(11, 100));
    QTest::mouseClick(table->Cmd_OK, Qt::LeftButton);
    Flush();
    EXPECT_TRUE(table.isNull());

    Open(SineMode(11, 100));
    table->Menu_File_Quit->trigger();
    Flush();
    EXPECT_TRUE(table.isNull());

    Open(SineMode(11, 100));
    table->close(); // what the close box does
    Flush();
    EXPECT_TRUE(table.isNull());

    // The entry the main window uses: modal, back when the table is closed.
    bool wasModal = false;
    // Show_Table returns only once the table closes, so a zero-time timer runs inside its modal
    // loop, records whether the table is the active modal widget and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<Frm_EigenVector *>(w); t && t->isVisible()) {
                wasModal = QApplication::activeModalWidget() == t;
                t->close();
            }
    });
    Frm_EigenVector::Show_Table(SineMode(11, 100));
    Flush();
    EXPECT_TRUE(wasModal);
    // After the flush no Frm_EigenVector is left among the top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Frm_EigenVector *>(w), nullptr);
}

TEST_F(EigenTableTest, HelpOpensTheHelpWindow)
{
    Open(SineMode(11, 100));
    table->Menu_Quid_Help->trigger();
    ASSERT_TRUE(HelpViewer::Loaded());
    EXPECT_TRUE(HelpViewer::instance().isVisible());
    HelpViewer::instance().close();
}

// What a spreadsheet reads: the copied text saved to a file and imported by
// python3's csv module as tab-separated values (dialect excel-tab).
TEST_F(EigenTableTest, WholeNodeBlockIsReadBackBySpreadsheetImport)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The import check needs python3 on the PATH; without it the test is skipped rather than
    // failed.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    FlexGrid &g = Open(SineMode(101, 600));
    // Rows 2 to 102 and columns 0 to 5 take all 101 nodes with their node numbers and abscissae,
    // so the import must give 101 records of 6 fields.
    Select(g, 2, 0, 102, 5);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    ASSERT_FALSE(text.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("mode.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text is written as UTF-8, the encoding the script opens the file with.
        f.write(text.toUtf8());
    }
    QProcess py;
    // newline='' hands the CR LF row ends to the csv reader, which splits records on them; the
    // records come back as one JSON array on standard output.
    py.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, dialect='excel-tab'))))\n"),
                      file});
    // The process gets at most 30 seconds before the test fails.
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 101);
    for (int i = 0; i < 101; ++i) {
        const QJsonArray fields = rows[i].toArray();
        ASSERT_EQ(fields.size(), 6) << "row " << i;
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(fields[c].toString(), g.TextMatrix(i + 2, c)) << "row " << i << " column " << c;
    }
}

} // namespace
