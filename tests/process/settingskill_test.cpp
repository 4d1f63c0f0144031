// SIGKILL while the settings are being saved: the file that is left reads back whole, each value
// as it was before the save or after it, and the next run saves again.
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
        // Values are saved one after the other: midiin is of this save or the one before, and
        // absent only while the first save is under way.
        const bool first = round == 0 && out == 1 && in == -1;
        EXPECT_TRUE(in == out || in == out - 1 || first) << out << " " << in;
        EXPECT_TRUE(instrument == std::to_string(in % 128) ||
                    instrument == std::to_string((in - 1) % 128) ||
                    (round == 0 && out == 1 && instrument == platform::registryValueAbsent))
            << instrument;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
        lastGeneration = out;

        // The next run saves again.
        saveRound(*registry, out + 1);
        EXPECT_EQ(generationOf(registry->readValue(key, "midiout"), "Port"), out + 1);
        lastGeneration = out + 1;
    }
}
