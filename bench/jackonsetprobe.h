// A pair of JACK clients that time a note from the cycle it is sent in to the cycle its sound
// arrives in, on the server's own frame clock: one sends MIDI, the other listens to audio.
// Two clients, so that the server runs the sender before the program under test and the
// listener after it, all in the same cycle.
#pragma once

#include "support/jackkeyboard.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Runs the event loop until a condition holds, woken from any thread by wake().
class EventLoopWait {
  public:
    // Any thread: the waiting thread checks its condition again.
    void wake() {
        QMetaObject::invokeMethod(
            &relay_,
            [this] {
                if (loop_)
                    loop_->quit();
            },
            Qt::QueuedConnection);
    }
    // On the thread of the event loop; false when the condition did not hold in time.
    bool until(const std::function<bool()>& done, int timeoutMs) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done()) {
            const qint64 left = timeoutMs - elapsed.elapsed();
            if (left <= 0)
                return false;
            QEventLoop loop;
            loop_ = &loop;
            QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
            loop.exec();
            loop_ = nullptr;
        }
        return true;
    }

  private:
    QObject relay_;
    QEventLoop* loop_ = nullptr;
};

// Sends three-byte messages at the start of the next cycle and keeps that cycle's frame time.
class NoteSender {
  public:
    using Message = std::array<std::uint8_t, 3>;

