// A message's "%1" and "%2" filled with what the caller puts there, which is never
// filled in turn.
#include "core/Messages.h"

#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

TEST(MessageArgs, ArgumentsAreNeverFilledInTurn)
{
    const struct {
        const char *text, *a1, *a2, *filled;
    } cases[] = {
        {"The file %1 cannot be read: %2", "my%20beam.vrx", "No such file", "The file my%20beam.vrx cannot be read: No such file"},
        {"%2 before %1", "%2", "%1", "%1 before %2"},
        {"%1 and %1", "a", "b", "a and %1"}, // each once, where it first stands
        {"no marks", "a", "b", "no marks"},
        {"ends with %", "a", "b", "ends with %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Msg_Args(c.text, c.a1, c.a2), c.filled) << c.text;
}

} // namespace
