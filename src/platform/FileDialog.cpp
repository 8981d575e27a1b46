/*
 * Provides path tests and the open/save dialog wrapper. Show_FileDialog fills a FileDialogRequest
 * from its arguments and passes it to the Ui chooser. It then splits the returned name into a stem
 * and a file path to use, and moves the caller's folder to the chosen file's folder.
 */
#include "platform/FileDialog.h"

#include "platform/Ui.h"

#include <QFileInfo>

namespace Mod_Vorlix {

bool FileExists(const QString &path)
{
    // A blank path is refused before the file system is asked.
    if (path.trimmed().isEmpty())
        return false;
    return QFileInfo::exists(path);
}

QString PathOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // A slash at index 0, as in "/a.dat", gives "/" rather than an empty folder.
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString Show_FileDialog(QWidget *parent, int mode, QString &folder, const QString &extension,
                        const QString &defaultName, QString *chosenPath, bool *extensionAdded)
{
    const qsizetype dot = extension.indexOf(QLatin1Char('.'));
    FileDialogRequest request;
    // Any mode other than 2 opens.
    request.mode = mode == 2 ? 2 : 1;
    request.folder = folder;
    request.filter = QLatin1Char('*') + extension;
    // ".DAT" gives filter "*.DAT" and suffix "DAT". An extension without a dot is used whole as
    // the suffix.
    request.defaultSuffix = dot < 0 ? extension : extension.mid(dot + 1);
    request.defaultName = defaultName;
    request.parent = parent;

    const QString name = Ui().chooseFile(request);
    if (name.isEmpty() || name.contains(QLatin1Char('*')))
        return QString();

    // The extension is the end of the name, in any letter case; a folder whose
    // name holds the extension text is left alone.
    QString stem;
    QString file = name;
    // An open dialog returns an empty text for a name of another extension. A save dialog appends
    // the extension and keeps the typed name as the stem.
    if (!extension.isEmpty() && name.endsWith(extension, Qt::CaseInsensitive)) {
        stem = name.left(name.size() - extension.size());
    } else if (request.mode == 2) {
        stem = name;
        file = name + extension;
    } else {
        return QString();
    }
    // Rejects a name that is the extension alone or a folder followed by it: "/data/.DAT" leaves
    // stem "/data/".
    if (stem.isEmpty() || stem.endsWith(QLatin1Char('/')))
        return QString();

    folder = PathOf(name);
    if (chosenPath)
        *chosenPath = file;
    // True only when the save branch appended the extension.
    if (extensionAdded)
        *extensionAdded = file != name;
    return stem;
}

} // namespace Mod_Vorlix
