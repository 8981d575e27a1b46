// The calculator: result texts, the operand key filter, key sequences and the transfer.
#include "dialogs/MiniCalculette.h"
#include "core/NumberText.h"
#include "support/ValueGuard.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace Mod_Vorlix;

namespace {

using TestSupport::SepGuard;

const std::string Err = "?????????????";

void closeCalculator()
{
    if (MiniCalculette::Loaded())
        MiniCalculette::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs a script on a fresh calculator. Steps, separated by blanks:
//   k:TEXT  typed on the keyboard into the focused box      K:Return  the Enter key
//   p:N     keypad key N (10 decimal key, 11 C)            o:N       operation button N
//   =       the "=" button                                  t         the transfer button
//   x       X's whole text selected by the user, to be typed over
MiniCalculette &run(const QString &script)
{
    closeCalculator();
    MiniCalculette &c = MiniCalculette::instance();
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString arg = step.mid(2);
        if (step.startsWith(QLatin1String("k:"))) {
            for (QChar ch : arg) // each key goes to the box that has the focus then
                QTest::keyClick(c.focusWidget(), ch.toLatin1());
        }
        else if (step == QLatin1String("K:Return"))
            QTest::keyClick(c.focusWidget(), Qt::Key_Return);
        else if (step.startsWith(QLatin1String("p:")))
            QTest::mouseClick(c.Cmd_Touche[arg.toInt()], Qt::LeftButton);
        else if (step.startsWith(QLatin1String("o:")))
            QTest::mouseClick(c.Cmd_Operation[arg.toInt()], Qt::LeftButton);
        else if (step == QLatin1String("="))
            QTest::mouseClick(c.Cmd_Egal, Qt::LeftButton);
        else if (step == QLatin1String("t"))
            QTest::mouseClick(c.Cmd_Transfer, Qt::LeftButton);
        else if (step == QLatin1String("x")) {
            QTest::mouseClick(c.Txt_X, Qt::LeftButton);
            c.Txt_X->selectAll();
        }
        else
            ADD_FAILURE() << "bad step " << step.toStdString();
    }
    return c;
}

} // namespace

TEST(CalculatorResult, ArithmeticAndTexts)
{
    SepGuard g(".");
    struct Case {
        int op;
        double x, y;
        std::string expected;
    };
    const Case cases[] = {
        {3, 7, 0, Err},                              // division by zero
        {3, 0, 0, Err},                              // 0 / 0
        {3, -7, 0, Err},
        {4, 2, 10, "1024"},
        {4, -8, 0.5, Err},                           // no real power
        {4, 0, -1, Err},                             // 1 / 0
        {4, -2, 3, "-8"},
        {4, 2, 0.5, "1.4142135623731"},              // 15 digits, trailing zero dropped
        {2, 1e308, 10, Err},                         // overflow
        {2, 1000000, 10000000, "1.0000000E+13"},
        {1, -1e13, 0, "-1.0000000E+13"},
        {0, 999999999999, 0, "999999999999"},
        {0, 999999999999, 1, "1.0000000E+12"},
        {0, 999999999999, 0.5, "1.0000000E+12"},     // beyond the limit, rounds up to 1E+12
        {2, 0, -5, "0"},                             // never "-0"
        {1, 2, 2, "0"},
        {3, 1, 3, "0.333333333333333"},
        {3, 2, 3, "0.666666666666667"},
        {0, 0.1, 0.2, "0.3"},
        {1, 5, 7, "-2"},
        {3, 1, 8, "0.125"},
        {3, 1, 100000, "1E-05"},
        {3, -3, 2e5, "-1.5E-05"},
        {2, 123456.789, 1000, "123456789"},
        {0, 123456789012, 0.0625, "123456789012.063"}, // exact half: away from zero
        {5, 1, 1, Err},                                // no such operation
    };
    for (const Case &c : cases)
        EXPECT_EQ(Calc_Evaluate(c.op, c.x, c.y), c.expected) << c.op << " " << c.x << " " << c.y;
}

TEST(CalculatorResult, LocaleSeparator)
{
    SepGuard g(",");
    EXPECT_EQ(Calc_Evaluate(3, 1, 4), "0,25");
    EXPECT_EQ(Calc_Evaluate(2, 1000000, 10000000), "1,0000000E+13");
    EXPECT_EQ(Calc_Evaluate(3, 1, 100000), "1E-05");
}

