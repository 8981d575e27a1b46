// The program itself, started as a process.
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramProcess, SecondStartEndsAtOnceWithoutAWord)
{
    QTemporaryDir runtime; // the user's runtime folder, mode 0700
    QTemporaryDir folder;  // program folder with its files
    const QDir bin(TestSupport::binDir());
    for (const QString &f : bin.entryList({QStringLiteral("Vorlix.INI"), QStringLiteral("VORLIX_*.MSG")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(bin.filePath(f), folder.filePath(f)));
    QFile tmp(folder.filePath(QStringLiteral("Vorlix.TMP")));
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.close();

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    SingleInstance running(QStringLiteral("Vorlix"));
    ASSERT_TRUE(running.tryAcquire());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QStringList &args : {QStringList{}, QStringList{folder.filePath(QStringLiteral("x.VRX"))}}) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.start(bin.filePath(QStringLiteral("vorlix")), args);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the second start did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
    EXPECT_TRUE(tmp.exists()); // it touched nothing
}
