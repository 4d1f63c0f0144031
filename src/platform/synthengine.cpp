// FluidSynth set up for low latency, with the audio driver chosen by trying each in turn.
#include "platform/synthengine.h"
#include "platform/jacklog.h"
#include "platform/jacksynthoutput.h"
#include "platform/librarymessages.h"
#include "platform/pulsesynthoutput.h"
#include "platform/shortmessage.h"
#include "platform/synthoutlet.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtGlobal>

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcSynth, "klavorin.synth", QtWarningMsg)

constexpr const char* soundFontFolder = "/usr/share/sounds/sf2/";
constexpr const char* soundFontNames[] = {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"};
constexpr const char* audioDrivers[] = {"pipewire", "pulseaudio", "jack", "alsa"};
constexpr int sampleRate = 48000;
constexpr int channelCount = 16;
constexpr int sustainPedal = 64;
constexpr int drumChannel = 9; // channel 10
// Below -100 dBFS for a quarter of a second with no voice left: the effect tails are gone.
constexpr float quietLevel = 1e-5f;
constexpr int quietHoldFrames = sampleRate / 4;
constexpr int maxNoteOnsPerRender = 48;
// FluidSynth may go on counting silent voices of a burst of chords as active for ever; a
// whole second below audibility with no note-on is silence whatever it counts.
constexpr int silentFrames = sampleRate;

float peakOf(float* const* buffers, int count, int frames) {
    float peak = 0.0f;
    for (int b = 0; b < count; ++b) {
        if (!buffers[b])
            continue;
        for (int i = 0; i < frames; ++i)
            peak = std::max(peak, std::fabs(buffers[b][i]));
    }
    return peak;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

// Why one audio driver did not start: FluidSynth's last error, with the first word of the
// library below it (ALSA's, JACK's) when there is one: later ones follow from it.
std::string failureOf(const std::vector<std::string>& messages) {
    const std::string fluidPrefix = "fluidsynth: ";
    std::string fluid, below;
    for (const std::string& line : messages) {
        if (line.rfind(fluidPrefix, 0) == 0)
            fluid = line.substr(fluidPrefix.size());
        else if (const auto colon = line.find(": "); below.empty() && colon != std::string::npos)
            below = line.substr(colon + 2);
    }
    if (fluid.empty())
        fluid = "did not start";
    return below.empty() ? fluid : fluid + ": " + below;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

struct SynthEngine::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Fluid() {
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

void reportSilentSynthesiser(const std::string& why) {
    static std::once_flag once;
    std::call_once(once, [&why] {
        // Without a MIDI port either, the theme's open fails for want of an output, not because
        // of its file: the message it gives names only the file.
        std::fprintf(stderr,
                     "Klavorin: the built-in synthesiser cannot sound: %s; with no MIDI port "
                     "either, the opening theme has nothing to play through (message 1013, the "
                     "file itself is fine) and there is no MIDI output (message 1014)\n",
                     why.c_str());
        std::fflush(stderr);
    });
}

SynthEngine::SynthEngine(std::unique_ptr<Fluid> fluid) : fluid_(std::move(fluid)) {}
SynthEngine::~SynthEngine() = default;

std::string SynthEngine::findSoundFont() {
    if (qEnvironmentVariableIsSet("KLAVORIN_SOUNDFONT"))
        return qEnvironmentVariable("KLAVORIN_SOUNDFONT").toStdString();
    for (const char* name : soundFontNames) {
        const std::string path = std::string(soundFontFolder) + name;
        if (isFile(path))
            return path;
    }
    return {};
}

bool SynthEngine::isSoundFontFile(const std::string& path) {
    // Read here rather than by fluid_is_soundfont, which leaks on every other RIFF file.
    if (path.empty() || !isFile(path))
        return false;
    std::ifstream file(path, std::ios::binary);
    std::array<char, 12> header{};
    if (!file.read(header.data(), header.size()))
        return false;
    const std::string_view riff(header.data(), 4), form(header.data() + 8, 4);
    return riff == "RIFF" && form == "sfbk";
}

std::unique_ptr<SynthEngine> SynthEngine::create(const std::string& soundFontPath) {
    if (!isSoundFontFile(soundFontPath)) {
        qCDebug(lcSynth, "no SoundFont at \"%s\"", soundFontPath.c_str());
        return nullptr;
    }
    auto engine = createUnloaded();
    if (!engine || !engine->loadSoundFont(soundFontPath))
        return nullptr;
    // No output renders yet: it starts rendering, until the first silence.
    engine->setEffects(true);
    return engine;
}

std::unique_ptr<SynthEngine> SynthEngine::createUnloaded() {
    routeLibraryMessages();
    auto fluid = std::make_unique<Fluid>();
    fluid->settings = new_fluid_settings();
    if (!fluid->settings)
        return nullptr;
    fluid_settings_setint(fluid->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(fluid->settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(fluid->settings, "audio.period-size", 128);
    fluid_settings_setint(fluid->settings, "audio.periods", 2);
    fluid->synth = new_fluid_synth(fluid->settings);
    if (!fluid->synth)
        return nullptr;
    // Channel 10 starts melodic, on the piano every channel has already: see loadDrumKit().
    fluid_synth_set_channel_type(fluid->synth, drumChannel, CHANNEL_TYPE_MELODIC);
    fluid_synth_bank_select(fluid->synth, drumChannel, 0);
    std::unique_ptr<SynthEngine> engine(new SynthEngine(std::move(fluid)));
    // Silent until its first note-on, which comes once the SoundFont is there: an output
    // started meanwhile never calls into FluidSynth while the load is under way.
    engine->setEffects(false);
    return engine;
}

bool SynthEngine::loadSoundFont(const std::string& soundFontPath) {
    if (!isSoundFontFile(soundFontPath)) {
        qCDebug(lcSynth, "no SoundFont at \"%s\"", soundFontPath.c_str());
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    if (fluid_synth_sfload(fluid_->synth, soundFontPath.c_str(), 1) == FLUID_FAILED) {
        qCDebug(lcSynth, "SoundFont \"%s\" does not load", soundFontPath.c_str());
        return false;
    }
    qCDebug(lcSynth, "SoundFont \"%s\" loaded in %lld ms", soundFontPath.c_str(),
            static_cast<long long>(timer.elapsed()));
    return true;
}

bool SynthEngine::send(std::uint32_t packed) {
    const ShortMessage m = unpackShortMessage(packed);
    if (m.size == 0)
        return false;
    fluid_synth_t* s = fluid_->synth;
    const int status = m.bytes[0] & 0xF0;
    const int channel = m.bytes[0] & 0x0F;
    const int d1 = m.bytes[1];
    const int d2 = m.bytes[2];
    const std::lock_guard lock(sendMutex_);
    if (status < 0xF0 && channel == drumChannel && !drumKitLoaded())
        loadDrumKit();
    if (status == 0x90 && d2 > 0) {
        // More note-ons between two renders than any player strikes leave FluidSynth voices
        // that sound and count as active for ever: the rest of such a flood is dropped.
        if (noteOnsSinceRender_ >= maxNoteOnsPerRender)
            return true;
        // Queued ahead of the note, so its first sample already has reverb and chorus.
        if (!effectsOn()) {
            setEffects(true);
            if (soundStarts_)
                soundStarts_();
        }
        ++noteOnsSinceRender_;
    }
    // FluidSynth's own failures (a note-off for a silent key) are not errors of the message.
    const std::size_t key = static_cast<std::size_t>(channel * 128 + d1);
    switch (status) {
    case 0x80:
    case 0x90:
        if (status == 0x90 && d2 > 0) {
            keysOn_.set(key);
            fluid_synth_noteon(s, channel, d1, d2);
        } else if (keysOn_.test(key)) {
            // A flood's dropped note-ons leave note-offs that would search every voice.
            keysOn_.reset(key);
            fluid_synth_noteoff(s, channel, d1);
        }
        break;
    case 0xA0:
        fluid_synth_key_pressure(s, channel, d1, d2);
        break;
    case 0xB0:
        fluid_synth_cc(s, channel, d1, d2);
        break;
    case 0xC0:
        fluid_synth_program_change(s, channel, d1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(s, channel, d1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(s, channel, d1 | (d2 << 7));
        break;
    default: // system messages mean nothing to a synthesiser without a clock
        break;
    }
    return true;
}

void SynthEngine::setSoundStartHandler(std::function<void()> handler) {
    const std::lock_guard lock(sendMutex_);
    soundStarts_ = std::move(handler);
}

void SynthEngine::allNotesOff() {
    const std::lock_guard lock(sendMutex_);
    // A held pedal would keep the released notes sounding.
    for (int channel = 0; channel < channelCount; ++channel)
        fluid_synth_cc(fluid_->synth, channel, sustainPedal, 0);
    fluid_synth_all_notes_off(fluid_->synth, -1);
    keysOn_.reset();
}

// Once the effects are off nothing sounds until the next note-on, which turns them on again
// before it starts: until then the output is silence, with no need to render it.
void SynthEngine::render(float* left, float* right, int frames) {
    if (!left || !right || frames <= 0)
        return;
    if (!effectsOn()) {
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return;
    }
    fluid_synth_write_float(fluid_->synth, frames, left, 0, 1, right, 0, 1);
    float* buffers[] = {left, right};
    afterRender(peakOf(buffers, 2, frames), frames);
}

int SynthEngine::process(int frames, int fxCount, float* fx[], int outCount, float* out[]) {
    if (!effectsOn())
        return FLUID_OK; // the driver's buffers are silent already
    int rc;
    if (fxCount == 0 && outCount >= 2) {
        // The drivers give no effect buffers of their own: the effects mix into the dry ones.
        float* mixed[] = {out[0], out[1], out[0], out[1]};
        rc = fluid_synth_process(fluid_->synth, frames, 4, mixed, outCount, out);
    } else {
        rc = fluid_synth_process(fluid_->synth, frames, fxCount, fx, outCount, out);
    }
    afterRender(std::max(peakOf(out, outCount, frames), peakOf(fx, fxCount, frames)), frames);
    return rc;
}

// On the render thread. It never waits for a sender: a busy one means a note is coming.
void SynthEngine::afterRender(float peak, int frames) {
    if (!effectsOn())
        return;
    const std::unique_lock lock(sendMutex_, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    if (noteOnsSinceRender_ > 0 || peak >= quietLevel) {
        noteOnsSinceRender_ = 0;
        quietFrames_ = 0;
        return;
    }
    quietFrames_ = std::min(quietFrames_ + frames, silentFrames);
    if (quietFrames_ < quietHoldFrames)
        return;
    if (quietFrames_ < silentFrames && fluid_synth_get_active_voice_count(fluid_->synth) > 0)
        return;
    setEffects(false);
    quietFrames_ = 0;
}

// The effect units keep their (inaudible) state while off, so switching back causes no click.
void SynthEngine::setEffects(bool on) {
    fluid_synth_reverb_on(fluid_->synth, -1, on ? 1 : 0);
    fluid_synth_chorus_on(fluid_->synth, -1, on ? 1 : 0);
    effectsOn_.store(on, std::memory_order_relaxed);
}

// The kit costs several megabytes of samples, so it waits until channel 10 is first used.
void SynthEngine::loadDrumKit() {
    fluid_synth_set_channel_type(fluid_->synth, drumChannel, CHANNEL_TYPE_DRUM);
    fluid_synth_bank_select(fluid_->synth, drumChannel, 128);
    fluid_synth_program_change(fluid_->synth, drumChannel, 0);
    drumKitLoaded_.store(true, std::memory_order_relaxed);
}

// FluidSynth's driver of one audio system, or, on a JACK server running at the engine's rate,
// ports of our own JACK client, or on a PulseAudio server a stream of our own.
struct SynthDevice::Driver {
    fluid_audio_driver_t* driver = nullptr;
    std::unique_ptr<JackSynthOutput> jack;
    std::unique_ptr<PulseSynthOutput> pulse;
    ~Driver() {
        if (driver)
            delete_fluid_audio_driver(driver);
    }
};

SynthDevice::SynthDevice(std::unique_ptr<SynthEngine> engine) : engine_(std::move(engine)) {}
SynthDevice::~SynthDevice() = default;

bool SynthDevice::start(const std::function<bool()>& beforeJack) {
    if (!engine_)
        return false;
    if (isRunning())
        return true;
    driver_.reset();
    // libjack would otherwise try to start a JACK server of its own, which takes seconds.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    routeJackLog();
    fluid_settings_t* settings = engine_->fluid_->settings;
    // Left to itself the PulseAudio driver sets PULSE_PROP_media.role in the environment from
    // this thread, under every other thread's getenv; RealMidiOut sets it before any thread.
    fluid_settings_setstr(settings, "audio.pulseaudio.media-role", "");
    fluid_settings_setstr(settings, "audio.jack.id", "Klavorin Synthesiser");
    fluid_settings_setint(settings, "audio.jack.autoconnect", 1);

    std::vector<std::string> candidates(std::begin(audioDrivers), std::end(audioDrivers));
    char* value = nullptr;
    if (fluid_settings_getstr_default(settings, "audio.driver", &value) == FLUID_OK && value) {
        const std::string platformDefault = value;
        // The file driver writes a WAV file into the working folder: never a choice for us.
        if (!platformDefault.empty() && platformDefault != "file" &&
            std::find(candidates.begin(), candidates.end(), platformDefault) == candidates.end())
            candidates.push_back(platformDefault);
    }

    std::vector<std::string> failures;
    for (const std::string& name : candidates) {
        if (fluid_settings_setstr(settings, "audio.driver", name.c_str()) != FLUID_OK)
            continue;
        if (name == "jack" && beforeJack && !beforeJack())
            return false;
        QElapsedTimer timer;
        timer.start();
        auto driver = std::make_unique<Driver>();
        const LibraryMessageCapture capture;
        if (name == "jack") {
            setSynthOutlet(SynthOutlet::jack);
            driver->jack = JackSynthOutput::start(*engine_, sampleRate);
        }
        if (name == "pulseaudio")
            driver->pulse = PulseSynthOutput::start(*engine_, sampleRate);
        const bool ours = driver->jack || driver->pulse;
        const bool tryFluid = !ours && !(name == "jack" && jackAbandoned_);
        // Our own callback renders, so that the engine sees its output; plain as a fallback.
        if (tryFluid) {
            std::unique_lock jackOpening(JackClient::openMutex(), std::defer_lock);
            if (name == "jack")
                jackOpening.lock();
            driver->driver =
                new_fluid_audio_driver2(settings, &SynthDevice::renderForDriver, engine_.get());
            if (!driver->driver)
                driver->driver = new_fluid_audio_driver(settings, engine_->fluid_->synth);
        }
        if (!ours && !driver->driver)
            failures.push_back(name + " (" + failureOf(capture.lines()) + ")");
        if (ours || driver->driver) {
            qCDebug(lcSynth, "audio driver \"%s\" started in %lld ms", name.c_str(),
                    static_cast<long long>(timer.elapsed()));
            setSynthOutlet(driver->jack ? SynthOutlet::jack : SynthOutlet::elsewhere);
            driver_ = std::move(driver);
            driverName_ = name;
            return true;
        }
    }
    setSynthOutlet(SynthOutlet::elsewhere);
    reportSilentSynthesiser("no audio output starts: " + joined(failures));
    return false;
}

int SynthDevice::renderForDriver(void* engine, int frames, int fxCount, float* fx[], int outCount,
                                 float* out[]) {
    return static_cast<SynthEngine*>(engine)->process(frames, fxCount, fx, outCount, out);
}

void SynthDevice::stop() {
    driver_.reset();
    driverName_.clear();
}

bool SynthDevice::isRunning() const {
    return driver_ && !(driver_->pulse && driver_->pulse->isLost());
}

bool SynthDevice::jackServerLost() const {
    return driver_ && driver_->jack && driver_->jack->isLost();
}

void SynthDevice::abandonJackDriver() {
    if (driverName_ != "jack")
        return;
    // Its process thread ended with the server, so the unclosed driver never touches the engine.
    if (driver_->driver) {
        driver_->driver = nullptr;
        jackAbandoned_ = true;
    }
    stop();
}

} // namespace platform
