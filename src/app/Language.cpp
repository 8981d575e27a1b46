/*
 * Loads the program's texts. Read_Language takes the language code from the settings file and
 * finds its VORLIX_<code>.MSG file in the program folder. Read_FileMSG then parses that file into
 * Lang_Text and the section tables, and Load_Messages copies the message sections into the message
 * strings, so these three run in that order. Change_Language loads another code's file, saves the
 * code and only then replaces the tables and messages. Status_InLanguage rewrites stored status
 * lines into the language in use.
 */
#include "app/Language.h"

#include "core/StatusText.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "app/Globals.h"
#include "core/LangFormat.h"
#include "core/Messages.h"
#include "core/SettingsFormat.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <string>
#include <vector>

namespace Mod_Vorlix {

// Two sets of constants describe the language file's shape; these checks stop the build when they
// disagree.
static_assert(Lang_NbSections == Lang_SectionCount && Lang_NbEntries == Lang_EntryTotal &&
                  Lang_MsgSection == Lang_MessagesSection && Lang_OwnMsgSection == Lang_OwnMessagesSection,
              "one shape of the language file");
static_assert(Lang_Counts[Lang_MessagesSection] == Msg_Count, "the messages fill the 99 slots");
static_assert(Lang_Counts[Lang_OwnMessagesSection] == Msg_OwnCount, "one entry per own message");
static_assert(Lang_NbEntries + 1 - 146 == Msg_Count + Msg_OwnCount, "the messages end the file");

Type_LanguageTables LanguageInUse;

namespace {

constexpr qint64 kMaxIniBytes = static_cast<qint64>(Settings_MaxFileBytes);

// A file of the program folder. Path_App normally ends with "/".
QString AppFile(const QString &name)
{
    // An empty Path_App gives the bare name, which resolves against the current folder.
    if (Path_App.isEmpty() || Path_App.endsWith(QLatin1Char('/')))
        return Path_App + name;
    return Path_App + QLatin1Char('/') + name;
}

QString MsgFileName(const QString &code) { return QStringLiteral("VORLIX_") + code + QStringLiteral(".MSG"); }

// A language code names a file: one to four upper-case letters or digits, nothing
// that could lead elsewhere.
bool IsValidCode(const QString &code) { return Settings_IsLanguageCode(code.toStdString()); }

// Msg_Error always gets the message and *error gets it only when asked for; the false lets callers
// write return Failure(...).
bool Failure(const QString &message, QString *error = nullptr)
{
    Msg_Error = message.toStdString();
    if (error)
        *error = message;
    return false;
}

// Reads and checks a whole language file. On failure nothing but `message` is set.
bool LoadLanguageFile(const QString &path, std::vector<std::string> &entries, QString &message)
{
    // Set before any check, so each false return below names the unreadable file.
    message = QStringLiteral("Error in reading ") + path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > static_cast<qint64>(Lang_MaxFileBytes))
        return false;
    // Read as long as the file is (a buffer of the largest size allowed would stay in
    // the heap of a batch run), and refused if it grew past the limit meanwhile.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() > static_cast<qsizetype>(Lang_MaxFileBytes))
        return false;
    std::string plain(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The bytes pass through Lang_Scramble before parsing; the parser also reports whether the
    // own-messages section is absent.
    Lang_Scramble(plain);
    bool ownMissing = false;
    if (!Lang_ParseText(plain, entries, nullptr, &ownMissing))
        return false;
    if (ownMissing) {
        // A translator's file of the twelve documented sections: the program's own
        // texts, which it has no place for, stay English.
        const std::size_t first = static_cast<std::size_t>(Lang_SecStart[Lang_OwnMsgSection]);
        for (int i = 0; i < Msg_OwnCount && i < Own_MessagesEnglishCount; ++i)
            entries[first + static_cast<std::size_t>(i)] = Own_MessagesEnglish[i];
        std::fprintf(stderr, "vorlix: %s has no section of the program's own messages: they are shown in English\n",
                     qPrintable(QDir::toNativeSeparators(path)));
    }
    return true;
}

// Entries must hold Lang_NbEntries + 1 texts, index 0 included. Section starts are rebuilt from
// the fixed Lang_Counts, counting from 1: counts 3 and 5 give starts 1 and 4, and the next starts
// at 9, the same for every file.
void CommitTables(const std::vector<std::string> &entries)
{
    for (int i = 0; i <= Lang_NbEntries; ++i)
        Lang_Text[i] = QString::fromStdString(entries[static_cast<std::size_t>(i)]);
    short start = 1;
    for (int k = 0; k < Lang_NbSections; ++k) {
        Lang_SecCount[k] = static_cast<short>(Lang_Counts[k]);
        Lang_SecStart[k] = start;
        start = static_cast<short>(start + Lang_SecCount[k]);
    }
    Lang_NbFormSec = 10;
}

} // namespace

// Entry n counts from 1 within section k: a section starting at 4 gives n = 2 from Lang_Text[5].
// Out-of-range requests get a static empty string, so the reference stays valid.
const QString &Lang_Entry(int k, int n)
{
    static const QString empty;
    if (k < 0 || k >= Lang_NbSections || n < 1 || n > Lang_SecCount[k])
        return empty;
    return Lang_Text[Lang_SecStart[k] + n - 1];
}

// Language_Code and Path_FileMSG change only once the code is read and its file exists; otherwise
// Msg_Error says why.
bool Read_Language()
{
    const QString iniError = QStringLiteral("Error in reading ") + Path_FileINI;
    QFile ini(Path_FileINI);
    if (!ini.open(QIODevice::ReadOnly) || ini.size() > kMaxIniBytes)
        return Failure(iniError);
    const QByteArray bytes = ini.read(kMaxIniBytes + 1);
    if (ini.error() != QFileDevice::NoError)
        return Failure(iniError);

    std::string found;
    if (!Settings_LanguageCode(bytes.toStdString(), found))
        return Failure(iniError);
    const QString code = QString::fromLatin1(found.c_str());
    const QString path = AppFile(MsgFileName(code));
    if (!QFileInfo(path).isFile())
        return Failure(QStringLiteral("File ") + path + QStringLiteral(" not found"));
    Language_Code = code;
    Path_FileMSG = path;
    return true;
}

// Parses into a local vector, so a bad file leaves the tables in use untouched.
bool Read_FileMSG()
{
    std::vector<std::string> entries;
    QString message;
    if (!LoadLanguageFile(Path_FileMSG, entries, message))
        return Failure(message);
    CommitTables(entries);
    return true;
}

// Needs the tables committed first; texts go to Lang_Messages and Own_Messages position by
// position.
void Load_Messages()
{
    int k = Lang_SecStart[Lang_MsgSection];
    for (int s = 0; s < Msg_Count; ++s, ++k)
        *Lang_Messages[s] = Lang_Text[k].toStdString();
    k = Lang_SecStart[Lang_OwnMsgSection];
    for (int s = 0; s < Msg_OwnCount; ++s, ++k)
        *Own_Messages[s] = Lang_Text[k].toStdString();
}

// The code is trimmed and upper-cased, so " fr " is stored as FR. A missing settings file is no
// error: Settings_WithLanguage starts from empty contents.
bool Write_Language(const QString &codeIn, QString *error)
{
    const QString code = codeIn.trimmed().toUpper();
    if (!IsValidCode(code))
        return Failure(QStringLiteral("Invalid language code \"") + codeIn + QStringLiteral("\""), error);

    QByteArray old;
    QFile ini(Path_FileINI);
    if (ini.exists()) {
        if (!ini.open(QIODevice::ReadOnly) || ini.size() > kMaxIniBytes)
            return Failure(QStringLiteral("Error in reading ") + Path_FileINI, error);
        old = ini.read(kMaxIniBytes + 1);
        if (ini.error() != QFileDevice::NoError)
            return Failure(QStringLiteral("Error in reading ") + Path_FileINI, error);
        ini.close();
    }

    const QByteArray bytes = QByteArray::fromStdString(Settings_WithLanguage(old.toStdString(), code.toStdString()));
    if (!Write_WholeFile(Path_FileINI, bytes))
        return Failure(QStringLiteral("Error in writing ") + Path_FileINI, error);
    return true;
}

// The new file is parsed and the code saved before anything in use is replaced, so an invalid
// code, a missing or bad file or a failed save leaves the current language in place.
bool Change_Language(const QString &codeIn, QString *error)
{
    const QString code = codeIn.trimmed().toUpper();
    if (!IsValidCode(code))
        return Failure(QStringLiteral("Invalid language code \"") + codeIn + QStringLiteral("\""), error);
    const QString path = AppFile(MsgFileName(code));
    if (!QFileInfo(path).isFile())
        return Failure(QStringLiteral("File ") + path + QStringLiteral(" not found"), error);

    std::vector<std::string> entries;
    QString message;
    if (!LoadLanguageFile(path, entries, message))
        return Failure(message, error);
    if (!Write_Language(code, error))
        return false;

    // The name shown while there is no file follows the language.
    std::string *const placeholders[] = {&Msg_Untitled, &Msg_DefaultData, &Msg_NewFile, &Msg_NoDataFile};
    // Remembers which placeholder message a name shows, not its text; it must run before
    // Load_Messages replaces those texts, and the name then takes the new language's text. Empty
    // placeholders never match.
    auto placeholderOf = [&placeholders](const QString &name) -> std::string * {
        for (std::string *p : placeholders)
            if (!p->empty() && name == QString::fromStdString(*p))
                return p;
        return nullptr;
    };
    std::string *const currentName = placeholderOf(CurrentFileName);
    std::string *const directData = placeholderOf(Path_DirectData);

    CommitTables(entries);
    Language_Code = code;
    Path_FileMSG = path;
    Load_Messages();
    Apply_QtTranslations();
    if (currentName)
        CurrentFileName = QString::fromStdString(*currentName);
    if (directData)
        Path_DirectData = QString::fromStdString(*directData);
    return true;
}

void Apply_QtTranslations()
{
    // The previous call's translator is removed and deleted first, so at most one stays installed.
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    const QString locale = QString::fromStdString(Msg_QtLocale).trimmed();
    // English is the toolkit's own language.
    if (locale.isEmpty() || locale.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
        return;
    auto *loaded = new QTranslator;
    // Loads the qtbase translations for the locale from the toolkit's folder; on failure none is
    // installed.
    if (!loaded->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(loaded)) {
        delete loaded;
        return;
    }
    translator = loaded;
}

QString Status_InLanguage(const QString &line)
{
    return Status_InLanguage(QStringList{line}).front();
}

QStringList Status_InLanguage(const QStringList &lines)
{
    // All-empty input returns unchanged, without reading any language file.
    if (std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.isEmpty(); }))
        return lines;
    // The messages in use first, then those of every installed language.
    auto messagesOf = [](auto text) {
        std::vector<std::string> table;
        table.reserve(static_cast<std::size_t>(Msg_Count + Msg_OwnCount));
        for (int s = 0; s < Msg_Count; ++s)
            table.push_back(text(Lang_SecStart[Lang_MsgSection] + s));
        for (int s = 0; s < Msg_OwnCount; ++s)
            table.push_back(text(Lang_SecStart[Lang_OwnMsgSection] + s));
        return table;
    };
    std::vector<std::vector<std::string>> tables;
    tables.push_back(messagesOf([](int i) { return Lang_Text[i].toStdString(); }));
    QList<LanguageItem> languages;
    // Load_LanguageList sets Msg_Error when no file exists; the earlier message is put back.
    const std::string error = Msg_Error; // no language list is no fault here
    const bool listed = Load_LanguageList(&languages);
    Msg_Error = error;
    if (listed) {
        for (const LanguageItem &l : languages) {
            if (l.code == Language_Code)
                continue;
            std::vector<std::string> entries;
            QString message;
            if (LoadLanguageFile(AppFile(MsgFileName(l.code)), entries, message))
                tables.push_back(messagesOf([&entries](int i) { return entries[static_cast<std::size_t>(i)]; }));
        }
    }
    // Status_Pieces matches each line against all tables, and Status_Write rebuilds it from the
    // first table, the language in use.
    QStringList out;
    for (const QString &line : lines)
        out << (line.isEmpty() ? line
                               : QString::fromStdString(Status_Write(Status_Pieces(line.toStdString(), tables),
                                                                     tables.front())));
    return out;
}

bool Load_LanguageList(QList<LanguageItem> *items)
{
    // Case-sensitive: only names like VORLIX_FR.MSG count; the captured part becomes the item's
    // code.
    static const QRegularExpression fileName(QStringLiteral("^VORLIX_([A-Z0-9]{1,4})\\.MSG$"));
    QList<LanguageItem> found;
    const QDir dir(Path_App.isEmpty() ? QStringLiteral(".") : Path_App);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &info : files) {
        const QRegularExpressionMatch m = fileName.match(info.fileName());
        if (!m.hasMatch())
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Only the start of the file: the name follows the first head.
        const QByteArray start = file.read(100);
        // Only the first 100 bytes pass through Lang_Scramble; a file whose name is not found
        // there is left out.
        std::string plain(start.constData(), static_cast<std::size_t>(start.size()));
        Lang_Scramble(plain);
        std::string name;
        if (!Lang_NameFromStart(plain, name))
            continue;
        found.append({m.captured(1), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))});
    }
    // *items gets the list even when empty; an empty list also sets Msg_Error and returns false.
    if (items)
        *items = found;
    if (found.isEmpty())
        return Failure(QStringLiteral("No language files VORLIX_*.MSG found"));
    return true;
}

} // namespace Mod_Vorlix
