/*
 * Tests the UI helpers, mostly through ScriptedUi, which records messages, waits and input
 * requests and serves queued answers while it exists. The Qt-backed QtUiServices is driven with
 * real dialogs: a zero-delay timer set before the call fires inside the dialog's modal loop, reads
 * the active modal widget and closes it. MsgBox reaches the Qt services only after Set_Ui installs
 * them, and the previous services are put back at the end.
 */
#include "platform/Ui.h"
#include "support/UiFake.h"
#include "platform/UiQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

using namespace Mod_Vorlix;

TEST(ShowError, TitleCarriesTheCodeAndEmptyMessagesAreNotShown)
{
    ScriptedUi ui;
    ShowError(std::string());
    // Neither an empty text alone nor an empty text with a code reaches the services.
    ShowError(QString(), 102);
    EXPECT_TRUE(ui.messages.isEmpty());

    ShowError(std::string("Data file error"), 0);
    ShowError(std::string("Too many elements"), 102);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Vorlix"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Data file error"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    // A nonzero code is added to the title in parentheses; code 0 leaves the bare title.
    EXPECT_EQ(ui.messages[1].title, QStringLiteral("Vorlix (102)"));
}

TEST(ShowError, LetsPendingEventsRunEvenForAnEmptyMessage)
{
    ScriptedUi ui;
    bool ran = false;
    // The zero-delay timer has fired by the time ShowError returns, so ShowError processes pending
    // events even when it shows nothing.
    QTimer::singleShot(0, [&ran] { ran = true; });
    ShowError(QString());
    EXPECT_TRUE(ran);
}

TEST(Wait, ZeroReturnsAtOnceOthersGoToTheServices)
{
    ScriptedUi ui;
    bool ran = false;
    QObject context; // the timer dies with the test
    QTimer::singleShot(0, &context, [&ran] { ran = true; });
    Wait(0);
    // Zero and negative waits return without reaching the services or processing events; a
    // positive wait is passed on unchanged.
    Wait(-1);
    EXPECT_TRUE(ui.waits.isEmpty());
    EXPECT_FALSE(ran); // no event loop turn
    Wait(2);
    EXPECT_EQ(ui.waits, QList<int>{2});
}

TEST(QtWait, HandlesEventsWhileWaiting)
{
    QtUiServices qt;
    bool ran = false;
    QTimer::singleShot(100, [&ran] { ran = true; });
    // The 100 ms timer must fire during wait(1), so the wait runs the event loop.
    qt.wait(1);
    EXPECT_TRUE(ran);
}

TEST(InputBox, TitledWithTheApplicationAndCancellable)
{
    ScriptedUi ui;
    ui.inputAnswers.push_back(QStringLiteral("120"));
    // nullopt stands for a cancelled dialog: InputBox then returns false and leaves answer as it
    // was.
    ui.inputAnswers.push_back(std::nullopt);
    QString answer = QStringLiteral("unchanged");
    EXPECT_TRUE(InputBox(QStringLiteral("Number of elements"), QStringLiteral("50"), answer));
    EXPECT_EQ(answer, QStringLiteral("120"));
    EXPECT_FALSE(InputBox(QStringLiteral("Number of elements"), QStringLiteral("50"), answer));
    EXPECT_EQ(answer, QStringLiteral("120"));
    ASSERT_EQ(ui.inputs.size(), 2);
    EXPECT_EQ(ui.inputs[0].title, QStringLiteral("Vorlix"));
    EXPECT_EQ(ui.inputs[0].defaultText, QStringLiteral("50"));
}

// The real message box: title, icon and the button pressed come back right.
TEST(QtMessageBox, ReportsTheButtonPressed)
{
    struct Case {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::StandardButton press;
        QMessageBox::Icon shownIcon;
        MsgResult expected;
    };
    // Each row gives the buttons and icon asked for, the button pressed, and the icon and result
    // expected; Exclamation is shown as the Warning icon.
    const Case cases[] = {
        {MsgButtons::Ok, MsgIcon::Critical, QMessageBox::Ok, QMessageBox::Critical, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgIcon::None, QMessageBox::Cancel, QMessageBox::NoIcon, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgIcon::Exclamation, QMessageBox::No, QMessageBox::Warning, MsgResult::No},
    };
    QtUiServices qt;
    UiServices *previous = Set_Ui(&qt);
    for (const Case &c : cases) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            box->button(c.press)->click();
        });
        EXPECT_EQ(MsgBox(QStringLiteral("Text"), c.buttons, c.icon, 7), c.expected);
        EXPECT_EQ(title, QStringLiteral("Vorlix (7)"));
        EXPECT_EQ(icon, c.shownIcon);
    }
    Set_Ui(previous);
}

// The real printer dialog: no page range, the selection offered and preset only when
// there is one; a cancel is no choice.
TEST(QtPrinterDialog, OffersTheSelectionOnlyWhenThereIsOne)
{
    QtUiServices qt;
    for (const bool selection : {true, false}) {
        // The start values are the opposite of what is expected, so the checks fail if the timer
        // never finds the dialog.
        bool pageRange = true, offered = !selection;
        QPrinter::PrintRange preset = QPrinter::PageRange;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            offered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            preset = dialog->printer()->printRange();
            // Rejecting the dialog makes choosePrinter return false.
            dialog->reject();
        });
        QPrinter printer;
        PrintDialogRequest request;
        request.selection = selection;
        EXPECT_FALSE(qt.choosePrinter(request, printer));
        EXPECT_FALSE(pageRange);
        EXPECT_EQ(offered, selection);
        EXPECT_EQ(preset, selection ? QPrinter::Selection : QPrinter::AllPages);
    }
}
