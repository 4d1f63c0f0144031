// The built-in synthesiser: FluidSynth with a General MIDI SoundFont, and its audio output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

inline constexpr char synthDeviceName[] = "Built-in Synthesiser (General MIDI)";

// Says once per run, in one line on standard error, why the built-in synthesiser is silent.
void reportSilentSynthesiser(const std::string& why);

// The synthesiser core without audio output: it renders on request, offline or for a driver.
class SynthEngine {
  public:
    // KLAVORIN_SOUNDFONT when set, else the first General MIDI SoundFont installed; empty if none.
    static std::string findSoundFont();
    // Null when the file is missing or is not a SoundFont that loads.
    static std::unique_ptr<SynthEngine> create(const std::string& soundFontPath);

    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    // Applies a packed short message; false when it is malformed.
    bool send(std::uint32_t packed);
    // Releases every note on every channel, pedal-held ones included.
    void allNotesOff();
    // Renders the next frames of stereo output at 48 kHz.
    void render(float* left, float* right, int frames);

  private:
    struct Fluid;
    explicit SynthEngine(std::unique_ptr<Fluid> fluid);
    std::unique_ptr<Fluid> fluid_;

    friend class SynthDevice;
};

// The engine playing through the first audio driver that starts on this machine.
class SynthDevice {
  public:
    explicit SynthDevice(std::unique_ptr<SynthEngine> engine);
    ~SynthDevice();
    SynthDevice(const SynthDevice&) = delete;
    SynthDevice& operator=(const SynthDevice&) = delete;

    // Tries the audio drivers in turn and keeps the first that starts; false when none does.
    bool start();
    // Stops the audio driver; the engine and its SoundFont stay.
    void stop();
    // Lets go of a JACK driver whose server has gone, without closing it (see MidiPortList),
    // and leaves JACK out of later starts.
    void abandonJackDriver();
    bool isRunning() const { return driver_ != nullptr; }
    // Empty while stopped.
    const std::string& driverName() const { return driverName_; }

    SynthEngine& engine() { return *engine_; }

  private:
    struct Driver;
    std::unique_ptr<SynthEngine> engine_;
    std::unique_ptr<Driver> driver_; // declared after engine_: stops before the engine goes
    std::string driverName_;
    bool jackAbandoned_ = false;
};

} // namespace platform
