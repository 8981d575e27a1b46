// Entry point of the tests that need a real X display (a virtual one, Xvfb): what
// other programs see of ours, and screenshots for a person to look at. CTest starts
// them under xvfb-run; without a display they are skipped.
#include "platform/ClipboardKeeper.h"
#include "support/SharedState.h"
#include "support/TestHost.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The clipboard keeper, as the program's own entry starts it: a hand-over made by a
    // test starts this program (the one running) as its keeper.
    if (ClipboardKeeper::IsKeeperCommand(argc, argv))
        return ClipboardKeeper::Serve(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("No X display: the Xvfb tests are skipped.\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    TestSupport::PinTestHost();
    QApplication app(argc, argv);
    TestSupport::GuardSharedStateOfEveryTest();
    return RUN_ALL_TESTS();
}
