#include "platform/jacknoterelay.h"

namespace platform {

namespace {

constexpr std::uint32_t onceBit = 1u << 16;

} // namespace

// The keys go last and are read first, so a cycle reading the new keys reads the new voice.
void JackNoteRelay::setRule(const RelayedNotes& rule) {
    keys_.store(0);
    voice_.store(static_cast<std::uint32_t>(rule.lowestNote & 0x7F) |
                 static_cast<std::uint32_t>(rule.velocity & 0x7F) << 8 | (rule.once ? onceBit : 0));
    keys_.store(rule.velocity > 0 ? rule.keys : 0);
}

void JackNoteRelay::setSynthesiserPresent(bool present) {
    synthesiser_.store(present);
}

bool JackNoteRelay::queue(std::uint32_t packed) {
    if (count_ == capacity || !synthesiser_.load())
        return false;
    queued_[count_++] = packed;
    return true;
}

bool JackNoteRelay::take(const std::uint8_t* bytes, std::size_t size) {
    if (size != 3)
        return false;
    const int status = bytes[0] & 0xF0;
    const int note = bytes[1] & 0x7F;
    const bool on = status == 0x90 && bytes[2] != 0;
    if (!on && status != 0x80 && status != 0x90)
        return false;
    const std::uint64_t keys = keys_.load();
    const std::uint32_t voice = voice_.load();
    const int velocity = static_cast<int>(voice >> 8 & 0x7F);
    if (!on) {
        if (!sounding_.test(static_cast<std::size_t>(note)) ||
            !queue(0x80u | static_cast<std::uint32_t>(note) << 8 |
                   static_cast<std::uint32_t>(velocity) << 16))
            return false;
        sounding_.reset(static_cast<std::size_t>(note));
        return true;
    }
    const int key = note - static_cast<int>(voice & 0x7F);
    if (key < 0 || key >= 64 || !(keys >> key & 1u))
        return false;
    if (!queue(0x90u | static_cast<std::uint32_t>(note) << 8 |
               static_cast<std::uint32_t>(velocity) << 16))
        return false;
    sounding_.set(static_cast<std::size_t>(note));
    if (voice & onceBit) {
        std::uint64_t expected = keys; // a rule set meanwhile stays
        keys_.compare_exchange_strong(expected, 0);
    }
    return true;
}

} // namespace platform
