// A bounds-checked walk over a Standard MIDI File: header, chunks, events.
#include "platform/midifilecheck.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr std::uint8_t metaEvent = 0xFF;
constexpr std::uint8_t sysEx = 0xF0;
constexpr std::uint8_t metaEndOfTrack = 0x2F;
constexpr std::uint8_t metaTempo = 0x51;
constexpr std::uint8_t metaSmpteOffset = 0x54;
constexpr std::uint8_t metaTimeSignature = 0x58;
constexpr std::uint8_t metaKeySignature = 0x59;

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }

    std::optional<std::uint8_t> byte() {
        if (pos_ >= bytes_.size())
            return std::nullopt;
        return bytes_[pos_++];
    }
    std::optional<std::uint32_t> bigEndian(int count) {
        if (remaining() < static_cast<std::size_t>(count))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes_[pos_++];
        return value;
    }
    // A variable-length quantity of at most four bytes.
    std::optional<std::uint32_t> varLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            value = (value << 7) | (*b & 0x7Fu);
            if (!(*b & 0x80))
                return value;
        }
        return std::nullopt;
    }
    bool skip(std::size_t count) {
        if (remaining() < count)
            return false;
        pos_ += count;
        return true;
    }
    std::span<const std::uint8_t> peek(std::size_t count) const {
        return bytes_.subspan(pos_, std::min(count, remaining()));
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool metaLengthFits(std::uint8_t type, std::uint32_t length) {
    switch (type) {
    case metaEndOfTrack:
        return length == 0;
    case metaTempo:
        return length == 3;
    case metaSmpteOffset:
        return length == 5;
    case metaTimeSignature:
        return length == 4;
    case metaKeySignature:
        return length == 2;
    default:
        return true;
    }
}

// Data bytes that follow a channel status: one for program change and channel pressure.
int channelDataBytes(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// One track chunk's events, `chunk` holding exactly its bytes.
bool checkTrack(std::span<const std::uint8_t> chunk, MidiFileCheck& result) {
    Reader track(chunk);
    long long tick = 0;
    std::uint8_t runningStatus = 0;
    while (track.remaining() > 0) {
        const auto delta = track.varLength();
        if (!delta)
            return false;
        tick += *delta;
        if (tick > midiFileMaxTicks || ++result.events > midiFileMaxEvents)
            return false;
        auto status = track.byte();
        if (!status)
            return false;
        if (*status < 0x80) {
            // Running status continues channel messages only.
            if (runningStatus < 0x80 || runningStatus >= 0xF0)
                return false;
            // The byte just read is the message's first data byte.
            if (channelDataBytes(runningStatus) == 2) {
                const auto second = track.byte();
                if (!second || *second >= 0x80)
                    return false;
            }
            continue;
        }
        runningStatus = *status;
        if (*status == sysEx) {
            const auto length = track.varLength();
            if (!length || !track.skip(*length))
                return false;
        } else if (*status == metaEvent) {
            const auto type = track.byte();
            const auto length = type ? track.varLength() : std::nullopt;
            if (!length || !metaLengthFits(*type, *length))
                return false;
            const auto data = track.peek(*length);
            if (!track.skip(*length))
                return false;
            if (*type == metaTempo && data[0] == 0 && data[1] == 0 && data[2] == 0)
                return false;
            if (*type == metaEndOfTrack)
                break; // the player reads no further in this chunk
        } else if (*status >= 0xF0) {
            return false; // escapes and system messages have no place in a file the player reads
        } else {
            for (int i = 0; i < channelDataBytes(*status); ++i) {
                const auto data = track.byte();
                if (!data || *data >= 0x80)
                    return false;
            }
        }
    }
    result.lastTick = std::max(result.lastTick, tick);
    return true;
}

} // namespace

MidiFileCheck checkMidiFile(std::span<const std::uint8_t> bytes) {
    MidiFileCheck result;
    if (bytes.size() > midiFileMaxBytes)
        return result;
    Reader file(bytes);
    const auto id = file.peek(4);
    if (id.size() < 4 || !std::equal(id.begin(), id.end(), "MThd") || !file.skip(4))
        return result;
    const auto headerLength = file.bigEndian(4);
    const auto format = file.bigEndian(2);
    const auto tracks = file.bigEndian(2);
    const auto division = file.bigEndian(2);
    if (!division || *headerLength != 6 || *format > 2 || *tracks == 0 ||
        *tracks > midiFileMaxTracks || *division == 0 || (*division & 0x8000))
        return result;

    // The player cannot skip chunks of other kinds: each of the tracks must follow directly.
    for (std::uint32_t i = 0; i < *tracks; ++i) {
        const auto chunkId = file.peek(4);
        if (chunkId.size() < 4 || !std::equal(chunkId.begin(), chunkId.end(), "MTrk") ||
            !file.skip(4))
            return result;
        const auto length = file.bigEndian(4);
        if (!length || *length > file.remaining())
            return result;
        const auto chunk = file.peek(*length);
        file.skip(*length);
        if (!checkTrack(chunk, result))
            return result;
    }
    result.tracks = static_cast<int>(*tracks);
    result.valid = true;
    return result;
}

} // namespace platform
