// Notes that Klavorin's own JACK input plays on the built-in synthesiser's JACK output in the
// cycle they arrive in, ahead of the window that would play them a cycle later. Both parts run
// on the client's process thread, the input first, so the synthesiser renders such a note in
// its arrival cycle; the window is told that the note already sounds.
#pragma once

#include "platform/midiin.h"

#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace platform {

class JackNoteRelay {
  public:
    // Any thread. A cycle under way may still use the rule before.
    void setRule(const RelayedNotes& rule);
    // Set by the synthesiser's output while it is among the client's parts.
    void setSynthesiserPresent(bool present);

    // Process thread, the input: true when the message is played here. A note-on is played
    // as the rule says; a note-off (or a note-on without velocity) of a note played here is
    // played as well, rule or no rule, so that the window never ends a later press of it.
    bool take(const std::uint8_t* bytes, std::size_t size);
    // Process thread, the synthesiser's output: each message taken since the last call.
    template <typename Send> void drain(Send&& send) {
        for (int i = 0; i < count_; ++i)
            send(queued_[i]);
        count_ = 0;
    }

    // Messages taken in one cycle: a whole cycle of a burst, as what the relay leaves the
    // window sounds far dearer.
    static constexpr int capacity = 4096;

  private:
    bool queue(std::uint32_t packed);

    std::atomic<std::uint64_t> keys_{0};
    std::atomic<std::uint32_t> voice_{0}; // lowest note | velocity << 8 | once << 16
    std::atomic<bool> synthesiser_{false};
    // The process thread's own.
    std::bitset<128> sounding_;
    std::uint32_t queued_[capacity] = {};
    int count_ = 0;
};

} // namespace platform
