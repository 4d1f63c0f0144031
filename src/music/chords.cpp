// The chord step table and the key layout of the chord picture, and the chord tones built on them.
#include "music/chords.h"

namespace music {

namespace {

constexpr int e = chordEndMark;

// Steps by type; the cells after the end mark and rows 16..19 stay 0.
constexpr ChordIntervals chordSteps = {{
    {1, 5, 8, e},             // Major
    {1, 4, 8, e},             // Minor
    {1, 5, 8, 10, e},         // 6
    {1, 5, 8, 11, e},         // 7
    {1, 5, 8, 12, e},         // Major 7
    {1, 4, 8, 11, e},         // Minor 7
    {1, 4, 7, e},             // Dim
    {1, 4, 7, 10, e},         // Dim 7
    {1, 5, 9, e},             // Aug
    {1, 5, 9, 11, e},         // Aug 7
    {1, 6, 8, e},             // Sus 4
    {1, 4, 7, 11, e},         // Minor 7 Flat 5
    {1, 5, 8, 11, 15, e},     // 9
    {1, 5, 8, 12, 15, e},     // Major 9
    {1, 4, 8, 11, 15, e},     // Minor 9
    {1, 4, 8, 11, 15, 18, e}, // Minor 11: six tones fill all seven positions
}};

constexpr int whiteKeyWidth = 22;
constexpr int firstKeyX = 8;

// One octave from C: offset of the left edge from the octave's C, and the shape.
struct OctaveKey {
    int offset;
    KeyShape shape;
};
constexpr int blackOffset = 15; // a black key starts this far right of the white key below it
constexpr std::array<OctaveKey, 12> octavePattern = {{
    {0 * whiteKeyWidth, KeyShape::notchRight},             // C
    {0 * whiteKeyWidth + blackOffset, KeyShape::blackKey}, // C sharp
    {1 * whiteKeyWidth, KeyShape::notchBoth},              // D
    {1 * whiteKeyWidth + blackOffset, KeyShape::blackKey}, // D sharp
    {2 * whiteKeyWidth, KeyShape::notchLeft},              // E
    {3 * whiteKeyWidth, KeyShape::notchRight},             // F
    {3 * whiteKeyWidth + blackOffset, KeyShape::blackKey}, // F sharp
    {4 * whiteKeyWidth, KeyShape::notchBoth},              // G
    {4 * whiteKeyWidth + blackOffset, KeyShape::blackKey}, // G sharp
    {5 * whiteKeyWidth, KeyShape::notchBoth},              // A
    {5 * whiteKeyWidth + blackOffset, KeyShape::blackKey}, // A sharp
    {6 * whiteKeyWidth, KeyShape::notchLeft},              // B
}};
static_assert(7 * whiteKeyWidth == chordOctaveWidth);

constexpr ChordKeyboard makeChordKeyboard() {
    ChordKeyboard keyboard{};
    for (int slot = 0; slot < chordKeyboardUsed; ++slot) {
        const OctaveKey& key = octavePattern[slot % 12];
        keyboard[slot] = {firstKeyX + (slot / 12) * chordOctaveWidth + key.offset, key.shape,
                          chordKeyboardFirstNote + slot};
    }
    return keyboard;
}

constexpr ChordKeyboard chordKeys = makeChordKeyboard();
static_assert(chordKeys[24].x == 316 && chordKeys[28].x == 360 && chordKeys[28].note == 88);

template <std::size_t N>
std::string_view textAt(const std::array<std::string_view, N>& texts, int index) {
    return index >= 0 && index < static_cast<int>(N) ? texts[index] : std::string_view{};
}

bool isType(int type) {
    return type >= 0 && type < chordTypeCount;
}

} // namespace

std::string_view chordTypeText(int type) {
    return textAt(chordTypeTexts, type);
}
std::string_view chordRootText(int root) {
    return textAt(chordRootTexts, root);
}
std::string_view alternateName(int type) {
    return textAt(alternateNames, type);
}

void buildChordKeyboard(ChordKeyboard& keyboard) {
    keyboard = chordKeys;
}

void buildChordTable(ChordTables& tables) {
    buildChordKeyboard(tables.chordKeyboard);
    tables.chordIntervals = chordSteps;
}

int chordToneCount(const ChordTables& tables, int type) {
    if (!isType(type))
        return 0;
    const auto& row = tables.chordIntervals[type];
    int count = 0;
    while (count < chordTonePositions && row[count] != chordEndMark) {
        if (row[count] < 1 || row[count] > chordKeyboardUsed)
            return 0; // an unbuilt or damaged row has no tones
        ++count;
    }
    return count;
}

bool offersInversion(const ChordTables& tables, int type, int inversion) {
    const int tones = chordToneCount(tables, type);
    if (tones == 0)
        return false;
    switch (inversion) {
    case 0:
        return true;
    case 1:
    case 2:
        return tones == 3 || tones == 4;
    case 3:
        return tones == 4;
    default:
        return false;
    }
}

std::vector<ChordTone> chordTones(const ChordTables& tables, int root, int type, int inversion) {
    std::vector<ChordTone> tones;
    if (root < 0 || root >= chordRootCount || !offersInversion(tables, type, inversion))
        return tones;
    const int count = chordToneCount(tables, type);
    for (int p = 1; p <= count; ++p) {
        const int slot = root + tables.chordIntervals[type][p - 1] - 1;
        if (slot < 0 || slot >= chordKeyboardUsed)
            return {}; // a damaged step table: no half chords
        const ChordKey& key = tables.chordKeyboard[slot];
        const bool raised = p <= inversion;
        tones.push_back(
            {key.note + (raised ? 12 : 0), key.x + (raised ? chordOctaveWidth : 0), key.shape});
    }
    return tones;
}

} // namespace music
