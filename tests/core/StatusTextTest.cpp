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
        // a message with the status code it refers to, the code kept
        {"Convergence reached (106)", "Convergence atteinte (106)"},
        {"Stopped (3) - no value known yet (1)", "Arrêté (3) - aucune valeur connue (1)"},
        {"Convergence reached (106) - read by hand", "Convergence atteinte (106) - read by hand"},
        {"between 1 and 2 only (12)", "entre 1 et 2 seulement (12)"},
        // no code: not digits, not closed, too long, or followed by more text
        {"Convergence reached (x)", "Convergence reached (x)"},
        {"Convergence reached (106", "Convergence reached (106"},
        {"Convergence reached (1234567)", "Convergence reached (1234567)"},
        {"Convergence reached (106) soon", "Convergence reached (106) soon"},
        {"Convergence reached ()", "Convergence reached ()"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ToFrench(row.line), row.french) << row.line;
    // Back to English from French.
    EXPECT_EQ(Status_Write(Status_Pieces("Arrêté - aucune valeur connue", {French, English}), English),
              "Stopped - no value known yet");
}

// A message whose mark stands twice (a language file may hold one): only the first "%1"
// is a mark, the second is text, as the writer puts it. Each text the message is read by
// is searched for on its own, so a piece holding some of them is never taken for it,
// and nothing comes out altered in the other language or back.
TEST(StatusText, AMarkThatStandsAgainIsTextAsTheWriterPutsIt)
{
    const std::vector<std::string> uk = {"Q%1bb%2cc%1dd", "Stopped"};
    const std::vector<std::string> fr = {"R%1ee%2ff%1gg", "Arrêté"};
    const std::string written = Msg_Args(uk[0], " x ", " y ");
    ASSERT_EQ(written, "Q x bb y cc%1dd");
    const struct {
        const char *row;
        std::string line, french;
        int first; // the message of the first piece, -1: a text of no table
    } rows[] = {
        {"the line of two pieces, the second without cc", "Qx bb y cc - Qz bb dd x dd", "Qx bb y cc - Qz bb dd x dd", -1},
        {"as written", written, "R x ee y ff%1gg", 0},
        {"as written, then another piece", written + " - Stopped", "R x ee y ff%1gg - Arrêté", 0},
        {"the repeated mark filled by hand", "Q x bb y cc x dd", "Q x bb y cc x dd", -1},
        {"each piece its own", "Q1bb2cc%1dd - Q3bb4cc%1dd", "R1ee2ff%1gg - R3ee4ff%1gg", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        const std::vector<Status_Piece> pieces = Status_Pieces(row.line, {uk, fr});
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(pieces.front().Message, row.first);
        const std::string french = Status_Write(pieces, fr);
        EXPECT_EQ(french, row.french);
        EXPECT_EQ(Status_Write(Status_Pieces(french, {fr, uk}), uk), row.line);
    }
    const std::vector<Status_Piece> two = Status_Pieces("Qx bb y cc - Qz bb dd x dd", {uk, fr});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].Message, -1);
    EXPECT_EQ(two[1].Text, "Qz bb dd x dd");
    const std::vector<Status_Piece> filled = Status_Pieces(written, {uk, fr});
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].Arg1, " x ");
    EXPECT_EQ(filled[0].Arg2, " y ");
    // Two searches of one message never share a remembered place: the "cc" found for
    // the first piece is no "bb" of the second, which is then text of no table.
    const std::vector<Status_Piece> shared = Status_Pieces("Q bb x - Q1cc2cc", {{"Q%1bb%2cc"}});
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].Message, -1);
    EXPECT_EQ(shared[1].Message, -1);
    EXPECT_EQ(shared[1].Text, "Q1cc2cc");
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
