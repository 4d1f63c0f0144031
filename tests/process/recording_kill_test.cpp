// A recording survives a kill: every note played before SIGKILL is in TEST.DAT, and the next run
// plays them back.
#include "support/killedchild.h"

#include "sound/recording.h"

#include <QByteArrayList>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RecordingProcess, EveryNotePlayedBeforeAKillIsInTheFile) {
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KLAVORIN_HOME", home.path());
    env.insert("HOME", home.path());
    child.setProcessEnvironment(env);
    child.start(KLAVORIN_RECORDING_CHILD, {"100000"});
    ASSERT_TRUE(child.waitForStarted(10000));

    // Killed while it records, a few dozen notes in.
    bool killed = false;
    const QByteArray output = testing_support::killAfterLines(child, 40, killed);
    ASSERT_TRUE(killed);

    QByteArrayList played;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("played "))
            played << line.mid(7);
    ASSERT_GE(played.size(), 40);

    QFile file(home.filePath("TEST.DAT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray recorded = file.readAll();
    QByteArray expected;
    for (const QByteArray& note : played)
        expected += ' ' + note + ",999\r\n";
    // The file holds them all in order; at most the note being played at the kill follows.
    ASSERT_TRUE(recorded.startsWith(expected)) << recorded.left(200).constData();
    const QByteArray rest = recorded.mid(expected.size());
    EXPECT_LE(rest.count('\n'), 1) << rest.constData();

    // The next run plays the recording back, the played notes first.
    sound::OpenedRecording reopened = sound::openRecordingForPlayback(file.fileName());
    ASSERT_TRUE(reopened.file) << reopened.error;
    sound::RecordingReader reader(*reopened.file);
    for (const QByteArray& note : played)
        ASSERT_EQ(reader.nextNote(), note.trimmed().toInt());
}
