// The restraint lists, check boxes, support buttons and legend boxes of the main
// window: what each click and change marks stale or redraws, with Inhibit_Events
// clear and set.
#include "WindowFixture.h"

#include "platform/CheckValue.h"
#include "platform/RestraintCombo.h"
#include "platform/RestraintList.h"
#include "platform/TextHelpers.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Sorts the controls by what a click on them is expected to do. Loads clears the buckling results
// and recomputes the forces; Restraint clears only the buckling results; Diagram redraws only the
// forces; Mode emits one Mode_Redraw.
enum class Group { Loads, Restraint, Diagram, Mode };

// Pairs a widget's object name, looked up with findChild, with the group that fixes its expected
// effects.
struct Control {
    const char *name;
    Group group;
};

// Every check box and support button of the window.
const Control kControls[] = {
    {"Chk_M", Group::Loads},         {"Chk_F1", Group::Loads},
    {"Chk_F2", Group::Loads},        {"Chk_F3", Group::Loads},
    {"Chk_CC", Group::Loads},        {"Chk_q1", Group::Loads},
    {"Chk_q2", Group::Loads},        {"Opt_AA", Group::Loads},
    {"Opt_EA", Group::Loads},        {"Opt_EL", Group::Loads},
    {"Opt_EE", Group::Loads},        {"Chk_Punctual1", Group::Restraint},
    {"Chk_Punctual2", Group::Restraint}, {"Chk_Continuous", Group::Restraint},
    {"Chk_EffM", Group::Diagram},    {"Chk_EffV", Group::Diagram},
    {"Chk_v", Group::Mode},          {"Chk_t", Group::Mode},
    {"Chk_vp", Group::Mode},         {"Chk_tp", Group::Mode},
};

// Each test starts from a window holding 100 elements with Chk_F1 ticked. Both are set quietly, so
// nothing is marked stale before the test calls ShowResults.
class RestraintsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // 100 elements, end moments and F1 (-10 kN at mid-span) applied, set quietly.
        Quietly([this] {
            w->Txt_NB->setCurrentIndex(0);
            w->Chk_F1->setChecked(true);
        });
    }

    // Runs `f` with Inhibit_Events set, as a procedure filling the fields does.
    void Quietly(const std::function<void()> &f)
    {
        // Saves the previous value and restores it rather than clearing it. A test that had
        // already set Inhibit_Events keeps it set after the call.
        const bool inhibit = Mod_Vorlix::Inhibit_Events;
        Mod_Vorlix::Inhibit_Events = true;
        f();
        Mod_Vorlix::Inhibit_Events = inhibit;
    }

    // Clicks a control: a check box changes its value, a support button is chosen
    // (after another one was chosen quietly when it already is).
    void Click(QWidget *control)
    {
        // Chk_Ticked is true for both 1 and 2. A ticked or greyed box therefore goes to 0, and an
        // unticked box goes to 1.
        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            Mod_Vorlix::Set_ChkValue(box, Mod_Vorlix::Chk_Ticked(box) ? 0 : 1);
            return;
        }
        auto *button = qobject_cast<QRadioButton *>(control);
        ASSERT_NE(button, nullptr);
        // setChecked(true) on a button that is already checked changes nothing. Another button of
        // the case is chosen quietly first, Opt_AA when this one is Opt_EE and Opt_EE otherwise,
        // so the real choice below is a change.
        if (button->isChecked())
            Quietly([&] { (button == w->Opt_EE ? w->Opt_AA : w->Opt_EE)->setChecked(true); });
        button->setChecked(true);
    }

    // The notice is the label at index 5 of Lbl_Trad. It counts as shown whenever it is not
    // hidden.
    bool NoticeShown() const { return !w->Lbl_Trad[5]->isHidden(); }

    // Takes the absolute value because a hogging moment is shown negative. A moment can then be
    // compared whatever its sign.
    static double Magnitude(const QLineEdit *box)
    {
        return std::fabs(Mod_Vorlix::SafeVal(Mod_Vorlix::StdStr(box->text())));
    }
};

} // namespace

