// Files written whole: the old file replaced in one step, or left as it was.
#include "platform/WholeFile.h"
#include "core/Messages.h"
#include "support/ShippedLanguage.h"
#include "support/TestSupport.h"
#include "support/WriteRefusals.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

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

// Where the rename of a save is to go, for the hook below.
QString RenamedOver;

// A refused save gives the reason of the call that failed, in the language in use: a
// folder that refuses a new file, a read-only file, a folder in the place of the file,
// and a rename refused once the content is written (a folder put in the file's place
// just before it). The folder and the file are made unwritable for the super-user too;
// "Permission denied" or "Operation not permitted" as the system says, never a missing
// file. The old file stays as it was and nothing is left beside it.
TEST(WholeFile, ARefusedSaveGivesTheReasonOfTheCallThatFailed)
{
    const struct {
        const char *row;
        bool lockFolder, oldFile, lockFile, folderInPlace, folderAtRename;
    } rows[] = {
        {"a read-only folder without the file", true, false, false, false, false},
        {"a read-only file", false, true, true, false, false},
        {"a folder in place of the file", false, false, false, true, false},
        {"a folder in place of the file at the rename", false, true, false, false, true},
    };
    QStringList uk;
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        const TestSupport::ShippedLanguage language(code);
        ASSERT_TRUE(language.Loaded());
        QStringList reasons;
        for (const auto &r : rows) {
            SCOPED_TRACE(r.row);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QStringLiteral("Beam.DAT"));
            if (r.oldFile) {
                ASSERT_TRUE(Mod_Vorlix::Write_WholeFile(path, "old\r\n"));
            }
            if (r.folderInPlace) {
                ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
            }
            std::unique_ptr<TestSupport::UnwritableFile> file;
            if (r.lockFile) {
                file = std::make_unique<TestSupport::UnwritableFile>(path);
                if (!file->Made())
                    GTEST_SKIP() << "no way to make a file refuse a write here";
            }
            std::unique_ptr<TestSupport::UnwritableFolder> folder;
            if (r.lockFolder) {
                folder = std::make_unique<TestSupport::UnwritableFolder>(dir.path());
                if (!folder->Made())
                    GTEST_SKIP() << "no way to make a folder refuse new files here";
            }
            // what the system itself says of such a write
            const int error = r.lockFolder   ? TestSupport::OpenError(path, true)
                              : r.lockFile ? TestSupport::OpenError(path, false)
                                           : EISDIR;
            ASSERT_TRUE(error == EACCES || error == EPERM || error == EISDIR) << error;
            const QStringList before = TestSupport::Listing(dir.path());
            RenamedOver = path;
            Mod_Vorlix::SaveCommitHook previous = nullptr;
            if (r.folderAtRename)
                previous = Mod_Vorlix::Set_SaveCommitHook([](const QString &) {
                    return QFile::remove(RenamedOver) && QDir().mkpath(RenamedOver + QStringLiteral("/inside"));
                });
            QString reason;
            EXPECT_FALSE(Mod_Vorlix::Write_WholeFile(path, "new\r\n", &reason));
            if (r.folderAtRename)
                Mod_Vorlix::Set_SaveCommitHook(previous);
            EXPECT_EQ(reason.toStdString(), TestSupport::RefusalReason(error));
            EXPECT_NE(reason.toStdString(), Mod_Vorlix::Msg_NoSuchFile);
            if (!r.folderAtRename) {
                EXPECT_EQ(TestSupport::Listing(dir.path()), before);
                EXPECT_EQ(Content(path), r.oldFile ? QByteArray("old\r\n") : QByteArray("(none)"));
            } else {
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList{QStringLiteral("Beam.DAT")});
            }
            reasons << reason;
        }
        if (uk.isEmpty())
            uk = reasons;
        else
            for (int i = 0; i < reasons.size(); ++i)
                EXPECT_NE(reasons[i], uk[i]) << rows[i].row; // the language's own words
    }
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
