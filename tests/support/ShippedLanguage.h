// The program's own language files, as the build puts them in its program folder,
// loaded for tests that read the texts the program shows.
#pragma once

#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "support/LanguageState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace TestSupport {

// Reads VORLIX_<code>.MSG of the build's program folder into the language tables and
// the message table, and makes <code> the language in use (the toolkit's own texts
// included). False, with the reason in Msg_Error, when the file cannot be read.
inline bool Load_ShippedLanguage(const char *code)
{
    using namespace Mod_Vorlix;
    Path_FileMSG = binDir() + QStringLiteral("/VORLIX_") + QLatin1String(code) + QStringLiteral(".MSG");
    if (!Read_FileMSG())
        return false;
    Load_Messages();
    Language_Code = QLatin1String(code);
    Apply_QtTranslations();
    return true;
}

// A shipped language in use while it lives; the language state before it (the toolkit's
// texts included) comes back afterwards.
class ShippedLanguage {
public:
    explicit ShippedLanguage(const char *code) : loaded_(Load_ShippedLanguage(code))
    {
        EXPECT_TRUE(loaded_) << code;
    }
    ~ShippedLanguage() = default;
    bool Loaded() const { return loaded_; }
    ShippedLanguage(const ShippedLanguage &) = delete;
    ShippedLanguage &operator=(const ShippedLanguage &) = delete;

private:
    SavedLanguage saved_;
    bool loaded_;
};

} // namespace TestSupport
