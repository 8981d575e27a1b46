#include "platform/PlatformWarnings.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace PlatformWarnings {

namespace {

QtMessageHandler s_next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg)
        && IsPlatformWarning(context.category, message))
        return;
    if (s_next) {
        s_next(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        std::fflush(stderr);
    }
}

} // namespace

bool IsPlatformWarning(const char *category, const QString &message)
{
    // the platform plug-ins' own categories (qt.qpa.xcb, qt.qpa.clipboard, ...)
    if (category && std::strncmp(category, "qt.qpa.", 7) == 0)
        return true;
    // what the off-screen platform says of a fixed-size window, and what the toolkit
    // says of a session without a runtime folder of its own
    return message == QLatin1String("This plugin does not support propagateSizeHints()")
        || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
        || message.startsWith(QLatin1String("QStandardPaths: wrong permissions on runtime directory"))
        || message == QLatin1String("QXcbClipboard::setMimeData: Cannot set X11 selection owner");
}

Quiet::Quiet() : previous_(qInstallMessageHandler(Filter))
{
    if (previous_ != Filter)
        s_next = previous_;
}

Quiet::~Quiet()
{
    qInstallMessageHandler(previous_);
}

} // namespace PlatformWarnings
