// The settings file (Vorlix.INI): a small text file of lines, of which the program
// reads and writes only the language line "LANGUAGE=<code>". Standard C++ only, so
// that the reading can be tried on any text without a window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Mod_Vorlix {

// A real settings file holds a line or two; a larger file is not one.
inline constexpr std::size_t Settings_MaxFileBytes = 64 * 1024;
inline constexpr char Settings_LanguageKey[] = "LANGUAGE=";

// The lines of a text: LF or CR LF ends a line, and the empty piece after the last
// line end is no line. Bytes are kept as they are.
std::vector<std::string> Settings_Lines(const std::string &text);

// Whether `code` names a language file VORLIX_<code>.MSG: one to four upper-case
// letters or digits, nothing that could lead elsewhere.
bool Settings_IsLanguageCode(const std::string &code);

// The language code of a settings text: on the first line holding "LANGUAGE=" (case
// included, anywhere in the line), the rest of the line without the blanks around it,
// in upper case. False when no line holds the key or when the code found is not a
// language code (Settings_IsLanguageCode); no later line is then looked at.
bool Settings_LanguageCode(const std::string &text, std::string &code);

// The settings text with every line holding "LANGUAGE=" replaced by
// "LANGUAGE=<code>" (one added at the end when there is none), every other line kept
// byte for byte, each line ended by CR LF.
std::string Settings_WithLanguage(const std::string &text, const std::string &code);

} // namespace Mod_Vorlix
