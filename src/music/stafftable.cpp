// The staff table: each key's note picture and the height of that picture on the great staff.
#include "music/stafftable.h"

#include <array>

namespace music {

namespace {

constexpr int lowestStaffTop = 2575; // C2, the lowest note written
constexpr int twipsPerStep = 89;
constexpr int lastStaffKey = 52;   // E6; higher keys have no staff place
constexpr int trebleFirstKey = 24; // Middle C
constexpr int staffGapSteps = 2;   // between the top of the bass and the bottom of the treble

// Steps above C within the octave: a sharp shares the step of the note below, a flat that of
// the note above.
constexpr std::array<int, 12> pitchClassStep = {0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};

struct GlyphRange {
    int firstKey;
    int lastKey;
    NoteGlyph glyph;
};

// Keys not listed keep the current picture.
constexpr std::array<GlyphRange, 14> glyphRanges = {{
    {0, 1, clowGlyph},
    {2, 2, bnoteGlyph},
    {3, 4, cnoteGlyph},
    {5, 11, regnoteGlyph},
    {12, 23, regnoteInvGlyph},
    {24, 25, cnoteGlyph},
    {26, 35, regnoteGlyph},
    {36, 43, regnoteInvGlyph},
    {44, 45, cnoteInvGlyph},
    {46, 47, bnoteInvGlyph},
    {48, 49, chighGlyph},
    {50, 50, dHighGlyph},
    {51, 53, eHighGlyph},
    {54, 54, chighGlyph},
}};

int glyphOf(int key) {
    for (const GlyphRange& range : glyphRanges)
        if (key >= range.firstKey && key <= range.lastKey)
            return range.glyph;
    return keepGlyph;
}

} // namespace

int staffStep(int key) {
    if (key < 0 || key > lastStaffKey)
        return -1;
    const int step = 7 * (key / 12) + pitchClassStep[key % 12];
    return key >= trebleFirstKey ? step + staffGapSteps : step;
}

void buildStaffData(NoteTable& table) {
    for (int key = 0; key < noteTableSize; ++key) {
        const int step = staffStep(key);
        table[key].staffTop = step < 0 ? 0 : lowestStaffTop - twipsPerStep * step;
        table[key].glyph = glyphOf(key);
    }
}

} // namespace music
