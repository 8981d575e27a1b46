// A label that shows a text of any length in a bounded space: the text's beginning,
// marked "…" where it goes on, with a longer part of it on hover. The label keeps no
// copy of the whole text: whoever owns the text keeps it.
#pragma once

#include "core/BoundedText.h"

#include <string>

class QLabel;

namespace Mod_Vorlix {

// Shows `utf8` in `label` as plain text, at most `maxChars` characters of it; a longer
// text is cut and marked, and its first 3 x `maxChars` characters show on hover,
// wrapped. A text that fits clears the hover text.
void Set_BoundedText(QLabel *label, const std::string &utf8, std::size_t maxChars = Status_ShownChars);

// Lays `label` out so that what it shows never widens its page: it wraps at the width
// its layout gives it, whatever the longest word.
void Bound_LabelWidth(QLabel *label);

} // namespace Mod_Vorlix
