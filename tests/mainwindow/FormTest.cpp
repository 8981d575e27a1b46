// The window's data as plain values on the window: the numbers following the texts
// typed, and every held value kept exactly through a unit change and back, whatever
// digits the display shows.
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

private:
    int m_units[UnitList_Count] = {};
};

// A unit change and back over every list leaves every held value as it was, also where
// the display in the other unit shows fewer digits; the solver reads the held values.
TEST_F(FormTest, AUnitRoundTripOverEveryListKeepsEveryValue)
{
    // Every field and three springs typed with more digits than a display shows.
    double value = 1.0;
    for (const Mod_Fields::Field_Row &row : Mod_Fields::Field_Catalog()) {
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(row.Control));
        ASSERT_NE(box, nullptr) << row.Control;
        value += 1.123456789;
        box->setText(QString::number(value, 'f', 9));
    }
    w->Lst_vp1->SetText(QStringLiteral("2500.123456"));
    w->Lst_tp2->SetText(QStringLiteral("3141592.65"));
    w->Lst_ti_c->SetText(QStringLiteral("0.0123456789"));
    const Form_Data d = w->Form();
    ASSERT_EQ(d.Restraints[Mod_Form::R_vp1].Index, RestraintCombo::Typed);

    Frm_Options &o = Frm_Options::Instance();
    o.Set_MainWindow(&w->Options_Link());
    const double solverIw = w->Commands().Form_BeamData().Iw;
    for (int k = 0; k < UnitList_Count; ++k) {
        const UnitList list = UnitList(k);
        const int from = o.Lst_Unit(list)->currentIndex();
        const int n = static_cast<int>(Unit_ListDef(list).Items.size());
        for (int to = 0; to < n; ++to) {
            if (to == from)
                continue;
            SCOPED_TRACE(std::string(Unit_ListDef(list).ListName) + " to "
                         + Unit_ListDef(list).Items[static_cast<std::size_t>(to)].Name);
            o.BackUp_Options();
            o.Lst_Unit(list)->setCurrentIndex(to);
            o.Traiter_Units();
            EXPECT_EQ(w->Commands().Form_BeamData().Iw, solverIw);
            o.BackUp_Options();
            o.Lst_Unit(list)->setCurrentIndex(from);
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
