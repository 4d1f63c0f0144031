// Answers survive a kill: every answer kept before SIGKILL is in the file, which opens whole.
#include "progress/progressstore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

TEST(ProgressKill, AKillDuringTheInsertsLosesAtMostTheAnswerBeingWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(progress::ProgressStore::fileName);
    QProcess child;
    child.start(KLAVORIN_PROGRESS_CHILD, {path, "1000000"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (output.count('\n') < 300 && child.state() == QProcess::Running &&
           !waited.hasExpired(60000))
        if (child.waitForReadyRead(1000))
            output += child.readAllStandardOutput();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    output += child.readAllStandardOutput();
    const int reported = static_cast<int>(output.count('\n'));
    ASSERT_GE(reported, 300) << child.readAllStandardError().constData();

    QStringList reports;
    progress::ProgressStore store(path);
    store.report = [&](const QString& text) { reports << text; };
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString(); // not set aside
    const qint64 kept = store.count();
    EXPECT_GE(kept, reported);
    EXPECT_LE(kept, reported + 1); // the one being written when the kill came
    EXPECT_TRUE(store.add(progress::Answer{})) << reports.join(QChar(10)).toStdString();
}
