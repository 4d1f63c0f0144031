#include "platform/jackmessagequeue.h"

#include <jack/ringbuffer.h>

#include <algorithm>

namespace platform {

JackMessageQueue::JackMessageQueue(std::size_t capacity)
    : ring_(jack_ringbuffer_create(capacity * sizeof(QueuedMessage))) {
    // Keeps the process thread from waiting on a page fault.
    if (ring_)
        jack_ringbuffer_mlock(ring_);
}

JackMessageQueue::~JackMessageQueue() {
    if (ring_)
        jack_ringbuffer_free(ring_);
}

// Records are written whole and the ring's size is a multiple of theirs, so a record never
// wraps and the reader sees either all of it or none.
bool JackMessageQueue::hasRoom() const {
    return ring_ && jack_ringbuffer_write_space(ring_) >= sizeof(QueuedMessage);
}

bool JackMessageQueue::push(const std::uint8_t* bytes, std::size_t size, bool mark) {
    if (!hasRoom())
        return false;
    QueuedMessage message;
    message.size = static_cast<std::uint8_t>(std::min<std::size_t>(size, 4) |
                                             (mark ? QueuedMessage::marked : 0));
    std::copy_n(bytes, std::min<std::size_t>(size, 3), message.bytes);
    jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(&message), sizeof message);
    return true;
}

bool JackMessageQueue::peek(QueuedMessage& message) const {
    if (!ring_ || jack_ringbuffer_read_space(ring_) < sizeof(QueuedMessage))
        return false;
    jack_ringbuffer_peek(ring_, reinterpret_cast<char*>(&message), sizeof message);
    return true;
}

bool JackMessageQueue::pop(QueuedMessage& message) {
    if (!peek(message))
        return false;
    jack_ringbuffer_read_advance(ring_, sizeof message);
    return true;
}

void JackMessageQueue::clear() {
    QueuedMessage ignored;
    while (pop(ignored)) {
    }
}

} // namespace platform
