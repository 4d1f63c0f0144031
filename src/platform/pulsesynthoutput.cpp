#include "platform/pulsesynthoutput.h"
#include "platform/synthengine.h"

#include <QLoggingCategory>

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPulseSynth, "klavorin.pulsesynth", QtWarningMsg)

constexpr int channels = 2;
constexpr std::size_t frameBytes = channels * sizeof(float);
// Two periods of 128 frames are asked for, as on the other outputs; a server may grant more.
constexpr std::uint32_t periodFrames = 128;
constexpr std::uint32_t bufferedFrames = 2 * periodFrames;
constexpr std::size_t chunkFrames = 1024;

void unref(pa_operation* operation) {
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

PulseSynthOutput::PulseSynthOutput(SynthEngine& engine)
    : engine_(engine), left_(chunkFrames), right_(chunkFrames) {}

std::unique_ptr<PulseSynthOutput> PulseSynthOutput::start(SynthEngine& engine, int sampleRate) {
    std::unique_ptr<PulseSynthOutput> out(new PulseSynthOutput(engine));
    if (!out->connect(sampleRate)) {
        qCDebug(lcPulseSynth, "no PulseAudio stream");
        return nullptr;
    }
    // From now on a note after silence uncorks the stream before it sounds.
    PulseSynthOutput* self = out.get();
    engine.setSoundStartHandler([self] { self->resume(); });
    return out;
}

bool PulseSynthOutput::connect(int sampleRate) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Klavorin");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "klavorin");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Klavorin", props);
    if (!context_) {
        pa_proplist_free(props);
        return false;
    }
    pa_context_set_state_callback(context_, &PulseSynthOutput::onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        pa_proplist_free(props);
        return false;
    }
    pa_threaded_mainloop_lock(loop_);
    bool ready = waitUntilReady();
    if (ready) {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate),
                                  channels};
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        stream_ = pa_stream_new_with_proplist(context_, "Synthesiser", &spec, nullptr, props);
        ready = stream_ != nullptr;
    }
    if (ready) {
        pa_stream_set_state_callback(stream_, &PulseSynthOutput::onStreamState, this);
        pa_stream_set_write_callback(stream_, &PulseSynthOutput::onWrite, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(bufferedFrames * frameBytes);
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(periodFrames * frameBytes);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY);
        ready = pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) == 0 &&
                waitUntilReady();
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_proplist_free(props);
    return ready;
}

// Under the loop's lock: waits until the context, and the stream once there is one, are ready
// or have failed.
bool PulseSynthOutput::waitUntilReady() {
    for (;;) {
        const pa_context_state_t c = pa_context_get_state(context_);
        if (!PA_CONTEXT_IS_GOOD(c))
            return false;
        if (c == PA_CONTEXT_READY) {
            if (!stream_)
                return true;
            const pa_stream_state_t s = pa_stream_get_state(stream_);
            if (!PA_STREAM_IS_GOOD(s))
                return false;
            if (s == PA_STREAM_READY)
                return true;
        }
        pa_threaded_mainloop_wait(loop_);
    }
}

PulseSynthOutput::~PulseSynthOutput() {
    if (stream_)
        engine_.setSoundStartHandler(nullptr);
    if (loop_)
        pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_)
        pa_threaded_mainloop_free(loop_);
}

void PulseSynthOutput::onContextState(pa_context* context, void* self) {
    auto* out = static_cast<PulseSynthOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        out->lost_.store(true);
    pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseSynthOutput::onStreamState(pa_stream* stream, void* self) {
    auto* out = static_cast<PulseSynthOutput*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        out->lost_.store(true);
    pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseSynthOutput::onWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseSynthOutput*>(self)->write(bytes);
}

// On the loop's thread, under its lock. Once the engine has stopped rendering, the frames
// just written are silent: the stream is corked and the server asks for nothing more.
void PulseSynthOutput::write(std::size_t bytes) {
    if (corked_.load())
        return;
    std::size_t frames = bytes / frameBytes;
    while (frames > 0) {
        void* data = nullptr;
        std::size_t size = std::min(frames, chunkFrames) * frameBytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
            return;
        const std::size_t n = std::min(size / frameBytes, std::min(frames, chunkFrames));
        if (n == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        engine_.render(left_.data(), right_.data(), static_cast<int>(n));
        auto* out = static_cast<float*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            out[2 * i] = left_[i];
            out[2 * i + 1] = right_[i];
        }
        if (pa_stream_write(stream_, data, n * frameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        frames -= n;
    }
    if (!engine_.effectsOn()) {
        corked_.store(true);
        unref(pa_stream_cork(stream_, 1, nullptr, nullptr));
    }
}

// On the sender's thread, as a note starts after silence. The silence still buffered is
// dropped, so the note is the next thing the server plays.
void PulseSynthOutput::resume() {
    pa_threaded_mainloop_lock(loop_);
    if (corked_.load() && !lost_.load()) {
        unref(pa_stream_flush(stream_, nullptr, nullptr));
        unref(pa_stream_cork(stream_, 0, nullptr, nullptr));
        corked_.store(false);
    }
    pa_threaded_mainloop_unlock(loop_);
}

} // namespace platform
