// Small helpers shared by the Qt-side tests.
#pragma once
#include <QString>

namespace TestSupport {
// Folder of the hand-written fixtures (tests/data).
QString dataDir();
// The build's program folder (build/bin): the program and the files it reads.
QString binDir();
} // namespace TestSupport
