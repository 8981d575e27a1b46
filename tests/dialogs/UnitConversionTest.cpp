// The displayed values of the main window shown again when the options' OK changes a
// unit: exactly the values of the changed list, by the ratio of the two units, with
// their labels; the restraint lists keep free and fixed; the factors follow the lists;
// the values held stay exactly what they were, so that a change and back gives every
// value back.
#include "mainwindow/WindowFixture.h"

#include "platform/RestraintCombo.h"
#include "support/UiFake.h"
#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"
#include "dialogs/UnitLists.h"
#include "mainwindow/Frm_Vorlix_Units.h"
#include "core/NumberText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <map>

using namespace Mod_Vorlix;

namespace {

// Which values and labels each list governs, by object name.
struct Governed {
    UnitList list;
    std::vector<std::pair<const char *, const char *>> values; // value, its label
};
const std::vector<Governed> kGoverned = {
    {UnitList::L, {{"Txt_L", "Unit_L[0]"}}},
    {UnitList::EG, {{"Txt_E", "Unit_EG[0]"}, {"Txt_G", "Unit_EG[1]"}}},
    {UnitList::Izt,
     {{"Txt_Iz[1]", "Unit_Izt[0]"}, {"Txt_Iz[2]", "Unit_Izt[2]"}, {"Txt_Iz[3]", "Unit_Izt[4]"},
      {"Txt_It[1]", "Unit_Izt[1]"}, {"Txt_It[2]", "Unit_Izt[3]"}, {"Txt_It[3]", "Unit_Izt[5]"}}},
    {UnitList::Iw, {{"Txt_Iw[1]", "Unit_Iw[0]"}, {"Txt_Iw[2]", "Unit_Iw[1]"}, {"Txt_Iw[3]", "Unit_Iw[2]"}}},
    {UnitList::Dim,
     {{"Txt_Betaz[1]", "Unit_Dim[0]"}, {"Txt_Betaz[2]", "Unit_Dim[8]"}, {"Txt_Betaz[3]", "Unit_Dim[10]"},
      {"Txt_zS[1]", "Unit_Dim[1]"},    {"Txt_zS[2]", "Unit_Dim[9]"},    {"Txt_h", "Unit_Dim[2]"},
      {"Txt_bf1", "Unit_Dim[3]"},      {"Txt_tf1", "Unit_Dim[4]"},      {"Txt_bf2", "Unit_Dim[5]"},
      {"Txt_tf2", "Unit_Dim[6]"},      {"Txt_tw", "Unit_Dim[7]"},       {"Txt_r1", "Unit_Dim[21]"},
      {"Txt_r2", "Unit_Dim[22]"},      {"Txt_zend1", "Unit_Dim[11]"},   {"Txt_zend2", "Unit_Dim[12]"},
      {"Txt_zint_p1", "Unit_Dim[13]"}, {"Txt_zint_p2", "Unit_Dim[14]"}, {"Txt_zint_c", "Unit_Dim[15]"},
      {"Txt_zq1", "Unit_Dim[16]"},     {"Txt_zq2", "Unit_Dim[17]"},     {"Txt_zF1", "Unit_Dim[18]"},
      {"Txt_zF2", "Unit_Dim[19]"},     {"Txt_zF3", "Unit_Dim[20]"}}},
    {UnitList::M,
     {{"Txt_M1", "Unit_M[0]"}, {"Txt_M2", "Unit_M[1]"}, {"Txt_CC", "Unit_M[2]"},
      {"Txt_Mmax[0]", "Unit_M[3]"}, {"Txt_Mmax[1]", "Unit_M[5]"}, {"Txt_Mcr", "Unit_M[4]"}}},
    {UnitList::F, {{"Txt_F1", "Unit_F[0]"}, {"Txt_F2", "Unit_F[1]"}, {"Txt_F3", "Unit_F[2]"}}},
    {UnitList::q,
     {{"Txt_q11", "Unit_q[0]"}, {"Txt_q12", "Unit_q[1]"}, {"Txt_q21", "Unit_q[2]"}, {"Txt_q22", "Unit_q[3]"}}},
    {UnitList::v,
     {{"Lst_v1", "Unit_v1"}, {"Lst_v2", "Unit_v2"}, {"Lst_vi_p1", "Unit_vi_p1"}, {"Lst_vi_p2", "Unit_vi_p2"}}},
    {UnitList::t,
     {{"Lst_t1", "Unit_t1"}, {"Lst_t2", "Unit_t2"}, {"Lst_ti_p1", "Unit_ti_p1"}, {"Lst_ti_p2", "Unit_ti_p2"}}},
    {UnitList::vp, {{"Lst_vp1", "Unit_vp1"}, {"Lst_vp2", "Unit_vp2"}}},
    {UnitList::tp, {{"Lst_tp1", "Unit_tp1"}, {"Lst_tp2", "Unit_tp2"}}},
    {UnitList::v_c, {{"Lst_vi_c", "Unit_vi_c"}}},
    {UnitList::t_c, {{"Lst_ti_c", "Unit_ti_c"}}},
    {UnitList::vp_c, {{"Lst_vpi_c", "Unit_vpi_c"}}},
};

// Values without a unit, which no unit change may touch.
const char *const kUnitless[] = {"Txt_Nu", "Txt_Psi", "Txt_xfint1", "Txt_xfint2", "Txt_xf1",
                                 "Txt_xq11", "Txt_xfC", "Txt_mucr"};

constexpr double kStart = 123.45;
const QString kStartText = QStringLiteral("123.45");
const QString kUntouchedLabel = QStringLiteral("(label)");

double Number(const QString &text)
{
    double v = 0;
    EXPECT_TRUE(IsNumText(StdStr(text), &v)) << text.toStdString();
    return v;
}

float FactorOf(UnitList list) { return Unit_Factor(UnitFactors, list); }

class UnitConversionTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        o = std::make_unique<Frm_Options>();
        o->Set_MainWindow(&w->Options_Link());
    }
    void TearDown() override
    {
        o.reset();
        MainWindowTest::TearDown();
    }

    QWidget *Control(const char *name) const
    {
        auto *c = w->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString Text(const char *name) const
    {
        QWidget *c = Control(name);
        if (auto *list = qobject_cast<RestraintCombo *>(c))
            return list->Text();
        return static_cast<QLineEdit *>(c)->text();
    }
    // A value typed into its field (a restraint list: a typed stiffness); the moment
    // results are shown from the results they stand for.
    void SetText(const char *name, const QString &text)
    {
        QWidget *c = Control(name);
        if (auto *list = qobject_cast<RestraintCombo *>(c)) {
            list->SetText(text);
            return;
        }
        const double moment = SafeVal(StdStr(text)) * Coef_M;
        if (qstrcmp(name, "Txt_Mcr") == 0)
            w->Results.Buckling.Mcr = moment;
        else if (qstrncmp(name, "Txt_Mmax", 8) == 0)
            w->Results.Forces.Mmax = static_cast<float>(moment);
        static_cast<QLineEdit *>(c)->setText(text);
    }
    QString LabelText(const char *name) const { return static_cast<QLabel *>(Control(name))->text(); }

    // Every value with a unit shows kStartText (restraint lists: a typed stiffness),
    // every unit label a text no unit has.
    void FillAll()
    {
        Inhibit_Events = true;
        for (const Governed &g : kGoverned)
            for (const auto &[value, label] : g.values) {
                SetText(value, kStartText);
                static_cast<QLabel *>(Control(label))->setText(kUntouchedLabel);
            }
        for (const char *name : kUnitless)
            SetText(name, QStringLiteral("0.5"));
        Inhibit_Events = false;
    }

    // The options' OK as far as the units go: Saved_Options holds the units before.
    void ApplyUnit(UnitList list, int index)
    {
        o->BackUp_Options();
        o->Lst_Unit(list)->setCurrentIndex(index);
        o->Traiter_Units();
    }
    void ChangeUnits(UnitList list, int from, int to)
    {
        ApplyUnit(list, from);
        ApplyUnit(list, to);
    }

    std::unique_ptr<Frm_Options> o;
    ScriptedUi ui;
};

