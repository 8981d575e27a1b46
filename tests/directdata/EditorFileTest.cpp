// Direct-data files in the editor: files of the examples and of the main window read,
// saved and solved to the same critical factor with the same data lines; a new file
// saved against a hand-written text; broken files refused with the window unchanged;
// files the engine refuses opened for mending; values that are not numbers never
// saved; failed writes reported with the old file intact; round trips in both locales.
#include "EditorFixture.h"

#include "core/NumberText.h"
#include "engine/Solve_Mcr.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Mod_Vorlix;

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The data lines of a file (its numbers), headers left out.
QStringList DataLines(const QByteArray &bytes)
{
    static const QRegularExpression data(QStringLiteral("^[ 0-9.E+-]*$"));
    QStringList lines;
    for (const QString &l : QString::fromLatin1(bytes).split(QStringLiteral("\r\n")))
        if (data.match(l).hasMatch())
            lines << l;
    return lines;
}

// Status and mu_cr of the bisection with a tolerance of 1E-4.
std::pair<int, double> Solve(const QString &path)
{
    TestSupport::ValueGuard<int> nodes(Nb_Nodes, Nb_Nodes);
    TestSupport::ValueGuard<std::vector<float>> heights(Node_z, Node_z);
    TestSupport::ValueGuard<Type_NodeMode> mode(EigenVector, EigenVector);
    Type_SolveOptions options;
    options.Method = Method_Bisection;
    options.Tolerance = 1E-4;
    Type_SolverResult result;
    NullObserver observer;
    const int status = Solve_Mcr(StdStr(path), options, result, observer);
    Err_Code = 0;
    Msg_Error.clear();
    return {status, result.mu_cr};
}

// The base file of the broken and mended cases: a new file of 50 elements with one
// point load and one distributed load, as the editor writes it.
QByteArray BaseFile(EditorTest &, Frm_DirectData &e, const QString &dir)
{
    e.Txt_NF->setText("1");
    e.Txt_NQ->setText("1");
    const QString path = dir + "/base.vrx";
    EXPECT_TRUE(e.Save_FileVRX(path));
    return ReadBytes(path);
}

// Line n (0-based) of a CR LF text replaced.
QByteArray WithLine(const QByteArray &text, int n, const QByteArray &line)
{
    QList<QByteArray> lines = text.split('\n');
    lines[n] = line + '\r';
    return lines.join('\n');
}

// Lines of the base file: 3 counts, 5 + i element i, 55 + i node i, 107 + i moment i,
// 160 load counts, 162 the point load, 164 the distributed load.
constexpr int CountsLine = 3, LoadCountsLine = 160, PointLine = 162;
int ElementLine(int i) { return 4 + i; }
int NodeLine(int i) { return 55 + i; }
int MomentLine(int i) { return 107 + i; }

} // namespace

