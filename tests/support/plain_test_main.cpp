// Test entry point of the test programs without Qt (engine, model): the host pinned
// as for every test program, then the tests.
#include "support/TestHost.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TestSupport::PinTestHost();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
