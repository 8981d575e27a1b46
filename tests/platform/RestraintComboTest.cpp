#include "platform/RestraintCombo.h"
#include "platform/RestraintList.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A list with its unit label in a shown window.
class RestraintComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        list = new RestraintCombo(&window);
        other = new QLineEdit(&window);
        unit = new QLabel(QStringLiteral("kN/m"), &window);
        unit->setVisible(false);
        list->SetUnitLabel(unit);
        layout->addWidget(list);
        layout->addWidget(other);
        layout->addWidget(unit);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The user picks item `index` in the drop-down.
    void Pick(int index)
    {
        list->showPopup();
        QAbstractItemView *view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
        const QRect r = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    }

    // The user types a stiffness after choosing the spring item.
    void TypeSpring(const char *keys)
    {
        list->SetListIndex(RestraintCombo::Spring);
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, QString::fromUtf8(keys));
    }

    QWidget window;
    RestraintCombo *list = nullptr;
    QLineEdit *other = nullptr;
    QLabel *unit = nullptr;
};

} // namespace

TEST_F(RestraintComboTest, ChoicesGiveTheirIndexTextAndUnitLabel)
{
    QSignalSpy clicks(list, &RestraintCombo::clicked);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Free);
    EXPECT_TRUE(list->IsFree());

    Pick(RestraintCombo::Spring);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Spring);
    EXPECT_EQ(list->Text(), QStringLiteral("0")); // a spring starts at zero
    EXPECT_TRUE(unit->isVisible());
    EXPECT_TRUE(list->IsSpring());
    EXPECT_EQ(clicks.count(), 1);

    Pick(RestraintCombo::Fixed);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
    EXPECT_EQ(list->Text(), QStringLiteral("Fixed"));
    EXPECT_FALSE(unit->isVisible());
    EXPECT_TRUE(list->IsFixed());

    // Choosing the item already chosen is a click too.
    Pick(RestraintCombo::Fixed);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(RestraintComboTest, ATypedStiffnessReadsBackAsMinusOneWithItsText)
{
    Mod_Vorlix::Decimal_Sep = ".";
    TypeSpring("500");
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(list->Text(), QStringLiteral("500"));
    EXPECT_TRUE(list->IsSpring());
    EXPECT_TRUE(unit->isVisible()); // editing leaves the label as the choice set it

    // Focus away and back, Return, and the items renamed (a language change) keep it.
    other->setFocus();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    other->setFocus();
    QSignalSpy clicks(list, &RestraintCombo::clicked);
    list->SetItemTexts(QStringLiteral("Libre"), QStringLiteral("Bloqué"), QStringLiteral("Ressort ?"));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(list->Text(), QStringLiteral("500"));
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(list->itemText(2), QStringLiteral("Ressort ?"));

    // Choosing free again drops the stiffness.
    Pick(RestraintCombo::Free);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Free);
    EXPECT_EQ(list->Text(), QStringLiteral("Libre"));
    EXPECT_FALSE(unit->isVisible());
}

// Renamed items (a language change) keep the choice in the new words and raise
// nothing: the restraint, and so the results, are the same.
TEST_F(RestraintComboTest, RenamedItemsKeepAChoiceWithoutRaisingIt)
{
    const int chosen[] = {RestraintCombo::Free, RestraintCombo::Fixed, RestraintCombo::Spring};
    for (int index : chosen) {
        SCOPED_TRACE(index);
        list->SetListIndex(index);
        QSignalSpy clicks(list, &RestraintCombo::clicked);
        QSignalSpy changes(list, &RestraintCombo::changed);
        list->SetItemTexts(QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("R ?"));
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(list->ListIndex(), index);
        EXPECT_EQ(list->Text(), index == RestraintCombo::Spring ? QStringLiteral("0")
                                                               : list->itemText(index));
        list->SetItemTexts(QStringLiteral("Free"), QStringLiteral("Fixed"), QStringLiteral("Spring ?"));
    }
}

TEST_F(RestraintComboTest, TheSharedFillAndIndexReaderUseTheListsOwnRules)
{
    Mod_Vorlix::Msg_Free = "Frei";
    Mod_Vorlix::Msg_Fixed = "Fest";
    Mod_Vorlix::Msg_Spring = "Feder ";
    list->SetListIndex(RestraintCombo::Spring);
    EXPECT_EQ(Mod_Vorlix::ListIndex(list), RestraintCombo::Spring);
    list->SetText(QStringLiteral("12.5"));
    Mod_Vorlix::Fill_RestraintList(list);
    EXPECT_EQ(list->itemText(2), QStringLiteral("Feder ?"));
    EXPECT_EQ(Mod_Vorlix::ListIndex(list), RestraintCombo::Typed);
    EXPECT_EQ(list->Text(), QStringLiteral("12.5"));
}

