/*
 * Splits a settings text into lines, reads the language code from it, and writes the text back
 * with the language line set. Reading and writing both go through Settings_Lines and both match
 * the key anywhere in a line, but reading stops at the first such line while writing replaces
 * every one.
 */
#include "core/SettingsFormat.h"

namespace Mod_Vorlix {

namespace {

// The same six characters as std::isspace in the C locale, with no dependence on the current
// locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

} // namespace

std::vector<std::string> Settings_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // With no LF left, the rest of the text is the last line; a text ending in LF stops at
        // start == size, so no empty line follows it.
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Only a CR right before the LF is dropped, so "a\r\n" gives "a" and a CR elsewhere in the
        // line stays.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (last)
            break;
        start = end + 1;
    }
    return lines;
}

bool Settings_IsLanguageCode(const std::string &code)
{
    if (code.empty() || code.size() > 4)
        return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool Settings_LanguageCode(const std::string &text, std::string &code)
{
    for (const std::string &line : Settings_Lines(text)) {
        const std::size_t at = line.find(Settings_LanguageKey);
        if (at == std::string::npos)
            continue;
        // sizeof counts the terminating null, hence the minus 1: b starts just after the "=".
        std::size_t b = at + sizeof Settings_LanguageKey - 1;
        std::size_t e = line.size();
        while (b < e && isSpace(line[b]))
            ++b;
        while (e > b && isSpace(line[e - 1]))
            --e;
        std::string found = line.substr(b, e - b);
        // Only ASCII letters are raised, so " de " becomes "DE" and bytes outside a-z reach the
        // code check unchanged.
        for (char &c : found)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (!Settings_IsLanguageCode(found))
            return false;
        code = found;
        return true;
    }
    return false;
}

std::string Settings_WithLanguage(const std::string &text, const std::string &code)
{
    const std::string newLine = Settings_LanguageKey + code;
    std::string out;
    bool replaced = false;
    for (const std::string &line : Settings_Lines(text)) {
        if (line.find(Settings_LanguageKey) != std::string::npos) {
            out += newLine;
            replaced = true;
        } else {
            out += line;
        }
        // Every line is ended by CR LF, so a file with LF line ends comes back with CR LF.
        out += "\r\n";
    }
    // Without the line the next start could not find its language.
    if (!replaced)
        out += newLine + "\r\n";
    return out;
}

} // namespace Mod_Vorlix
