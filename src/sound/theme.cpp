// The opening theme: started before the splash shows, cut off before the MIDI output opens.
#include "sound/theme.h"

#include <cstdlib>
#include <string>

namespace sound {

namespace {

constexpr int themeFailedMessage = 1013;
constexpr int pollMilliseconds = 500;
constexpr int maxPolls = 20;
constexpr long themeCutOffPosition = 78; // tenths of a second, the sequencer's unit

// The reply's leading number; 0 when it has none.
long leadingNumber(const std::string& reply) {
    return std::strtol(reply.c_str(), nullptr, 10);
}

} // namespace

void playTheme(SoundContext& sound, const char* fileName) {
    if (!sound.state.musicOn)
        return;
    platform::Sequencer& sequencer = *sound.platform.sequencer;
    sequencer.sendCommand("close sq", nullptr);
    const std::string path =
        (sound.programFolder + QLatin1Char('/') + QString::fromUtf8(fileName)).toStdString();
    const int rc = sequencer.sendCommand("open \"" + path + "\" type sequencer alias sq ", nullptr);
    sound.log.writeLog(QStringLiteral("Attempting to play opening theme, return is: ") +
                       QString::number(rc));
    if (rc != 0)
        sound.messages.showMessage(themeFailedMessage);
    sequencer.sendCommand("play sq from 0", nullptr);
}

void waitForThemeEnd(SoundContext& sound) {
    platform::Sequencer& sequencer = *sound.platform.sequencer;
    int count = 0;
    for (;;) {
        std::string reply(128, ' ');
        sequencer.sendCommand("status sq position", &reply);
        ++count;
        // The splash goes on painting; input waits until start-up is done.
        sound.platform.clock->sleepWhilePainting(pollMilliseconds);
        const long pos = leadingNumber(reply);
        if (pos <= 0 || pos >= themeCutOffPosition || count >= maxPolls)
            break;
    }
    sequencer.sendCommand("close sq", nullptr);
}

} // namespace sound
