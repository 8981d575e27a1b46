// What the system says when a write is refused, and the words the program's language
// gives for it: the expected side of the tests of a refused save.
#pragma once

#include "core/Messages.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace TestSupport {

// The error number the system gives when `path` is opened for writing (made when
// `create`, and removed again); 0 when it may be.
inline int OpenError(const QString &path, bool create)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | (create ? O_CREAT | O_EXCL : 0), 0600);
    const int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        ::close(fd);
        if (create)
            ::unlink(name.constData());
    }
    return error;
}

// The reason the language in use gives for a refused write of error number `error`;
// empty, with a failure, for a number no refused write should give.
inline std::string RefusalReason(int error)
{
    switch (error) {
    case EACCES: return Mod_Vorlix::Msg_PermissionDenied;
    case EPERM: return Mod_Vorlix::Msg_NotPermitted;
    case EISDIR: return Mod_Vorlix::Msg_IsAFolder;
    default: ADD_FAILURE() << "not the error of a refused write: " << error; return std::string();
    }
}

} // namespace TestSupport
