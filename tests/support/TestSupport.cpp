/*
 * Gives the folders the build fixes for the tests, copies shipped files into a test's own folder,
 * and writes kept files whole: Keep and Keep_Copy both go through KeepWhole, which writes through
 * a QSaveFile so that the file shows under its name only once committed.
 */
#include "support/TestSupport.h"

#include <QSaveFile>

#include <functional>

namespace TestSupport {
QString dataDir() { return QStringLiteral(VORLIX_TEST_DATA_DIR); }
QString binDir() { return QStringLiteral(VORLIX_BIN_DIR); }

QStringList CopyShippedFiles(const QString &folder, const QStringList &names)
{
    const QDir source(QStringLiteral(VORLIX_SOURCE_DIR "/data"));
    const QDir help(source.filePath(QStringLiteral("help")));
    const QDir bin(binDir());
    QList<QPair<QDir, QString>> shipped{{source, QStringLiteral("Vorlix.INI")},
                                        {source, QStringLiteral("SECTION.DB")}};
    for (const QString &f : help.entryList({QStringLiteral("VRX_*.HLP")}, QDir::Files))
        shipped.append({help, f});
    for (const QString &f : bin.entryList({QStringLiteral("VORLIX_*.MSG")}, QDir::Files))
        shipped.append({bin, f});
    QStringList copied;
    for (const auto &[dir, name] : shipped) {
        // An empty names list copies every shipped file; otherwise only the named ones, and a name
        // found in no source folder is simply not copied.
        if (!names.isEmpty() && !names.contains(name))
            continue;
        const QString to = QDir(folder).filePath(name);
        // QFile::copy does not overwrite an existing file, so any old one is removed first.
        QFile::remove(to);
        if (QFile::copy(dir.filePath(name), to)) {
            // A copy keeps the source's mode; adding the owner's write bit lets a test rewrite a
            // file copied from a read-only source.
            QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
            copied << name;
        }
    }
    return copied;
}

namespace {
bool KeepWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // The chain stops at the first failure; an uncommitted QSaveFile is discarded, leaving a file
    // already at path as it was.
    return file.open(QIODevice::WriteOnly) && write(file) && file.commit();
}
} // namespace

bool Keep(const QImage &image, const QString &path)
{
    return KeepWhole(path, [&](QIODevice &out) { return image.save(&out, "PNG"); });
}

bool Keep_Copy(const QString &source, const QString &path)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // A short write counts as a failure, so the file is not committed.
    return KeepWhole(path, [&](QIODevice &out) { return out.write(bytes) == bytes.size(); });
}
} // namespace TestSupport
