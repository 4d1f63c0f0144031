// The built-in synthesiser's audio on Klavorin's JACK client, rendered in its process cycle.
#pragma once

#include "platform/jackclient.h"

#include <memory>

namespace platform {

class SynthEngine;

class JackSynthOutput final : public JackPart {
  public:
    // Null when no JACK server runs at the engine's sample rate. The ports are wired to the
    // machine's first two playback ports.
    static std::unique_ptr<JackSynthOutput> start(SynthEngine& engine, int sampleRate);

    ~JackSynthOutput() override;
    JackSynthOutput(const JackSynthOutput&) = delete;
    JackSynthOutput& operator=(const JackSynthOutput&) = delete;

    bool isLost() const { return client_->isLost(); }

    void process(jack_nframes_t frames) override;
    void silence(jack_nframes_t frames) override;

  private:
    JackSynthOutput(std::shared_ptr<JackClient> client, SynthEngine& engine);
    // Writes silence unless these buffers hold it already.
    void keepSilent(float* left, float* right, jack_nframes_t frames);

    std::shared_ptr<JackClient> client_;
    SynthEngine& engine_;
    jack_port_t* left_ = nullptr;
    jack_port_t* right_ = nullptr;
    bool added_ = false;
    // The process thread's own: the buffers it last filled with silence, and their length.
    float* silentLeft_ = nullptr;
    float* silentRight_ = nullptr;
    jack_nframes_t silentFrames_ = 0;
};

} // namespace platform
