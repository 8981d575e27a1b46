// The few characters the program writes "in the Symbol font", as the Unicode
// characters that font shows for them: q θ, m μ, e ε, n ν, y ψ, U+00A2 ′ (prime) and
// U+00BE a horizontal line (an em dash, which the installed fonts have). Every other
// character stands for itself.
#pragma once

#include <QString>

namespace SymbolText {

QChar toUnicode(QChar c);
QString toUnicode(const QString &text);

} // namespace SymbolText
