// Saves of the sound settings as the program makes them, each round a new generation in all
// three values, for the test that kills a process while it saves and for that process.
#pragma once

#include "platform/registry.h"
#include "sound/soundsettings.h"

#include <QRegularExpression>
#include <QString>

#include <string>

namespace testing_support {

// The generation a value holds: "Port 17" -> 17; -1 when absent or not of that form.
inline int generationOf(const std::string& value, const char* prefix) {
    const QRegularExpression form(QStringLiteral("^%1 (\\d+)$").arg(QLatin1String(prefix)));
    const QRegularExpressionMatch m = form.match(QString::fromStdString(value));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline void saveRound(platform::SettingsRegistry& registry, int generation) {
    const char* const key = sound::settingsKeyPath;
    registry.openRoot(0);
    registry.createKey(key);
    registry.writeValues(key, {{"midiout", "Port " + std::to_string(generation)},
                               {"midiin", "In " + std::to_string(generation)},
                               {"instrument", std::to_string(generation % 128)}});
}

} // namespace testing_support
