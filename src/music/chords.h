// The chord dictionary: chord types and roots, their step table, the key layout of the chord
// picture, and the tones of one root, type and inversion.
#pragma once

#include "music/translatable.h"

#include <array>
#include <string_view>
#include <vector>

namespace music {

constexpr int chordTypeCount = 16;
constexpr int chordRootCount = 12;
constexpr int chordIntervalRows = 20; // rows 16..19 stay empty
constexpr int chordTonePositions = 7;
constexpr int chordEndMark = 99; // step value that ends a row
constexpr int chordKeyboardSize = 45;
constexpr int chordKeyboardUsed = 29; // slots 0..28: C4 (note 60) to E6 (note 88)
constexpr int chordKeyboardFirstNote = 60;
constexpr int alternateNameSlots = 21; // slots 16..20 stay empty
constexpr int chordOctaveWidth = 154;  // pixels, seven white keys of 22
constexpr int maxInversion = 3;

// Outline of a key in the chord picture; the codes are those stored in the key table.
enum class KeyShape : int {
    notchRight = 0, // C, F
    notchBoth = 1,  // D, G, A
    notchLeft = 2,  // E, B
    blackKey = 4,
};

struct ChordKey {
    int x = 0; // left edge in the picture, pixels
    KeyShape shape = KeyShape::notchRight;
    int note = 0;
    friend bool operator==(const ChordKey&, const ChordKey&) = default;
};

// Row t: steps (1 + semitones above the root) of type t, ascending, then chordEndMark.
using ChordIntervals = std::array<std::array<int, chordTonePositions>, chordIntervalRows>;
using ChordKeyboard = std::array<ChordKey, chordKeyboardSize>;

// The two tables the program builds at start-up; empty until built.
struct ChordTables {
    ChordIntervals chordIntervals{};
    ChordKeyboard chordKeyboard{};
};

// List texts, in list order: the index of a type is its row, the index of a root its
// semitones above C.
// The texts are English; the window shows their translations (context "Chords").
// clang-format off
inline constexpr std::array<std::string_view, chordTypeCount> chordTypeTexts = {
    QT_TRANSLATE_NOOP("Chords", "Major"),
    QT_TRANSLATE_NOOP("Chords", "Minor"),
    //: Chord type: the chord named by its number alone (sixth, seventh, ninth chord)
    QT_TRANSLATE_NOOP("Chords", "6"),
    //: Chord type: the chord named by its number alone (sixth, seventh, ninth chord)
    QT_TRANSLATE_NOOP("Chords", "7"),
    QT_TRANSLATE_NOOP("Chords", "Major 7"),
    QT_TRANSLATE_NOOP("Chords", "Minor 7"),
    QT_TRANSLATE_NOOP("Chords", "Dim"),
    QT_TRANSLATE_NOOP("Chords", "Dim 7"),
    QT_TRANSLATE_NOOP("Chords", "Aug"),
    QT_TRANSLATE_NOOP("Chords", "Aug 7"),
    QT_TRANSLATE_NOOP("Chords", "Sus 4"),
    QT_TRANSLATE_NOOP("Chords", "Minor 7 Flat 5"),
    //: Chord type: the chord named by its number alone (sixth, seventh, ninth chord)
    QT_TRANSLATE_NOOP("Chords", "9"),
    QT_TRANSLATE_NOOP("Chords", "Major 9"),
    QT_TRANSLATE_NOOP("Chords", "Minor 9"),
    QT_TRANSLATE_NOOP("Chords", "Minor 11"),
};

inline constexpr std::array<std::string_view, chordRootCount> chordRootTexts = {
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "C"),
    QT_TRANSLATE_NOOP("Chords", "D Flat"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "D"),
    QT_TRANSLATE_NOOP("Chords", "E Flat"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "E"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "F"),
    QT_TRANSLATE_NOOP("Chords", "F Sharp"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "G"),
    QT_TRANSLATE_NOOP("Chords", "A Flat"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "A"),
    QT_TRANSLATE_NOOP("Chords", "B Flat"),
    //: Chord root: a note name
    QT_TRANSLATE_NOOP("Chords", "B"),
};
// clang-format on

// Other ways of writing each type's symbol, separated by ";". Type 3, "7", shows the dominant
// seventh's own symbol rather than the minor sixth's "min6;-6".
// clang-format off
inline constexpr std::array<std::string_view, alternateNameSlots> alternateNames = {
    "M;Maj", "m;min", "Maj6;M6", "dom7", "M7;Maj7", "m7;min7;-7", "dim", "dim7", "aug;(#5);+5",
    "aug7", "(sus4)", "1/2dim;1/2dim7;m7(b5);m7(-5)", "7(add9)", "M9;Maj7(add9);M7(add9)",
    "m9;min9", "m11;min11"};
// clang-format on

// Texts by index; empty outside the table.
std::string_view chordTypeText(int type);
std::string_view chordRootText(int root);
std::string_view alternateName(int type);

// Overwrites the whole key table: slots 0..28 from the octave pattern, the rest empty.
void buildChordKeyboard(ChordKeyboard& keyboard);
// Overwrites both tables, the key table first.
void buildChordTable(ChordTables& tables);

struct ChordTone {
    int note = 0;
    int x = 0;
    KeyShape shape = KeyShape::notchRight;
    friend bool operator==(const ChordTone&, const ChordTone&) = default;
};

// Number of tones of a type (0 for an unknown type or an unbuilt table).
int chordToneCount(const ChordTables& tables, int type);

// Inversion 0 always; 1 and 2 for three or four tones; 3 for four tones only.
bool offersInversion(const ChordTables& tables, int type, int inversion);

// Tones in position order, root first; the first `inversion` tones are raised an octave.
// Empty for an unknown root or type or an inversion the type does not offer.
std::vector<ChordTone> chordTones(const ChordTables& tables, int root, int type, int inversion);

} // namespace music
