// The checks of the beam description over the plain form data: the field each names,
// its page and its message, the limits written in the units shown.
#include "model/FormCheck.h"

#include "core/Messages.h"
#include "support/SoundForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Mod_Check::Text_Kind;
using Mod_Form::Form_Data;

// Messages of the test's own, put back afterwards.
class FormCheckTest : public ::testing::Test {
protected:
    // Swaps the four global messages for short fixed texts, so each expected message below reads
    // the same whatever language is loaded. It also marks every catalogue field's text as a
    // number, names unit list k "uk" (so "u0" or "u4" in a message shows which list gave the
    // unit), and gives every restraint daN/cm.
    void SetUp() override
    {
        // The originals are saved before being overwritten; TearDown puts them back so later tests
        // see the real messages.
        m_saved[0] = Mod_Vorlix::Msg_OutOfLimits;
        m_saved[1] = Mod_Vorlix::Msg_NotNumeric;
        m_saved[2] = Mod_Vorlix::Msg_ContinuousFixed;
        m_saved[3] = Mod_Vorlix::Msg_RestraintsTooClose;
        Mod_Vorlix::Msg_OutOfLimits = "Out of limits";
        Mod_Vorlix::Msg_NotNumeric = "Not a number";
        Mod_Vorlix::Msg_ContinuousFixed = "Fixed along";
        Mod_Vorlix::Msg_RestraintsTooClose = "Too close";
        // One text kind per catalogue row, in catalogue order; Row() gives the index into it.
        texts.Fields.assign(Mod_Fields::Field_Catalog().size(), Text_Kind::Number);
        for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k)
            texts.Unit_Names[k] = "u" + std::to_string(k);
        for (int k = 0; k < Mod_Form::Nb_Restraints; ++k)
            texts.Restraint_Unit[k] = "daN/cm";
    }
    // Restores in the same slot order as SetUp saved.
    void TearDown() override
    {
        Mod_Vorlix::Msg_OutOfLimits = m_saved[0];
        Mod_Vorlix::Msg_NotNumeric = m_saved[1];
        Mod_Vorlix::Msg_ContinuousFixed = m_saved[2];
        Mod_Vorlix::Msg_RestraintsTooClose = m_saved[3];
    }

    // A beam every check accepts: 6 m in 100 elements, in the default units (span in m,
    // forces in kN).
    static Form_Data Sound() { return TestSupport::SoundForm(600); }

    // Only the text kind changes; the held number stays valid, so a failure here comes from the
    // text alone.
    void Unread(const char *control) { texts.Fields[Row(control)] = Text_Kind::Other; }
    // Finds the catalogue index by control name; a name not in the catalogue records a test
    // failure naming it.
    static size_t Row(const char *control)
    {
        const auto &rows = Mod_Fields::Field_Catalog();
        size_t k = 0;
        while (k < rows.size() && std::string(rows[k].Control) != control) ++k;
        EXPECT_LT(k, rows.size()) << control;
        return k;
    }

    // What the checks know of each text besides the held values: number, empty or other, plus the
    // unit names shown in messages.
    Mod_Check::Text_State texts;

private:
    std::string m_saved[4];
};

// plates starts true so the test shows Check_Beam clears it when the section is not given by
// plates; a pass returns an empty result.
TEST_F(FormCheckTest, ASoundBeamPassesEveryPage)
{
    bool plates = true;
    EXPECT_FALSE(Mod_Check::Check_Beam(Sound(), texts, plates));
    EXPECT_FALSE(plates);
    EXPECT_FALSE(Mod_Check::Check_Restraints(Sound(), texts));
    EXPECT_FALSE(Mod_Check::Check_Loads(Sound(), texts));
}

TEST_F(FormCheckTest, EachFailureNamesItsFieldPageAndMessage)
{
    struct Case {
        const char *what;
        void (*change)(Form_Data &);
        int page;
        const char *control;
        std::string message;
    };
    // For example, L = 50 over the sound beam's 100 elements is 0.5 cm per element, or 0.005 in
    // unit u0, below the 0.01 limit shown.
    const Case cases[] = {
        {"span below one cm per element", [](Form_Data &f) { f.L = 50; }, 0, "Txt_L",
         "L/N : Out of limits (0.01 to 3 u0)"},
        {"negative nu", [](Form_Data &f) { f.Nu = -0.2; }, 0, "Txt_Nu", "Out of limits (0.1 to 0.5)"},
        {"typed G negative, before nu", [](Form_Data &f) { f.G_Typed = true; f.G = -1; f.Nu = -1; },
         0, "Txt_G", "Out of limits (at least 0 u1)"},
        {"betaz bounded in magnitude", [](Form_Data &f) { f.Sections[3].Betaz = -151; }, 0,
         "Txt_Betaz[3]", "Out of limits (-150 to 150 u4)"},
        {"restraints too close", [](Form_Data &f) { f.Punctual1 = f.Punctual2 = 1; f.xfint2 = 0.52; },
         1, "Txt_xfint2", "Too close"},
        {"a force too large", [](Form_Data &f) { f.F[0].F = -2e13; }, 2, "Txt_F1",
         "Out of limits (-1E+11 to 1E+11 u6)"},
        {"a load height beyond a quarter span", [](Form_Data &f) { f.F[2].zF = 151; }, 2, "Txt_zF3",
         "Out of limits (-150 to 150 u4)"},
        {"a negative position", [](Form_Data &f) { f.q[1].xq1 = -0.1; }, 2, "Txt_xq21",
         "Out of limits (0 to 1)"},
    };
    // Each case starts from a fresh sound beam, so the one change is the only thing that can fail.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form_Data f = Sound();
        c.change(f);
        bool plates = false;
        // Page 0 runs the beam check, page 1 the restraint check, and any other page the load
        // check.
        auto failure = c.page == 0   ? Mod_Check::Check_Beam(f, texts, plates)
                       : c.page == 1 ? Mod_Check::Check_Restraints(f, texts)
                                     : Mod_Check::Check_Loads(f, texts);
        // Asserted first, so the dereferences below never run on a pass.
        ASSERT_TRUE(failure);
        ASSERT_NE(failure->Row, nullptr);
        EXPECT_STREQ(failure->Row->Control, c.control);
        EXPECT_EQ(failure->Page, c.page);
        EXPECT_EQ(failure->Message, c.message);
    }
}

