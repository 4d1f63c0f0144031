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

bool startsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char (&name)[5]) {
    return bytes.size() >= at + 4 && std::equal(name, name + 4, bytes.begin() + at);
}

// Four printable characters, as every chunk is named.
bool isChunkName(std::span<const std::uint8_t> id) {
    return id.size() == 4 &&
           std::all_of(id.begin(), id.end(), [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; });
}

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The Standard MIDI File in the "data" chunk of an RMID file, or the bytes themselves when they
// are not wrapped in RIFF; nothing for another RIFF form or a damaged wrapper.
std::optional<std::span<const std::uint8_t>> unwrapRiff(std::span<const std::uint8_t> bytes) {
    if (!startsWith(bytes, 0, "RIFF"))
        return bytes;
    if (!startsWith(bytes, 8, "RMID"))
        return std::nullopt;
    const std::size_t end =
        std::min<std::size_t>(bytes.size(), std::size_t{8} + littleEndian32(bytes, 4));
    for (std::size_t at = 12; end >= 8 && at <= end - 8;) {
        const std::uint32_t size = littleEndian32(bytes, at + 4);
        if (size > end - at - 8)
            return std::nullopt;
        if (startsWith(bytes, at, "data"))
            return bytes.subspan(at + 8, size);
        at += std::size_t{8} + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace

MidiFileCheck checkMidiFile(std::span<const std::uint8_t> bytes) {
    MidiFileCheck result;
    if (bytes.size() > midiFileMaxBytes)
        return result;
    const auto smf = unwrapRiff(bytes);
    if (!smf || !startsWith(*smf, 0, "MThd"))
        return result;
    Reader file(*smf);
    file.skip(4);
    const auto headerLength = file.bigEndian(4);
    const auto format = file.bigEndian(2);
    const auto tracks = file.bigEndian(2);
    const auto division = file.bigEndian(2);
    if (!division || *headerLength != 6 || *format > 2 || *tracks == 0 ||
        *tracks > midiFileMaxTracks || *division == 0 || (*division & 0x8000))
        return result;

    // The header and the tracks go to the player; chunks of other kinds are passed over, as
    // readers of the format are meant to.
    std::vector<std::uint8_t> playable(smf->begin(), smf->begin() + 14);
    for (std::uint32_t found = 0; found < *tracks;) {
        const auto chunkHeader = file.peek(8);
        if (!isChunkName(chunkHeader.first(std::min<std::size_t>(4, chunkHeader.size()))) ||
            !file.skip(4))
            return result;
        const auto length = file.bigEndian(4);
        if (!length || *length > file.remaining())
            return result;
        const auto chunk = file.peek(*length);
        file.skip(*length);
        if (!startsWith(chunkHeader, 0, "MTrk"))
            continue;
        if (!checkTrack(chunk, result))
            return result;
        playable.insert(playable.end(), chunkHeader.begin(), chunkHeader.end());
        playable.insert(playable.end(), chunk.begin(), chunk.end());
        ++found;
    }
    result.tracks = static_cast<int>(*tracks);
    result.valid = true;
    result.playable = std::move(playable);
    return result;
}

} // namespace platform
