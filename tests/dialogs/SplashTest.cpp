// Splash screen: version line, date, placement above other windows, closing by a key.
#include "app/Language.h"
#include "dialogs/SplashScreen.h"
#include "core/Messages.h"
#include "support/TestSupport.h"
#include "support/ValueGuard.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

namespace {

// Puts label into Msg_VersionLabel through ValueGuard, so the version line starts with a known
// word.
struct LabelGuard : TestSupport::ValueGuard<std::string> {
    explicit LabelGuard(const std::string &label) : ValueGuard(Msg_VersionLabel, label) {}
};

// Delivers pending deleteLater events, so a closed splash is really destroyed before QPointer or
// Loaded is checked.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }


} // namespace

TEST(VersionLine, LabelBlankAndDottedNumbers)
{
    LabelGuard g("Version");
    EXPECT_EQ(Version_Line(1, 0, 11), QStringLiteral("Version 1.0.11"));
    // Without arguments the line uses App_Major, App_Minor and App_Revision.
    EXPECT_EQ(Version_Line(), QStringLiteral("Version %1.%2.%3").arg(App_Major).arg(App_Minor).arg(App_Revision));
}

TEST(VersionLine, FollowsTheProjectVersion)
{
    QFile f(QStringLiteral(VORLIX_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Captures the three numbers after VERSION in the project() call of the source folder's
    // CMakeLists.txt; each must equal the program's own.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(project\(\s*Vorlix\s+VERSION\s+(\d+)\.(\d+)\.(\d+))"))
            .match(QString::fromUtf8(f.readAll()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toInt(), App_Major);
    EXPECT_EQ(m.captured(2).toInt(), App_Minor);
    EXPECT_EQ(m.captured(3).toInt(), App_Revision);
}

TEST(SplashScreen, LoadWritesVersionAndDateAndStaysOnTopInTheMiddle)
{
    LabelGuard g("Version");
    SplashScreen::Show_Splash();
    ASSERT_TRUE(SplashScreen::Loaded());
    SplashScreen &s = SplashScreen::instance();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.lblVersion->text(), Version_Line());
    // The date label holds a fixed text.
    EXPECT_EQ(s.LblDate->text(), QStringLiteral("02/2012"));
    EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's centre lies within 6 pixels, summed over x and y, of the centre of the primary
    // screen's free area.
    EXPECT_LE((s.frameGeometry().center() - area.center()).manhattanLength(), 6);
    SplashScreen::Unload();
    flushDeletes();
}

TEST(SplashScreen, CharacterKeysCloseItOtherKeysDoNot)
{
    struct Case {
        Qt::Key key;
        bool closes;
    };
    // Letters, Escape, Return and Space close the splash; a modifier or function key alone does
    // not.
    const Case cases[] = {{Qt::Key_A, true},      {Qt::Key_Escape, true}, {Qt::Key_Return, true},
                          {Qt::Key_Space, true},  {Qt::Key_Shift, false}, {Qt::Key_F5, false}};
    for (const Case &c : cases) {
        SplashScreen::Show_Splash();
        QPointer<SplashScreen> s = &SplashScreen::instance();
        QTest::keyClick(s.data(), c.key);
        flushDeletes();
        EXPECT_EQ(SplashScreen::Loaded(), !c.closes) << c.key;
        EXPECT_EQ(s.isNull(), c.closes) << c.key;
        // Unload after each case, closed or not, so the next Show_Splash starts from nothing.
        SplashScreen::Unload();
        flushDeletes();
    }
}

// Start-up shows the splash and waits with events running; the main window's load waits
// again, reads the disclaimer, then hides and unloads the splash.
TEST(SplashScreen, StartUpSequenceWithAndWithoutAKey)
{
    for (bool keyPressed : {false, true}) {
        SplashScreen::Show_Splash();
        QPointer<SplashScreen> shown = &SplashScreen::instance();
        if (keyPressed)
            QTimer::singleShot(0, shown.data(), [shown] { QTest::keyClick(shown.data(), Qt::Key_X); });
        TestSupport::FlushEvents();
        EXPECT_EQ(shown.isNull(), keyPressed);
        EXPECT_EQ(SplashScreen::Loaded(), !keyPressed);

        // The main window reads the language's disclaimer from the splash screen.
        EXPECT_EQ(SplashScreen::instance().Lbl_Disclaimer->text(), Lang_Entry(9, 4));
        if (keyPressed) {
            EXPECT_FALSE(SplashScreen::instance().isVisible()); // loaded again, never shown
        }
        SplashScreen::Unload();
        SplashScreen::Unload(); // a second unload finds nothing to do
        flushDeletes();
        EXPECT_FALSE(SplashScreen::Loaded());
        // The first splash is gone in both runs, whether a key closed it or Unload did.
        EXPECT_TRUE(shown.isNull());
    }
}
