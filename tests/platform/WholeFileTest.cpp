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

// A folder that refuses new files, holding a result of an earlier run: the user's
// files are never written in place, a result file is; a file that cannot be removed is
// emptied, and a link is never followed to empty what it points to.
TEST(WholeFile, WhereTheFolderRefusesANewFileAResultIsWrittenInPlace)
{
    QTemporaryDir dir, outside;
    ASSERT_TRUE(dir.isValid() && outside.isValid());
    const QString result = dir.filePath(QStringLiteral("Vorlix.TMP"));
    const QString target = outside.filePath(QStringLiteral("beam.DAT"));
    const QString link = dir.filePath(QStringLiteral("link.TMP"));
    ASSERT_TRUE(Mod_Vorlix::Write_WholeFile(result, "earlier run\r\n"));
    ASSERT_TRUE(Mod_Vorlix::Write_WholeFile(target, "the user's file\r\n"));
    ASSERT_TRUE(QFile::link(target, link));
    {
        const TestSupport::UnwritableFolder locked(dir.path());
        if (!locked.Made())
            GTEST_SKIP() << "no way to make a folder refuse new files here";
        QString reason;
        EXPECT_FALSE(Mod_Vorlix::Write_WholeFile(result, "this run\r\n", &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(Content(result), QByteArray("earlier run\r\n"));

        EXPECT_TRUE(Mod_Vorlix::Write_WholeFileOrInPlace(result, "this run\r\n", &reason)) << reason.toStdString();
        EXPECT_EQ(Content(result), QByteArray("this run\r\n"));
        // no file to write in place
        reason.clear();
        EXPECT_FALSE(Mod_Vorlix::Write_WholeFileOrInPlace(dir.filePath(QStringLiteral("new.TMP")), "x", &reason));
        EXPECT_FALSE(reason.isEmpty());

        EXPECT_TRUE(Mod_Vorlix::Discard_File(result));
        EXPECT_EQ(Content(result), QByteArray());
        EXPECT_FALSE(Mod_Vorlix::Discard_File(link));
    }
    EXPECT_EQ(Content(target), QByteArray("the user's file\r\n"));
    EXPECT_TRUE(Mod_Vorlix::Discard_File(link));
    EXPECT_TRUE(Mod_Vorlix::Discard_File(result));
    EXPECT_FALSE(QFileInfo::exists(result) || QFileInfo(link).isSymLink());
    EXPECT_EQ(Content(target), QByteArray("the user's file\r\n"));
    EXPECT_TRUE(Mod_Vorlix::Discard_File(result)); // nothing there
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Mod_Vorlix::Discard_File(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
