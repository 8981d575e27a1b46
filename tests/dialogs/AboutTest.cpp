// About box: version line, title, closing, and the system-information window.
#include "dialogs/Frm_About.h"
#include "dialogs/Frm_Help.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "dialogs/SplashScreen.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"
#include "support/ShippedLanguage.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

// Each shipped language is loaded in turn, and every text of the about box and splash screen must
// equal that language's section 9 entries.
TEST(WindowTexts, AboutSplashAndHelpWindowsShowTheLanguagesTexts)
{
    for (const char *code : {"UK", "FR"}) {
        const TestSupport::ShippedLanguage lang(code);
        ASSERT_TRUE(lang.Loaded()) << code;
        // Each Create builds a new box; the QPointer becomes null once the box is deleted after
        // closing.
        QPointer<Frm_About> about = Frm_About::Create();
        EXPECT_EQ(about->windowTitle(), Lang_Entry(9, 1));
        EXPECT_EQ(about->Lbl_Description->text(), Lang_Entry(9, 2));
        EXPECT_EQ(about->Lbl_Auteur->text(), Lang_Entry(9, 3));
        EXPECT_EQ(about->Lbl_Disclaimer->text(), Lang_Entry(9, 4));
        EXPECT_EQ(about->Lbl_Soutien->text(), Lang_Entry(9, 5));
        EXPECT_EQ(about->Cmd_SysInfo->text(), Lang_Entry(9, 6));
        EXPECT_EQ(about->Lbl_Version->text(), QStr(Msg_VersionLabel) + QStringLiteral(" 1.0.0"));
        // If the entry were empty, the equalities above would also pass for a blank window, so
        // this makes them meaningful.
        EXPECT_FALSE(Lang_Entry(9, 1).isEmpty());
        about->close();

        SplashScreen &splash = SplashScreen::instance();
        EXPECT_EQ(splash.Lbl_Disclaimer->text(), Lang_Entry(9, 4));
        EXPECT_EQ(splash.lblVersion->text(), Version_Line());
        // The deferred delete is flushed after unloading so that the next language gets a freshly
        // built splash screen.
        SplashScreen::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The help window keeps its layout caption when it is created while the main window
// loads; created later it takes the language's caption.
TEST(WindowTexts, HelpWindowCaptionDependsOnTheMainWindowLoading)
{
    const TestSupport::ShippedLanguage lang("FR");
    ASSERT_TRUE(lang.Loaded());
    Frm_Help &help = Frm_Help::instance();
    // A caption that is not the language's, so the test can tell whether Form_Load replaced it.
    const QString layoutCaption = QStringLiteral("Help");
    help.setWindowTitle(layoutCaption);
    // This global flag is reset below before the second load, so later tests see the main window
    // as loaded.
    MainForm_Loading = true;
    help.Form_Load();
    EXPECT_EQ(help.windowTitle(), layoutCaption);
    MainForm_Loading = false;
    help.Form_Load();
    EXPECT_EQ(help.windowTitle(), Lang_Entry(7, 1));
    // Unless the two captions differ, the check above could not tell the two cases apart.
    EXPECT_NE(Lang_Entry(7, 1), layoutCaption);
}

TEST(AboutBox, ShowsTitleAndVersionLineAndClosesOnOk)
{
    // A fixed label word keeps the startsWith check independent of whichever language is loaded.
    Msg_VersionLabel = "Version";
    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    EXPECT_EQ(about->Lbl_Title->text(), QStringLiteral("Vorlix"));
    EXPECT_EQ(about->Lbl_Version->text(), Version_Line());
    EXPECT_TRUE(about->Lbl_Version->text().startsWith(QStringLiteral("Version ")));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred to within the window frame, whose size is known only once shown.
    EXPECT_LE((about->frameGeometry().center() - area.center()).manhattanLength(), 6);

    QTest::mouseClick(about->Cmd_OK, Qt::LeftButton);
    // Closing only schedules deletion; flushing deferred deletes is what lets the QPointer go
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull()); // each opening loads a new box
}

TEST(AboutBox, SystemInformationIsAReadOnlyWindowOfWhatQtReports)
{
    // A distinctive application path that the report must quote; this global is cleared at the end
    // for the tests that follow.
    Path_App = QStringLiteral("/opt/vorlix-test/");
    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    QTest::mouseClick(about->Cmd_SysInfo, Qt::LeftButton);
    QPointer<QDialog> info = about->SysInfo_Window();
    ASSERT_FALSE(info.isNull());
    EXPECT_TRUE(info->isVisible());
    // The window is not modal, so the about box stays usable beside it.
    EXPECT_FALSE(info->isModal());
    EXPECT_TRUE(about->isVisible()); // the about box stays open

    auto *text = info->findChild<QPlainTextEdit *>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    const QString report = text->toPlainText();
    EXPECT_TRUE(report.contains(QString::fromLatin1(qVersion())));
    EXPECT_TRUE(report.contains(QGuiApplication::platformName()));
    EXPECT_TRUE(report.contains(QStringLiteral("Screens (%1)").arg(QGuiApplication::screens().size())));
    EXPECT_TRUE(report.contains(QStringLiteral("/opt/vorlix-test/")));

    // A second click brings the same window forward.
    QTest::mouseClick(about->Cmd_SysInfo, Qt::LeftButton);
    EXPECT_EQ(about->SysInfo_Window(), info.data());
    // Only one text box under the about box shows that the second click built no second window.
    EXPECT_EQ(about->findChildren<QPlainTextEdit *>().size(), 1);

    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting the about box also deletes the information window it owns.
    EXPECT_TRUE(info.isNull());
    Path_App.clear();
}
