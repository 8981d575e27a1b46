#include "core/BoundedText.h"

namespace Mod_Vorlix {

namespace {

// The byte where character `maxChars` begins, or npos when the text holds no more
// characters than that. A byte 10xxxxxx continues the character before it only where a
// lead byte announced it; any other byte, a stray one included, is a character of its
// own, so that a text of any bytes is bounded.
std::size_t CharacterStart(const std::string &utf8, std::size_t maxChars)
{
    std::size_t chars = 0;
    int pending = 0; // continuation bytes the last lead byte announced and still to come
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80 && pending > 0) {
            --pending;
            continue;
        }
        if (chars == maxChars)
            return i;
        ++chars;
        pending = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    }
    return std::string::npos;
}

} // namespace

bool Text_Exceeds(const std::string &utf8, std::size_t maxChars)
{
    return utf8.size() > maxChars && CharacterStart(utf8, maxChars) != std::string::npos;
}

std::string Bounded_Text(const std::string &utf8, std::size_t maxChars)
{
    if (utf8.size() <= maxChars)
        return utf8;
    const std::size_t cut = CharacterStart(utf8, maxChars);
    if (cut == std::string::npos)
        return utf8;
    return utf8.substr(0, cut) + "\xe2\x80\xa6";
}

} // namespace Mod_Vorlix