TEST_F(UnitConversionTest, EveryListConvertsExactlyItsValuesThereAndBack)
{
    for (const Governed &g : kGoverned) {
        const auto &items = Unit_ListDef(g.list).Items;
        const int n = static_cast<int>(items.size());
        for (int from = 0; from < n; ++from)
            for (int to = 0; to < n; ++to) {
                if (from == to)
                    continue;
                SCOPED_TRACE(std::string(Unit_ListDef(g.list).ListName) + " " + items[from].Name +
                             " -> " + items[to].Name);
                ApplyUnit(g.list, from);
                FillAll();
                const Mod_Form::Form_Data held = w->Form();
                const Type_Results results = w->Results;
                ApplyUnit(g.list, to);

                const double expected = kStart * items[from].Factor / items[to].Factor;
                for (const Governed &other : kGoverned)
                    for (const auto &[value, label] : other.values) {
                        if (other.list != g.list) {
                            EXPECT_EQ(Text(value), kStartText) << value;
                            EXPECT_EQ(LabelText(label), kUntouchedLabel) << label;
                            continue;
                        }
                        EXPECT_EQ(Text(value), QStr(FormatSig(expected))) << value;
                        EXPECT_EQ(LabelText(label), QString::fromUtf8(items[to].Name)) << label;
                    }
                for (const char *name : kUnitless)
                    EXPECT_EQ(Text(name), QStringLiteral("0.5")) << name;
                EXPECT_FLOAT_EQ(FactorOf(g.list), static_cast<float>(items[to].Factor));

                // And back: the starting texts, and every held value exactly as before.
                ApplyUnit(g.list, from);
                for (const auto &[value, label] : g.values) {
                    EXPECT_EQ(Text(value), kStartText) << value;
                    EXPECT_EQ(LabelText(label), QString::fromUtf8(items[from].Name)) << label;
                }
                EXPECT_TRUE(w->Form() == held);
                EXPECT_EQ(w->Results.Forces.Mmax, results.Forces.Mmax);
                EXPECT_EQ(w->Results.Buckling.Mcr, results.Buckling.Mcr);
            }
    }
}