TEST_F(FormCheckTest, TextsThatAreNoNumberFailInTheOrderOfTheChecks)
{
    // M1 is checked before F1, F1 before the positions; the held number plays no part.
    Unread("Txt_xf1");
    // xf1 is unread as well as F1, yet F1 is reported, so F1 is checked before the positions.
    Unread("Txt_F1");
    auto failure = Mod_Check::Check_Loads(Sound(), texts);
    ASSERT_TRUE(failure);
    EXPECT_STREQ(failure->Row->Control, "Txt_F1");
    EXPECT_EQ(failure->Message, "Not a number");
    Unread("Txt_M1");
    EXPECT_STREQ(Mod_Check::Check_Loads(Sound(), texts)->Row->Control, "Txt_M1");

    // No element count shown; a typed stiffness that is no number.
    Form_Data f = Sound();
    // With no element count shown, the failure is flagged on the element count rather than on a
    // catalogue field.
    f.NB = 0;
    bool plates = false;
    failure = Mod_Check::Check_Beam(f, texts, plates);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->Element_Count);
    f = Sound();
    // Index -1 means a typed stiffness; its text is not yet marked as a number, so it fails as not
    // a number.
    f.Restraints[Mod_Form::R_ti_p2].Index = -1;
    failure = Mod_Check::Check_Restraints(f, texts);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Restraint, Mod_Form::R_ti_p2);
    EXPECT_EQ(failure->Message, "Not a number");
    // Once the text counts as a number, the value check runs, and -1 falls below 0 in the
    // restraint's own unit.
    texts.Restraint_Number[Mod_Form::R_ti_p2] = true;
    f.Restraints[Mod_Form::R_ti_p2].Stiffness = -1;
    EXPECT_EQ(Mod_Check::Check_Restraints(f, texts)->Message, "Out of limits (at least 0 daN/cm)");
}

TEST_F(FormCheckTest, ASectionOfPlatesIsLeftToTheWindowOnceComputed)
{
    Form_Data f = Sound();
    // In dimensions mode the check passes but hands the section to the plates window by setting
    // plates.
    f.Section = Mod_Form::Mode_Dimensions;
    bool plates = false;
    EXPECT_FALSE(Mod_Check::Check_Beam(f, texts, plates));
    EXPECT_TRUE(plates);
    texts.Fields[Row("Txt_Iz[2]")] = Text_Kind::Empty;
    auto failure = Mod_Check::Check_Beam(f, texts, plates);
    ASSERT_TRUE(failure);
    EXPECT_STREQ(failure->Row->Control, "Txt_Iz[2]");

    // A continuous restraint fixing everything names no field.
    f = Sound();
    // Greyed (2) counts as ticked, so fixing both restraint lists fails on the whole beam: there
    // is no row and no restraint index.
    f.Continuous = 2; // greyed counts as ticked
    f.Restraints[Mod_Form::R_ti_c].Index = 1;
    f.Restraints[Mod_Form::R_vpi_c].Index = 1;
    failure = Mod_Check::Check_Restraints(f, texts);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Row, nullptr);
    EXPECT_EQ(failure->Restraint, -1);
    EXPECT_EQ(failure->Page, 1);
    EXPECT_EQ(failure->Message, "Fixed along");
}

// Limits_Text divides both bounds by the first argument: 1/100 and 300/100 give 0.01 and 3. The
// flag makes the range minus to plus the upper bound, and a negative upper bound means no upper
// limit ("at least"). Values show six significant digits, with the given separator.
TEST_F(FormCheckTest, LimitsAreShownInTheUnitAndSeparatorInForce)
{
    EXPECT_EQ(Mod_Check::Limits_Text(100.0, 1.0, 300.0, false, "m", ","), " (0,01 to 3 m)");
    EXPECT_EQ(Mod_Check::Limits_Text(1.0, 0.0, 1.0e18, true, "", "."), " (-1E+18 to 1E+18)");
    EXPECT_EQ(Mod_Check::Limits_Text(1.0, 0.0, -1.0, false, "kN", "."), " (at least 0 kN)");
    EXPECT_EQ(Mod_Check::Limits_Text(3.0, 1.0, 2.0, false, "", "."), " (0.333333 to 0.666667)");
}

} // namespace
