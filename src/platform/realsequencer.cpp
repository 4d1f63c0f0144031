// The theme sequencer. Until a MIDI file player is wired in, every command fails harmlessly.
#include "platform/realbackends.h"

namespace platform {

namespace {

class NoSequencer final : public Sequencer {
  public:
    int sendCommand(const std::string&, std::string* reply) override {
        if (reply)
            reply->clear();
        return 263; // "device not open"
    }
};

} // namespace

std::unique_ptr<Sequencer> makeThemeSequencer() {
    return std::make_unique<NoSequencer>();
}

} // namespace platform