    explicit NoteSender(const char* name) : client_(testing_support::openJackClient(name)) {
        if (!client_)
            return;
        port_ = jack_port_register(client_, "send", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(client_, &NoteSender::process, this);
        if (!port_ || jack_activate(client_) != 0)
            close();
    }
    ~NoteSender() { close(); }
    NoteSender(const NoteSender&) = delete;
    NoteSender& operator=(const NoteSender&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    jack_client_t* client() const { return client_; }
    bool connectTo(const std::string& destination) {
        const int rc = jack_connect(client_, jack_port_name(port_), destination.c_str());
        return rc == 0 || rc == EEXIST;
    }
    void disconnectFrom(const std::string& destination) {
        jack_disconnect(client_, jack_port_name(port_), destination.c_str());
    }

    // Goes out at frame 0 of the next cycle; the previous one must have gone out (sent()).
    void send(Message message) {
        message_ = message;
        sent_.store(false, std::memory_order_relaxed);
        pending_.store(true, std::memory_order_release);
    }
    // True when nothing waits to go out.
    bool sent() const { return sent_.load(std::memory_order_acquire); }
    // The frame time of the cycle the last message went out in.
    jack_nframes_t sentFrame() const { return sentFrame_.load(std::memory_order_acquire); }

  private:
    void close() {
        if (client_)
            jack_client_close(client_);
        client_ = nullptr;
    }

    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<NoteSender*>(arg);
        void* buffer = jack_port_get_buffer(self->port_, frames);
        jack_midi_clear_buffer(buffer);
        if (!self->pending_.load(std::memory_order_acquire))
            return 0;
        jack_midi_event_write(buffer, 0, self->message_.data(), self->message_.size());
        self->sentFrame_.store(jack_last_frame_time(self->client_), std::memory_order_release);
        self->pending_.store(false, std::memory_order_relaxed);
        self->sent_.store(true, std::memory_order_release);
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    Message message_{};
    std::atomic<bool> pending_{false};
    std::atomic<bool> sent_{true}; // nothing waiting to go out
    std::atomic<jack_nframes_t> sentFrame_{0};
};

// Listens to a stereo pair: times a note's onset, or waits until the level has stayed below a
// given one for a number of periods.
class OnsetWatch {
  public:
    struct Onset {
        jack_nframes_t periodFrame; // frame time of the first period above the onset level
        jack_nframes_t recordFrame; // frame time of the first sample recorded()
        bool heard;                 // false when the recording filled up first
    };
    // Recorded on after the onset's period, so that the note's first periods are all there.
    static constexpr jack_nframes_t framesAfterOnset = 512;

    // `wake` is called on JACK's thread whenever a watch ends.
    OnsetWatch(const char* name, float onsetDbfs, std::function<void()> wake)
        : onsetLevel_(linear(onsetDbfs)), wake_(std::move(wake)),
          client_(testing_support::openJackClient(name)) {
        recorded_.resize(recordCapacity);
        if (!client_)
            return;
        inputs_[0] =
            jack_port_register(client_, "audio_l", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        inputs_[1] =
            jack_port_register(client_, "audio_r", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(client_, &OnsetWatch::process, this);
        if (!inputs_[0] || !inputs_[1] || jack_activate(client_) != 0)
            close();
    }
    ~OnsetWatch() { close(); }
    OnsetWatch(const OnsetWatch&) = delete;
    OnsetWatch& operator=(const OnsetWatch&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    jack_nframes_t periodFrames() const { return jack_get_buffer_size(client_); }
    jack_nframes_t sampleRate() const { return jack_get_sample_rate(client_); }
    bool listenTo(const std::string& left, const std::string& right) {
        bool ok = true;
        for (std::size_t i = 0; i < 2; ++i) {
            const int rc =
                jack_connect(client_, (i == 0 ? left : right).c_str(), jack_port_name(inputs_[i]));
            ok = ok && (rc == 0 || rc == EEXIST);
        }
        return ok;
    }

    // Records the left channel from the next period on, and ends framesAfterOnset after the
    // first period above the onset level.
    void watchForOnset() { start(Mode::onset, 0, 0); }
    void watchForQuiet(float dbfs, int periods) { start(Mode::quiet, linear(dbfs), periods); }
    // True once the watch started last has ended; onset() then holds what an onset one found.
    bool ended() const { return mode_.load(std::memory_order_acquire) == Mode::idle; }
    Onset onset() const { return onset_; }
    // The left channel from onset().recordFrame on.
    std::vector<float> recorded() const {
        return {recorded_.begin(), recorded_.begin() + static_cast<std::ptrdiff_t>(recordedCount_)};
    }

    static float linear(float dbfs) { return std::pow(10.0f, dbfs / 20.0f); }

  private:
    enum class Mode { idle, onset, quiet };

    void start(Mode mode, float quietLevel, int quietPeriods) {
        quietLevel_ = quietLevel;
        quietNeeded_ = quietPeriods;
        quietSoFar_ = 0;
        onsetFound_ = false;
        onset_.heard = false;
        recordedCount_ = 0;
        mode_.store(mode, std::memory_order_release);
    }

    void close() {
        if (client_)
            jack_client_close(client_);
        client_ = nullptr;
    }

    // The first sample of either channel above `level`, or -1.
    int firstAbove(float level, jack_nframes_t frames) {
        int first = -1;
        for (jack_port_t* port : inputs_) {
            const auto* samples = static_cast<const float*>(jack_port_get_buffer(port, frames));
            const int end = first < 0 ? static_cast<int>(frames) : first;
            for (int i = 0; i < end; ++i) {
                if (std::fabs(samples[i]) > level) {
                    first = i;
                    break;
                }
            }
        }
        return first;
    }

    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<OnsetWatch*>(arg);
        const Mode mode = self->mode_.load(std::memory_order_acquire);
        const jack_nframes_t now = jack_last_frame_time(self->client_);
        if (mode == Mode::quiet) {
            const bool quiet = self->firstAbove(self->quietLevel_, frames) < 0;
            self->quietSoFar_ = quiet ? self->quietSoFar_ + 1 : 0;
            if (self->quietSoFar_ < self->quietNeeded_)
                return 0;
        } else if (mode == Mode::onset) {
            if (self->recordedCount_ == 0)
                self->onset_.recordFrame = now;
            const auto* left =
                static_cast<const float*>(jack_port_get_buffer(self->inputs_[0], frames));
            const std::size_t copied =
                std::min<std::size_t>(frames, recordCapacity - self->recordedCount_);
            std::copy_n(left, copied,
                        self->recorded_.begin() +
                            static_cast<std::ptrdiff_t>(self->recordedCount_));
            self->recordedCount_ += copied;
            if (!self->onsetFound_) {
                if (self->firstAbove(self->onsetLevel_, frames) >= 0) {
                    self->onset_.periodFrame = now;
                    self->onset_.heard = true;
                    self->onsetFound_ = true;
                }
            }
            const bool full = self->recordedCount_ == recordCapacity;
            if (!full && (!self->onsetFound_ || now - self->onset_.periodFrame < framesAfterOnset))
                return 0;
        } else {
            return 0;
        }
        self->mode_.store(Mode::idle, std::memory_order_release);
        self->wake_();
        return 0;
    }

    static constexpr std::size_t recordCapacity = 48000;

    const float onsetLevel_;
    const std::function<void()> wake_;
    jack_client_t* client_ = nullptr;
    std::array<jack_port_t*, 2> inputs_{};
    std::atomic<Mode> mode_{Mode::idle};
    // The process thread's own while a watch runs; set before the watch starts.
    float quietLevel_ = 0;
    int quietNeeded_ = 0;
    int quietSoFar_ = 0;
    bool onsetFound_ = false;
    std::vector<float> recorded_;
    std::size_t recordedCount_ = 0;
    Onset onset_{};
};

} // namespace bench
