#include "platform/synthoutlet.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

constexpr auto choiceWait = std::chrono::seconds(2);

std::mutex mutex;
std::condition_variable chosen;
SynthOutlet current = SynthOutlet::unknown; // guarded by mutex

} // namespace

void setSynthOutlet(SynthOutlet outlet) {
    {
        const std::lock_guard lock(mutex);
        current = outlet;
    }
    chosen.notify_all();
}

bool synthMayUseJack() {
    std::unique_lock lock(mutex);
    chosen.wait_for(lock, choiceWait, [] { return current != SynthOutlet::choosing; });
    return current != SynthOutlet::elsewhere;
}

} // namespace platform
