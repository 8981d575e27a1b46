// About box: version line, title, closing, and the system-information window.
#include "startup/Frm_About.h"
#include "startup/Globals.h"
#include "startup/SplashScreen.h"
#include "startup/std/Messages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

TEST(AboutBox, ShowsTitleAndVersionLineAndClosesOnOk)
{
    // Msg_VersionLabel is shared by every test, so its value is saved here and put back at the
    // end; only EXPECT checks come before that, so the restore always runs.
    const std::string oldLabel = Msg_VersionLabel;
    Msg_VersionLabel = "Version";
    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    EXPECT_EQ(about->Lbl_Title->text(), QStringLiteral("Vorlix"));
    EXPECT_EQ(about->Lbl_Version->text(), Version_Line());
    EXPECT_TRUE(about->Lbl_Version->text().startsWith(QStringLiteral("Version ")));
    // The available geometry leaves out the screen's reserved areas, and the centre of that area
    // is the reference the box's frame is checked against.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred to within the window frame, whose size is known only once shown.
    EXPECT_LE((about->frameGeometry().center() - area.center()).manhattanLength(), 6);

    QTest::mouseClick(about->Cmd_OK, Qt::LeftButton);
    // The box is deleted only once its posted deferred deletion is processed, so these events are
    // run now before the QPointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull()); // each opening loads a new box
    Msg_VersionLabel = oldLabel;
}

TEST(AboutBox, SystemInformationIsAReadOnlyWindowOfWhatQtReports)
{
    // A folder that can be recognised in the report; it is cleared at the end so the other tests
    // start with an empty program folder.
    Path_App = QStringLiteral("/opt/vorlix-test/");
    QPointer<Frm_About> about = Frm_About::Create();
    about->show();
    QTest::mouseClick(about->Cmd_SysInfo, Qt::LeftButton);
    // The QPointer turns null when the information window is destroyed, which the check after
    // closing the about box relies on.
    QPointer<QDialog> info = about->SysInfo_Window();
    ASSERT_FALSE(info.isNull());
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->isModal());
    EXPECT_TRUE(about->isVisible()); // the about box stays open

    auto *text = info->findChild<QPlainTextEdit *>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    const QString report = text->toPlainText();
    EXPECT_TRUE(report.contains(QString::fromLatin1(qVersion())));
    EXPECT_TRUE(report.contains(QGuiApplication::platformName()));
    // The report gives the screen count in the form "Screens (n)", e.g. "Screens (2)" on two
    // monitors.
    EXPECT_TRUE(report.contains(QStringLiteral("Screens (%1)").arg(QGuiApplication::screens().size())));
    EXPECT_TRUE(report.contains(QStringLiteral("/opt/vorlix-test/")));

    // A second click brings the same window forward.
    QTest::mouseClick(about->Cmd_SysInfo, Qt::LeftButton);
    EXPECT_EQ(about->SysInfo_Window(), info.data());
    // A single text edit among the about box's descendants means the second click made no new
    // window, and that the information window sits under the about box.
    EXPECT_EQ(about->findChildren<QPlainTextEdit *>().size(), 1);

    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The information window goes with the about box, so it is null once the box's deferred
    // deletion has run.
    EXPECT_TRUE(info.isNull());
    Path_App.clear();
}
