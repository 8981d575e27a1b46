// The window's data as plain values on the window: written to the fields and read
// back whole, the numbers following the texts typed, and every held value kept
// exactly through a unit change and back, whatever digits the display shows.
#include "WindowFixture.h"

#include "model/FieldCatalog.h"
#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

using namespace Mod_Vorlix;
using Mod_Form::Form_Data;

class FormTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Decimal_Sep = ".";
        for (int k = 0; k < UnitList_Count; ++k)
            m_units[k] = Frm_Options::Instance().Lst_Unit(UnitList(k))->currentIndex();
    }
    void TearDown() override
    {
        for (int k = 0; k < UnitList_Count; ++k)
            Frm_Options::Instance().Lst_Unit(UnitList(k))->setCurrentIndex(m_units[k]);
        MainWindowTest::TearDown();
    }

    // A beam with values of many digits, in units other than the defaults.
    static Form_Data Sample()
    {
        Form_Data d;
        const int units[UnitList_Count] = {0, 2, 0, 2, 0, 1, 0, 2, 2, 1, 2, 1, 2, 1, 2};
        for (int k = 0; k < UnitList_Count; ++k) {
            d.Units[k] = units[k];
            const float f = static_cast<float>(Unit_ListDef(UnitList(k)).Items[static_cast<std::size_t>(units[k])].Factor);
            switch (UnitList(k)) {
            case UnitList::L: d.Factors.Coef_L = f; break;
            case UnitList::EG: d.Factors.Coef_EG = f; break;
            case UnitList::Izt: d.Factors.Coef_Izt = f; break;
            case UnitList::Iw: d.Factors.Coef_Iw = f; break;
            case UnitList::Dim: d.Factors.Coef_Dim = f; break;
            case UnitList::M: d.Factors.Coef_M = f; break;
            case UnitList::F: d.Factors.Coef_F = f; break;
            case UnitList::q: d.Factors.Coef_q = f; break;
            case UnitList::v: d.Factors.Coef_v = f; break;
            case UnitList::t: d.Factors.Coef_t = f; break;
            case UnitList::vp: d.Factors.Coef_vp = f; break;
            case UnitList::tp: d.Factors.Coef_tp = f; break;
            case UnitList::v_c: d.Factors.Coef_v_c = f; break;
            case UnitList::t_c: d.Factors.Coef_t_c = f; break;
            case UnitList::vp_c: d.Factors.Coef_vp_c = f; break;
            }
        }
        d.L = 785.123456789;
        d.NB = 150;
        d.E = 2100000.0 / 3.0;
        d.G = 807692.30769230769;
        d.Nu = 0.3;
        d.G_Typed = true;
        d.Section = Mod_Form::Mode_Properties;
        d.Profile = "HEA 200";
        d.Sections[1] = {603.78, 19.868, 126332, 0, 0};
        d.Sections[2] = {1943.3333, 20.123456, 49470.5, -1.2345, 3.75};
        d.Sections[3] = {1318.87654321, 12.3456789, 126332.123, 2.71828, 0};
        d.Plates = {30.5, 15.25, 1.075, 1.5, 14.125, 0.955, 1.25, 0.715};
        for (int k = 0; k < Mod_Form::Nb_Restraints; ++k)
            d.Restraints[k] = {k % 2 == 0 ? 1 : 0, 0};
        d.Restraints[Mod_Form::R_vp1] = {-1, 2500.123456};
        d.Restraints[Mod_Form::R_tp2] = {-1, 3.14159e6};
        d.Restraints[Mod_Form::R_ti_c] = {-1, 0.0123456789};
        d.zend1 = -15.123456;
        d.zend2 = 10.5;
        d.Punctual1 = 1;
        d.Continuous = 1;
        d.xfint1 = 0.333333333;
        d.zint_p1 = 7.77777;
        d.xfint2 = 0.7;
        d.zint_p2 = -5.5;
        d.zint_c = 12.34567;
        d.Support = Mod_Efforts::Support_EA;
        d.EndMoments = 1;
        d.M1 = -123456.789;
        d.M2 = 98765.4321;
        d.Psi = 0.123456789;
        d.Psi_Typed = true;
        d.F[0] = {1, -1500.55555, 0.25, 15.123};
        d.F[1] = {0, -700, 0.5, 0};
        d.F[2] = {1, 800.125, 0.655, -15.5};
        d.Couple = 1;
        d.C = 30000.333;
        d.xfC = 0.3333;
        d.q[0] = {1, -12.00001, 0, -12.5, 1, 15.25};
        d.q[1] = {0, -5.5, 0.2, -25.25, 0.6, -7.5};
        return d;
    }

private:
    int m_units[UnitList_Count] = {};
};

