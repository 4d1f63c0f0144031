// A plain JACK client for tests and benchmarks: one MIDI port that sends, one that receives.
#pragma once

#include <jack/jack.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// A client on the server named by JACK_DEFAULT_SERVER (the default one without it), never
// starting a server; null when there is none. Its name is `name` followed by
// KLAVORIN_TEST_JACK_CLIENT_SUFFIX when that is set.
jack_client_t* openJackClient(const char* name);
// The client name of the program's own JACK client in this process.
std::string ownClientName();

class JackKeyboard {
  public:
    using Bytes = std::vector<std::uint8_t>;
    using Clock = std::chrono::steady_clock;

    // Opens on the server named by JACK_DEFAULT_SERVER; isOpen() tells whether it did.
    explicit JackKeyboard(const char* name);
    ~JackKeyboard();
    JackKeyboard(const JackKeyboard&) = delete;
    JackKeyboard& operator=(const JackKeyboard&) = delete;

    bool isOpen() const { return client_ != nullptr; }
    jack_client_t* client() const { return client_; }
    std::string sendPortName() const;
    std::string receivePortName() const;

    // Goes out in the next process cycle; the time it left is kept in sentAt().
    void send(Bytes message);
    // Called on JACK's thread with each message received and the time it arrived.
    void setOnReceive(std::function<void(const Bytes&, Clock::time_point)> onReceive);
    std::vector<Bytes> received() const;
    void clearReceived();
    // Waits on a condition, not a loop: true once `count` messages arrived in time.
    bool waitForCount(std::size_t count, std::chrono::milliseconds timeout);
    Clock::time_point lastSentAt() const;

    // Connects our sending port to `destination`, or `source` to our receiving port.
    bool connectTo(const std::string& destination);
    bool connectFrom(const std::string& source);

  private:
    static int process(jack_nframes_t frames, void* self);

    jack_client_t* client_ = nullptr;
    jack_port_t* out_ = nullptr;
    jack_port_t* in_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Bytes> outgoing_;
    std::vector<Bytes> received_;
    std::function<void(const Bytes&, Clock::time_point)> onReceive_;
    Clock::time_point lastSentAt_{};
};

} // namespace testing_support
