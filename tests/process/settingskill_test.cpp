// SIGKILL while the settings are being saved: the file that is left reads back whole, its three
// values all of one save, and the next run saves again.
#include "platform/realbackends.h"
#include "sound/soundsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr char saveForever[] = "KLAVORIN_SAVE_FOREVER";
const char* const key = sound::settingsKeyPath;

// The generation a value holds: "Port 17" -> 17; -1 when absent or not of that form.
int generationOf(const std::string& value, const char* prefix) {
    const QRegularExpression form(QStringLiteral("^%1 (\\d+)$").arg(QLatin1String(prefix)));
    const QRegularExpressionMatch m = form.match(QString::fromStdString(value));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Saves as the program does, each round the next generation in all three values.
void saveRound(platform::SettingsRegistry& registry, int generation) {
    registry.openRoot(0);
    registry.createKey(key);
    registry.writeValues(key, {{"midiout", "Port " + std::to_string(generation)},
                               {"midiin", "In " + std::to_string(generation)},
                               {"instrument", std::to_string(generation % 128)}});
}

} // namespace

// The child of the test below: runs only when it names the file.
TEST(SettingsKill, ChildSavesUntilKilled) {
    const QByteArray path = qgetenv(saveForever);
    if (path.isEmpty())
        GTEST_SKIP() << "the child process of AKillDuringASaveLeavesTheOldOrTheNewValues";
    auto registry = platform::makeSettingsRegistry(path.toStdString());
    int generation = std::max(0, generationOf(registry->readValue(key, "midiout"), "Port"));
    for (;;)
        saveRound(*registry, ++generation);
}

TEST(SettingsKill, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Klavorin.conf"));
    std::mt19937 rng(7);
    int lastGeneration = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(saveForever), path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SettingsKill.ChildSavesUntilKilled")});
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
