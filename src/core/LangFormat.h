// The language file format: its scrambling and the reading of its plain text into
// the thirteen fixed-length sections. Standard C++ only, so that the build tool that
// produces the language files checks them with the very rules the program reads by.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Mod_Vorlix {

// The scrambler key: 20 upper-case letters, part of the file format (not a secret).
// Byte p of a file (from 1) is XORed with key letter (p mod 20) + 1 (from 1).
inline constexpr char Lang_ScrambleKey[] = "TBKQMZRWXHDNPLFJSVCG";
inline constexpr int Lang_ScrambleKeyLength = 20;

// Scrambling and descrambling are the same operation. `firstPos` is the position
// (from 1) in the file of data[0], so that a part of a file can be treated alone.
void Lang_Scramble(std::string &data, std::size_t firstPos = 1);

// Fixed shape of a language file.
// Section 11 holds the 99 message slots; section 12, the program's own messages (texts
// the slots have no place for), is read like them: one "label >: text" line each.
inline constexpr int Lang_SectionCount = 13;
inline constexpr int Lang_OwnMessagesCount = 106;
inline constexpr int Lang_EntryTotal = 244 + Lang_OwnMessagesCount;
inline constexpr int Lang_Counts[Lang_SectionCount] = {1, 65, 30, 3, 3, 18, 4, 1, 10, 6, 4, 99,
                                                       Lang_OwnMessagesCount};
inline constexpr int Lang_MessagesSection = 11;
inline constexpr int Lang_OwnMessagesSection = 12;
inline constexpr std::size_t Lang_MaxFileBytes = 1 << 20;  // a real file is about 20 kB
inline constexpr std::size_t Lang_MaxEntryChars = 1000;    // longest real entry: the disclaimer

// Reads the plain (descrambled, UTF-8) text of a language file. On success `entries`
// holds Lang_EntryTotal + 1 texts (index 0 empty, then section after section) and the
// result is true. On failure `entries` is untouched, the result is false and `why`
// (when given) tells which line broke which rule.
// A text of the twelve sections without the own messages (a translator's file in the
// documented format) is accepted: its own-message entries stay empty and *ownMissing
// (when given) is set; it is false after a text of all thirteen sections.
bool Lang_ParseText(const std::string &plain, std::vector<std::string> &entries,
                    std::string *why = nullptr, bool *ownMissing = nullptr);

// The language name of a file from the start of its plain text (the line after the
// first line holding "$1"), as the language list shows it. False when the text ends
// before such a name line.
bool Lang_NameFromStart(const std::string &plainStart, std::string &name);

// Whether the bytes are well-formed UTF-8.
bool Lang_IsUtf8(const std::string &bytes);

} // namespace Mod_Vorlix
