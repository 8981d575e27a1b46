/*
 * Maps the characters written for the Symbol font to the Unicode characters that font shows; the
 * string form maps each character of a copy, and unlisted characters pass through unchanged.
 */
#include "platform/SymbolText.h"

namespace SymbolText {

QChar toUnicode(QChar c)
{
    switch (c.unicode()) {
    case u'q': return QChar(0x03B8); // θ
    case u'm': return QChar(0x03BC); // μ
    case u'e': return QChar(0x03B5); // ε
    case u'n': return QChar(0x03BD); // ν
    case u'y': return QChar(0x03C8); // ψ
    case 0x00A2: return QChar(0x2032); // ′
    case 0x00BE: return QChar(0x2014); // line segment
    default: return c;
    }
}

QString toUnicode(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = toUnicode(c);
    return out;
}

} // namespace SymbolText
