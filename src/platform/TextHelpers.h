// Qt side of the shared text helpers: whole-text selection on focus, and the
// conversions between the engine's UTF-8 strings and Qt's strings.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace Mod_Vorlix {

// Selects the whole text of a line edit, an editable combo box or anything holding
// a QLineEdit, so that typing replaces the value.
void Select_TextAll(QWidget *control);

// The same once the event that is bringing the focus to the control (a mouse press)
// is over, so that the press does not cancel the selection; nothing when the control
// has lost the focus or is gone by then.
void Select_TextAllWhenFocused(QWidget *control);

inline QString QStr(const std::string &s) { return QString::fromStdString(s); }
inline std::string StdStr(const QString &s) { return s.toStdString(); }

} // namespace Mod_Vorlix