// What is written to the window is read back as it was: every number exactly, though
// the fields show it rounded in its unit.
TEST_F(FormTest, WrittenToTheWindowAndReadBackWhole)
{
    const Form_Data d = Sample();
    w->Fields().Write_Form(d);
    EXPECT_FALSE(Inhibit_Events);
    EXPECT_TRUE(w->Form() == d);

    // The texts show the values in the units of the data.
    EXPECT_EQ(w->Txt_L->text(), QStr(FormatSig(d.L / d.Factors.Coef_L)));
    EXPECT_EQ(w->Unit_L[0]->text(), QStringLiteral("mm"));
    EXPECT_EQ(w->Txt_Iz[3]->text(), QStr(FormatSig(d.Sections[3].Iz / d.Factors.Coef_Izt)));
    EXPECT_EQ(w->Txt_Psi->text(), QStringLiteral("0.123"));
    EXPECT_EQ(w->Txt_NB->currentText(), QStringLiteral("150"));
    EXPECT_TRUE(w->Opt_Properties->isChecked());
    EXPECT_TRUE(w->Opt_EA->isChecked());
    EXPECT_TRUE(w->Opt_G->isChecked());
    EXPECT_EQ(Chk_Value(w->Chk_F2), 0);
    EXPECT_EQ(w->Lst_vp1->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(w->Lst_v1->ListIndex(), RestraintCombo::Fixed);
    EXPECT_EQ(UnitFactors.Coef_L, d.Factors.Coef_L);

    // Read from the fields as they stand: the numbers of the texts shown.
    w->Fields().Read_Form();
    EXPECT_EQ(w->Form().L, SafeVal(StdStr(w->Txt_L->text())) * d.Factors.Coef_L);
}

// A unit change and back over every list leaves every held value as it was, also where
// the display in the other unit shows fewer digits; the solver reads the held values.
TEST_F(FormTest, AUnitRoundTripOverEveryListKeepsEveryValue)
{
    const Form_Data d = Sample();
    w->Fields().Write_Form(d);
    Frm_Options &o = Frm_Options::Instance();
    o.Set_MainWindow(&w->Options_Link());
    const double solverIw = w->Commands().Form_BeamData().Iw;
    for (int k = 0; k < UnitList_Count; ++k) {
        const UnitList list = UnitList(k);
        const int n = static_cast<int>(Unit_ListDef(list).Items.size());
        for (int to = 0; to < n; ++to) {
            if (to == d.Units[k])
                continue;
            SCOPED_TRACE(std::string(Unit_ListDef(list).ListName) + " to "
                         + Unit_ListDef(list).Items[static_cast<std::size_t>(to)].Name);
            o.BackUp_Options();
            o.Lst_Unit(list)->setCurrentIndex(to);
            o.Traiter_Units();
            EXPECT_EQ(w->Commands().Form_BeamData().Iw, solverIw);
            o.BackUp_Options();
            o.Lst_Unit(list)->setCurrentIndex(d.Units[k]);
            o.Traiter_Units();
            EXPECT_TRUE(w->Form() == d);
        }
    }
    o.Set_MainWindow(nullptr);
}

// A number follows its text whoever writes it (the user, the program with the change
// handling off), in the unit in force.
TEST_F(FormTest, TheHeldNumberFollowsTheTextInTheUnitInForce)
{
    w->Txt_L->setText(QStringLiteral("7.5"));
    EXPECT_EQ(w->Form().L, 7.5 * Coef_L);
    {
        const Inhibit_Guard inhibit;
        w->Txt_zF2->setText(QStringLiteral("-12.25"));
        w->Lst_t2->SetText(QStringLiteral("40"));
    }
    EXPECT_EQ(w->Form().F[1].zF, -12.25 * Coef_Dim);
    EXPECT_EQ(w->Form().Restraints[Mod_Form::R_t2].Stiffness, 40.0 * Coef_t);
    EXPECT_EQ(w->Form().Restraints[Mod_Form::R_t2].Index, RestraintCombo::Typed);
    w->Txt_L->setText(QStringLiteral("x"));
    EXPECT_EQ(w->Form().L, 0.0); // not a number: 0, as the calculation always read it
}

TEST_F(FormTest, EveryCatalogueRowMeetsItsControlOnItsPage)
{
    // Each row names a text box of its page, whose sign mode it states, and the label
    // that shows the unit its list has chosen; the number the window holds for the box
    // is the row's member of the data.
    for (const Mod_Fields::Field_Row &row : Mod_Fields::Field_Catalog()) {
        SCOPED_TRACE(row.Control);
        // The window finds it by a name that no other widget has.
        EXPECT_EQ(w->findChildren<QWidget *>(QString::fromLatin1(row.Control)).size(), 1);
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(row.Control));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(w->Tab_Vorlix->widget(row.On_Page)->isAncestorOf(box));
        if (auto *field = qobject_cast<NumericField *>(box)) {
            EXPECT_EQ(field->signMode(), row.Sign);
        }
        if (row.Unit_Label) {
            EXPECT_EQ(w->findChildren<QWidget *>(QString::fromLatin1(row.Unit_Label)).size(), 1);
            auto *label = w->findChild<QLabel *>(QString::fromLatin1(row.Unit_Label));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), Frm_Options::Instance().Lst_Unit(UnitList(row.List))->currentText());
        }
        box->setText(QStringLiteral("123.5"));
        Form_Data form = w->Form();
        const double factor = row.List == Mod_Fields::No_Unit
                                  ? 1.0
                                  : double(Unit_Factor(UnitFactors, UnitList(row.List)));
        EXPECT_DOUBLE_EQ(row.Held(form), 123.5 * factor);
    }
    // Each box row, its box on its page and its value in the data.
    for (const Mod_Fields::Box_Row &row : Mod_Fields::Box_Catalog()) {
        SCOPED_TRACE(row.Control);
        EXPECT_EQ(w->findChildren<QWidget *>(QString::fromLatin1(row.Control)).size(), 1);
        auto *box = w->findChild<QCheckBox *>(QString::fromLatin1(row.Control));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(w->Tab_Vorlix->widget(row.On_Page)->isAncestorOf(box));
        for (int value : {2, 0, 1}) {
            Set_ChkValue(box, value);
            Form_Data form = w->Form();
            EXPECT_EQ(row.Held(form), value);
        }
    }
}

} // namespace
