// Standard MIDI Files for tests, built from raw track bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// A track chunk around `body`; `declaredLength` overrides the length field when not negative.
Bytes trackChunk(const Bytes& body, long declaredLength = -1);
// A header of the given format and division, `trackCount` declared (default: the chunks given),
// followed by the chunks.
Bytes midiFile(const std::vector<Bytes>& chunks, int format = 1, int division = 480,
               int trackCount = -1);
// A one-track file: `body` followed by an end of track.
Bytes oneTrackFile(const Bytes& body, int division = 480);
// `file` as the "data" chunk of an RMID file, after an INFO list of an odd length.
Bytes riffWrapped(const Bytes& file);

Bytes readBytes(const std::string& path);
bool writeBytes(const std::string& path, const Bytes& bytes);

} // namespace testing_support
