#include "platform/WholeFile.h"

#include <QSaveFile>

namespace Mod_Vorlix {

bool Write_WholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (!ok && file.isOpen())
        file.cancelWriting(); // commit() then removes the temporary file and fails
    ok = file.commit() && ok;
    if (!ok && reason)
        *reason = file.errorString();
    return ok;
}

} // namespace Mod_Vorlix
