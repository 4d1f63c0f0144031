#include "shell/logfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(LogFile, WritesOnlyWhenTheFileAlreadyExists) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kvlog.txt");
    shell::LogFile log;
    EXPECT_EQ(log.openLogFile(path), -1);
    log.writeLog("ignored");
    EXPECT_FALSE(QFile::exists(path));
}

TEST(LogFile, TruncatesAtOpenAndEndsEachLineWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kvlog.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last run's lines\r\n");
    }
    shell::LogFile log;
    EXPECT_NE(log.openLogFile(path), -1);
    log.writeLog("first");
    log.writeLog("second");
    EXPECT_EQ(readAll(path), QByteArray("first\r\nsecond\r\n"));
}

TEST(LogFile, ReadOnlyFileOrDirectoryTurnsLoggingOff) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("kvlog.txt");
    shell::LogFile log;
    EXPECT_EQ(log.openLogFile(dir.filePath("kvlog.txt")), -1);

    const QString readOnly = dir.filePath("ro.txt");
    {
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    QFile probe(readOnly);
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_EQ(log.openLogFile(readOnly), -1);
    EXPECT_EQ(readAll(readOnly), QByteArray("keep"));
}

TEST(LogFile, NumbersCarryALeadingBlankUnlessNegative) {
    EXPECT_EQ(shell::formatLogNumber(0), " 0");
    EXPECT_EQ(shell::formatLogNumber(2), " 2");
    EXPECT_EQ(shell::formatLogNumber(-1), "-1");
}
