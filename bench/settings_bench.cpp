// Wall time of reading the sound settings at start and saving them, as the program does on
// the window's thread, on a 50 MB settings file, next to the same on a file the program wrote.
#include "sound/soundsettings.h"

#include "platform/realbackends.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "report.h"

namespace {

const char* const key = sound::settingsKeyPath;

// Seconds for one start's read and save.
double readAndSave(const QString& file) {
    const auto start = std::chrono::steady_clock::now();
    auto registry = platform::makeSettingsRegistry(file.toStdString());
    sound::readSoundSettings(*registry);
    registry->openRoot(0);
    registry->createKey(key);
    registry->writeValues(
        key, {{"midiout", "MS MIDI Mapper"}, {"midiin", "MS MIDI Mapper"}, {"instrument", "0"}});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString small = dir.filePath("small.conf");
    readAndSave(small); // the program's own file, as every start leaves it

    const QString large = dir.filePath("large.conf");
    {
        QFile f(large);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("[SOFTWARE]\nZentrova%20Inc.\\Klavorin\\midiout=MS MIDI Mapper\n[Other]\n");
        const QByteArray line = QByteArray("value=") + QByteArray(94, 'x') + '\n';
        for (qint64 written = 0; written < 50 * 1024 * 1024; written += line.size())
            f.write(QByteArray("v") + QByteArray::number(written) + line);
    }
    const double floor = readAndSave(small);
    const double figure = readAndSave(large);
    std::printf("read and save on a 50 MB settings file: %.1f ms\n", figure * 1000);
    std::printf("read and save on the program's own file: %.1f ms (floor)\n", floor * 1000);
    reportRow("settings read and save at start, 50 MB file", figure * 1000, "the program's file",
              floor * 1000, "ms");
    return 0;
}