TEST_F(EditorTest, ExamplesAndMainWindowFilesOpenSaveAndSolveAlike)
{
    const struct {
        QString path;
        double mu; // the critical factor (to 1E-10); 0: compared with the file's own solve only
    } files[] = {
        {QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"), 9.0382122},
        {QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_udl_top_flange.vrx"), 1.7498322},
        {QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_cantilever_tip_load.vrx"), 14.1783467},
        {TestSupport::dataDir() + "/vrx-golden/default.VRX", 0},
        {TestSupport::dataDir() + "/vrx-golden/loads.VRX", 0},
        {TestSupport::dataDir() + "/vrx-golden/springs.VRX", 0},
        {TestSupport::dataDir() + "/vrx-golden/continuous.VRX", 0},
    };
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50, false);
    for (const auto &f : files) {
        const auto original = Solve(f.path);
        if (f.mu > 0) {
            EXPECT_EQ(original.first, 0) << f.path.toStdString();
            // a lower bound within the solve's tolerance, 1E-4
            EXPECT_LE(original.second, f.mu * (1 + 1E-8)) << f.path.toStdString();
            EXPECT_GE(original.second, f.mu * (1 - 1E-4)) << f.path.toStdString();
        }
        ASSERT_TRUE(e.Read_FileVRX(f.path)) << f.path.toStdString();
        const QString saved = dir.filePath("saved.vrx");
        ASSERT_TRUE(e.Save_FileVRX(saved)) << f.path.toStdString();
        const auto again = Solve(saved);
        EXPECT_EQ(again.first, original.first) << f.path.toStdString();
        EXPECT_EQ(again.second, original.second) << f.path.toStdString();
        const QStringList before = DataLines(ReadBytes(f.path)), after = DataLines(ReadBytes(saved));
        EXPECT_GT(before.size(), 150);
        EXPECT_EQ(after, before) << f.path.toStdString();
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(EditorTest, NewFileSavedUntouchedIsTheHandWrittenText)
{
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50, false);
    ASSERT_TRUE(e.Save_FileVRX(dir.filePath("new.VRX")));
    EXPECT_EQ(ReadBytes(dir.filePath("new.VRX")), ReadBytes(TestSupport::dataDir() + "/vrx-editor/new50.VRX"));
    // neither reading nor writing touches the saved flag
    EXPECT_TRUE(e.Data_Saved);
    e.Data_Saved = false;
    ASSERT_TRUE(e.Read_FileVRX(dir.filePath("new.VRX")));
    ASSERT_TRUE(e.Save_FileVRX(dir.filePath("new.VRX")));
    EXPECT_FALSE(e.Data_Saved);
}

TEST_F(EditorTest, BrokenFilesAreRefusedWithAMessageAndTheWindowUnchanged)
{
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50);
    const QByteArray base = BaseFile(*this, e, dir.path());
    // the file cut after two point loads, NF 3 and NQ 0
    QByteArray twoLoads = WithLine(base, LoadCountsLine, " 3   0");
    twoLoads = twoLoads.left(twoLoads.indexOf("q1, x1")) + "-1000.0 10.00 10.00\r\n";
    const struct {
        const char *what;
        QByteArray text;
        bool range; // the element-count message, else the read error
    } cases[] = {
        {"NB 49", WithLine(base, CountsLine, " 49   2100000   807690"), true},
        {"NB 301", WithLine(base, CountsLine, " 301   2100000   807690"), true},
        {"NB 50.5", WithLine(base, CountsLine, " 50.5   2100000   807690"), false},
        {"cut node block", base.left(base.indexOf(" 20 ", base.indexOf("Nodes"))), false},
        {"L abc", WithLine(base, ElementLine(3), "  3 abc 603.78 20.28 126332 0 -1 -1 -1"), false},
        {"NF 3 with two lines", twoLoads, false},
        {"NF = NB + 2", WithLine(base, LoadCountsLine, " 52   1"), false},
        {"a 2 MB line", WithLine(base, ElementLine(2), base.split('\n')[ElementLine(2)] + QByteArray(2 << 20, ' ')),
         false},
    };
    // Something the file does not hold, to see that nothing is replaced.
    e.Txt_E->setText("123");
    e.Tab_Data->setCurrentIndex(4);
    e.Grd_SpanLoadsF->SetTextMatrix(2, 1, "-77");
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '_') + ".vrx");
        WriteBytes(path, c.text);
        const QStringList before = Snapshot(e);
        ui.messages.clear();
        EXPECT_FALSE(e.Read_FileVRX(path)) << c.what;
        ASSERT_EQ(ui.messages.size(), 1) << c.what;
        // The language's message, one blank, the path.
        const QString expected = c.range ? QStringLiteral("Elements out of range (50<N<300)")
                                         : QStr(Msg_ReadError) + QLatin1Char(' ') + path;
        EXPECT_EQ(ui.messages[0].text, expected) << c.what;
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].title, "Vorlix");
        EXPECT_EQ(Snapshot(e), before) << c.what;
    }
    EXPECT_EQ(Msg_ReadError, "Error in reading the file"); // the shipped text, no blank of its own
    // A refused file leaves nothing behind: the next reads at once.
    EXPECT_TRUE(e.Read_FileVRX(dir.filePath("base.vrx")));
    EXPECT_EQ(e.Txt_E->text(), "2100000");
}

