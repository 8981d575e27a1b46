// A status line recognised piece by piece as the program's messages of any language and
// written again in another: marks carry their texts, the longest message wins, and a
// text of no table is kept as it stands.
#include "core/StatusText.h"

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

} // namespace