// Runs every control in kControls twice, once with Inhibit_Events clear and once with it set. Each
// pass builds a new window, so each click starts from 100 elements with F1 ticked and no earlier
// click left over.
TEST_F(RestraintsTest, EachBoxAndSupportButtonDoesWhatItsGroupDoes)
{
    for (const Control &c : kControls) {
        for (bool inhibit : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inhibit ? " with Inhibit_Events" : ""));
            w = std::make_unique<Frm_Vorlix>();
            Quietly([this] {
                w->Txt_NB->setCurrentIndex(0);
                w->Chk_F1->setChecked(true);
            });
            auto *control = w->findChild<QWidget *>(QString::fromLatin1(c.name));
            ASSERT_NE(control, nullptr);
            // The spy is created before the click, so it counts only the Mode_Redraw signals
            // emitted by this click.
            QSignalSpy modeRedraws(w.get(), &Frm_Vorlix::Mode_Redraw);
            ShowResults();
            // Inhibit_Events is set only around the click and cleared before the checks.
            // Buckling() and Forces() then read the state the click left behind.
            Mod_Vorlix::Inhibit_Events = inhibit;
            Click(control);
            Mod_Vorlix::Inhibit_Events = false;

            Stale buckling = Stale::Untouched;
            bool forcesRedrawn = false;
            int redraws = 0;
            // With Inhibit_Events set, only the restraint boxes still act. Every other group is
            // expected to leave both results untouched and emit no redraw.
            if (!inhibit || c.group == Group::Restraint) {
                switch (c.group) {
                case Group::Loads:
                    buckling = Stale::Cleared;
                    forcesRedrawn = true;
                    break;
                case Group::Restraint:
                    buckling = Stale::Cleared;
                    break;
                case Group::Diagram:
                    forcesRedrawn = true;
                    break;
                case Group::Mode:
                    redraws = 1;
                    break;
                }
            }
            EXPECT_EQ(Buckling(), buckling);
            // Recomputed forces are checked through the moment fields rather than Forces(). Each
            // of the two fields must hold a nonzero value other than "42".
            if (forcesRedrawn) {
                // Recomputed from the loads: neither the old value nor the cleared "0".
                for (int k = 0; k < 2; ++k) {
                    EXPECT_NE(w->Txt_Mmax[k]->text(), QStringLiteral("42"));
                    EXPECT_GT(Magnitude(w->Txt_Mmax[k]), 0.0);
                }
            } else {
                EXPECT_EQ(Forces(), Stale::Untouched);
            }
            EXPECT_EQ(modeRedraws.count(), redraws);
            // The click took the restraint box from unticked to ticked, so the notice must have
            // gone.
            if (c.group == Group::Restraint) {
                EXPECT_FALSE(NoticeShown()); // one restraint now ticked
            }
        }
    }
}

TEST_F(RestraintsTest, SupportButtonsRecomputeTheMomentsOfTheirCase)
{
    Quietly([this] { w->Chk_M->setChecked(false); }); // F1 alone: -10 kN at mid-span
    ShowResults();
    // With F1 at mid-span of a 10 m span, the cantilever's moment is 10 x 5 = 50 kN.m at x = 0.
    // Lbl_xfMmax shows that position as a fraction of the span, to three decimals.
    w->Opt_EL->setChecked(true); // cantilever: F a = 10 x 5 kN.m at the fixed end
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_DOUBLE_EQ(Magnitude(w->Txt_Mmax[0]), 50.0);
    EXPECT_EQ(w->Lbl_xfMmax[0]->text(), QStringLiteral("0.000"));
    // Simply supported, the moment is 10 x 10 / 4 = 25 kN.m at x/L = 0.5.
    w->Opt_AA->setChecked(true); // simply supported: F L / 4
    EXPECT_DOUBLE_EQ(Magnitude(w->Txt_Mmax[1]), 25.0);
    EXPECT_EQ(w->Lbl_xfMmax[1]->text(), QStringLiteral("0.500"));
}

TEST_F(RestraintsTest, UntickingALoadRecomputesWithoutIt)
{
    // F1 -10 kN at 0.5 and F2 -20 kN at 0.2 of a 10 m span: R1 = 21 kN,
    // M(0.2) = 42, M(0.5) = 45 kN.m; without F2, F L / 4 = 25 kN.m.
    Quietly([this] {
        w->Chk_M->setChecked(false);
        w->Txt_F2->setText(QStringLiteral("-20"));
        w->Txt_xf2->setText(QStringLiteral("0.2"));
        w->Chk_F2->setChecked(true);
        // Fields changed quietly recompute nothing, so the moments are computed here, before the
        // 45 kN.m is checked.
        w->Calculer_Efforts();
    });
    ASSERT_DOUBLE_EQ(Magnitude(w->Txt_Mmax[0]), 45.0);
    ShowResults();
    w->Chk_F2->setChecked(false);
    EXPECT_EQ(Buckling(), Stale::Cleared);
    EXPECT_DOUBLE_EQ(Magnitude(w->Txt_Mmax[0]), 25.0);
    EXPECT_EQ(w->Lbl_xfMmax[0]->text(), QStringLiteral("0.500"));
}

