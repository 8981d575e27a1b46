#include "platform/WholeFile.h"

#include "platform/SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace Mod_Vorlix {

namespace {

SaveCommitHook CommitHook = nullptr;

// Where a save through a temporary file failed.
enum class Failure { None, Open, Later };

// The reason of a call on `file` that failed, given `systemError`, errno read right
// after it: the system's reason in the program's language (a write cut short may leave
// the file only "Unknown error"), or the file's own text where the call set none.
QString ReasonOf(int systemError, const QFileDevice &file)
{
    return systemError != 0 ? SystemReason(systemError, file.errorString()) : file.errorString();
}

Failure Save(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    // errno is read at once after each call that may fail, before any other call (a
    // stat of the missing file would leave ENOENT) can change it.
    errno = 0;
    const bool opened = file.open(QIODevice::WriteOnly);
    int systemError = errno;
    bool ok = opened;
    if (ok) {
        errno = 0;
        ok = file.write(bytes) == bytes.size() && file.flush();
        systemError = errno;
    }
    QString why;
    if (!ok) {
        // QSaveFile refuses a folder in the place of the file by its own check, with
        // no failing call behind it
        if (!opened && QFileInfo(path).isDir())
            systemError = EISDIR;
        why = ReasonOf(systemError, file);
    } else if (CommitHook && !CommitHook(path)) {
        ok = false;
        why = QStringLiteral("The file could not be replaced");
    }
    if (!ok && file.isOpen())
        file.cancelWriting(); // commit() then removes the temporary file and fails
    errno = 0;
    const bool committed = file.commit();
    const int commitError = errno;
    ok = committed && ok;
    if (ok)
        return Failure::None;
    if (why.isEmpty()) // the rename (or the last flush) of the commit failed
        why = ReasonOf(commitError, file);
    if (reason)
        *reason = why;
    return opened ? Failure::Later : Failure::Open;
}

// A plain file of `path` (no link, no folder) written over where it lies.
bool WriteInPlace(const QString &path, const QByteArray &bytes, QString *reason)
{
    QFile file(path);
    errno = 0;
    // the first call that fails ends the chain, so errno is still its own here
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
    const int systemError = errno;
    if (!ok && reason)
        *reason = ReasonOf(systemError, file);
    file.close();
    return ok;
}

bool IsPlainFile(const QFileInfo &info) { return info.isFile() && !info.isSymLink(); }

} // namespace

SaveCommitHook Set_SaveCommitHook(SaveCommitHook hook)
{
    const SaveCommitHook previous = CommitHook;
    CommitHook = hook;
    return previous;
}

bool Write_WholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    return Save(path, bytes, reason) == Failure::None;
}

bool Write_WholeFileOrInPlace(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString why;
    const Failure failure = Save(path, bytes, &why);
    if (failure == Failure::None)
        return true;
    if (failure == Failure::Open && IsPlainFile(QFileInfo(path))) {
        if (WriteInPlace(path, bytes, &why))
            return true;
    }
    if (reason)
        *reason = why;
    return false;
}

bool Discard_File(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path); // the link goes; what it points to is never touched
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    if (QFile::remove(path))
        return true;
    QFile file(path);
    return file.resize(0);
}

} // namespace Mod_Vorlix
