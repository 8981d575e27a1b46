// Files written whole: the old file replaced in one step, or left as it was.
#include "platform/WholeFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Content(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST(WholeFile, ReplacesTheOldFileOrLeavesItAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Vorlix.INI"));
    QString reason;
    ASSERT_TRUE(Mod_Vorlix::Write_WholeFile(path, "LANGUAGE=UK\r\n", &reason)) << reason.toStdString();
    EXPECT_EQ(Content(path), QByteArray("LANGUAGE=UK\r\n"));
    ASSERT_TRUE(Mod_Vorlix::Write_WholeFile(path, "LANGUAGE=FR\r\n"));
    EXPECT_EQ(Content(path), QByteArray("LANGUAGE=FR\r\n"));

    // A write the system cuts short (here a file-size limit, as a full disk would) is
    // a failure that keeps the old file whole and leaves nothing beside it.
    bool written = true;
    {
        const TestSupport::FileSizeLimit limit(8);
        ASSERT_TRUE(limit.Set());
        written = Mod_Vorlix::Write_WholeFile(path, QByteArray(100, 'x'), &reason);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Content(path), QByteArray("LANGUAGE=FR\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Vorlix.INI")});

    // A folder in the place of the file.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    EXPECT_FALSE(Mod_Vorlix::Write_WholeFile(folder, "x"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inside")).isDir());
}

} // namespace
