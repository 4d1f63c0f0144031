// The fifteen key signatures: list texts, accidentals, their places on both staves, and the
// tonic each signature's scale starts from.
#pragma once

#include "music/translatable.h"

#include <array>
#include <optional>
#include <string_view>

namespace music {

constexpr int keySignatureCount = 15;
constexpr int accidentalSlotCount = 7;
constexpr int cMajorIndex = 7; // the signature without accidentals; indices below it use flats

enum class Accidental { none, sharp, flat };
enum class Staff { treble, bass };

struct KeySignature {
    std::string_view text;
    Accidental kind;
    int count;     // accidentals shown: slots 0..count-1
    int startNote; // tonic of the major scale played for it
};

// In list order; the texts are shown through their translations (context "KeySignatures").
inline constexpr std::array<KeySignature, keySignatureCount> keySignatures = {{
    {QT_TRANSLATE_NOOP("KeySignatures", "F Major/D Minor"), Accidental::flat, 1, 65},
    {QT_TRANSLATE_NOOP("KeySignatures", "Bb Major/G minor"), Accidental::flat, 2, 70},
    {QT_TRANSLATE_NOOP("KeySignatures", "Eb Major/C minor"), Accidental::flat, 3, 63},
    {QT_TRANSLATE_NOOP("KeySignatures", "Ab Major/F Minor"), Accidental::flat, 4, 68},
    {QT_TRANSLATE_NOOP("KeySignatures", "Db Major/Bb Minor"), Accidental::flat, 5, 61},
    {QT_TRANSLATE_NOOP("KeySignatures", "Gb Major/Eb Minor"), Accidental::flat, 6, 66},
    {QT_TRANSLATE_NOOP("KeySignatures", "Cb Major/Ab Minor"), Accidental::flat, 7,
     71}, // C flat sounds as B
    {QT_TRANSLATE_NOOP("KeySignatures", "C Major/A Minor"), Accidental::none, 0, 60},
    {QT_TRANSLATE_NOOP("KeySignatures", "G Major/E Minor"), Accidental::sharp, 1, 67},
    {QT_TRANSLATE_NOOP("KeySignatures", "D Major/B Minor"), Accidental::sharp, 2, 62},
    {QT_TRANSLATE_NOOP("KeySignatures", "A Major/F# Minor"), Accidental::sharp, 3, 69},
    {QT_TRANSLATE_NOOP("KeySignatures", "E Major/C# Minor"), Accidental::sharp, 4, 64},
    {QT_TRANSLATE_NOOP("KeySignatures", "B Major/G# Minor"), Accidental::sharp, 5, 71},
    {QT_TRANSLATE_NOOP("KeySignatures", "F# Major/D# Minor"), Accidental::sharp, 6, 66},
    {QT_TRANSLATE_NOOP("KeySignatures", "C# Major/A# Minor"), Accidental::sharp, 7, 61},
}};

// The signature at a list index; nullptr outside 0..14.
const KeySignature* keySignature(int index);

// Look-ups by list index; empty text, no accidental and note 0 outside 0..14.
std::string_view keySignatureText(int index);
Accidental accidentalKind(int index);
int accidentalCount(int index);
int keySignatureStartNote(int index);

// A natural note's line or space: letter 'A'..'G' and octave (Middle C is C4).
struct StaffPlace {
    char letter;
    int octave;
    friend bool operator==(const StaffPlace&, const StaffPlace&) = default;
};

// Where accidental slot 0..6 of a kind stands on a staff; nothing for no accidental or a slot
// outside 0..6.
std::optional<StaffPlace> accidentalPlace(Accidental kind, int slot, Staff staff);

// Steps above the staff's bottom line: even on a line (0 bottom, 8 top), odd in a space.
int staffStep(StaffPlace place, Staff staff);

} // namespace music
