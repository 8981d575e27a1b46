// Language files, as read from disk (scrambled) and as plain text: the reading never
// fails on any bytes; a text it accepts holds every entry of every section, each
// within its length and in UTF-8, and reads the same once written out again as the
// build tool's sources are written (heads, entries, labelled messages). The language
// name at the start of a file is found the same way in its first bytes.
#include "FuzzCheck.h"

#include "core/LangFormat.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

namespace {

std::size_t Characters(const std::string &s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// A plain text of the entries, in the sources' form.
std::string Written(const std::vector<std::string> &entries)
{
    std::string t;
    int e = 1;
    for (int s = 0; s < Lang_SectionCount; ++s) {
        t += "$" + std::to_string(Lang_Counts[s]) + "\r\n";
        const bool messages = s == Lang_MessagesSection || s == Lang_OwnMessagesSection;
        for (int k = 0; k < Lang_Counts[s]; ++k, ++e)
            t += (messages ? "M" + std::to_string(k) + " >: " : std::string()) + entries[e] + "\r\n";
    }
    return t;
}

void Check(const std::string &plain)
{
    std::vector<std::string> entries;
    std::string why;
    if (!Lang_ParseText(plain, entries, &why)) {
        FUZZ_CHECK(!why.empty(), "a refusal without a reason");
        FUZZ_CHECK(entries.empty(), "a refusal fills the entries");
        return;
    }
    FUZZ_CHECK(entries.size() == static_cast<std::size_t>(Lang_EntryTotal) + 1 && entries[0].empty(), "entries");
    bool rewritable = true;
    for (int i = 1; i <= Lang_EntryTotal; ++i) {
        const std::string &e = entries[i];
        FUZZ_CHECK(Characters(e) <= Lang_MaxEntryChars && Lang_IsUtf8(e), "entry %d", i);
        FUZZ_CHECK(e.find('\n') == std::string::npos, "entry %d holds a line end", i);
        // a window entry that is blank or starts like a comment or a head cannot be
        // written as a line of its own
        rewritable = rewritable && !e.empty() && e.find_first_not_of(' ') != std::string::npos && e[0] != '\'' &&
                     e[0] != '$' && e.back() != '\r';
    }
    if (rewritable) {
        std::vector<std::string> again;
        FUZZ_CHECK(Lang_ParseText(Written(entries), again, &why), "written out again, refused: %s", why.c_str());
        for (int e = 1; e <= Lang_EntryTotal; ++e)
            FUZZ_CHECK(again[e] == entries[e], "entry %d changed", e);
    }
    std::string name;
    if (Lang_NameFromStart(plain.substr(0, 100), name))
        FUZZ_CHECK(name.size() <= 100, "name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Check(bytes);
    std::string plain = bytes;
    Lang_Scramble(plain);
    Check(plain);
    std::string twice = plain;
    Lang_Scramble(twice);
    FUZZ_CHECK(twice == bytes, "scrambling twice is not the identity");
    // a part of a file descrambled alone matches the whole
    if (size > 7) {
        std::string part = bytes.substr(7);
        Lang_Scramble(part, 8);
        FUZZ_CHECK(part == plain.substr(7), "descrambling from a position");
    }
    return 0;
}
