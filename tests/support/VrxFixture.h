// Writes a model as a direct-data file, for the tests that need one on disk: the
// text the program's writers produce, refused as they refuse it.
#pragma once

#include <fstream>
#include <string>

#include "engine/DirectDataFile.h"

namespace TestSupport {

inline bool WriteVrx(const std::string &path, const Mod_Vorlix::DirectData &d, std::string *error,
                     const Mod_Vorlix::VrxHeader &header = Mod_Vorlix::VrxHeader())
{
    if (!Mod_Vorlix::CheckDirectData(d, error))
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << Mod_Vorlix::DirectDataText(d, header);
    if (file.flush())
        return true;
    if (error) *error = "Cannot write " + path;
    return false;
}

} // namespace TestSupport
