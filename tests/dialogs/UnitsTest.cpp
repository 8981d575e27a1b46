/*
 * Checks the options window's unit lists against sizes worked out from the unit names. Each list's
 * item texts and stored factors must match a table kept in file-format order, and ListFactor on
 * the chosen item must return that size. A second test converts a value typed in one unit into
 * every other unit of the same list and reads it back. A third compares a default-built
 * Type_UnitFactors with what Set_UnitFactors reads from the lists as created. ListChoice changes
 * the current item with signals blocked and puts it back, so each test leaves the shared options
 * window's choices as it found them.
 */
#include "dialogs/Frm_Options.h"
#include "dialogs/UnitLists.h"
#include "core/NumberText.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Mod_Vorlix::UnitList;

namespace {

// Size of a unit in daN and cm, worked out from its name: factors separated by "."
// and divisors by "/"; a length may carry a power ("mm4", "m3"); "rd" is 1.
double PhysicalSize(const std::string &name)
{
    // Sizes are in daN and cm. The keys are the only tokens the parser accepts: base.at throws
    // std::out_of_range for any other token, so a misspelt unit fails the test instead of giving a
    // wrong size.
    static const std::map<std::string, double> base = {
        {"daN", 1.0}, {"kN", 100.0}, {"MPa", 10.0 /* 0.1 daN / 0.01 cm2 */},
        {"mm", 0.1},  {"cm", 1.0},   {"m", 100.0},
        {"rd", 1.0}};
    double size = 1.0;
    bool divide = false;
    size_t i = 0;
    while (i < name.size()) {
        size_t j = name.find_first_of("./", i);
        std::string token = name.substr(i, j == std::string::npos ? std::string::npos : j - i);
        int power = 1;
        // Only one trailing digit is read as the power, so "mm4" becomes token "mm" with power 4,
        // giving 0.1^4 = 1e-4.
        if (!token.empty() && std::isdigit(static_cast<unsigned char>(token.back()))) {
            power = token.back() - '0';
            token.pop_back();
        }
        const double f = std::pow(base.at(token), power);
        // For example, "daN/mm2" first gives size 1 from daN. The '/' then sets divide, and "mm2"
        // gives f = 0.01, so size = 1 / 0.01 = 100.
        size = divide ? size / f : size * f;
        if (j == std::string::npos)
            break;
        // The separator in front of each token decides whether it multiplies or divides, so
        // "kN/m/m" gives 100 / 100 / 100 = 0.01.
        divide = name[j] == '/';
        i = j + 1;
    }
    return size;
}

struct ListCase {
    UnitList list;
    std::vector<const char *> items; // in stored-index order
};

// Project files store indexes: the order of the items is part of the file format.
const ListCase kLists[] = {
    {UnitList::L, {"mm", "cm", "m"}},
    {UnitList::EG, {"MPa", "daN/mm2", "daN/cm2", "kN/mm2", "kN/cm2"}},
    {UnitList::Izt, {"mm4", "cm4", "m4"}},
    {UnitList::Iw, {"mm6", "cm6", "m6"}},
    {UnitList::Dim, {"mm", "cm"}},
    {UnitList::M, {"daN.cm", "daN.m", "kN.cm", "kN.m"}},
    {UnitList::F, {"daN", "kN"}},
    {UnitList::q, {"daN/mm", "daN/cm", "daN/m", "kN/cm", "kN/m"}},
    {UnitList::v, {"daN/mm", "daN/cm", "daN/m", "kN/cm", "kN/m"}},
    {UnitList::t, {"daN.cm/rd", "daN.m/rd", "kN.cm/rd", "kN.m/rd"}},
    {UnitList::vp, {"daN.cm", "daN.m", "kN.cm", "kN.m"}},
    {UnitList::tp, {"daN.cm3/rd", "daN.m3/rd", "kN.cm3/rd", "kN.m3/rd"}},
    {UnitList::v_c, {"daN/mm/mm", "daN/cm/cm", "daN/m/m", "kN/cm/cm", "kN/m/m"}},
    {UnitList::t_c, {"daN.cm/rd/cm", "daN.m/rd/m", "kN.cm/rd/cm", "kN.m/rd/m"}},
    {UnitList::vp_c, {"daN.cm/cm", "daN.m/m", "kN.cm/cm", "kN.m/m"}},
};

// Chooses item `index` of a list for the test and puts the list back afterwards.
struct ListChoice {
    QComboBox *list;
    int saved;
    // saved is read in the initializer, before the body changes the index, so the destructor can
    // restore the user's choice.
    ListChoice(QComboBox *l, int index) : list(l), saved(l->currentIndex())
    {
        // The blocker stops currentIndexChanged handlers from running while the test switches
        // items.
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    ~ListChoice()
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(saved);
    }
};

} // namespace

