// A status line recognised piece by piece as the program's messages of any language and
// written again in another: marks carry their texts, the longest message wins, and a
// text of no table is kept as it stands.
#include "core/StatusText.h"

#include "core/Messages.h"

#include <gtest/gtest.h>

namespace {

using namespace Mod_Vorlix;

const std::vector<std::string> English = {"Convergence reached", "Stopped", "no value known yet",
                                          "Stopped - by the limit", "between %1 and %2 only", "%1", ""};
const std::vector<std::string> French = {"Convergence atteinte", "Arrêté", "aucune valeur connue",
                                         "Arrêté - par la limite", "entre %1 et %2 seulement", "%1", ""};

std::string ToFrench(const std::string &line)
{
    return Status_Write(Status_Pieces(line, {English, French}), French);
}

TEST(StatusText, EachPieceOfTheProgramsOwnIsWrittenInTheOtherLanguage)
{
    const struct {
        const char *line, *french;
    } rows[] = {
        {"Convergence reached", "Convergence atteinte"},
        {"Stopped - no value known yet", "Arrêté - aucune valeur connue"},
        {"Stopped - by the limit", "Arrêté - par la limite"}, // the longest message, not two
        {"Convergence reached - between 1.5 and 1.6 only", "Convergence atteinte - entre 1.5 et 1.6 seulement"},
        {"Convergence reached - read by hand", "Convergence atteinte - read by hand"},
        {"Convergence reached soon", "Convergence reached soon"}, // not a whole piece
        {"Convergence atteinte", "Convergence atteinte"},
        {"", ""},
        {"Stopped - ", "Arrêté - "},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ToFrench(row.line), row.french) << row.line;
    // Back to English from French.
    EXPECT_EQ(Status_Write(Status_Pieces("Arrêté - aucune valeur connue", {French, English}), English),
              "Stopped - no value known yet");
}

// A status line of any length is read in one pass: a damaged or hand-made line of a
// megabyte, of no message or of pieces that a mark's text could begin, comes back as it
// stands (reading it once took the square of its length: half an hour at this size).
TEST(StatusText, AMegabyteLineIsReadInOnePassAndKeptAsItStands)
{
    const std::vector<std::string> marks = {"%1 bits", "%1 (built with %2)", "Direct-data file: %1",
                                            "between %1 and %2 only"};
    std::string line;
    while (line.size() < 1000000)
        line += "abc - ";
    line += "the end";
    EXPECT_EQ(Status_Write(Status_Pieces(line, {English, French, marks}), French), line);
    // Pieces of the program's own at each end of it still speak the other language.
    const std::string framed = "Stopped - " + line + " - Convergence reached";
    EXPECT_EQ(Status_Write(Status_Pieces(framed, {English, French, marks}), French),
              "Arrêté - " + line + " - Convergence atteinte");
    // A mark's text found once far along the line serves every place before it.
    const std::string built = line + " - 7 (built with gcc)";
    const std::vector<Status_Piece> pieces = Status_Pieces(built, {marks});
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().Message, 1); // the longest match: the whole line is its first mark
    EXPECT_EQ(pieces.front().Arg2, "gcc");
    EXPECT_EQ(Status_Write(pieces, marks), built);
}

// Arguments are put in one pass: each mark of the message once, an argument's own marks
// kept as text.
TEST(StatusText, ArgumentsArePutInOnePass)
{
    const struct {
        const char *text, *a1, *a2, *out;
    } rows[] = {
        {"page %1 / %2", "%2", "7", "page %2 / 7"},
        {"page %1 / %2", "3", "%1", "page 3 / %1"},
        {"%2 before %1", "one", "two", "two before one"},
        {"%1 and %1", "x", "", "x and %1"}, // each mark once, where it first stands
        {"no marks", "x", "y", "no marks"},
        {"100%", "x", "", "100%"},
        {"%3 stays", "x", "", "%3 stays"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Msg_Args(row.text, row.a1, row.a2), row.out) << row.text;
}

} // namespace
