// The status line of a computation in any language: recognised, piece by piece, as
// the program's own messages (whatever language wrote it), and written again in the
// language in use. Standard C++ only.
#pragma once

#include <string>
#include <vector>

namespace Mod_Vorlix {

// One piece of a status line (pieces are joined by " - "): the program's message of
// index Message in the message tables, with Arg1 and Arg2 in place of the first "%1" and
// the first "%2" (a mark that stands again is text, as Msg_Args writes it); or, with
// Message < 0, a text of no table, kept as it is (Text). A message may be followed by
// the status code it refers to, " (106)": its digits are Code, written back after the
// message in any language.
struct Status_Piece {
    int Message = -1;
    std::string Arg1, Arg2, Text, Code;
};

// The pieces of `line`: at each place the longest message of any of `tables` (each
// table holds one language's messages, in the same order) that ends the line or is
// followed by " - "; a text that is none of them runs to the next " - ".
std::vector<Status_Piece> Status_Pieces(const std::string &line,
                                        const std::vector<std::vector<std::string>> &tables);

// More bytes than any status line the program writes: a few messages of a few hundred
// characters, and for a failure a path of at most 4,096 bytes. A stored line longer
// than this comes from a damaged or hand-made file.
inline constexpr std::size_t Status_LongestWritten = 32 * 1024;

// A message followed by the status code it refers to, "message (106)": as a failure's
// status line and a batch run's result carry it, and as Status_Pieces reads it back.
std::string Status_WithCode(const std::string &message, const std::string &code);
inline std::string Status_WithCode(const std::string &message, int code)
{
    return Status_WithCode(message, std::to_string(code));
}

// The pieces written with the messages of `table`; a message the table has no text for
// is written as recognised.
std::string Status_Write(const std::vector<Status_Piece> &pieces, const std::vector<std::string> &table);

} // namespace Mod_Vorlix
