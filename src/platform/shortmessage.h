// Unpacking of packed MIDI short messages into the bytes that go on the wire.
#pragma once

#include <cstdint>

namespace platform {

struct ShortMessage {
    std::uint8_t bytes[3] = {0, 0, 0};
    int size = 0; // 0: malformed, nothing may be sent
};

// Status in bits 0-7, data 1 in 8-15, data 2 in 16-23; bits 24-31 are ignored.
// Running status, system exclusive and data bytes with the top bit set are refused,
// since any of them would corrupt the receiver's parsing of the stream.
constexpr ShortMessage unpackShortMessage(std::uint32_t packed) {
    ShortMessage m;
    const auto status = static_cast<std::uint8_t>(packed & 0xFF);
    int size = 0;
    if (status < 0x80 || status == 0xF0 || status == 0xF7)
        return m;
    if (status < 0xC0 || (status >= 0xE0 && status < 0xF0) || status == 0xF2)
        size = 3;
    else if (status < 0xE0 || status == 0xF1 || status == 0xF3)
        size = 2;
    else
        size = 1;
    m.bytes[0] = status;
    for (int i = 1; i < size; ++i) {
        const auto data = static_cast<std::uint8_t>((packed >> (8 * i)) & 0xFF);
        if (data & 0x80)
            return ShortMessage{};
        m.bytes[i] = data;
    }
    m.size = size;
    return m;
}

} // namespace platform
