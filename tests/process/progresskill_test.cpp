// Answers survive a kill: every answer kept before SIGKILL is in the file, which opens whole.
#include "support/killedchild.h"

#include "progress/progressstore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgressKill, AKillDuringTheInsertsLosesAtMostTheAnswerBeingWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(progress::ProgressStore::fileName);
    QProcess child;
    child.start(KLAVORIN_PROGRESS_CHILD, {path, "1000000"});
    ASSERT_TRUE(child.waitForStarted(10000));
    bool killed = false;
    const QByteArray output = testing_support::killAfterLines(child, 300, killed);
    ASSERT_TRUE(killed);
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
