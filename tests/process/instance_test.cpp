// Two real processes: the second finds the first, asks it to restore its window and ends.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentFor(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KLAVORIN_HOME", home.path());
    // A private runtime folder keeps this test's instances apart from a user's own.
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("TMPDIR", home.path());
    env.insert("HOME", home.path());
    return env;
}

bool waitForLogLine(const QString& path, const QByteArray& line, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(line))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

TEST(SingleInstance, SecondProcessEndsAtOnceAndTheFirstRunsOn) {
    QTemporaryDir home;
    const QString log = home.filePath("kvlog.txt");
    QFile(log).open(QIODevice::WriteOnly);

    QProcess first;
    first.setProcessEnvironment(environmentFor(home));
    first.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForLogLine(log, "fonts.", 30000)) << "first instance did not start";
    QThread::msleep(500); // it listens right after measuring the display

    QProcess second;
    second.setProcessEnvironment(environmentFor(home));
    second.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(10000);
}
