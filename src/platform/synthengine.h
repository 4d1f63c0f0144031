// The built-in synthesiser: FluidSynth with a General MIDI SoundFont, and its audio output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

inline constexpr char synthDeviceName[] = "Built-in Synthesiser (General MIDI)";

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
    // Null when no audio driver starts.
    static std::unique_ptr<SynthDevice> create(std::unique_ptr<SynthEngine> engine);

    ~SynthDevice();
    SynthDevice(const SynthDevice&) = delete;
    SynthDevice& operator=(const SynthDevice&) = delete;

    SynthEngine& engine() { return *engine_; }
    const std::string& driverName() const { return driverName_; }

private:
    struct Driver;
    SynthDevice(std::unique_ptr<SynthEngine> engine, std::unique_ptr<Driver> driver,
                std::string driverName);
    std::unique_ptr<SynthEngine> engine_;
    std::unique_ptr<Driver> driver_; // declared after engine_: stops before the engine goes
    std::string driverName_;
};

} // namespace platform
