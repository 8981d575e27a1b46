/*
 * Reads language files. Lang_Scramble XORs bytes with the repeating key, and Lang_IsUtf8 checks
 * the descrambled bytes. Lang_ParseText drops a BOM, splits the text into lines and walks the
 * thirteen sections, matching each head's count and collecting the entries into one vector indexed
 * from 1. Lang_NameFromStart reads only the name line from a start of a file that may be cut
 * short. The static_asserts bind the header's key and section counts to these rules at compile
 * time.
 */
#include "core/LangFormat.h"

namespace Mod_Vorlix {

// sizeof counts the terminating NUL, hence the minus one.
static_assert(sizeof(Lang_ScrambleKey) - 1 == Lang_ScrambleKeyLength, "the key has 20 letters");

namespace {

constexpr bool KeyIsUpperCase()
{
    for (int i = 0; i < Lang_ScrambleKeyLength; ++i)
        if (Lang_ScrambleKey[i] < 'A' || Lang_ScrambleKey[i] > 'Z')
            return false;
    return true;
}
// Every byte from A to Z is non-zero, so scrambling changes every byte it touches.
static_assert(KeyIsUpperCase(), "the key is made of upper-case letters");

constexpr int CountTotal()
{
    int total = 0;
    for (int c : Lang_Counts)
        total += c;
    return total;
}
// 1+65+30+3+3+18+4+1+10+6+4+99 = 244, plus 106 = 350; this sum keeps Lang_ParseText's entry index
// inside its vector.
static_assert(CountTotal() == Lang_EntryTotal, "the section counts make the entry total");

// Lines of a text: split at LF, one CR before it dropped, so CR LF and LF files read
// alike. A last line without its line end counts; the empty piece after a final
// line end does not.
std::vector<std::string> SplitLines(const std::string &text)
{
    // E.g. "a\r\nb\n" gives ["a","b"] and "a\n\nb" gives ["a","","b"]. A CR is dropped only when
    // an LF follows it, so "a\rb" is one line, and an unended last line keeps a trailing CR.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string::npos;
        if (!ended)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (ended && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string WithoutBom(const std::string &text)
{
    // Drops a UTF-8 byte order mark, which would otherwise put three bytes before a first line's
    // '$'.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        return text.substr(3);
    return text;
}

bool IsBlank(const std::string &line)
{
    // Only spaces count: an empty line is blank, a line of TABs is not.
    return line.find_first_not_of(' ') == std::string::npos;
}

// The apostrophe must be in the first column; an indented one makes an ordinary text line.
bool IsComment(const std::string &line) { return !line.empty() && line[0] == '\''; }

std::string TrimBlanks(const std::string &s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The count of a section head: the number after "$", blanks around it allowed;
// anything else reads as 0.
int HeadCount(const std::string &line)
{
    // The caller has checked that line[0] is '$', so substr(1) is valid. More than six digits read
    // as 0, which keeps n within int. E.g. "$ 65 " gives 65, while "$6a" and "$" give 0, and 0
    // matches no section count.
    const std::string t = TrimBlanks(line.substr(1));
    if (t.empty() || t.size() > 6)
        return 0;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::size_t CharCount(const std::string &utf8)
{
    // Counts the bytes that are not 10xxxxxx; on text Lang_IsUtf8 accepted, this is the number of
    // code points.
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

bool Fail(std::string *why, std::size_t lineNo, const std::string &text)
{
    if (why)
        *why = lineNo ? "line " + std::to_string(lineNo) + ": " + text : text;
    return false;
}

} // namespace

void Lang_Scramble(std::string &data, std::size_t firstPos)
{
    // p runs from firstPos, so with firstPos 1, data[0] uses key index 1 and the byte at file
    // position 20 uses index 0. A chunk starting at position 41 scrambles exactly as it would in a
    // whole-file pass, and applying the function twice restores the bytes.
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::size_t p = firstPos + i;
        data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^
                                    static_cast<unsigned char>(Lang_ScrambleKey[p % Lang_ScrambleKeyLength]));
    }
}

bool Lang_IsUtf8(const std::string &bytes)
{
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        std::size_t len;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // Bytes 0x80–0xBF cannot start a character and 0xF8–0xFF are no lead byte, so both end
            // the check.
            return false;
        }
        // A sequence cut short by the end of the text fails.
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // overlong forms, surrogates and values beyond Unicode are refused
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

bool Lang_ParseText(const std::string &plainIn, std::vector<std::string> &entries, std::string *why,
                    bool *ownMissing)
{
    // The size test runs on the raw text, before the BOM is dropped.
    if (plainIn.size() > Lang_MaxFileBytes)
        return Fail(why, 0, "the file is too large to be a language file");
    const std::string plain = WithoutBom(plainIn);
    if (!Lang_IsUtf8(plain))
        return Fail(why, 0, "the text is not UTF-8 (a damaged or unscrambled file)");

    const std::vector<std::string> lines = SplitLines(plain);
    // 351 slots; e is pre-incremented, so the first entry lands at index 1 and index 0 stays
    // empty.
    std::vector<std::string> result(Lang_EntryTotal + 1);
    int section = 0;
    int e = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string &line = lines[i++];
        // Text between sections that is not a head is skipped; IsBlank catches an empty line
        // before line[0] is read.
        if (IsBlank(line) || IsComment(line) || line[0] != '$')
            continue;
        if (section >= Lang_SectionCount)
            return Fail(why, i, "a section head after the last section");
        const int count = HeadCount(line);
        if (count != Lang_Counts[section])
            return Fail(why, i, "section " + std::to_string(section) + " announces '" + line.substr(1) +
                                    "' entries, " + std::to_string(Lang_Counts[section]) + " expected");
        // Message sections keep only the text after the first ">:", trimmed of blanks. Other
        // sections keep the whole line, leading blanks and a leading '$' included.
        const bool messages = section == Lang_MessagesSection || section == Lang_OwnMessagesSection;
        // Blank and comment lines inside a section are skipped without being counted, so taken
        // advances only on an entry.
        for (int taken = 0; taken < count;) {
            if (i >= lines.size())
                return Fail(why, 0, "the text ends inside section " + std::to_string(section) + " after " +
                                        std::to_string(taken) + " of its " + std::to_string(count) +
                                        " entries");
            const std::string &entryLine = lines[i++];
            if (IsBlank(entryLine) || IsComment(entryLine))
                continue;
            std::string entry;
            if (messages) {
                const std::size_t mark = entryLine.find(">:");
                if (mark == std::string::npos)
                    return Fail(why, i, "a message line without \">:\"");
                entry = TrimBlanks(entryLine.substr(mark + 2));
            } else {
                entry = entryLine;
            }
            if (CharCount(entry) > Lang_MaxEntryChars)
                return Fail(why, i, "an entry longer than " + std::to_string(Lang_MaxEntryChars) +
                                        " characters");
            // e never passes 350: at most 13 sections are read, and their counts sum to
            // Lang_EntryTotal.
            result[++e] = std::move(entry);
            ++taken;
        }
        ++section;
    }
    // Twelve sections (e = 244) pass with entries 245 to 350 left empty; fewer sections fail.
    if (section < Lang_OwnMessagesSection)
        return Fail(why, 0, "the text ends after " + std::to_string(section) + " of the " +
                                std::to_string(Lang_SectionCount) + " sections");
    if (ownMissing)
        *ownMissing = section == Lang_OwnMessagesSection;
    // entries is written only here, so every failure leaves the caller's vector as it was.
    entries = std::move(result);
    return true;
}

bool Lang_NameFromStart(const std::string &plainStart, std::string &name)
{
    const std::string text = WithoutBom(plainStart);
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line holding "$1" anywhere is taken, whatever else it holds.
        if (lines[i].find("$1") == std::string::npos)
            continue;
        if (i + 1 >= lines.size())
            return false;
        std::string n = lines[i + 1];
        // True when the name line is the text's last line and the text does not end in LF, i.e.
        // the read start stopped inside that line.
        const bool cut = i + 2 == lines.size() && !text.empty() && text.back() != '\n';
        if (cut) {
            // the start of the file may end inside a character: drop its first bytes
            std::size_t k = n.size();
            // Steps back over continuation bytes to the last lead byte and drops that lead byte
            // with its continuation bytes when its sequence is incomplete. E.g. a name ending in a
            // lone 0xC3 loses that byte, while a complete two-byte character stays.
            while (k > 0 && (static_cast<unsigned char>(n[k - 1]) & 0xC0) == 0x80)
                --k;
            if (k > 0 && static_cast<unsigned char>(n[k - 1]) >= 0xC0 && !Lang_IsUtf8(n.substr(k - 1)))
                n.resize(k - 1);
            // SplitLines keeps the CR of an unended line, so it is removed here.
            if (!n.empty() && n.back() == '\r')
                n.pop_back();
        }
        name = n;
        return true;
    }
    return false;
}

} // namespace Mod_Vorlix
