// Plain language texts for tests (standard C++ only): a complete text in which entry
// j of window section k reads "<tag>S<k>E<j>", message slot s reads "<tag>M<s>" and
// own message n reads "<tag>O<n>".
#pragma once

#include "core/LangFormat.h"

#include <string>
#include <vector>

namespace LangFixture {

inline std::vector<std::string> Lines(const std::string &tag = "")
{
    std::vector<std::string> lines;
    for (int k = 0; k < Mod_Vorlix::Lang_SectionCount; ++k) {
        lines.push_back("$" + std::to_string(Mod_Vorlix::Lang_Counts[k]));
        for (int j = 1; j <= Mod_Vorlix::Lang_Counts[k]; ++j) {
            if (k == Mod_Vorlix::Lang_MessagesSection)
                lines.push_back("slot " + std::to_string(j - 1) + " >: " + tag + "M" + std::to_string(j - 1));
            else if (k == Mod_Vorlix::Lang_OwnMessagesSection)
                lines.push_back("own " + std::to_string(j - 1) + " >: " + tag + "O" + std::to_string(j - 1));
            else
                lines.push_back(tag + "S" + std::to_string(k) + "E" + std::to_string(j));
        }
    }
    return lines;
}

inline std::string Join(const std::vector<std::string> &lines, const std::string &eol = "\r\n")
{
    std::string text;
    for (const std::string &l : lines)
        text += l + eol;
    return text;
}

inline std::string Plain(const std::string &tag = "") { return Join(Lines(tag)); }

// Index in the text table of the first line of each section head in Lines().
inline std::size_t HeadLine(int k)
{
    std::size_t line = 0;
    for (int i = 0; i < k; ++i)
        line += 1 + static_cast<std::size_t>(Mod_Vorlix::Lang_Counts[i]);
    return line;
}

} // namespace LangFixture
