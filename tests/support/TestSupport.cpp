#include "support/TestSupport.h"

namespace TestSupport {
QString dataDir() { return QStringLiteral(VORLIX_TEST_DATA_DIR); }
QString binDir() { return QStringLiteral(VORLIX_BIN_DIR); }
} // namespace TestSupport
