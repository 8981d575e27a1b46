// What the tests under X wait for: conditions, never a fixed time.
#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <functional>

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

} // namespace OnX