TEST(Units, EveryItemGivesThePhysicalSizeOfItsUnit)
{
    // A list added to the enum without a row in kLists fails here rather than going untested.
    ASSERT_EQ(std::size(kLists), static_cast<size_t>(Mod_Vorlix::UnitList_Count));
    Frm_Options &options = Frm_Options::Instance();
    for (const ListCase &c : kLists) {
        QComboBox *list = options.Lst_Unit(c.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->objectName().toStdString(), Mod_Vorlix::Unit_ListDef(c.list).ListName);
        ASSERT_EQ(list->count(), static_cast<int>(c.items.size())) << list->objectName().toStdString();
        for (int i = 0; i < list->count(); ++i) {
            const std::string name = c.items[static_cast<size_t>(i)];
            EXPECT_EQ(list->itemText(i).toStdString(), name);
            const double size = PhysicalSize(name);
            EXPECT_DOUBLE_EQ(Mod_Vorlix::Unit_ListDef(c.list).Items[static_cast<size_t>(i)].Factor, size) << name;
            ListChoice choice(list, i);
            // ListFactor returns float, so the expected size is narrowed the same way and compared
            // exactly.
            EXPECT_EQ(Mod_Vorlix::ListFactor(list), static_cast<float>(size)) << name;
        }
    }
}

TEST(Units, AValueReadsTheSameInternalValueInEveryUnit)
{
    const std::string sep = Mod_Vorlix::Decimal_Sep;
    // The typed values below use a comma, so the separator is switched to "," for this test and
    // restored at the end.
    Mod_Vorlix::Decimal_Sep = ",";
    Frm_Options &options = Frm_Options::Instance();
    for (const ListCase &c : kLists) {
        QComboBox *list = options.Lst_Unit(c.list);
        for (int from = 0; from < list->count(); ++from) {
            double internal;
            {
                ListChoice choice(list, from);
                // The inner block ends this choice before the loop below picks its own item. The
                // internal value is the typed value times the from-unit's factor.
                internal = Mod_Vorlix::SafeVal("12,345") * Mod_Vorlix::ListFactor(list);
            }
            for (int to = 0; to < list->count(); ++to) {
                ListChoice choice(list, to);
                const double f = Mod_Vorlix::ListFactor(list);
                // The internal value is shown in the to-unit. Reading it back and multiplying by
                // the same factor must come within 5e-5 of the internal value, relative.
                const std::string shown = Mod_Vorlix::FormatSig(internal / f);
                // Five significant digits on display.
                EXPECT_NEAR(Mod_Vorlix::SafeVal(shown) * f / internal, 1.0, 5e-5)
                    << c.items[static_cast<size_t>(from)] << " -> " << c.items[static_cast<size_t>(to)]
                    << " shows " << shown;
            }
        }
    }
    Mod_Vorlix::Decimal_Sep = sep;
}

TEST(Units, FactorsAsCreatedAreThoseOfTheListsDefaultItems)
{
    const Mod_Vorlix::Type_UnitFactors asCreated;
    // m, MPa, cm4, cm6, cm, kN.m, kN, kN/m, kN/m, kN.m/rd, kN.m, kN.m3/rd, kN/m/m,
    // kN.m/rd/m, kN.m/m
    EXPECT_EQ(asCreated.Coef_L, 100.0f);
    EXPECT_EQ(asCreated.Coef_EG, 10.0f);
    // kN.m is 100 daN times 100 cm, giving 10000.
    EXPECT_EQ(asCreated.Coef_M, 10000.0f);
    // kN.m3/rd is 100 times 100^3, giving 1e8.
    EXPECT_EQ(asCreated.Coef_tp, 1.0e8f);
    EXPECT_EQ(asCreated.Coef_v_c, 0.01f);

    using T = Mod_Vorlix::Type_UnitFactors;
    float T::*const factors[] = {&T::Coef_Dim, &T::Coef_Izt, &T::Coef_Iw,  &T::Coef_F,
                                 &T::Coef_L,   &T::Coef_M,   &T::Coef_q,   &T::Coef_EG,
                                 &T::Coef_v,   &T::Coef_t,   &T::Coef_vp,  &T::Coef_tp,
                                 &T::Coef_v_c, &T::Coef_t_c, &T::Coef_vp_c};
    // Each global factor is zeroed first, so one that Set_UnitFactors fails to write stays 0 and
    // fails the comparison.
    for (float T::*f : factors)
        Mod_Vorlix::UnitFactors.*f = 0.0f;
    Mod_Vorlix::Set_UnitFactors(Frm_Options::Instance()); // from the options window's lists as created
    for (size_t k = 0; k < std::size(factors); ++k)
        EXPECT_EQ(Mod_Vorlix::UnitFactors.*factors[k], asCreated.*factors[k]) << "factor " << k;
}

TEST(Units, AListWithoutAChosenItemGivesTheInternalUnit)
{
    QComboBox list;
    // The item carries the factor 100 as data, but with no current item ListFactor must ignore it
    // and return 1.
    list.addItem(QStringLiteral("m"), 100.0);
    list.setCurrentIndex(-1);
    EXPECT_EQ(Mod_Vorlix::ListFactor(&list), 1.0f);
}