TEST_F(RestraintsTest, TheNoticeShowsWhileNoIntermediateRestraintIsTickedOrGreyed)
{
    EXPECT_TRUE(NoticeShown()); // as created
    QCheckBox *const boxes[] = {w->Chk_Punctual1, w->Chk_Punctual2, w->Chk_Continuous};
    for (QCheckBox *box : boxes) {
        for (int value : {1, 2}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(value));
            ShowResults();
            // Both changes of the box run with Inhibit_Events set. The notice and the buckling
            // results react anyway, as they did in the first test.
            Mod_Vorlix::Inhibit_Events = true;
            Mod_Vorlix::Set_ChkValue(box, value);
            EXPECT_FALSE(NoticeShown());
            EXPECT_EQ(Buckling(), Stale::Cleared);
            ShowResults();
            Mod_Vorlix::Set_ChkValue(box, 0);
            Mod_Vorlix::Inhibit_Events = false;
            EXPECT_TRUE(NoticeShown());
            EXPECT_EQ(Buckling(), Stale::Cleared);
        }
    }
    // Two restraints are ticked. Unticking one must leave the notice hidden while the other
    // remains.
    Quietly([&] {
        Mod_Vorlix::Set_ChkValue(w->Chk_Punctual1, 1);
        Mod_Vorlix::Set_ChkValue(w->Chk_Continuous, 1);
    });
    Mod_Vorlix::Set_ChkValue(w->Chk_Punctual1, 0);
    EXPECT_FALSE(NoticeShown()); // the continuous restraint is still there
}

TEST_F(RestraintsTest, CheckValuesAreTheProgramsZeroOneTwo)
{
    QCheckBox *box = w->Chk_q1;
    for (int value : {2, 1, 0, 2}) {
        // The values map to unticked (0), ticked (1) and greyed (2); Chk_Ticked is true for 1 and
        // 2. The loop ends on 2, so the box is left greyed.
        Mod_Vorlix::Set_ChkValue(box, value);
        EXPECT_EQ(Mod_Vorlix::Chk_Value(box), value);
        EXPECT_EQ(Mod_Vorlix::Chk_Ticked(box), value != 0);
    }
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // A value outside 0..2 throws std::out_of_range and leaves the box's value as it was, still 2.
    EXPECT_THROW(Mod_Vorlix::Set_ChkValue(box, 3), std::out_of_range);
    EXPECT_THROW(Mod_Vorlix::Set_ChkValue(box, -1), std::out_of_range);
    EXPECT_EQ(Mod_Vorlix::Chk_Value(box), 2);
    // The user can untick a greyed box and tick it again, never grey it.
    for (int expected : {1, 0, 1}) {
        // Clicking a greyed box ticks it, then unticks it, then ticks it again. A click never
        // returns it to 2.
        box->click();
        EXPECT_EQ(Mod_Vorlix::Chk_Value(box), expected);
    }
}

TEST_F(RestraintsTest, RestraintListsResetTheResultsAsTheirBoxAllows)
{
    struct Gate {
        const char *what;
        int value; // of the list's restraint box
    } const gates[] = {{"unticked", 0}, {"ticked", 1}, {"greyed", 2}};

    // Restraint_Box gives null for a list with no restraint box. Such a list is tested only with
    // the ticked gate, as a list that is always in the model.
    for (int k = 0; k < Field_Changes::Nb_RestraintLists; ++k) {
        RestraintCombo *list = w->Changes().Restraint_List(k);
        QCheckBox *box = w->Changes().Restraint_Box(list);
        // The unit label is found by the list's name from its fifth character on; for example,
        // Lst_t1 gives t1 and then Unit_t1.
        const QString suffix = list->objectName().mid(4);
        EXPECT_EQ(list->UnitLabel(), w->findChild<QLabel *>(QStringLiteral("Unit_") + suffix));
        for (const Gate &g : gates) {
            if (!box && g.value != 1)
                continue; // an end list is always part of the model
            for (bool inhibit : {false, true}) {
                SCOPED_TRACE(list->objectName().toStdString() + " " + g.what
                             + (inhibit ? " with Inhibit_Events" : ""));
                if (box)
                    Quietly([&] { Mod_Vorlix::Set_ChkValue(box, g.value); });
                // A ticked or greyed box puts the list's restraint in the model, so a change
                // clears the buckling results. An unticked box leaves them untouched.
                const Stale inModel = g.value != 0 ? Stale::Cleared : Stale::Untouched;

                // A choice, from code here, acts whatever Inhibit_Events is.
                Quietly([&] { list->SetListIndex(RestraintCombo::Fixed); });
                ShowResults();
                Mod_Vorlix::Inhibit_Events = inhibit;
                list->SetListIndex(RestraintCombo::Spring);
                EXPECT_EQ(list->Text(), QStringLiteral("0"));
                EXPECT_FALSE(list->UnitLabel()->isHidden());
                EXPECT_EQ(Buckling(), inModel);

                // A change of text acts only while Inhibit_Events is clear.
                ShowResults();
                // A typed text switches the list to Typed even with Inhibit_Events set. Only the
                // clearing of the buckling results waits for the flag to be clear.
                list->SetText(QStringLiteral("500"));
                Mod_Vorlix::Inhibit_Events = false;
                EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
                EXPECT_EQ(Buckling(), inhibit ? Stale::Untouched : inModel);
                EXPECT_EQ(Forces(), Stale::Untouched);
            }
        }
    }
}