TEST_F(EditorTest, FilesTheEngineRefusesOpenForMending)
{
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50);
    QByteArray text = BaseFile(*this, e, dir.path());
    text = WithLine(text, ElementLine(1), "  7    10.00      nan       20.28      126332.0    0.00  -1  -1  -1");
    text = WithLine(text, ElementLine(2), " 99     0      603.78       20.28      126332.0    0.00  -1  -1  -1");
    text = WithLine(text, NodeLine(5), "  5  -2  0  0  0  0");
    for (int i = 1; i <= 50; ++i)
        text = WithLine(text, MomentLine(i), QByteArray::number(i) + " 0 0.0");
    text = WithLine(text, PointLine, "-1000.0  502.5  10.00"); // 0.5 % past the end
    WriteBytes(dir.filePath("mend.vrx"), text);

    ASSERT_TRUE(e.Read_FileVRX(dir.filePath("mend.vrx")));
    EXPECT_TRUE(ui.messages.isEmpty());
    FlexGrid &el = *e.Grd_Elements;
    EXPECT_EQ(el.TextMatrix(2, 0), "1 "); // element numbers are the window's own
    EXPECT_EQ(el.TextMatrix(3, 0), "2 ");
    EXPECT_EQ(el.TextMatrix(2, 2), "nan");
    EXPECT_EQ(el.TextMatrix(3, 1), "0");
    EXPECT_EQ(e.Grd_Restraints->TextMatrix(6, 1), "-2");
    EXPECT_EQ(e.Grd_MV->TextMatrix(2, 1), "0");
    EXPECT_EQ(e.Grd_MV->TextMatrix(51, 2), "0");
    EXPECT_EQ(e.Grd_SpanLoadsF->TextMatrix(2, 2), "502.5");
    EXPECT_EQ(e.Beam_Length, 490.0f);

    // "nan" is shown but never saved.
    e.Tab_Data->setTabText(1, "Elements"); // the language's caption of the page
    ui.messages.clear();
    EXPECT_FALSE(e.Save_FileVRX(dir.filePath("mended.vrx")));
    EXPECT_FALSE(QFile::exists(dir.filePath("mended.vrx")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              "This value is not a number: page \"Elements\", row 1, column \"Iz\". The file was not saved.");
}

TEST_F(EditorTest, SaveRefusesTextsThatAreNotNumbersAndSelectsTheirCell)
{
    TestSupport::SepGuard comma(",");
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50);
    const QString path = dir.filePath("beam.vrx");
    ASSERT_TRUE(e.Save_FileVRX(path));
    const QByteArray old = ReadBytes(path);
    const struct {
        int grid, row, col;
        const char *text;
    } cases[] = {
        {Frm_DirectData::G_Restraints, 40, 4, "abc"},
        {Frm_DirectData::G_Elements, 30, 6, ""},
        {Frm_DirectData::G_MV, 2, 2, "1.5"}, // not a number under ","
    };
    for (const auto &c : cases) {
        FlexGrid &g = *e.Grid(c.grid);
        const QString kept = g.TextMatrix(c.row, c.col);
        g.SetTextMatrix(c.row, c.col, QString::fromLatin1(c.text));
        ui.messages.clear();
        EXPECT_FALSE(e.Save_FileVRX(path)) << c.text;
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral(", row %1, ").arg(c.row - 1))) << c.text;
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ReadBytes(path), old) << c.text;
        // the cell shown, current, its box over it
        EXPECT_EQ(e.Tab_Data->currentIndex(), Frm_DirectData::PageOf(c.grid));
        EXPECT_EQ(g.Row(), c.row);
        EXPECT_EQ(g.Col(), c.col);
        EXPECT_EQ(e.EditBox(c.grid)->state(), GridEditBox::State::Placed);
        EXPECT_EQ(e.EditBox(c.grid)->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(QApplication::focusWidget(), e.EditBox(c.grid));
        g.SetTextMatrix(c.row, c.col, kept);
        e.EditBox(c.grid)->hide();
    }
    EXPECT_TRUE(dir.isValid());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

TEST_F(EditorTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50, false);
    WriteBytes(dir.filePath("file"), "not a folder");
    const QString path = dir.filePath("file/beam.vrx");
    EXPECT_FALSE(e.Save_FileVRX(path));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith("The file could not be saved:\n" + path + "\n"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ReadBytes(dir.filePath("file")), "not a folder");
}

TEST_F(EditorTest, ValuesComeBackFromTheFileInBothLocales)
{
    for (const char *sep : {".", ","}) {
        TestSupport::SepGuard s(sep);
        const QString d = QString::fromLatin1(sep);
        QTemporaryDir dir;
        Frm_DirectData &e = Open(50, false);
        FlexGrid &el = *e.Grd_Elements;
        el.SetTextMatrix(2, 1, "0" + d + "125");      // L: more decimals than its field shows
        el.SetTextMatrix(3, 2, "5E+08");              // Iz filling its width
        el.SetTextMatrix(4, 6, "-3" + d + "5");       // a spring
        e.Grd_Restraints->SetTextMatrix(2, 1, "1E+30");
        e.Grd_MV->SetTextMatrix(5, 1, "-2500" + d + "75");
        ASSERT_TRUE(e.Save_FileVRX(dir.filePath("r.vrx")));
        const QByteArray bytes = ReadBytes(dir.filePath("r.vrx"));
        EXPECT_TRUE(bytes.contains("\r\n  2    10.00   5.000E+08       20.28")) << sep; // blanks kept
        EXPECT_TRUE(bytes.contains("\r\n  1    0.125 ")) << sep; // never rounded to 0.13

        Dispose();
        Frm_DirectData &r = Open(50, false);
        ASSERT_TRUE(r.Read_FileVRX(dir.filePath("r.vrx")));
        FlexGrid &rl = *r.Grd_Elements;
        EXPECT_EQ(rl.TextMatrix(2, 1), "0" + d + "125");
        EXPECT_EQ(rl.TextMatrix(3, 2), "500000000");
        EXPECT_EQ(rl.TextMatrix(4, 6), "-3" + d + "5");
        EXPECT_EQ(r.Grd_Restraints->TextMatrix(2, 1), "1E+30");
        EXPECT_EQ(r.Grd_MV->TextMatrix(5, 1), "-2500" + d + "75");
        EXPECT_EQ(r.Txt_E->text(), "2100000");
        float length = 0.125f; // summed in element order, in single precision
        for (int i = 2; i <= 50; ++i)
            length += 10.0f;
        EXPECT_EQ(r.Beam_Length, length);
        Dispose();
    }
}

