// Test support for the tests that change the language: whole-file reads and writes,
// snapshots of the language tables, and the language state saved and put back.
#pragma once

#include "engine/EngineState.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as the whole content of the file.
inline void WriteRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The language text table, entries 0 to Lang_NbEntries.
inline QStringList TableSnapshot()
{
    QStringList t;
    for (const QString &s : Mod_Vorlix::Lang_Text)
        t << s;
    return t;
}

// The 99 message slots.
inline std::vector<std::string> SlotSnapshot()
{
    std::vector<std::string> s;
    for (std::string *slot : Mod_Vorlix::Lang_Messages)
        s.push_back(*slot);
    return s;
}

// The language state (the program folder, the settings and language file paths, the
// language code, the text table, the message slots and the own messages), saved when
// made and put back when destroyed, the toolkit's texts following it and Msg_Error cleared.
class SavedLanguage {
public:
    SavedLanguage()
        : app_(Mod_Vorlix::Path_App), ini_(Mod_Vorlix::Path_FileINI), msg_(Mod_Vorlix::Path_FileMSG),
          code_(Mod_Vorlix::Language_Code), table_(TableSnapshot()), slots_(SlotSnapshot())
    {
        for (std::string *own : Mod_Vorlix::Own_Messages)
            own_.push_back(*own);
    }
    ~SavedLanguage()
    {
        using namespace Mod_Vorlix;
        Path_App = app_;
        Path_FileINI = ini_;
        Path_FileMSG = msg_;
        Language_Code = code_;
        for (int i = 0; i <= Lang_NbEntries; ++i)
            Lang_Text[i] = table_[i];
        for (int s = 0; s < Msg_Count; ++s)
            *Lang_Messages[s] = slots_[static_cast<std::size_t>(s)];
        for (int s = 0; s < Msg_OwnCount; ++s)
            *Own_Messages[s] = own_[static_cast<std::size_t>(s)];
        Apply_QtTranslations(); // the toolkit's texts follow the language put back
        Msg_Error.clear();
    }
    SavedLanguage(const SavedLanguage &) = delete;
    SavedLanguage &operator=(const SavedLanguage &) = delete;

private:
    QString app_, ini_, msg_, code_;
    QStringList table_;
    std::vector<std::string> slots_;
    std::vector<std::string> own_;
};

} // namespace TestSupport