TEST(CalculatorKeyFilter, OperandXKeys)
{
    using C = MiniCalculette;
    struct Case {
        const char *text;
        int caret;
        char c;
        int expected;
    };
    const Case cases[] = {
        {"", 0, 'e', C::Accept},   {"1", 1, 'E', C::Accept},  {"1", 1, 'a', C::Refuse},
        {"1", 1, 'B', C::Refuse},  {"", 0, '+', C::Refuse},   {"  ", 2, '+', C::Refuse},
        {"1e", 2, '+', C::Accept}, {"12", 2, '+', 0},         {"1E", 2, '-', C::Accept},
        {"12", 2, '-', 1},         {"", 0, '-', C::Accept},   {"12", 0, '-', C::Accept},
        {"-12", 0, '-', 1},        {"12", 1, '-', 1},         {"", 0, '*', C::Refuse},
        {"3", 1, '*', 2},          {"3", 1, '/', 3},          {"3", 1, '^', 4},
        {"3", 1, '7', C::Accept},  {"3", 1, '.', C::Accept},  {"3", 1, '\b', C::Accept},
    };
    for (const Case &c : cases)
        EXPECT_EQ(C::Filter_X(QString::fromLatin1(c.text), c.caret, QLatin1Char(c.c)), c.expected)
            << c.text << " " << c.caret << " " << c.c;
}

TEST(Calculator, KeySequences)
{
    SepGuard g(".");
    struct Case {
        const char *script;
        const char *x, *y, *result;
        int operation;
        const char *focus; // box holding the focus afterwards
    };
    const Case cases[] = {
        {"k:12*3 K:Return", "12", "3", "36", 2, "Txt_Y"},
        {"k:2^10 K:Return", "2", "10", "1024", 4, "Txt_Y"},
        {"k:1a2b3c", "123", "", "", 0, "Txt_X"},
        {"k:1e-5 o:2 k:2 K:Return", "1e-5", "2", "2E-05", 2, "Txt_Y"},
        {"o:3 k:+", "", "", "", 3, "Txt_X"},              // "+" in an empty X does nothing
        {"k:12+", "12", "", "", 0, "Txt_Y"},
        {"k:-5*3 K:Return", "-5", "3", "-15", 2, "Txt_Y"}, // leading minus sign
        {"k:12-", "12", "", "", 1, "Txt_Y"},
        {"k:2 K:Return", "2", "", "", 0, "Txt_X"},         // Enter in X computes nothing
        {"k:7/2 K:Return p:5", "5", "", "", 3, "Txt_X"},   // a keypad digit starts afresh
        {"k:7/2 K:Return k:5", "7", "25", "", 3, "Txt_Y"}, // typing goes on editing Y
        {"k:7/2 = p:10", "0.", "", "", 3, "Txt_X"},
        {"p:10", "0.", "", "", 0, "Txt_X"},                // decimal key in an empty box
        {"p:1 p:10 p:5 o:0 p:2 =", "1.5", "2", "3.5", 0, "Txt_Y"},
        {"k:123 p:11", "12", "", "", 0, "Txt_X"},          // C erases the last character
        {"k:7/2 = p:11", "", "", "", 3, "Txt_X"},          // C after a result clears all
        {"k:7/0 K:Return", "7", "0", "?????????????", 3, "Txt_Y"},
        {"k:7/0 K:Return t", "7", "0", "?????????????", 3, "Txt_Y"}, // nothing to transfer
        {"k:1/3 K:Return t", "0.333333333333333", "", "", 3, "Txt_Y"},
        {"k:6*7= ", "6", "7", "42", 2, "Txt_Y"},            // "=" typed in Y computes
        {"k:123456789012345", "1234567890123", "", "", 0, "Txt_X"}, // 13 characters typed
        {"o:1", "", "", "", 1, "Txt_X"},
        {"k:5 o:1", "5", "", "", 1, "Txt_Y"},
        // A new X after a result: the operator key moves on to Y with Y's text selected,
        // so that the digits typed replace the old Y (2 ^ 10, not 2 ^ 510).
        {"k:12+5 K:Return x k:2^10 K:Return", "2", "10", "1024", 4, "Txt_Y"},
        {"k:12+5 K:Return x k:2 o:4 k:10 K:Return", "2", "10", "1024", 4, "Txt_Y"},
        {"k:12+5 K:Return x k:9^0.5 K:Return", "9", "0.5", "3", 4, "Txt_Y"},
    };
    for (const Case &c : cases) {
        MiniCalculette &calc = run(QString::fromLatin1(c.script));
        SCOPED_TRACE(c.script);
        EXPECT_EQ(calc.Txt_X->text(), QString::fromLatin1(c.x));
        EXPECT_EQ(calc.Txt_Y->text(), QString::fromLatin1(c.y));
        EXPECT_EQ(calc.Txt_Result->text(), QString::fromLatin1(c.result));
        EXPECT_EQ(calc.Operation, c.operation);
        EXPECT_TRUE(calc.Cmd_Operation[c.operation]->isChecked());
        ASSERT_NE(calc.focusWidget(), nullptr);
        EXPECT_EQ(calc.focusWidget()->objectName(), QString::fromLatin1(c.focus));
    }
    closeCalculator();
}

