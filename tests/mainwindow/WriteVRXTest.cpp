// The solver file written from the main window: four beams typed into the window in
// various units, compared with expected files derived independently
// (tests/data/vrx-golden), the node springs of the restraints, and the restraint
// lists read as stiffnesses.
#include "WindowFixture.h"

#include "engine/DirectDataFile.h"
#include "engine/EngineState.h"
#include "model/FormVrx.h"
#include "dialogs/Frm_Options.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <sstream>

using Mod_Vorlix::UnitList;

namespace {

class WriteVrxTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Mod_Vorlix::Decimal_Sep = ".";
        ASSERT_TRUE(dir.isValid());
        Mod_Vorlix::Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
    }

    // Chooses units by name in the options window and takes their factors.
    void Units(std::initializer_list<std::pair<UnitList, const char *>> units)
    {
        for (const auto &[list, name] : units) {
            QComboBox *box = Frm_Options::Instance().Lst_Unit(list);
            const int i = box->findText(QString::fromUtf8(name));
            ASSERT_GE(i, 0) << name;
            box->setCurrentIndex(i);
        }
        Mod_Vorlix::Set_UnitFactors(Frm_Options::Instance());
        // The fields stand for their texts in these units, as after a project file.
        w->Fields().Read_Form();
    }

    // 100 elements, v and theta fixed at both ends, as the built-in defaults have them.
    void Defaults()
    {
        w->Txt_NB->setCurrentIndex(0);
        for (RestraintCombo *list : {w->Lst_v1, w->Lst_t1, w->Lst_v2, w->Lst_t2})
            list->SetListIndex(RestraintCombo::Fixed);
    }

    static void Type(QLineEdit *box, const char *text) { box->setText(QString::fromUtf8(text)); }
    template <class List> static void Stiffness(List *list, const char *text)
    {
        list->setEditText(QString::fromUtf8(text));
    }

    std::string Written()
    {
        QFile f(Mod_Vorlix::Path_FileVRX);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }

    static std::string Expected(const char *name)
    {
        QFile f(TestSupport::dataDir() + QStringLiteral("/vrx-golden/") + QString::fromUtf8(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll().toStdString();
    }

    QTemporaryDir dir;
};

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Every line the same, except that the element end moments may differ from the exact
// statics of the expected file by what sampling just inside the element ends in single
// precision gives: 1E-5 of the largest moment.
void ExpectSameFile(const std::string &actual, const std::string &expected, bool exactMoments)
{
    const std::vector<std::string> a = Lines(actual), e = Lines(expected);
    ASSERT_EQ(a.size(), e.size());
    double largest = 0;
    bool inMoments = false;
    for (const std::string &line : e) {
        if (line == "Member Loads")
            inMoments = false;
        if (inMoments) {
            std::istringstream in(line);
            int i;
            double m1, m2;
            in >> i >> m1 >> m2;
            largest = std::max({largest, std::fabs(m1), std::fabs(m2)});
        }
        if (line == "Elements : i   M1i   M2i")
            inMoments = true;
    }
    const double tolerance = 1E-5 * largest + 0.2;
    inMoments = false;
    int mismatches = 0;
    for (std::size_t k = 0; k < e.size() && mismatches < 5; ++k) {
        if (e[k] == "Member Loads")
            inMoments = false;
        if (inMoments && !exactMoments) {
            ASSERT_EQ(a[k].size(), e[k].size()) << "line " << k + 1 << ": " << a[k];
            EXPECT_EQ(a[k].substr(0, 3), e[k].substr(0, 3)) << "line " << k + 1;
            for (std::size_t field = 0; field < 2; ++field) {
                const std::string fa = a[k].substr(3 + 14 * field, 14);
                const std::string fe = e[k].substr(3 + 14 * field, 14);
                EXPECT_EQ(fa[0], ' ') << "line " << k + 1;
                EXPECT_NEAR(std::stod(fa), std::stod(fe), tolerance) << "line " << k + 1;
            }
        } else if (a[k] != e[k]) {
            ++mismatches;
            ADD_FAILURE() << "line " << k + 1 << "\n  written:  [" << a[k] << "]\n  expected: ["
                          << e[k] << "]";
        }
        if (e[k] == "Elements : i   M1i   M2i")
            inMoments = true;
    }
    // The engine reads the file back without complaint.
    Mod_Vorlix::DirectData d;
    EXPECT_TRUE(Mod_Vorlix::ReadDirectDataText(actual, d)) << Mod_Vorlix::Msg_Error;
}

TEST_F(WriteVrxTest, DefaultBeam)
{
    // The window as created with the defaults' restraints and units.
    Defaults();
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    ExpectSameFile(Written(), Expected("default.VRX"), true);
    EXPECT_EQ(w->Results.Forces.NB, 100);
}

TEST_F(WriteVrxTest, SpringsAtHeightsAndBothPointRestraints)
{
    Units({{UnitList::L, "cm"}, {UnitList::EG, "daN/cm2"}, {UnitList::Dim, "mm"},
           {UnitList::M, "daN.cm"}, {UnitList::v, "daN/cm"}, {UnitList::t, "daN.m/rd"},
           {UnitList::vp, "daN.m"}, {UnitList::tp, "daN.m3/rd"}});
    w->Txt_NB->setCurrentIndex(1); // 120
    Type(w->Txt_L, "600");
    w->Opt_G->setChecked(true);
    Type(w->Txt_E, "2100000");
    Type(w->Txt_G, "810000");
    w->Opt_Properties->setChecked(true);
    Type(w->Txt_Iz[3], "1318");
    Type(w->Txt_It[3], "12.88");
    Type(w->Txt_Iw[3], "70580");
    Type(w->Txt_Betaz[3], "25");

    w->Lst_v1->setCurrentIndex(1);
    w->Lst_t1->setCurrentIndex(1);
    Stiffness(w->Lst_vp1, "2500");
    Type(w->Txt_zend1, "-150");
    Stiffness(w->Lst_v2, "800");
    w->Lst_t2->setCurrentIndex(1);
    Stiffness(w->Lst_tp2, "3");
    Type(w->Txt_zend2, "100");

    w->Chk_Punctual1->setChecked(true);
    Type(w->Txt_xfint1, "0.25");
    w->Lst_vi_p1->setCurrentIndex(1);
    Stiffness(w->Lst_ti_p1, "50");
    Type(w->Txt_zint_p1, "150");
    w->Chk_Punctual2->setChecked(true);
    Type(w->Txt_xfint2, "0.7");
    Stiffness(w->Lst_vi_p2, "200");
    Type(w->Txt_zint_p2, "-50");

    Type(w->Txt_M1, "-25000");
    Type(w->Txt_M2, "-25000");
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    ExpectSameFile(Written(), Expected("springs.VRX"), false);
}

TEST_F(WriteVrxTest, ContinuousRestraintAndTwoPointsOnOneNode)
{
    Units({{UnitList::L, "mm"}, {UnitList::EG, "kN/cm2"}, {UnitList::Dim, "mm"},
           {UnitList::M, "kN.m"}, {UnitList::v, "kN/cm"}, {UnitList::t, "kN.m/rd"},
           {UnitList::vp, "kN.cm"}, {UnitList::v_c, "kN/cm/cm"}, {UnitList::t_c, "kN.m/rd/m"},
           {UnitList::vp_c, "kN.cm/cm"}});
    w->Txt_NB->setCurrentIndex(2); // 150
    Type(w->Txt_L, "9000");
    w->Opt_G->setChecked(true);
    Type(w->Txt_E, "21000");
    Type(w->Txt_G, "8100");

    w->Lst_v1->setCurrentIndex(1);
    w->Lst_t1->setCurrentIndex(1);
    Stiffness(w->Lst_v2, "0.2");
    Stiffness(w->Lst_t2, "1.5");
    w->Lst_vp2->setCurrentIndex(1);
    Type(w->Txt_zend2, "-100");

    w->Chk_Continuous->setChecked(true);
    Stiffness(w->Lst_vi_c, "0.5");
    Stiffness(w->Lst_ti_c, "2");
    Stiffness(w->Lst_vpi_c, "0.3");
    Type(w->Txt_zint_c, "120");

    w->Chk_Punctual1->setChecked(true);
    Type(w->Txt_xfint1, "0.4");
    Stiffness(w->Lst_vi_p1, "5");
    Stiffness(w->Lst_ti_p1, "0.8");
    Type(w->Txt_zint_p1, "-80");
    w->Chk_Punctual2->setChecked(true);
    Type(w->Txt_xfint2, "0.4");
    w->Lst_vi_p2->setCurrentIndex(1);
    Type(w->Txt_zint_p2, "200");

    Type(w->Txt_M1, "-80");
    Type(w->Txt_M2, "40");
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    ExpectSameFile(Written(), Expected("continuous.VRX"), false);
}

TEST_F(WriteVrxTest, EveryKindOfLoad)
{
    Units({{UnitList::Dim, "mm"}, {UnitList::F, "daN"}, {UnitList::M, "daN.m"},
           {UnitList::q, "daN/m"}});
    Defaults();
    Type(w->Txt_L, "8");
    w->Opt_Dimensions->setChecked(true);
    Type(w->Txt_Iz[2], "1943");
    Type(w->Txt_It[2], "20.12");
    Type(w->Txt_Iw[2], "49470");
    Type(w->Txt_Betaz[2], "0");

    Type(w->Txt_M1, "-2000");
    Type(w->Txt_M2, "1000");
    const char *F[3][3] = {{"-1500", "0.25", "150"}, {"-700", "0.5", "0"}, {"800", "0.655", "-150"}};
    QCheckBox *checks[3] = {w->Chk_F1, w->Chk_F2, w->Chk_F3};
    NumericField *boxes[3][3] = {{w->Txt_F1, w->Txt_xf1, w->Txt_zF1},
                                 {w->Txt_F2, w->Txt_xf2, w->Txt_zF2},
                                 {w->Txt_F3, w->Txt_xf3, w->Txt_zF3}};
    for (int k = 0; k < 3; ++k) {
        checks[k]->setChecked(true);
        for (int c = 0; c < 3; ++c)
            Type(boxes[k][c], F[k][c]);
    }
    w->Chk_CC->setChecked(true);
    Type(w->Txt_CC, "300");
    Type(w->Txt_xfC, "0.333");
    w->Chk_q1->setChecked(true);
    Type(w->Txt_q11, "-1200");
    Type(w->Txt_xq11, "0");
    Type(w->Txt_q12, "-1200");
    Type(w->Txt_xq12, "1");
    Type(w->Txt_zq1, "150");
    w->Chk_q2->setChecked(true);
    Type(w->Txt_q21, "-500");
    Type(w->Txt_xq21, "0.2");
    Type(w->Txt_q22, "-2500");
    Type(w->Txt_xq22, "0.6");
    Type(w->Txt_zq2, "-75");
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    ExpectSameFile(Written(), Expected("loads.VRX"), false);
}

// Small values the validation accepts reach the engine as they were typed, whatever
// the decimals of their fields.
TEST_F(WriteVrxTest, SmallAcceptedValuesReachTheEngineUnchanged)
{
    Units({{UnitList::M, "daN.cm"}, {UnitList::v, "daN/cm"}});
    Defaults();
    w->Opt_Properties->setChecked(true);
    Type(w->Txt_Iz[3], "0.0001");
    Type(w->Txt_It[3], "0.001");
    Stiffness(w->Lst_v1, "0.002");
    Type(w->Txt_M1, "0.04");
    Type(w->Txt_M2, "0.04");
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    Mod_Vorlix::DirectData d;
    ASSERT_TRUE(Mod_Vorlix::ReadDirectDataText(Written(), d)) << "status " << Mod_Vorlix::Err_Code;
    EXPECT_EQ(static_cast<float>(d.Elements[0].Iz), 0.0001f);
    EXPECT_EQ(static_cast<float>(d.Elements[0].It), 0.001f);
    EXPECT_EQ(d.Nodes[0].Rv, 0.002);
    // The element end moments as the moment calculation gave them (about -0.04 and
    // 0.04 daN.cm, sampled just inside the ends).
    EXPECT_EQ(static_cast<float>(d.Moments[0].M1), w->Results.Forces.M[1]);
    EXPECT_NEAR(d.Moments[0].M1, -0.04, 1E-6);
    EXPECT_EQ(static_cast<float>(d.Moments[99].M2), w->Results.Forces.M[200]);
    EXPECT_NEAR(d.Moments[99].M2, 0.04, 1E-6);
}

TEST_F(WriteVrxTest, UntickedLoadsAndTheConcentratedMomentHaveNoLoadRecord)
{
    Defaults();
    // F1 and F3 ticked, F2 not: two lines, F1 then F3.
    w->Chk_F1->setChecked(true);
    w->Chk_F3->setChecked(true);
    Type(w->Txt_F3, "5");
    Type(w->Txt_xf3, "0.75");
    ASSERT_TRUE(w->Commands().Write_FileVRX());
    std::string text = Written();
    EXPECT_NE(text.find("Member Loads\r\nNF NQ\r\n 2             0 \r\nFi  xi  zFi\r\n"
                        "     -1000.0    500.00      0.00\r\n       500.0    750.00      0.00\r\n"),
              std::string::npos)
        << text.substr(text.find("Member Loads"));

    // The concentrated moment alone: no load record, only the moment lines change.
    w->Chk_F1->setChecked(false);
    w->Chk_F3->setChecked(false);
    w->Chk_M->setChecked(false);
    w->Chk_CC->setChecked(true);
    ASSERT_TRUE(w->Commands().Write_FileVRX());
    text = Written();
    const std::size_t loads = text.find("Member Loads");
    EXPECT_EQ(text.substr(loads), "Member Loads\r\nNF NQ\r\n 0             0 \r\n");
    // C = 100 kN.m at mid-span of 10 m: M = C x / L before it, C x / L - C after it.
    const std::vector<std::string> lines = Lines(text);
    const auto at = std::find(lines.begin(), lines.end(), "Elements : i   M1i   M2i");
    ASSERT_NE(at, lines.end());
    const double expected[2][2] = {{490000, 500000}, {-500000, -490000}};
    for (int e = 50; e <= 51; ++e) {
        std::istringstream in(*(at + e));
        int i;
        double m1, m2;
        in >> i >> m1 >> m2;
        EXPECT_EQ(i, e);
        EXPECT_NEAR(m1, expected[e - 50][0], 2.0) << e; // sampled 1E-6 L inside the element
        EXPECT_NEAR(m2, expected[e - 50][1], 2.0) << e;
    }
}

TEST_F(WriteVrxTest, AFileThatCannotBeWrittenKeepsTheOldOneAndSaysWhy)
{
    Defaults();
    Mod_Vorlix::Path_FileVRX = dir.filePath(QStringLiteral("missing/Vorlix.VRX"));
    Mod_Vorlix::Msg_Error.clear();
    EXPECT_FALSE(w->Commands().Write_FileVRX());
    EXPECT_NE(Mod_Vorlix::Msg_Error.find("Vorlix.VRX"), std::string::npos) << Mod_Vorlix::Msg_Error;
    Mod_Vorlix::Msg_Error.clear();
}

TEST_F(WriteVrxTest, ALinkInPlaceOfTheSolverFileIsReplacedNotFollowed)
{
    Defaults();
    const QString other = dir.filePath(QStringLiteral("someone else's file"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    ASSERT_TRUE(QFile::link(other, Mod_Vorlix::Path_FileVRX));
    ASSERT_TRUE(w->Commands().Write_FileVRX()) << Mod_Vorlix::Msg_Error;
    EXPECT_FALSE(QFileInfo(Mod_Vorlix::Path_FileVRX).isSymLink());
    EXPECT_EQ(Written(), Expected("default.VRX"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

TEST_F(WriteVrxTest, RestraintListsAsStiffnesses)
{
    // Point 1's lateral list in kN/m (factor 1): its held stiffness and what it stands for.
    RestraintCombo *list = w->Lst_vi_p1;
    auto held = [this] { return w->Form().Restraints[Mod_Form::R_vi_p1]; };
    list->SetListIndex(RestraintCombo::Free);
    EXPECT_EQ(Mod_Form::GetSpring(held()), 0.0);
    list->SetListIndex(RestraintCombo::Fixed);
    EXPECT_EQ(Mod_Form::GetSpring(held()), 1E+30);
    list->SetListIndex(RestraintCombo::Spring); // its text becomes "0", a stiffness to type
    EXPECT_EQ(held().Index, RestraintCombo::Spring);
    EXPECT_EQ(Mod_Form::GetSpring(held()), 0.0);
    list->SetText(QStringLiteral("12.5"));
    ASSERT_EQ(list->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(held().Index, RestraintCombo::Typed);
    EXPECT_DOUBLE_EQ(Mod_Form::GetSpring(held()), 12.5);
    list->SetText(QStringLiteral("stiff")); // not a number: no spring
    EXPECT_EQ(Mod_Form::GetSpring(held()), 0.0);
}

// ---- node springs, away from the window --------------------------------------------------

using Mod_FormVrx::Rigid;
using Mod_Vorlix::VRX_NodeLine;

Mod_FormVrx::Form_Beam Beam(int nb = 10, double L = 100)
{
    Mod_FormVrx::Form_Beam b;
    b.NB = nb;
    b.L = L;
    return b;
}

TEST(FormVrxNodes, PointRestraintsGoToTheNearestNodeTheHalfwayOnesTowardsMidSpan)
{
    struct Row {
        double xf;
        int point1, point2;
    };
    const Row rows[] = {
        {0.5, 51, 51},        {0.305, 32, 32},     {0.695, 70, 70},
        {0.3049995, 31, 32},  {0.05, 6, 6},        {0.95, 96, 96},
        {0.304, 31, 31},      {0.306, 32, 32},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Mod_FormVrx::Point_Node(r.xf, 100, 1), r.point1) << r.xf;
        EXPECT_EQ(Mod_FormVrx::Point_Node(r.xf, 100, 2), r.point2) << r.xf;
    }
    // Outside the beam (refused by the validation) the end node, never beyond.
    EXPECT_EQ(Mod_FormVrx::Point_Node(-0.3, 100, 1), 1);
    EXPECT_EQ(Mod_FormVrx::Point_Node(1.7, 100, 2), 101);
}

TEST(FormVrxNodes, TwoLateralSpringsBecomeOneAtTheirWeightedHeightWithATorsionalSpring)
{
    std::vector<VRX_NodeLine> nodes(3);
    nodes[1] = {100, 50, 0, 0, 2};
    // 300 at z = 6 joins 100 at z = 2: 400 at 5, and 100*300*16/400 = 1200 about it.
    Mod_FormVrx::Combine_Lateral(nodes, 2, 300, 25, 6);
    EXPECT_DOUBLE_EQ(nodes[1].Rv, 400);
    EXPECT_DOUBLE_EQ(nodes[1].z, 5);
    EXPECT_DOUBLE_EQ(nodes[1].Rt, 50 + 25 + 1200);

    // Rigid on one side keeps its height and adds practically k d^2.
    nodes[0] = {Rigid, 0, 0, 0, 0};
    Mod_FormVrx::Combine_Lateral(nodes, 1, 20, 0, 10);
    EXPECT_NEAR(nodes[0].z, 0, 1E-20);
    EXPECT_NEAR(nodes[0].Rt, 20 * 100, 1E-9);
    // Rigid on both sides: the mean height.
    Mod_FormVrx::Combine_Lateral(nodes, 1, Rigid, 0, 10);
    EXPECT_DOUBLE_EQ(nodes[0].Rv, 2 * Rigid);
    EXPECT_NEAR(nodes[0].z, 5, 1E-12);

    // Nothing lateral on either side: the height stays, nothing divided by zero.
    nodes[2] = {0, 0, 0, 0, 3};
    Mod_FormVrx::Combine_Lateral(nodes, 3, 0, 7, 9);
    EXPECT_EQ(nodes[2].z, 3);
    EXPECT_EQ(nodes[2].Rt, 7);
    EXPECT_EQ(nodes[2].Rv, 0);
}

TEST(FormVrxNodes, ContinuousRestraintLumpedOnTheNodes)
{
    // 10 elements of 10 cm: inner nodes take 10 cm of restraint, ends 5 cm.
    Mod_FormVrx::Form_Beam b = Beam();
    b.End1 = {Rigid, Rigid, 0, 0, 0};  // no v' of its own: takes the height zc
    b.End2 = {Rigid, 0, 400, 0, 0};    // its own v': keeps its combined height
    b.Continuous = {true, 2, 3, 5, 8};
    const std::vector<VRX_NodeLine> n = Mod_FormVrx::Node_Springs(b);
    ASSERT_EQ(n.size(), 11u);
    for (int i = 1; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(n[i].Rv, 20) << i;
        EXPECT_DOUBLE_EQ(n[i].Rt, 30) << i;
        EXPECT_DOUBLE_EQ(n[i].Rvp, 50) << i;
        EXPECT_EQ(n[i].Rtp, 0) << i;
        EXPECT_DOUBLE_EQ(n[i].z, 8) << i;
    }
    EXPECT_EQ(n[0].Rv, Rigid + 10);
    EXPECT_EQ(n[0].z, 8);
    EXPECT_DOUBLE_EQ(n[0].Rvp, 25);
    // end 2: Rt grows by 15 and by practically 10 * 8^2; the height stays 0.
    EXPECT_NEAR(n[10].Rt, 15 + 640, 1E-9);
    EXPECT_NEAR(n[10].z, 0, 1E-20);
    EXPECT_DOUBLE_EQ(n[10].Rvp, 425);

    // A continuous restraint without a lateral part meeting a free end: nothing is
    // divided by zero; the end still takes the height zc (no v' of its own).
    b.End1 = {};
    b.Continuous = {true, 0, 3, 0, 8};
    const std::vector<VRX_NodeLine> m = Mod_FormVrx::Node_Springs(b);
    EXPECT_EQ(m[0].Rv, 0);
    EXPECT_DOUBLE_EQ(m[0].Rt, 15);
    EXPECT_EQ(m[0].z, 8);
    for (const VRX_NodeLine &node : m)
        EXPECT_TRUE(std::isfinite(node.Rt) && std::isfinite(node.z));
}

} // namespace
