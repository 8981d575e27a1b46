// Files written whole: the new content goes to a temporary file beside the old one,
// which is then renamed over it, so that a failed write never destroys the old file.
// Every file the program writes goes through here.
#pragma once

#include <QByteArray>
#include <QString>

namespace Mod_Vorlix {

// Writes `bytes` as the whole content of `path`. On failure the old file (if any) is
// left as it was, no temporary file stays behind, and *reason (when given) tells why
// (SystemReason). A write the system cuts short (a full disk, a file-size limit) is a
// failure: the last flush is checked here, since QSaveFile's commit alone takes such a
// write for a success.
bool Write_WholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// The same, except where no new file can be made beside `path` (a folder the program
// may not write) while `path` itself is a plain file it may write: that file is then
// written in place. An in-place write that fails may leave it cut short, so this is for
// a file whose old content is of no use once a new one is due (a result of an earlier
// run), never for the user's files.
bool Write_WholeFileOrInPlace(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Takes away what the file `path` holds: removes it or, where its folder refuses, empties
// it. A link is removed, never followed; a folder is left alone. True when nothing of
// the old content is left under `path`.
bool Discard_File(const QString &path);

// The seam of tests that make a save fail where no real failure can be arranged: the
// hook is called once the whole content is written and flushed, just before the
// temporary file is renamed over `path`. When it returns false the save fails there,
// as a failed rename would. No hook (the default) commits. Returns the previous hook.
using SaveCommitHook = bool (*)(const QString &path);
SaveCommitHook Set_SaveCommitHook(SaveCommitHook hook);

} // namespace Mod_Vorlix