TEST(Calculator, ChainedOperationsThroughTheTransfer)
{
    SepGuard g(".");
    MiniCalculette &c = run(QStringLiteral("k:1/3 K:Return t k:3 K:Return"));
    EXPECT_EQ(c.Txt_X->text(), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(c.Txt_Result->text(), QStringLiteral("0.111111111111111"));
    QTest::mouseClick(c.Cmd_Operation[2], Qt::LeftButton);
    QTest::mouseClick(c.Cmd_Transfer, Qt::LeftButton); // X = 0.111..., then × 9
    QTest::keyClicks(c.focusWidget(), QStringLiteral("9"));
    QTest::keyClick(c.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(c.Txt_Result->text(), QStringLiteral("0.999999999999999"));
    closeCalculator();
}

TEST(Calculator, NonNumericOperandTurnsDarkRedAndTakesTheFocus)
{
    SepGuard g(".");
    MiniCalculette &c = run(QStringLiteral("k:4+ k:x K:Return"));
    EXPECT_EQ(c.Txt_Y->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_EQ(c.Txt_X->palette().color(QPalette::Text), c.palette().color(QPalette::Text));
    EXPECT_EQ(c.focusWidget(), c.Txt_Y);
    EXPECT_EQ(c.Txt_Result->text(), QString());
    QTest::keyClick(c.Txt_Y, Qt::Key_Backspace); // editing restores the colour
    EXPECT_EQ(c.Txt_Y->palette().color(QPalette::Text), c.palette().color(QPalette::Text));

    c.Txt_X->setText(QStringLiteral("1e400")); // out of range is not a number
    c.Txt_Y->setText(QStringLiteral("1"));
    QTest::mouseClick(c.Cmd_Egal, Qt::LeftButton);
    EXPECT_EQ(c.Txt_X->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_EQ(c.focusWidget(), c.Txt_X);
    EXPECT_EQ(c.Txt_Result->text(), QString());
    closeCalculator();
}

TEST(Calculator, WindowIsOnTopCentredAndStartsAfreshAfterClosing)
{
    SepGuard g(".");
    QWidget main;
    main.show();
    MiniCalculette::Show_Calculator(&main);
    MiniCalculette &c = MiniCalculette::instance();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("+-x/="));
    EXPECT_TRUE(c.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(c.parentWidget(), &main);
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(c.Txt_Result->isReadOnly());
    // Centred to within the window frame, whose size is known only once shown.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((c.frameGeometry().center() - area.center()).manhattanLength(), 6);

    QTest::keyClicks(c.Txt_X, QStringLiteral("8/"));
    QTest::keyClicks(c.Txt_Y, QStringLiteral("2"));
    QTest::keyClick(c.Txt_Y, Qt::Key_Return);
    EXPECT_EQ(c.Txt_Result->text(), QStringLiteral("4"));
    closeCalculator();
    EXPECT_FALSE(MiniCalculette::Loaded());

    MiniCalculette::Show_Calculator(&main);
    MiniCalculette &again = MiniCalculette::instance();
    EXPECT_TRUE(again.Txt_X->text().isEmpty());
    EXPECT_TRUE(again.Txt_Result->text().isEmpty());
    EXPECT_EQ(again.Operation, 0);
    EXPECT_EQ(again.focusWidget(), again.Txt_X);
    closeCalculator();
}

TEST(Calculator, DeadCircumflexIsThePowerKey)
{
    SepGuard g(".");
    MiniCalculette &c = run(QStringLiteral("k:3"));
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
    QCoreApplication::sendEvent(c.Txt_X, &dead);
    EXPECT_EQ(c.Operation, 4);
    EXPECT_EQ(c.focusWidget(), c.Txt_Y);
    EXPECT_EQ(c.Txt_X->text(), QStringLiteral("3"));
    closeCalculator();
}
