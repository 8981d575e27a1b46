/*
 * These tests cover NumericField, a line edit whose key filter depends on the global Decimal_Sep,
 * a sign mode and whether the letter E is kept as typed. Pasted text bypasses that filter.
 * Callbacks run before each key, on each change unless the global Inhibit_Events is set, and after
 * the focus has left. The fixture at the end puts two fields in an active window so that focus
 * really moves between them.
 */
#include "platform/NumericField.h"
#include "support/TestSupport.h"
#include "app/Globals.h"
#include "core/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A single filter case: the settings, the keys and the text they must leave behind.
struct KeyCase {
    const char *sep;   // Decimal_Sep
    // Sign mode 1 refuses the minus key and sign mode 0 accepts it.
    int signMode;
    bool keepE;        // "E" and "e" kept as typed
    const char *keys;  // typed one by one into an empty box
    const char *text;  // resulting text
};

} // namespace

TEST(NumericField, KeyFilterRewritesAndRefusesKeys)
{
    const KeyCase cases[] = {
        {".", 1, false, "-12", "12"},      // minus refused in sign mode 1
        {".", 0, false, "-12", "-12"},     // and accepted in sign mode 0
        {".", 1, false, "1,5", "1.5"},     // "," becomes the separator
        {",", 1, false, "1.5", "1,5"},     // "." too
        {",", 0, false, "-2,25", "-2,25"},
        {".", 1, false, "2e5", "2E5"},     // exponent letter upper-cased
        {".", 1, true, "2e5", "2e5"},      // kept as typed where asked
        {".", 1, true, "2E-5", "2E5"},     // the minus still filtered there
        {".", 0, false, "1a b+x3", "1+3"}, // letters and blanks refused, "+" passes
    };
    // Decimal_Sep is set before the box is built, and each case starts from a new, empty box.
    for (const KeyCase &c : cases) {
        Mod_Vorlix::Decimal_Sep = c.sep;
        NumericField box;
        box.setSignMode(c.signMode);
        box.setLetterEKept(c.keepE);
        // keyClicks sends each character as its own key event, so each one passes through the
        // filter. For example, "1a b+x3" leaves "1+3".
        QTest::keyClicks(&box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box.text().toStdString(), c.text) << "keys " << c.keys << " sep " << c.sep;
    }
}

TEST(NumericField, EditingKeysAndPasteStillWork)
{
    NumericField box;
    box.setText(QStringLiteral("123"));
    box.setCursorPosition(3);
    // Backspace removes the character before the cursor and Delete the one after it, which takes
    // "123" to "12" and then to "2".
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("2"));
    // Pasting is not filtered: the validation judges the text when it is used.
    QApplication::clipboard()->setText(QStringLiteral("-abc"));
    // Everything is selected first, so the paste replaces the text instead of adding to it.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("-abc"));
}

TEST(NumericField, BeforeKeySeesTheTextAsItWas)
{
    NumericField box;
    box.setSignMode(0);
    QStringList seen;
    box.setBeforeKey([&] { seen << box.text(); });
    QTest::keyClicks(&box, QStringLiteral("1x"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    // The callback runs before every key, including the refused "x", and each time it sees the
    // text before that key acts. So "x" sees "1", and the Backspace that follows sees "1" too.
    EXPECT_EQ(seen, (QStringList{QString(), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(box.text(), QString());
}

TEST(NumericField, ReadOnlyBoxTakesNoCharacter)
{
    NumericField box;
    box.setText(QStringLiteral("5"));
    // setLook(false, colour) makes the box read-only and frameless with that background, which is
    // why the typed "7," is ignored.
    box.setLook(false, QColor(224, 224, 224));
    QTest::keyClicks(&box, QStringLiteral("7,"));
    EXPECT_EQ(box.text(), QStringLiteral("5"));
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_FALSE(box.hasFrame());
    EXPECT_EQ(box.background(), QColor(224, 224, 224));
    box.setLook(true, Qt::white);
    EXPECT_FALSE(box.isReadOnly());
    EXPECT_TRUE(box.hasFrame());
}

TEST(NumericField, ChangeHandlerRunsForTypedAndWrittenTextUnlessInhibited)
{
    NumericField box;
    int runs = 0;
    box.setOnChange([&] { ++runs; });
    box.setText(QStringLiteral("1"));
    // Text written by setText runs the handler once.
    EXPECT_EQ(runs, 1);
    QTest::keyClicks(&box, QStringLiteral("23"));
    // Each typed character runs the handler once, so "23" takes the count from 1 to 3.
    EXPECT_EQ(runs, 3);
    Mod_Vorlix::Inhibit_Events = true;
    box.setText(QStringLiteral("9"));
    QTest::keyClicks(&box, QStringLiteral("4"));
    // With Inhibit_Events set, neither written nor typed text runs the handler, though the text
    // itself still changes to "94".
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(box.text(), QStringLiteral("94"));
}

class NumericFieldFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        first = new NumericField(&window);
        second = new NumericField(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        first->setText(QStringLiteral("12.5"));
        window.show();
        // Focus only really moves inside an active window, so the test waits for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    NumericField *first = nullptr;
    NumericField *second = nullptr;
};

TEST_F(NumericFieldFocus, GettingTheFocusSelectsTheWholeText)
{
    second->setFocus();
    // The click moves the focus from second to first.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    // The selection may only be applied after the focus event, so the test waits up to two seconds
    // for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->selectedText() == QStringLiteral("12.5"); }, 2000));
    QTest::keyClicks(first, QStringLiteral("7"));
    // The typed key replaces the selected text.
    EXPECT_EQ(first->text(), QStringLiteral("7"));
}

TEST_F(NumericFieldFocus, LostFocusRunsOnceTheFocusHasMoved)
{
    int runs = 0;
    QWidget *focusDuringRun = nullptr;
    first->setOnLostFocus([&] {
        ++runs;
        focusDuringRun = QApplication::focusWidget();
    });
    first->setFocus();
    second->setFocus(Qt::TabFocusReason);
    // The lost-focus callback is deferred, so it has not run yet when setFocus returns.
    EXPECT_EQ(runs, 0); // not inside the focus change
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 2000));
    // When the callback runs, the focus is already on the new widget.
    EXPECT_EQ(focusDuringRun, second);

    // A focus lost while the program fills fields does nothing.
    first->setFocus();
    Mod_Vorlix::Inhibit_Events = true;
    second->setFocus(Qt::TabFocusReason);
    Mod_Vorlix::Inhibit_Events = false;
    // Pending events are flushed so that any deferred call would have run before the count is
    // checked.
    TestSupport::FlushEvents();
    EXPECT_EQ(runs, 1);
}
