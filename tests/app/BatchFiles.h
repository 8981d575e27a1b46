// Direct-data files and language set-up shared by the batch tests.
#pragma once

#include "engine/DirectDataFile.h"
#include "support/VrxFixture.h"
#include "engine/EngineState.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "core/Messages.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BatchFiles {

inline QString Examples() { return QStringLiteral(VORLIX_SOURCE_DIR "/examples"); }

inline QString Example(const char *name) { return Examples() + QLatin1Char('/') + QString::fromLatin1(name); }

inline QStringList AllExamples()
{
    QStringList files;
    const QDir dir(Examples());
    for (const QString &f : dir.entryList({QStringLiteral("*.vrx"), QStringLiteral("*.VRX")}, QDir::Files))
        files << dir.filePath(f);
    return files;
}

// The uniform-moment example with its moments scaled by `factor`, written to `path`.
inline void ScaledMoments(const QString &path, double factor)
{
    Mod_Vorlix::DirectData d;
    ASSERT_TRUE(Mod_Vorlix::ReadDirectData(Example("ipe300_uniform_moment.vrx").toStdString(), d));
    for (auto &m : d.Moments) {
        m.M1 *= factor;
        m.M2 *= factor;
    }
    std::string error;
    ASSERT_TRUE(TestSupport::WriteVrx(path.toStdString(), d, &error)) << error;
}

// The same beam cut to `nb` elements, which the reader accepts only from 50 to 300.
inline void Elements(const QString &path, int nb)
{
    Mod_Vorlix::DirectData d;
    ASSERT_TRUE(Mod_Vorlix::ReadDirectData(Example("ipe300_uniform_moment.vrx").toStdString(), d));
    d.Elements.resize(nb);
    d.Nodes.resize(nb + 1);
    d.Moments.resize(nb);
    std::string error;
    ASSERT_TRUE(TestSupport::WriteVrx(path.toStdString(), d, &error)) << error;
}

// Loads a language file of the program folder into the tables and the messages, and
// puts the previous tables back when it goes.
class Language {
public:
    explicit Language(const QString &code)
    {
        for (int i = 0; i <= Mod_Vorlix::Lang_NbEntries; ++i)
            table_ << Mod_Vorlix::Lang_Text[i];
        for (std::string *slot : Mod_Vorlix::Lang_Messages)
            slots_.push_back(*slot);
        msg_ = Mod_Vorlix::Path_FileMSG;
        Load(code);
    }
    ~Language()
    {
        for (int i = 0; i <= Mod_Vorlix::Lang_NbEntries; ++i)
            Mod_Vorlix::Lang_Text[i] = table_[i];
        for (std::size_t s = 0; s < slots_.size(); ++s)
            *Mod_Vorlix::Lang_Messages[s] = slots_[s];
        Mod_Vorlix::Path_FileMSG = msg_;
    }
    static void Load(const QString &code)
    {
        Mod_Vorlix::Path_FileMSG = TestSupport::binDir() + QStringLiteral("/VORLIX_") + code + QStringLiteral(".MSG");
        ASSERT_TRUE(Mod_Vorlix::Read_FileMSG()) << Mod_Vorlix::Msg_Error;
        Mod_Vorlix::Load_Messages();
    }

private:
    QStringList table_;
    std::vector<std::string> slots_;
    QString msg_;
};

// The lines of a result file, which must each end with CR LF.
inline QStringList ResultLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no result file " << path.toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.endsWith(QLatin1String("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &l : lines)
        EXPECT_FALSE(l.contains(QLatin1Char('\n')) || l.contains(QLatin1Char('\r'))) << l.toStdString();
    return lines;
}

} // namespace BatchFiles

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
