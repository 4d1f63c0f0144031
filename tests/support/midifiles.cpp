#include "support/midifiles.h"

#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

void putBigEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

Bytes trackChunk(const Bytes& body, long declaredLength) {
    Bytes chunk{'M', 'T', 'r', 'k'};
    putBigEndian(chunk,
                 static_cast<std::uint32_t>(declaredLength < 0 ? static_cast<long>(body.size())
                                                               : declaredLength),
                 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes midiFile(const std::vector<Bytes>& chunks, int format, int division, int trackCount) {
    Bytes file{'M', 'T', 'h', 'd'};
    putBigEndian(file, 6, 4);
    putBigEndian(file, static_cast<std::uint32_t>(format), 2);
    putBigEndian(
        file,
        static_cast<std::uint32_t>(trackCount < 0 ? static_cast<int>(chunks.size()) : trackCount),
        2);
    putBigEndian(file, static_cast<std::uint32_t>(division), 2);
    for (const Bytes& chunk : chunks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

Bytes oneTrackFile(const Bytes& body, int division) {
    Bytes withEnd = body;
    withEnd.insert(withEnd.end(), {0x00, 0xFF, 0x2F, 0x00});
    return midiFile({trackChunk(withEnd)}, 0, division);
}

Bytes riffWrapped(const Bytes& file) {
    auto putLittleEndian = [](Bytes& out, std::size_t value) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const Bytes list{'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};
    Bytes body{'R', 'M', 'I', 'D'};
    body.insert(body.end(), list.begin(), list.end());
    body.insert(body.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(body, file.size());
    body.insert(body.end(), file.begin(), file.end());
    Bytes riff{'R', 'I', 'F', 'F'};
    putLittleEndian(riff, body.size());
    riff.insert(riff.end(), body.begin(), body.end());
    return riff;
}

Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace testing_support