TEST_F(RestraintsTest, ATypedStiffnessSurvivesFocusAndRefill)
{
    // With "." as the separator, the typed "1e-3,5" becomes "1E3.5". The e is upper-cased, the
    // minus is dropped and the comma becomes the separator.
    Mod_Vorlix::Decimal_Sep = ".";
    w->Tab_Vorlix->setCurrentIndex(1);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ShowResults();
    w->Lst_t1->SetListIndex(RestraintCombo::Spring);
    w->Lst_t1->setFocus();
    // Waits until the "0" that Spring wrote is selected, so that the typed keys replace it instead
    // of being appended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Lst_t1->lineEdit()->selectedText() == "0"; }));
    QTest::keyClicks(w->Lst_t1, QStringLiteral("1e-3,5")); // the minus refused
    EXPECT_EQ(w->Lst_t1->Text(), QStringLiteral("1E3.5"));
    EXPECT_EQ(w->Lst_t1->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(Buckling(), Stale::Cleared);

    // Moving the focus in and out of the list must not change the typed value, nor must a refill
    // afterwards.
    w->Txt_zend1->setFocus();
    w->Lst_t1->setFocus();
    w->Txt_zend1->setFocus();
    Mod_Vorlix::Fill_RestraintList(w->Lst_t1);
    EXPECT_EQ(w->Lst_t1->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(w->Lst_t1->Text(), QStringLiteral("1E3.5"));
    EXPECT_FALSE(w->Unit_t1->isHidden());
    EXPECT_EQ(w->Lst_t1->count(), 3);

    // A list on an item keeps it in the new texts (a language change): the restraint is
    // the same, and so are the results.
    ShowResults();
    // Refilling a list that is on an item keeps the same item. The buckling results stay
    // untouched.
    Mod_Vorlix::Fill_RestraintList(w->Lst_v1);
    EXPECT_EQ(w->Lst_v1->ListIndex(), RestraintCombo::Free);
    EXPECT_EQ(Buckling(), Stale::Untouched);
}

TEST_F(RestraintsTest, LegendBoxesShowTheirCurveColours)
{
    const std::pair<QCheckBox *, QColor> colours[] = {
        {w->Chk_v, QColor(0, 0, 255)}, {w->Chk_t, QColor(0, 0, 0)},
        {w->Chk_vp, QColor(255, 0, 0)}, {w->Chk_tp, QColor(0, 165, 0)},
        {w->Chk_EffM, QColor(0, 0, 0)}, {w->Chk_EffV, QColor(0, 0, 255)}};
    // The picture tests draw each curve in the WindowText colour of its legend box's palette.
    for (const auto &[box, colour] : colours)
        EXPECT_EQ(box->palette().color(QPalette::WindowText), colour)
            << box->objectName().toStdString();
}

TEST_F(RestraintsTest, ARestraintIsChosenByArrowsAloneAndTypedLettersAreRefused)
{
    w->Tab_Vorlix->setCurrentIndex(1);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Lst_vp1->SetListIndex(RestraintCombo::Free);
    w->Lst_vp1->setFocus();
    ShowResults();
    // A letter or a digit typed into a list on an item neither changes the choice nor marks
    // anything stale.
    QTest::keyClicks(w->Lst_vp1, QStringLiteral("a5"));
    EXPECT_EQ(w->Lst_vp1->ListIndex(), RestraintCombo::Free);
    EXPECT_EQ(Buckling(), Stale::Untouched);

    // The expected items are paired with the keys by index. From Free, Down gives Fixed and then
    // Spring, and Up walks back to Free. The unit label is visible only on Spring.
    const int chosen[] = {RestraintCombo::Fixed, RestraintCombo::Spring, RestraintCombo::Fixed, RestraintCombo::Free};
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ShowResults();
        QTest::keyClick(w->Lst_vp1, keys[k]);
        EXPECT_EQ(w->Lst_vp1->ListIndex(), chosen[k]);
        EXPECT_EQ(w->Unit_vp1->isVisible(), chosen[k] == RestraintCombo::Spring);
        EXPECT_EQ(Buckling(), Stale::Cleared); // a choice, as a click is
    }
    // A key other than an arrow leaves the text as the Free item's own text.
    QTest::keyClick(w->Lst_vp1, Qt::Key_X);
    EXPECT_EQ(w->Lst_vp1->Text(), w->Lst_vp1->itemText(RestraintCombo::Free));
}
