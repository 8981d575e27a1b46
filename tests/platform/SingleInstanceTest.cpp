/*
 * Tests the single-instance lock, each test pointing XDG_RUNTIME_DIR at its own temporary folder
 * so the lock file, named after the application with .lock, lands there. A held lock refuses a
 * second holder until the first object is destroyed; the lock file's age does not release it; and
 * a lock file naming a process that has ended is taken over.
 */
#include "platform/SingleInstance.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets its own runtime folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is kept so TearDown can restore it for later tests.
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved_); }
    QTemporaryDir runtime_;
    QByteArray saved_;
};
} // namespace

TEST_F(SingleInstanceTest, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<SingleInstance>(QStringLiteral("Vorlix"));
    EXPECT_EQ(first->lockPath(), runtime_.filePath(QStringLiteral("Vorlix.lock")));
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()); // asking again keeps it

    {
        SingleInstance second(QStringLiteral("Vorlix"));
        EXPECT_FALSE(second.tryAcquire());
    }
    first.reset(); // the first instance ends
    SingleInstance third(QStringLiteral("Vorlix"));
    EXPECT_TRUE(third.tryAcquire());
}

TEST_F(SingleInstanceTest, AnOldLockOfARunningInstanceStillHolds)
{
    SingleInstance first(QStringLiteral("Vorlix"));
    ASSERT_TRUE(first.tryAcquire());
    QFile lock(first.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // Backdating the lock file three days shows that the holder's lock is not judged by the file's
    // age.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance second(QStringLiteral("Vorlix"));
    EXPECT_FALSE(second.tryAcquire());
}

TEST_F(SingleInstanceTest, LockLeftByACrashedRunIsTakenOver)
{
    // a process that has ended left its lock behind
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted(10000));
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished(10000));
    QFile lock(runtime_.filePath(QStringLiteral("Vorlix.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock file holds the ended process's id, a name and this machine's host name, one per
    // line.
    lock.write(QByteArray::number(pid) + "\nvorlix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance next(QStringLiteral("Vorlix"));
    EXPECT_TRUE(next.tryAcquire());
}
