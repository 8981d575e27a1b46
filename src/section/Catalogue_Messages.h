// The section catalogue's own messages, in the program's languages. The language files
// have no slot for them yet; they all live here until they move there.
#pragma once

#include "model/SectionCatalog.h"

#include <QString>
#include <vector>

namespace Mod_Section {

// The message for a fault of the catalogue `file`, in the language `code` ("UK",
// "FR"; any other code gives English). `lines` are the lines concerned (none for a
// missing file or a file without series; the profiles left out for BadRow).
QString Catalogue_Message(const QString &code, Catalog_Fault fault, const QString &file,
                          const std::vector<long> &lines);

} // namespace Mod_Section
