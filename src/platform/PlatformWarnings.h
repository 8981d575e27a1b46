// The toolkit's warnings about the platform it runs on, which say nothing about a batch
// run's result: a script that reads any text on standard error as a failure must not
// see them. Every other message passes on unchanged.
#pragma once

#include <QString>
#include <QtGlobal>

namespace PlatformWarnings {

// Whether a message of the toolkit is one of those platform warnings.
bool IsPlatformWarning(const char *category, const QString &message);

// Drops the platform warnings while it lives (a message handler of the process, the
// previous one put back after).
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace PlatformWarnings