// The case that lost digits when the texts were converted: Iw 126332 cm6 shown in m6
// and back is 126332 again, and the solver reads 126332 meanwhile.
TEST_F(UnitConversionTest, AValueKeepsItsDigitsThroughUnitsThatShowFewer)
{
    w->Opt_Properties->setChecked(true);
    ApplyUnit(UnitList::Iw, 1); // cm6
    w->Txt_Iw[3]->setText(QStringLiteral("126332"));
    ApplyUnit(UnitList::Iw, 2); // m6
    EXPECT_EQ(w->Txt_Iw[3]->text(), QStringLiteral("1.2633E-07"));
    EXPECT_EQ(w->Form().Sections[3].Iw, 126332.0);
    ApplyUnit(UnitList::Iw, 1);
    EXPECT_EQ(w->Txt_Iw[3]->text(), QStringLiteral("126332"));
    EXPECT_EQ(w->Form().Sections[3].Iw, 126332.0);
    EXPECT_EQ(w->Commands().Form_BeamData().Iw, 126332.0);
}

TEST_F(UnitConversionTest, ExamplesInTheDisplayFormat)
{
    struct Case {
        UnitList list;
        int from, to;
        const char *field;
        const char *before;
        const char *after;
    };
    const Case cases[] = {
        {UnitList::L, 2, 0, "Txt_L", "10", "10000"},              // m -> mm
        {UnitList::EG, 0, 2, "Txt_E", "210000", "2.100E+06"},     // MPa -> daN/cm2
        {UnitList::M, 3, 2, "Txt_M1", "-100", "-10000"},          // kN.m -> kN.cm
        {UnitList::M, 3, 2, "Txt_Mcr", "-100", "-10000"},
        {UnitList::M, 3, 2, "Txt_Mmax[0]", "12.5", "1250"},
        {UnitList::q, 4, 1, "Txt_q11", "1.50", "1.5"},            // same size, new format
        {UnitList::Iw, 1, 0, "Txt_Iw[3]", "126332", "1.2633E+11"}, // cm6 -> mm6
        {UnitList::Dim, 1, 0, "Txt_zS[1]", "-7.5", "-75"},
        {UnitList::L, 2, 0, "Txt_L", "", ""},                      // empty stays empty
        {UnitList::L, 2, 0, "Txt_L", "1E", "1E"},                  // not a number: kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.before);
        ApplyUnit(c.list, c.from);
        SetText(c.field, QString::fromLatin1(c.before));
        ApplyUnit(c.list, c.to);
        EXPECT_EQ(Text(c.field), QString::fromLatin1(c.after));
    }
    EXPECT_FLOAT_EQ(Coef_L, 0.1f);
}

