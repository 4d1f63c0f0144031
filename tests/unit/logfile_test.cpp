#include "base/logfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(LogFile, WritesOnlyWhenTheFileAlreadyExists) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kvlog.txt");
    base::LogFile log;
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
    base::LogFile log;
    EXPECT_NE(log.openLogFile(path), -1);
    log.writeLog("first");
    log.writeLog("second");
    EXPECT_EQ(readAll(path), QByteArray("first\r\nsecond\r\n"));
}

TEST(LogFile, ReadOnlyFileOrDirectoryTurnsLoggingOff) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("kvlog.txt");
    base::LogFile log;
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
    EXPECT_EQ(base::formatLogNumber(0), " 0");
    EXPECT_EQ(base::formatLogNumber(2), " 2");
    EXPECT_EQ(base::formatLogNumber(-1), "-1");
}

namespace {

// Gives up the rights that let root read any file, for the rest of this process.
bool dropFileRightsOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

// A log that can be written but not read stays untouched, and logging is off. The check runs in
// a child process that has no rights to override file permissions, as a user would.
TEST(LogFile, WritableButUnreadableFileTurnsLoggingOff) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kvlog.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!dropFileRightsOverride())
                std::_Exit(2);
            if (QFile probe(path); probe.open(QIODevice::ReadOnly))
                std::_Exit(3); // still able to read it: the check would prove nothing
            base::LogFile log;
            const int number = log.openLogFile(path);
            log.writeLog("a line");
            std::_Exit(number == -1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readAll(path), QByteArray("keep"));
}