TEST_F(EditorTest, SaveBringsAStaleLoadGridUpToItsCount)
{
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50);
    Type(e.Txt_NF, "2");
    Type(e.Txt_NQ, "1");
    EXPECT_TRUE(e.Grd_SpanLoadsF->isHidden()); // page 4 never entered
    ASSERT_TRUE(e.Save_FileVRX(dir.filePath("loads.vrx")));
    EXPECT_FALSE(e.Update_GrdF);
    EXPECT_EQ(e.Grd_SpanLoadsF->Rows(), 4);
    ASSERT_TRUE(e.Read_FileVRX(dir.filePath("loads.vrx")));
    EXPECT_EQ(Column(*e.Grd_SpanLoadsF, 2), (QStringList{"166.67", "333.33"}));
    EXPECT_EQ(e.Grd_SpanLoadsQ->TextMatrix(2, 4), "500");
}

TEST_F(EditorTest, OpeningReadsTheFileOrFallsBackToAnUntitledNewFile)
{
    Set_DirectData_Named(QStringLiteral(VORLIX_SOURCE_DIR "/examples/ipe300_uniform_moment.vrx"));
    Frm_DirectData &e = Open(100, false);
    EXPECT_EQ(e.Txt_NB->text(), "60");
    EXPECT_EQ(e.Grd_MV->TextMatrix(2, 1), "100000");
    EXPECT_EQ(e.windowTitle(), "Vorlix - " + Path_DirectData);
    EXPECT_EQ(CurrentFileName, Path_DirectData);
    EXPECT_TRUE(e.Data_Saved);
    Dispose();

    Set_DirectData_Named(QStringLiteral("/nonexistent/beam.vrx"));
    Frm_DirectData &u = Open(100, false);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "Error in reading the file /nonexistent/beam.vrx");
    EXPECT_EQ(u.Txt_NB->text(), "50");
    EXPECT_EQ(u.Grd_Elements->Rows(), 52);
    EXPECT_EQ(Path_DirectData, "Untitled");
    EXPECT_EQ(u.windowTitle(), "Vorlix - Untitled");
}

TEST_F(EditorTest, NegativeBetazTypedIsSavedAndReadBackNegative)
{
    // A T with its flange on top, an I with a heavier upper flange: beta_z < 0.
    QTemporaryDir dir;
    Frm_DirectData &e = Open(50);
    e.Tab_Data->setCurrentIndex(1);
    FlexGrid &g = *e.Grd_Elements;
    Click(g, 3, 5);
    QTest::keyClicks(e.Txt_EditElements, "-3");
    QTest::keyClick(e.Txt_EditElements, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(3, 5), "-3");
    const QString path = dir.filePath("beta.vrx");
    ui.fileAnswers.push_back(path);
    e.Menu_File_SaveAs->trigger();
    ASSERT_TRUE(QFile::exists(path)) << ui.messages.size();
    const QStringList lines = QString::fromLatin1(ReadBytes(path)).split(QStringLiteral("\r\n"));
    // element 2: its index, L, Iz, It, Iw, then beta_z
    const QStringList fields = lines.value(ElementLine(2)).simplified().split(' ');
    EXPECT_EQ(fields.value(0), "2");
    EXPECT_EQ(fields.value(5), "-3.00") << lines.value(ElementLine(2)).toStdString();

    Dispose();
    Set_DirectData_Named(path);
    Frm_DirectData &r = Open(50, false);
    EXPECT_EQ(r.Grd_Elements->TextMatrix(3, 5), "-3");
    EXPECT_EQ(r.Grd_Elements->TextMatrix(2, 5), "0");
}
