#include "platform/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace Mod_Vorlix {

namespace {

SaveCommitHook CommitHook = nullptr;

} // namespace

SaveCommitHook Set_SaveCommitHook(SaveCommitHook hook)
{
    const SaveCommitHook previous = CommitHook;
    CommitHook = hook;
    return previous;
}

bool Write_WholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    errno = 0;
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    const int systemError = errno;
    QString why;
    if (ok && CommitHook && !CommitHook(path)) {
        ok = false;
        why = QStringLiteral("The file could not be replaced");
    }
    if (!ok) {
        if (why.isEmpty())
            why = file.errorString();
        // a write cut short may leave only "Unknown error": the system's reason then
        if (systemError != 0 && (why.isEmpty() || why == QStringLiteral("Unknown error")))
            why = QString::fromLocal8Bit(std::strerror(systemError));
        if (file.isOpen())
            file.cancelWriting(); // commit() then removes the temporary file and fails
    }
    ok = file.commit() && ok;
    if (!ok && why.isEmpty())
        why = file.errorString();
    if (!ok && reason)
        *reason = why;
    return ok;
}

} // namespace Mod_Vorlix
