// Test entry point for every test program that needs Qt widgets: runs headless.
#include "support/SharedState.h"
#include "support/TestHost.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Tests never show a window on a real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::PinTestHost();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    TestSupport::GuardSharedStateOfEveryTest();
    return RUN_ALL_TESTS();
}
