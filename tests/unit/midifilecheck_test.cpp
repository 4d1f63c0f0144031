// The check that stands between a theme file and the MIDI file player.
#include "support/midifiles.h"

#include "platform/midifilecheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::Bytes;
using testing_support::midiFile;
using testing_support::oneTrackFile;
using testing_support::riffWrapped;
using testing_support::trackChunk;

const Bytes noteBody{0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x40};

Bytes manyNotes(long count) {
    Bytes body;
    for (long i = 0; i < count; ++i)
        body.insert(body.end(), {0x00, 0x90, 0x3C, 0x64});
    return oneTrackFile(body);
}

Bytes cutAfter(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(MidiFileCheck, ShippedThemeIsValidAndMeasured) {
    const Bytes theme =
        testing_support::readBytes(KLAVORIN_SOURCE_DIR "/resources/data/opening.mid");
    const auto check = platform::checkMidiFile(theme);
    ASSERT_TRUE(check.valid);
    EXPECT_EQ(check.tracks, 4);
    EXPECT_EQ(check.lastTick, 7872); // 8.2 s at 120 beats a minute
    for (std::size_t size :
         {std::size_t{0}, std::size_t{13}, std::size_t{40}, theme.size() / 2, theme.size() - 1})
        EXPECT_FALSE(platform::checkMidiFile(cutAfter(theme, size)).valid) << "cut to " << size;
}

TEST(MidiFileCheck, WellFormedFilesPass) {
    struct Row {
        const char* name;
        Bytes file;
        long long lastTick;
    };
    const Row rows[] = {
        {"notes", oneTrackFile(noteBody), 480},
        {"running status", oneTrackFile({0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00}), 96},
        {"system exclusive", oneTrackFile({0x00, 0xF0, 0x03, 0x7E, 0x09, 0xF7}), 0},
        {"tempo and text",
         oneTrackFile({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x01, 0x02, 'h', 'i'}),
         0},
        {"no end of track", midiFile({trackChunk(noteBody)}), 480},
        {"bytes after the last track",
         [] {
             Bytes f = oneTrackFile(noteBody);
             f.insert(f.end(), {1, 2, 3});
             return f;
         }(),
         480},
        {"foreign chunk before the track",
         midiFile({Bytes{'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xFF, 0xFF}, trackChunk(noteBody)}, 1, 480,
                  1),
         480},
        {"RIFF", riffWrapped(oneTrackFile(noteBody)), 480},
    };
    for (const Row& row : rows) {
        const auto check = platform::checkMidiFile(row.file);
        EXPECT_TRUE(check.valid) << row.name;
        EXPECT_EQ(check.lastTick, row.lastTick) << row.name;
    }
}

// The player is given the header and the tracks alone: no wrapper, no foreign chunk.
TEST(MidiFileCheck, ThePlayerGetsTheHeaderAndTracksOnly) {
    const Bytes track = trackChunk(noteBody);
    const Bytes bare = midiFile({track, track});
    const Bytes foreign{'X', 'Y', 'Z', 'W', 0, 0, 0, 1, 7};
    EXPECT_EQ(platform::checkMidiFile(bare).playable, bare);
    EXPECT_EQ(
        platform::checkMidiFile(midiFile({foreign, track, foreign, track, foreign}, 1, 480, 2))
            .playable,
        bare);
    EXPECT_EQ(
        platform::checkMidiFile(riffWrapped(midiFile({track, foreign, track}, 1, 480, 2))).playable,
        bare);
    EXPECT_TRUE(platform::checkMidiFile(Bytes(20, 'x')).playable.empty());
}

TEST(MidiFileCheck, DamagedOrUnplayableFilesAreRefused) {
    Bytes header7 = oneTrackFile(noteBody);
    header7[7] = 7;
    Bytes format3 = oneTrackFile(noteBody);
    format3[9] = 3;
    struct Row {
        const char* name;
        Bytes file;
    };
    const Row rows[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!'}},
        {"header length 7", header7},
        {"format 3", format3},
        {"no tracks", midiFile({}, 1, 480, 0)},
        {"129 tracks", midiFile(std::vector<Bytes>(129, trackChunk({0x00, 0xFF, 0x2F, 0x00})))},
        {"fewer tracks than declared", midiFile({trackChunk(noteBody)}, 1, 480, 2)},
        {"division 0", oneTrackFile(noteBody, 0)},
        {"time code division", oneTrackFile(noteBody, 0xE728)},
        {"track longer than the file", midiFile({trackChunk(noteBody, 1000)})},
        {"event across the chunk's end", midiFile({trackChunk(noteBody, 7)})},
        {"foreign chunk longer than the file",
         midiFile({Bytes{'X', 'Y', 'Z', 'W', 0, 0, 1, 0}, trackChunk(noteBody)}, 1, 480, 1)},
        {"chunk name that is not text",
         midiFile({Bytes{'X', 0x01, 'Z', 'W', 0, 0, 0, 0}, trackChunk(noteBody)}, 1, 480, 1)},
        {"only a foreign chunk where the track should be",
         midiFile({Bytes{'X', 'Y', 'Z', 'W', 0, 0, 0, 0}})},
        {"RIFF of another form",
         [] {
             Bytes f = riffWrapped(oneTrackFile(noteBody));
             std::copy_n("WAVE", 4, f.begin() + 8);
             return f;
         }()},
        {"RIFF without a data chunk",
         [] {
             Bytes f = riffWrapped(oneTrackFile(noteBody));
             std::copy_n("date", 4, f.begin() + 26);
             return f;
         }()},
        {"RIFF data longer than the file", cutAfter(riffWrapped(oneTrackFile(noteBody)), 40)},
        {"zero tempo", oneTrackFile({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00})},
        {"short tempo", oneTrackFile({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})},
        {"end of track with data", midiFile({trackChunk({0x00, 0xFF, 0x2F, 0x01, 0x00})})},
        {"velocity with the top bit", oneTrackFile({0x00, 0x90, 0x3C, 0xE4})},
        {"running status without status", oneTrackFile({0x00, 0x3C, 0x64})},
        {"running status after meta",
         oneTrackFile({0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x3C, 0x64})},
        {"five-byte delta", oneTrackFile({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64})},
        {"escape", oneTrackFile({0x00, 0xF7, 0x01, 0x7F})},
        {"system common", oneTrackFile({0x00, 0xF2, 0x01, 0x01})},
        {"sysex longer than the track", oneTrackFile({0x00, 0xF0, 0x7F, 0x01})},
        {"ticks beyond the player's range",
         oneTrackFile({0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x64, 0xFF, 0xFF, 0xFF, 0x7F,
                       0x80, 0x3C, 0x40, 0xFF, 0xFF, 0xFF, 0x7F, 0x80, 0x3C, 0x40})},
        {"more events than any theme", manyNotes(platform::midiFileMaxEvents + 1)},
        {"a million events", manyNotes(1000000)},
    };
    for (const Row& row : rows)
        EXPECT_FALSE(platform::checkMidiFile(row.file).valid) << row.name;
}

} // namespace
