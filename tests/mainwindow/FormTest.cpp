// The window's data as plain values on the window: the numbers following the texts
// typed, and every held value kept exactly through a unit change and back, whatever
// digits the display shows.
#include "WindowFixture.h"

#include "model/FieldCatalog.h"
#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"
#include "platform/TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

    // The page of `control` brought to the front by a click on its tab.
    void ShowPageOf(QWidget *control)
    {
        for (int page = 0; page < w->Tab_Vorlix->count(); ++page)
            if (w->Tab_Vorlix->widget(page)->isAncestorOf(control)) {
                QTabBar *tabs = w->Tab_Vorlix->tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
                // a page left with data the checks refuse stays, its faulty field focused
                ASSERT_EQ(w->Tab_Vorlix->currentIndex(), page)
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
                return;
            }
        FAIL() << "no page holds " << control->objectName().toStdString();
    }
    // `text` typed over what a box shows: the box clicked, its text selected, the keys.
    void Type(QLineEdit *box, const QString &text)
    {
        ShowPageOf(box);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    }

private:
    int m_units[UnitList_Count] = {};
};

// A unit change and back over every list leaves every held value as it was, also where
// the display in the other unit shows fewer digits; the solver reads the held values.
// The beam is one a user made through the controls: the section by its properties, the
// EA support, G and psi the typed ones of their pairs, the intermediate restraints and
// the loads ticked, and numbers typed with more digits than a display shows.
TEST_F(FormTest, AUnitRoundTripOverEveryListKeepsEveryValue)
{
    w->Startup().Init_Default(); // the beam the program starts with
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Page by page, as a user goes (a page is left only with valid data): an option
    // chosen or a box ticked (no text), or a number typed into a box or a spring list.
    const struct {
        const char *control, *text;
    } steps[] = {
        {"Opt_Properties", nullptr}, {"Opt_G", nullptr}, {"Txt_L", "7.85123456789"},
        {"Txt_E", "210000.123456"}, {"Txt_G", "80769.2307692"}, {"Txt_Iz[3]", "1318.87654321"},
        {"Txt_It[3]", "12.3456789"}, {"Txt_Iw[3]", "126332.123"}, {"Txt_Betaz[3]", "2.71828"},

        {"Txt_zend1", "-15.123456"}, {"Txt_zend2", "10.5"}, {"Lst_vp1", "2500.123456"}, {"Lst_tp2", "3141592.65"},
        {"Chk_Punctual1", nullptr}, {"Txt_xfint1", "0.333333333"}, {"Txt_zint_p1", "7.77777"},
        {"Chk_Continuous", nullptr}, {"Txt_zint_c", "12.34567"}, {"Lst_ti_c", "0.0123456789"},

        {"Opt_EA", nullptr}, {"Chk_M", nullptr}, {"Opt_Psi", nullptr}, {"Txt_M1", "-123.456789"},
        {"Txt_Psi", "0.123456789"}, {"Chk_F1", nullptr}, {"Txt_F1", "-15.0055555"}, {"Txt_xf1", "0.25"},
        {"Txt_zF1", "15.123"}, {"Chk_F3", nullptr}, {"Txt_F3", "8.00125"}, {"Txt_xf3", "0.655"},
        {"Txt_zF3", "-15.5"}, {"Chk_CC", nullptr}, {"Txt_CC", "30.000333"}, {"Txt_xfC", "0.3333"},
        {"Chk_q1", nullptr}, {"Txt_q11", "-12.00001"}, {"Txt_q12", "-12.5"}, {"Txt_xq12", "0.75"},
        {"Txt_zq1", "15.25"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.control);
        QWidget *control = w->findChild<QWidget *>(QString::fromLatin1(step.control));
        ASSERT_NE(control, nullptr);
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            ShowPageOf(button);
            if (!button->isChecked()) // a click on a ticked box would clear it
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            EXPECT_TRUE(button->isChecked());
        } else if (auto *list = qobject_cast<RestraintCombo *>(control)) {
            // the spring item chosen with the arrow key, then its stiffness typed
            ShowPageOf(list);
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            for (int key = 0; key < 3 && list->ListIndex() != RestraintCombo::Spring; ++key)
                QTest::keyClick(list, Qt::Key_Down);
            ASSERT_EQ(list->ListIndex(), RestraintCombo::Spring);
            Type(list->lineEdit(), QString::fromLatin1(step.text));
        } else {
            Type(qobject_cast<QLineEdit *>(control), QString::fromLatin1(step.text));
        }
    }
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.first().text.toStdString(); // no data refused
    EXPECT_TRUE(w->Txt_Nu->isReadOnly() && w->Txt_M2->isReadOnly()); // derived from G and psi
    const Form_Data d = w->Form();
    ASSERT_EQ(d.Section, Mod_Form::Mode_Properties);
    ASSERT_EQ(d.Support, Mod_Efforts::Support_EA);
    ASSERT_TRUE(d.G_Typed && d.Psi_Typed);
    EXPECT_EQ(d.G, 80769.2307692 * Coef_EG);
    EXPECT_EQ(d.Psi, 0.123456789);
    EXPECT_EQ(d.Sections[3].Iz, 1318.87654321 * Coef_Izt);
    EXPECT_EQ(d.Punctual1 * d.Continuous * d.EndMoments * d.F[0].Box * d.F[2].Box * d.Couple * d.q[0].Box, 1);
    for (const int slot : {Mod_Form::R_vp1, Mod_Form::R_tp2, Mod_Form::R_ti_c})
        EXPECT_EQ(d.Restraints[slot].Index, RestraintCombo::Typed) << slot;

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
