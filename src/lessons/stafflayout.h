// A staff widget's geometry as data: its size, the two staves with their lines, the bar lines,
// the clef boxes and the places of its sign pictures and name labels, all in twips.
#pragma once

#include "lessons/staffpictures.h"

#include <array>
#include <span>

namespace lessons {

// One staff: its five lines from top to bottom, running from `left` to `right`.
struct StaffLines {
    std::array<int, 5> y;
    int left;
    int right;
};

enum class BarKind {
    thin,  // one pixel, centred on x
    final, // the thick closing bar, flush with the right end of the staff lines
};

struct BarLine {
    int x;
    int top;
    int bottom;
    BarKind kind = BarKind::thin;
};

// A clef picture: the clef of staff `staff` (0 treble, 1 bass) in a box whose ink starts
// `inkLeft` twips inside it.
struct ClefBox {
    const char* name;
    int staff;
    int left, top, width, height;
    int inkLeft;
};

// A hidden 300 x 300 picture, element `index` of array `array`, that shows a sharp or flat.
struct SignSlot {
    const char* array;
    int index;
    int left, top;
};
inline constexpr int signSlotSize = 300;

// A name label, element `index` of array `array`: black for a note on a line (or ledger
// line), red for a note in a space.
struct LabelSlot {
    const char* array;
    int index;
    int left, top, width, height;
    bool onLine;
};

// A rectangle drawn with a border of `borderPixels`.
struct FrameBox {
    const char* name;
    int left, top, width, height;
    int borderPixels;
};

// Where the Note Tutor's moving note and sign start and how they step along the row.
struct NoteRow {
    int noteStartLeft;
    int signStartLeft;
    int advance;
    int wrapLeft;  // the sign's Left beyond which the next draw starts the row again
    int signDrop;  // from the key's staffTop to the sign's Top
    int noteWidth; // the note picture's size
    int noteHeight;
};

struct StaffLayout {
    int width, height;
    // Where the layout's (0, 0) lies in the widget: the Note Tutor's staff is drawn lower so
    // that its highest notes (staffTop -273) stay visible.
    int originLeft, originTop;
    std::array<StaffLines, 2> staves; // treble, bass
    std::span<const BarLine> bars;
    std::span<const ClefBox> clefs;
    std::span<const SignSlot> signs = {};
    std::span<const LabelSlot> labels = {};
    std::span<const FrameBox> frames = {};
    const NoteRow* noteRow = nullptr; // only a staff that writes notes has one
};

// The Note Tutor's great staff (Line1 .. Line13, picGClef, picBassClef, Image1, picsymbol).
extern const StaffLayout noteTutorStaff;
// Keyboard Basics, Key Signatures tab: the staves of Panel3D1 (Image2, Image3) with the
// accidental pictures trebimg, bassimg (sharps) and trebbimg, bassbimg (flats), 7 each.
extern const StaffLayout keySignatureStaff;
// Keyboard Basics, Great Staff tab: both staves (picGClef, picBassClef, Shape1) with the name
// labels lbl_treb and lbl_bass, 14 each; twips of the tab control.
extern const StaffLayout greatStaffTab;

} // namespace lessons