TEST_F(RestraintComboTest, CodeWritesOfIndexAndText)
{
    QSignalSpy clicks(list, &RestraintCombo::clicked);
    QSignalSpy changes(list, &RestraintCombo::changed);

    // A project reader restoring a typed spring: index -1 first (the text emptied,
    // the label hidden), then the text.
    list->SetListIndex(RestraintCombo::Fixed);
    list->SetListIndex(RestraintCombo::Typed);
    EXPECT_EQ(list->Text(), QString());
    EXPECT_FALSE(unit->isVisible());
    list->SetText(QStringLiteral("250"));
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_GE(changes.count(), 2);

    // A stiffness written by code over the spring item is a typed spring, so that a
    // file keeps it; the spring item's own "0" written again keeps index 2.
    list->SetListIndex(RestraintCombo::Spring);
    list->SetText(QStringLiteral("0"));
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Spring);
    list->SetText(QStringLiteral("3.5"));
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Typed);
    list->SetText(QStringLiteral("Fixed")); // exactly an item's text
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);

    // Qt's own names mean the same through a RestraintCombo*.
    list->setCurrentIndex(RestraintCombo::Spring);
    EXPECT_EQ(list->currentIndex(), RestraintCombo::Spring);
    EXPECT_EQ(list->Text(), QStringLiteral("0"));
    list->setEditText(QStringLiteral("7"));
    EXPECT_EQ(list->currentIndex(), RestraintCombo::Typed);
}

TEST_F(RestraintComboTest, OutOfRangeIndexesAreErrors)
{
    list->SetListIndex(RestraintCombo::Fixed);
    QSignalSpy clicks(list, &RestraintCombo::clicked);
    for (int bad : {-2, 3, 99}) {
        EXPECT_THROW(list->SetListIndex(bad), std::out_of_range) << bad;
        EXPECT_THROW(list->setCurrentIndex(bad), std::out_of_range) << bad;
    }
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(RestraintCombo::IsValidListIndex(3));
    EXPECT_TRUE(RestraintCombo::IsValidListIndex(-1));
}

TEST_F(RestraintComboTest, KeysOnASpringPassTheNumericFilterWithoutSign)
{
    struct Case {
        const char *sep;
        const char *keys;
        const char *text;
    } const cases[] = {
        {".", "-12", "12"},      // no minus: stiffnesses have no sign
        {".", "1,5", "1.5"},     // "," becomes the locale's separator
        {",", "1.5", "1,5"},
        {".", "2e5", "2E5"},     // exponent letter upper-cased
        {".", "1a x+3", "1+3"},  // letters and blanks refused, "+" passes
    };
    for (const Case &c : cases) {
        Mod_Vorlix::Decimal_Sep = c.sep;
        TypeSpring(c.keys);
        EXPECT_EQ(list->Text().toStdString(), c.text) << c.keys << " sep " << c.sep;
    }
    // Editing keys still act.
    Mod_Vorlix::Decimal_Sep = ".";
    TypeSpring("125");
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->Text(), QStringLiteral("2"));
}

TEST_F(RestraintComboTest, KeysChooseItemsButTypeNothingIntoAFreeOrFixedRestraint)
{
    for (int index : {RestraintCombo::Free, RestraintCombo::Fixed}) {
        list->SetListIndex(index);
        list->setFocus();
        QSignalSpy clicks(list, &RestraintCombo::clicked);
        QTest::keyClicks(list, QStringLiteral("12e"));
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space})
            QTest::keyClick(list, key);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(list->ListIndex(), index);
        EXPECT_EQ(list->Text(), list->itemText(index));
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_TRUE(list->lineEdit()->isReadOnly()); // nor can anything be pasted
    }

    // Free to fixed to spring and back by the arrows alone, each a choice as a click is.
    list->SetListIndex(RestraintCombo::Free);
    QSignalSpy clicks(list, &RestraintCombo::clicked);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Spring);
    EXPECT_EQ(list->Text(), QStringLiteral("0"));
    EXPECT_TRUE(unit->isVisible());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
    EXPECT_FALSE(unit->isVisible());
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Free);
    EXPECT_EQ(clicks.count(), 4);

    // Alt+Down opens the drop-down; the arrows and Enter choose in it.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return list->view()->isVisible(); }));
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !list->view()->isVisible(); }));
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
    EXPECT_EQ(clicks.count(), 5);
}

TEST_F(RestraintComboTest, FocusSelectsTheWholeText)
{
    list->SetListIndex(RestraintCombo::Spring);
    list->SetText(QStringLiteral("1250"));
    other->setFocus();
    list->lineEdit()->deselect();
    list->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([this] { return list->lineEdit()->selectedText() == "1250"; }));
}

TEST_F(RestraintComboTest, TheWheelChangesNothingOnAListWithoutFocus)
{
    other->setFocus();
    list->SetListIndex(RestraintCombo::Fixed);
    const QPointF at(list->width() / 2.0, list->height() / 2.0);
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->ListIndex(), RestraintCombo::Fixed);
}
