// A text kept whole but shown in a bounded space: a caption read from a file (a status
// line, say) may be of any length, and what a window or a report shows of it must not
// grow with it. Standard C++ only.
#pragma once

#include <cstddef>
#include <string>

namespace Mod_Vorlix {

// The most characters a status line shows; longer than any the program writes.
constexpr std::size_t Status_ShownChars = 400;

// Whether `utf8` holds more than `maxChars` characters (code points).
bool Text_Exceeds(const std::string &utf8, std::size_t maxChars);

// `utf8` as shown in a bounded space: itself when it holds at most `maxChars`
// characters, else its first `maxChars` characters (never a character cut in two)
// followed by "…", which says that the text goes on.
std::string Bounded_Text(const std::string &utf8, std::size_t maxChars = Status_ShownChars);

} // namespace Mod_Vorlix
