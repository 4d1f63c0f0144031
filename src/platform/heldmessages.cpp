#include "platform/heldmessages.h"

namespace platform {

bool HeldMessages::hold(std::uint32_t packed) {
    const std::lock_guard lock(mutex_);
    if (!holding_)
        return false;
    held_.push_back({Clock::now(), packed});
    wake_.notify_all();
    return true;
}

void HeldMessages::playOut(const Play& play) {
    std::unique_lock lock(mutex_);
    const Clock::time_point start = Clock::now();
    // From when a message was sent to when it plays: the wait of the first one held.
    const Clock::duration shift = held_.empty() ? Clock::duration() : start - held_.front().sent;
    Clock::time_point lastDue = start;
    while (!stopping_) {
        if (held_.empty()) {
            if (!play || shift == Clock::duration() || Clock::now() >= lastDue + quiet)
                break;
            wake_.wait_until(lock, lastDue + quiet);
            continue;
        }
        const Message next = held_.front();
        const Clock::time_point due = next.sent + shift;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        held_.pop_front();
        lastDue = due;
        if (play) {
            lock.unlock();
            play(next.packed);
            lock.lock();
        }
    }
    held_.clear();
    holding_ = false;
}

void HeldMessages::stop() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

} // namespace platform
