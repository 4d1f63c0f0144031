// SIGKILL while the settings are being saved: the file that is left reads back whole, its three
// values all of one save, and the next run saves again.
#include "support/settingsrounds.h"

#include "platform/realbackends.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <random>
#include <string>

using testing_support::generationOf;
using testing_support::saveRound;

namespace {

const char* const key = sound::settingsKeyPath;

} // namespace

TEST(SettingsKill, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Klavorin.conf"));
    std::mt19937 rng(7);
    int lastGeneration = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(KLAVORIN_SETTINGS_CHILD, {path});
        ASSERT_TRUE(child.waitForStarted());
        for (int waited = 0; waited < 5000 && !QFile::exists(path); waited += 5)
            QThread::msleep(5);
        QThread::msleep(std::uniform_int_distribution<int>(1, 40)(rng));
        child.kill(); // SIGKILL
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child stopped saving";

        ASSERT_EQ(QSettings(path, QSettings::IniFormat).status(), QSettings::NoError);
        auto registry = platform::makeSettingsRegistry(path.toStdString());
        const int out = generationOf(registry->readValue(key, "midiout"), "Port");
        const int in = generationOf(registry->readValue(key, "midiin"), "In");
        const std::string instrument = registry->readValue(key, "instrument");
        ASSERT_GE(out, lastGeneration) << "round " << round;
        // The three values are saved in one write: all of them are of the same save.
        EXPECT_EQ(in, out);
        EXPECT_EQ(instrument, std::to_string(out % 128));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
        lastGeneration = out;

        // The next run saves again.
        saveRound(*registry, out + 1);
        EXPECT_EQ(generationOf(registry->readValue(key, "midiout"), "Port"), out + 1);
        lastGeneration = out + 1;
    }
}
