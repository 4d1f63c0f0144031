// A JACK client that collects the MIDI and the audio level reaching its inputs.
#pragma once

#include "support/jackkeyboard.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// A JACK client that collects the MIDI reaching its input and the level reaching its audio inputs.
class JackSink {
  public:
    using Bytes = std::vector<std::uint8_t>;

    explicit JackSink(const char* clientName) : client_(openJackClient(clientName)) {
        if (!client_)
            return;
        midiIn_ =
            jack_port_register(client_, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        // Stands for Klavorin's own MIDI input, which must never be offered as an output.
        jack_port_register(client_, "Klavorin Input", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        for (const char* name : {"audio_l", "audio_r"})
            audioIn_.push_back(
                jack_port_register(client_, name, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0));
        jack_set_process_callback(client_, &JackSink::process, this);
        jack_on_shutdown(client_, &JackSink::serverGone, this);
        if (jack_activate(client_) != 0)
            close();
    }
    ~JackSink() { close(); }

    void close() {
        if (client_)
            jack_client_close(client_);
        client_ = nullptr;
    }
    bool isOpen() const { return client_ != nullptr; }
    std::string midiPortName() const { return jack_port_name(midiIn_); }

    // Connects every audio output of the clients matching the pattern to our inputs.
    int connectAudioFrom(const char* pattern) {
        const char** ports =
            jack_get_ports(client_, pattern, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
        int connected = 0;
        for (int i = 0; ports && ports[i]; ++i)
            connected += jack_connect(client_, ports[i], jack_port_name(audioIn_[i % 2])) == 0;
        jack_free(ports);
        return connected;
    }

    // Messages received so far once at least `count` arrived, or whatever came by the timeout.
    std::vector<Bytes>
    waitForMessages(std::size_t count,
                    std::chrono::milliseconds timeout = std::chrono::seconds(2)) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
        return messages_;
    }
    void clearMessages() {
        std::lock_guard lock(mutex_);
        messages_.clear();
    }

    // True when the recent audio level (the last few periods, in dBFS) satisfies the test in time.
    template <typename Test> bool waitForLevel(Test test, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] {
            if (recentPeaks_.size() < recentPeriods)
                return false;
            const float peak = *std::max_element(recentPeaks_.begin(), recentPeaks_.end());
            return test(20.0 * std::log10(std::max(peak, 1e-12f)));
        });
    }

    bool waitForServerGone(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return serverGone_; });
    }

  private:
    static constexpr std::size_t recentPeriods = 16;

    static void serverGone(void* arg) {
        auto* self = static_cast<JackSink*>(arg);
        {
            std::lock_guard lock(self->mutex_);
            self->serverGone_ = true;
        }
        self->arrived_.notify_all();
    }

    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<JackSink*>(arg);
        void* midi = jack_port_get_buffer(self->midiIn_, frames);
        float peak = 0;
        for (jack_port_t* port : self->audioIn_) {
            const auto* samples = static_cast<const float*>(jack_port_get_buffer(port, frames));
            for (jack_nframes_t i = 0; i < frames; ++i)
                peak = std::max(peak, std::fabs(samples[i]));
        }
        {
            std::lock_guard lock(self->mutex_);
            const jack_nframes_t count = jack_midi_get_event_count(midi);
            for (jack_nframes_t i = 0; i < count; ++i) {
                jack_midi_event_t event;
                if (jack_midi_event_get(&event, midi, i) == 0)
                    self->messages_.emplace_back(event.buffer, event.buffer + event.size);
            }
            self->recentPeaks_.push_back(peak);
            if (self->recentPeaks_.size() > recentPeriods)
                self->recentPeaks_.pop_front();
        }
        self->arrived_.notify_all();
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* midiIn_ = nullptr;
    std::vector<jack_port_t*> audioIn_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Bytes> messages_;
    std::deque<float> recentPeaks_;
    bool serverGone_ = false;
};

// Tests of a level in dBFS, for JackSink::waitForLevel.
inline auto above(double limit) {
    return [limit](double db) { return db > limit; };
}
inline auto below(double limit) {
    return [limit](double db) { return db < limit; };
}

} // namespace testing_support
