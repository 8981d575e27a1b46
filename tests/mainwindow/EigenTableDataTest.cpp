// The eigenvector table fed from the main window: the mode of a computation of the
// default beam, its node count and span; the file-data workflow, where the span is
// not read; stale results, which show no mode.
#include "WindowFixture.h"

#include "engine/EngineState.h"
#include "engine/SolverResult.h"
#include "mainwindow/EigenTableData.h"
#include "platform/FlexGrid.h"
#include "results/Frm_EigenVector.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

using namespace Mod_Vorlix;

// Each test starts from the default beam in a shown window, with the point as decimal separator
// and the VRX file kept in the test's temporary folder; `table` is a QPointer, so TearDown closes
// the eigenvector form only if it still exists.
class EigenTableDataTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        ASSERT_TRUE(dir.isValid());
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        Mode_FileData = false;
        w->Startup().Init_Default();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        if (table)
            table->close();
        // Runs the pending deferred deletions so that the closed form is deleted before the base
        // fixture tears down the main window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowTest::TearDown();
    }

    // The default beam under a uniform moment, typed in as the user does, then solved.
    void Compute()
    {
        w->Tab_Vorlix->setCurrentIndex(2);
        // The keys go through the fields' change handlers, as a user's typing does, so the end
        // moments reach the data before the solve.
        for (auto [box, text] : {std::pair{w->Txt_M1, "-50"}, std::pair{w->Txt_M2, "50"}}) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        w->Checks().Refresh_LoadsDiagrams();
        w->Tab_Vorlix->setCurrentIndex(3);
        QTest::mouseClick(w->Cmd_Proceed, Qt::LeftButton);
        // The message texts are collected only to explain a failed solve, where no mode component
        // is above zero.
        QStringList shown;
        for (const MsgBoxRequest &m : ui.messages)
            shown << m.text;
        ASSERT_EQ(Err_Code, 0) << Msg_Error;
        ASSERT_GT(w->Results.Buckling.Max_ModeComponent, 0.0f) << shown.join(QLatin1Char('\n')).toStdString();
    }

    FlexGrid &Open()
    {
        // The form reads the window's current data each time, so a change made between two calls
        // shows in the next table.
        table = Frm_EigenVector::Create(EigenTable_Data(*w), w.get());
        return *table->Grd_Eigen;
    }

    static QStringList Texts(const FlexGrid &g)
    {
        QStringList t;
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                t << g.TextMatrix(r, c);
        return t;
    }

    QTemporaryDir dir;
    QPointer<Frm_EigenVector> table;
};

TEST_F(EigenTableDataTest, DefaultBeamGivesOneRowPerNodeTenCentimetresApart)
{
    ASSERT_EQ(w->Txt_L->text(), QStringLiteral("10"));
    ASSERT_EQ(w->Txt_NB->currentText(), QStringLiteral("100"));
    Compute();
    const Type_EigenTableData data = EigenTable_Data(*w);
    // 100 elements give 101 nodes; the span of 10 with Coef_L = 100 gives 1000, so the nodes lie
    // 1000 / 100 = 10 apart.
    EXPECT_EQ(data.Nb_Nodes, 101);
    EXPECT_DOUBLE_EQ(data.L, 1000.0);
    EXPECT_FALSE(data.FileData);

    FlexGrid &g = Open();
    // Two header rows come before the 101 node rows: node i is on row i + 1, so the last node is
    // on row 102.
    EXPECT_EQ(g.Rows(), 103);
    for (int i = 1; i <= 101; ++i)
        EXPECT_EQ(g.TextMatrix(i + 1, 1), QString::number(10 * (i - 1)) + QStringLiteral(".0")) << i;
    EXPECT_EQ(g.TextMatrix(102, 1), QStringLiteral("1000.0"));
    // The engine's mode, node by node, with its component of magnitude 1 on cyan.
    int cyan = 0;
    for (int i = 1; i <= 101; ++i)
        for (int k = 1; k <= 4; ++k) {
            // The vector holds four components per node and is read from index 1: node 3,
            // component 2 is index 4 × 2 + 2 = 10.
            const double v = EigenVector[static_cast<size_t>(4 * (i - 1) + k)];
            EXPECT_EQ(g.TextMatrix(i + 1, k + 1), Frm_EigenVector::Component_Text(v));
            g.SetCol(k + 1);
            g.SetRow(i + 1);
            if (g.CellBackColor() == Frm_EigenVector::Highlight_Color) {
                ++cyan;
                EXPECT_NEAR(std::fabs(v), 1.0, 2E-5);
            }
        }
    EXPECT_GE(cyan, 1);
}

TEST_F(EigenTableDataTest, FileDataWorkflowNeverReadsTheSpan)
{
    Compute();
    Mode_FileData = true;
    const QStringList shown = Texts(Open());
    table->close();

    // Only the text changes; no handler runs, so the window's stored span is not updated.
    Inhibit_Events = true; // the text only, no handler
    w->Txt_L->setText(QStringLiteral("junk"));
    Inhibit_Events = false;
    const Type_EigenTableData data = EigenTable_Data(*w);
    EXPECT_TRUE(data.FileData);
    EXPECT_EQ(data.L, 0.0);
    FlexGrid &g = Open();
    EXPECT_EQ(Texts(g), shown);
    // In file-data mode the span column has zero width and every node row leaves it empty.
    EXPECT_EQ(g.ColWidth(1), 0);
    for (int r = 2; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, 1), QString());
}

TEST_F(EigenTableDataTest, StaleResultsShowNoMode)
{
    Compute();
    // With the results reset, the form shows only its two header rows.
    w->InitProcessInfo(); // what a change of the data does
    const Type_EigenTableData data = EigenTable_Data(*w);
    EXPECT_EQ(data.Nb_Nodes, 0);
    EXPECT_EQ(Open().Rows(), 2);
}

} // namespace