TEST_F(UnitConversionTest, AnUnchangedListTouchesNeitherItsValuesNorItsLabels)
{
    w->Txt_L->setText(QStringLiteral("1.50"));
    w->Unit_L[0]->setText(kUntouchedLabel);
    Coef_L = 7.0f;
    o->BackUp_Options();
    o->Traiter_Units();
    EXPECT_EQ(w->Txt_L->text(), QStringLiteral("1.50"));
    EXPECT_EQ(w->Unit_L[0]->text(), kUntouchedLabel);
    EXPECT_FLOAT_EQ(Coef_L, 100.0f); // the factors are set from the lists every time
}

TEST_F(UnitConversionTest, RestraintListsConvertATypedStiffnessOnly)
{
    RestraintCombo *free = w->Lst_v1, *fixed = w->Lst_v2, *typed = w->Lst_vi_p1, *spring = w->Lst_vi_p2;
    free->SetListIndex(RestraintCombo::Free);
    fixed->SetListIndex(RestraintCombo::Fixed);
    typed->SetText(QStringLiteral("500"));
    spring->SetListIndex(RestraintCombo::Spring); // chosen, its "0" not yet replaced

    ChangeUnits(UnitList::v, 4, 1); // kN/m -> daN/cm: the same size
    EXPECT_EQ(free->Text(), free->itemText(0));
    EXPECT_EQ(free->ListIndex(), RestraintCombo::Free);
    EXPECT_EQ(fixed->Text(), fixed->itemText(1));
    EXPECT_EQ(fixed->ListIndex(), RestraintCombo::Fixed);
    EXPECT_EQ(typed->Text(), QStringLiteral("500"));
    EXPECT_EQ(typed->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(spring->Text(), QStringLiteral("0"));
    EXPECT_EQ(spring->ListIndex(), RestraintCombo::Spring);
    for (QLabel *label : {w->Unit_v1, w->Unit_v2, w->Unit_vi_p1, w->Unit_vi_p2})
        EXPECT_EQ(label->text(), QStringLiteral("daN/cm")) << label->objectName().toStdString();

    ChangeUnits(UnitList::v, 1, 2); // daN/cm -> daN/m
    EXPECT_EQ(typed->Text(), QStringLiteral("50000"));
    EXPECT_EQ(typed->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(free->ListIndex(), RestraintCombo::Free);

    // A free word that happens to read as a number is still free.
    free->SetItemTexts(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    free->SetListIndex(RestraintCombo::Free);
    ChangeUnits(UnitList::v, 2, 0);
    EXPECT_EQ(free->Text(), QStringLiteral("1"));
    EXPECT_EQ(free->ListIndex(), RestraintCombo::Free);
}

TEST_F(UnitConversionTest, RewritingLeavesTheResultsAndEndsWithEventsAllowed)
{
    w->Txt_L->setText(QStringLiteral("10"));
    w->Txt_E->setText(QStringLiteral("210000"));
    ShowResults();
    const QString g = w->Txt_G->text();

    ChangeUnits(UnitList::L, 2, 0);
    ChangeUnits(UnitList::EG, 0, 2);
    EXPECT_EQ(Buckling(), Stale::Untouched);
    EXPECT_FALSE(w->Data_Changed);
    EXPECT_FALSE(Inhibit_Events);
    // G was converted as a value, not derived again from the converted E.
    EXPECT_NEAR(Number(w->Txt_G->text()) / (Number(g) * 10.0), 1.0, 1e-4);
}

TEST_F(UnitConversionTest, SetUnitLabelsNamesTheChosenUnits)
{
    FillAll();
    o->Lst_Unit_M->setCurrentIndex(1);
    Set_UnitLabels(*w, *o);
    for (const Governed &g : kGoverned)
        for (const auto &[value, label] : g.values)
            EXPECT_EQ(LabelText(label), o->Lst_Unit(g.list)->currentText()) << label;
    EXPECT_EQ(w->Unit_M[4]->text(), QStringLiteral("daN.m"));
}

} // namespace
