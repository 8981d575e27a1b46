// What the tests under X wait for: conditions, never a fixed time.
#pragma once

#include "mainwindow/Frm_Vorlix.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"

#include <QElapsedTimer>
#include <QRect>
#include <QScreen>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace OnX {

// The window of `w` painted now and the X server caught up with it: the paint is
// flushed to the server and a round trip made, so that what the screen shows is the
// window's last frame.
inline void Painted(QWidget *w)
{
    // what is pending first (a resize, a layout): the repaint below is then the last
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // twice: a first paint may change what a picture holds (one painted at a new size
    // draws itself again), and the second shows it
    for (int round = 0; round < 2; ++round) {
        w->window()->repaint();
        QGuiApplication::sync();
    }
}

// Polls, letting events run, until `done` holds (another process is at work);
// false when `ms` passed first.
inline bool WaitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A default main window of 1200 x 900 on screen, on its results page (the diagrams come
// along), "." as the decimal separator and its solver file in a folder of its own.
class ResultsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Mod_Vorlix;
        Decimal_Sep = ".";
        Msg_NoEigenmode = "No buckling mode to show";
        ASSERT_TRUE(dir.isValid());
        Path_FileVRX = dir.filePath(QStringLiteral("Vorlix.VRX"));
        w = std::make_unique<Frm_Vorlix>();
        w->Startup().Init_Default();
        w->resize(1200, 900);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // the screenshots compare what the screen shows: the whole window must be on it
        const QRect screen = w->screen()->geometry();
        ASSERT_TRUE(screen.contains(w->geometry()))
            << "a screen of " << screen.width() << " x " << screen.height()
            << " cannot show the whole window: run these tests on a screen of 1280 x 1024 (xvfb-run's own)";
        w->Tab_Vorlix->setCurrentIndex(3); // the diagrams come along to the results page
        QCoreApplication::processEvents();
    }
    void TearDown() override { w.reset(); }

    QTemporaryDir dir;
    std::unique_ptr<Frm_Vorlix> w;
};

} // namespace OnX
