// The options as a value: what the dialog gives is what its controls hold, taking a
// value back puts every control as it was, the value's units name and weigh what the
// lists show, and a new main window names the units chosen in the options.
#include "mainwindow/WindowFixture.h"

#include "app/Options.h"
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Mod_Vorlix;

namespace {

// Compares each field on its own, each unit list by its index, so a failure names the field;
// Tolerance_Value is compared within a few units in the last place.
void ExpectSame(const Type_Options &a, const Type_Options &b)
{
    EXPECT_EQ(a.Language, b.Language);
    EXPECT_EQ(a.Duration, b.Duration);
    EXPECT_EQ(a.Eigen, b.Eigen);
    EXPECT_EQ(a.Dichotomie, b.Dichotomie);
    EXPECT_EQ(a.Tolerance, b.Tolerance);
    EXPECT_EQ(a.NbIter, b.NbIter);
    for (int k = 0; k < UnitList_Count; ++k)
        EXPECT_EQ(a.Units[k], b.Units[k]) << "unit list " << k;
    EXPECT_EQ(a.Directory, b.Directory);
    EXPECT_DOUBLE_EQ(a.Tolerance_Value, b.Tolerance_Value);
    EXPECT_EQ(a.NbIter_Value, b.NbIter_Value);
}

} // namespace

TEST(OptionsValue, TakingAValueBackPutsEveryControlAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    Decimal_Sep = ".";
    Frm_Options o;
    // Without Form_Load the language list is empty, so one item is added by hand.
    o.Lst_Language->addItem(QStringLiteral("UK  English"), QStringLiteral("UK"));
    o.Lst_Language->setCurrentIndex(0);
    ASSERT_TRUE(o.Set_DataFolder(folder.filePath(QStringLiteral("sub"))));
    o.Lst_Duration->setCurrentIndex(4);
    // Method 1 leaves Eigen checked and Dichotomie not, which Options_Method reads as vector
    // iteration.
    o.Set_Method(1);
    o.Lst_Tolerance->setCurrentIndex(5);
    // Tolerance item 5 and NbIter item 4 give 1e-7 and 120, checked below both as values and in
    // the solve options.
    o.Lst_NbIter->setCurrentIndex(4);
    o.Lst_Unit_L->setCurrentIndex(0);
    o.Lst_Unit_M->setCurrentIndex(1);
    o.Lst_Unit_vp_c->setCurrentIndex(0);
    const Type_Options chosen = o.Value();

    EXPECT_EQ(chosen.Language, 0);
    EXPECT_EQ(chosen.Duration, 4);
    EXPECT_TRUE(chosen.Eigen);
    EXPECT_FALSE(chosen.Dichotomie);
    EXPECT_EQ(chosen.Units[static_cast<int>(UnitList::M)], 1);
    EXPECT_EQ(chosen.Directory, o.Lbl_Directory->text());
    EXPECT_DOUBLE_EQ(chosen.Tolerance_Value, 1e-7);
    EXPECT_EQ(chosen.NbIter_Value, 120);
    EXPECT_EQ(Options_Method(chosen), Method_VectorIteration);
    const Type_SolveOptions solve = Options_Solve(chosen);
    EXPECT_EQ(solve.Method, Method_VectorIteration);
    EXPECT_DOUBLE_EQ(solve.Tolerance, 1e-7);
    EXPECT_EQ(solve.MaxIterations, 120);
    EXPECT_FALSE(solve.Batch);

    // Every control is moved away: no language, the parent folder, then the defaults, which must
    // leave Eigen unchecked, so Take has something to put back.
    o.Lst_Language->setCurrentIndex(-1);
    ASSERT_TRUE(o.Set_DataFolder(folder.path()));
    o.Set_DefaultOptions();
    ASSERT_FALSE(o.Opt_Eigen->isChecked());
    o.Take(chosen);
    ExpectSame(o.Value(), chosen);

    // An index no list item has leaves its list as it is.
    Type_Options odd = chosen;
    // 99 and 9 lie past the items of these lists, so Take leaves those lists at chosen's indexes.
    odd.Tolerance = 99;
    odd.Units[static_cast<int>(UnitList::L)] = 9;
    o.Take(odd);
    EXPECT_EQ(o.Lst_Tolerance->currentIndex(), chosen.Tolerance);
    EXPECT_EQ(o.Lst_Unit_L->currentIndex(), chosen.Units[static_cast<int>(UnitList::L)]);
}

TEST(OptionsValue, TheUnitsOfAValueAreThoseTheListsShow)
{
    Frm_Options o;
    for (int k = 0; k < UnitList_Count; ++k) {
        const auto list = static_cast<UnitList>(k);
        QComboBox *box = o.Lst_Unit(list);
        // For each item of each list, Value's unit name is the text shown and its factor is
        // ListFactor of that list.
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            const Type_Options value = o.Value();
            EXPECT_EQ(Unit_Name(value, list), box->currentText()) << "list " << k << " item " << i;
            EXPECT_EQ(Unit_ChosenFactor(value, list), ListFactor(box)) << "list " << k << " item " << i;
        }
    }
    // No unit chosen: no name, and the internal unit rather than a factor of 0.
    Type_Options none;
    // -1 in every list means no unit is chosen.
    for (short &u : none.Units)
        u = -1;
    EXPECT_EQ(Unit_Name(none, UnitList::F), QString());
    EXPECT_EQ(Unit_ChosenFactor(none, UnitList::F), 1.0f);
    none.Units[static_cast<int>(UnitList::F)] = 2; // daN and kN only
    EXPECT_EQ(Unit_ChosenFactor(none, UnitList::F), 1.0f);

    // Set_UnitFactors writes the globals from a value: index 0 of L gives Coef_L 0.1 and index 1
    // of tp gives Coef_tp 1e6.
    Type_Options value = o.Value();
    value.Units[static_cast<int>(UnitList::L)] = 0;  // mm
    value.Units[static_cast<int>(UnitList::tp)] = 1; // daN.m3/rd
    Set_UnitFactors(value);
    EXPECT_EQ(Coef_L, 0.1f);
    EXPECT_EQ(Coef_tp, 1.0e6f);
}

TEST_F(MainWindowTest, ANewWindowNamesTheUnitsChosenInTheOptions)
{
    // The shared options are changed here, so their value is saved first and taken back at the end
    // for later tests.
    Frm_Options &shared = Frm_Options::Instance();
    const Type_Options before = shared.Value();
    shared.Lst_Unit_L->setCurrentIndex(0);  // mm
    shared.Lst_Unit_M->setCurrentIndex(2);  // kN.cm
    shared.Lst_Unit_vp->setCurrentIndex(1); // daN.m
    // The window is made after the choices, so its labels take the shared options' units as it is
    // built.
    Frm_Vorlix window;
    EXPECT_EQ(window.Unit_L[0]->text(), QStringLiteral("mm"));
    for (QLabel *label : window.Unit_M)
        EXPECT_EQ(label->text(), QStringLiteral("kN.cm")) << label->objectName().toStdString();
    EXPECT_EQ(window.Unit_vp1->text(), QStringLiteral("daN.m"));
    // EG was not changed; its label must still match whatever the list shows.
    EXPECT_EQ(window.Unit_EG[1]->text(), shared.Lst_Unit_EG->currentText());
    shared.Take(before);
}
