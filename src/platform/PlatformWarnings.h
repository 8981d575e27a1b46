// The toolkit's warnings about the platform it runs on, which say nothing about a batch
// run's result: a script that reads any text on standard error as a failure must not
// see them. Every other message passes on unchanged.
#pragma once

#include <QString>

namespace PlatformWarnings {

// Whether a message of the toolkit is one of those platform warnings.
bool IsPlatformWarning(const char *category, const QString &message);

// Drops the platform warnings from here on (a message handler for the whole process).
void Quiet();

} // namespace PlatformWarnings
