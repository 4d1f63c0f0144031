// The built-in synthesiser: FluidSynth with a General MIDI SoundFont, and its audio output.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

// Stored and compared in English; the Setup window shows its translation (context "Devices").
inline constexpr char synthDeviceName[] =
    QT_TRANSLATE_NOOP("Devices", "Built-in Synthesiser (General MIDI)");

// Says once per run, in one line on standard error, why the built-in synthesiser is silent and
// what follows from it when no MIDI port is there either.
void reportSilentSynthesiser(const std::string& why);

// The synthesiser core without audio output: it renders on request, offline or for a driver.
class SynthEngine {
  public:
    // KLAVORIN_SOUNDFONT when set, else the first General MIDI SoundFont installed; empty if none.
    static std::string findSoundFont();
    // The check made before FluidSynth's loader sees a file: a regular file with the RIFF
    // header of a SoundFont. Keeps other files away from its DLS loader, which logs loudly.
    static bool isSoundFontFile(const std::string& path);
    // Null when the file is missing or is not a SoundFont that loads.
    static std::unique_ptr<SynthEngine> create(const std::string& soundFontPath);
    // The engine without a SoundFont yet, rendering nothing until its first note-on: an audio
    // driver may start on it while loadSoundFont() runs on another thread, and nothing is sent
    // to it meanwhile. Null when FluidSynth does not start.
    static std::unique_ptr<SynthEngine> createUnloaded();
    // False when the file is missing or is not a SoundFont that loads.
    bool loadSoundFont(const std::string& soundFontPath);

    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    // Applies a packed short message; false when it is malformed. Any thread.
    bool send(std::uint32_t packed);
    // Releases every note on every channel, pedal-held ones included.
    void allNotesOff();
    // Renders the next frames of stereo output at 48 kHz, overwriting both buffers.
    void render(float* left, float* right, int frames);
    // An audio driver's callback: mixes the next frames into its zeroed buffers.
    int process(int frames, int fxCount, float* fx[], int outCount, float* out[]);

    // The synthesiser renders only while something sounds: once no voice plays and the output
    // has stayed below audibility for a while, reverb, chorus and the render itself stop, and
    // they start again with the next note.
    bool effectsOn() const { return effectsOn_.load(std::memory_order_relaxed); }
    // The drum kit's samples are loaded with the first message on channel 10.
    bool drumKitLoaded() const { return drumKitLoaded_.load(std::memory_order_relaxed); }
    // Called on the sender's thread when a note-on ends the silence, before the note sounds:
    // an output that stops asking for frames in silence starts asking again.
    void setSoundStartHandler(std::function<void()> handler);

  private:
    struct Fluid;
    explicit SynthEngine(std::unique_ptr<Fluid> fluid);
    void setEffects(bool on);
    void loadDrumKit();
    void afterRender(float peak, int frames);

    std::unique_ptr<Fluid> fluid_;
    // Orders senders against the render thread's decision to switch the effects off, so a
    // note never starts between that decision and the switch.
    std::mutex sendMutex_;
    std::atomic<bool> effectsOn_{true};
    std::atomic<bool> drumKitLoaded_{false};
    int noteOnsSinceRender_ = 0; // guarded by sendMutex_
    // Keys whose note-on reached FluidSynth and has had no note-off since, by channel; a
    // note-off of another key finds no voice to end. Guarded by sendMutex_.
    std::bitset<16 * 128> keysOn_;
    int quietFrames_ = 0; // the render thread's own
    // Guarded by sendMutex_.
    std::function<void()> soundStarts_;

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
    // `beforeJack`, when given, is called before JACK is tried, and false from it ends the
    // start there, unreported.
    bool start(const std::function<bool()>& beforeJack = nullptr);
    // Stops the audio driver; the engine and its SoundFont stay.
    void stop();
    // Lets go of a JACK output whose server has gone, without closing it (see JackClient).
    // FluidSynth's own JACK driver, used on a server of another sample rate, is left out of
    // later starts; our own JACK ports start again on a server that has come back.
    void abandonJackDriver();
    // True when it plays through JACK ports of ours and their server has gone.
    bool jackServerLost() const;
    // False once a PulseAudio stream of ours has lost its server: the next start opens anew.
    bool isRunning() const;
    // Empty while stopped.
    const std::string& driverName() const { return driverName_; }

    SynthEngine& engine() { return *engine_; }

  private:
    static int renderForDriver(void* engine, int frames, int fxCount, float* fx[], int outCount,
                               float* out[]);
    struct Driver;
    std::unique_ptr<SynthEngine> engine_;
    std::unique_ptr<Driver> driver_; // declared after engine_: stops before the engine goes
    std::string driverName_;
    bool jackAbandoned_ = false;
};

} // namespace platform
