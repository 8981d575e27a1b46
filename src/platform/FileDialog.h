// File tests and the open/save file dialog shared by every window.
#pragma once

#include <QString>

class QWidget;

namespace Mod_Vorlix {

// Whether the path names an existing file or folder. False for an empty or blank
// path; never fails.
bool FileExists(const QString &path);

// The folder part of a path: the text before its last "/". A file in the root
// folder gives "/", a bare file name gives "" (the current folder).
QString PathOf(const QString &path);

// Open (mode 1) or save (mode 2) dialog for files of `extension` (".DAT", ".VRX"),
// starting in `folder` and proposing `defaultName`.
// Returns the chosen path without its extension, in its own letter case, or an
// empty text when nothing acceptable was chosen (Cancel, a name holding "*", or in
// an open dialog a file of another extension). A save dialog given a name with
// another extension keeps the whole name, so that the caller's extension is added
// to it rather than the save being dropped.
// After a choice, `folder` becomes the chosen file's folder; on Cancel it is left.
// `chosenPath`, when given, receives the file to use: the chosen path with its
// extension as it was typed or found (".dat" stays ".dat"), or with `extension`
// added when the save dialog's name had another one. Prefer it to appending the
// extension to the result, which names another file when the case differs.
// `extensionAdded`, when given, tells whether `extension` was added to the dialog's
// name: the dialog then asked nothing about replacing the file `chosenPath` names.
QString Show_FileDialog(QWidget *parent, int mode, QString &folder, const QString &extension,
                        const QString &defaultName, QString *chosenPath = nullptr,
                        bool *extensionAdded = nullptr);

} // namespace Mod_Vorlix
