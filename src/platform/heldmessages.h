// What is sent to the built-in synthesiser while its SoundFont still loads: held with the time
// it was sent, and played once the synthesiser is there, as far apart as it was sent. What
// comes while held messages are still playing is held behind them, so the order stays; once
// nothing has come for `quiet` after the last, messages go straight to the synthesiser again.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class HeldMessages {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto quiet = std::chrono::milliseconds(250);
    // Plays one packed message; 0 stands for all notes off.
    using Play = std::function<void(std::uint32_t packed)>;

    // Any thread. False once nothing is held any more: the caller sends it itself.
    bool hold(std::uint32_t packed);
    // Plays what is held, then whatever comes while it plays, and returns once nothing is held
    // any more; on a thread of its own. Empty `play`: the synthesiser did not start, and the
    // messages go nowhere.
    void playOut(const Play& play);
    // playOut() returns soon, dropping what is still held.
    void stop();

  private:
    struct Message {
        Clock::time_point sent;
        std::uint32_t packed;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Message> held_;
    bool holding_ = true;
    bool stopping_ = false;
};

} // namespace platform
