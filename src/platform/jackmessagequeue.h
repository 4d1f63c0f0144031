// Short MIDI messages passed between a JACK process thread and one other thread, lock-free.
#pragma once

#include <jack/ringbuffer.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// One message as queued: up to three bytes; size 4 stands for an event longer than that.
// The top bit of `size` is a mark of the queue's user.
struct QueuedMessage {
    static constexpr std::uint8_t marked = 0x80;
    std::uint8_t size = 0;
    std::uint8_t bytes[3] = {0, 0, 0};
    int length() const { return size & ~marked; }
    bool isMarked() const { return (size & marked) != 0; }
};
static_assert(sizeof(QueuedMessage) == 4);

// A jack_ringbuffer of fixed-size records: push() and pop() neither allocate nor lock, so
// either may run on a process thread. One thread pushes and one pops at a time.
class JackMessageQueue {
  public:
    // Room for `capacity` messages, rounded up to a power of two by JACK.
    explicit JackMessageQueue(std::size_t capacity);
    ~JackMessageQueue();
    JackMessageQueue(const JackMessageQueue&) = delete;
    JackMessageQueue& operator=(const JackMessageQueue&) = delete;

    bool isValid() const { return ring_ != nullptr; }
    // Room for one more message; for the pushing thread.
    bool hasRoom() const;
    // False when full: the message is dropped. Longer events are queued with size 4.
    bool push(const std::uint8_t* bytes, std::size_t size, bool mark = false);
    // The oldest message, if any.
    bool peek(QueuedMessage& message) const;
    bool pop(QueuedMessage& message);
    void clear();

  private:
    jack_ringbuffer_t* ring_;
};

} // namespace platform
