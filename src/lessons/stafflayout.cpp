// The three staves of the lessons, in twips of their containers.
#include "lessons/stafflayout.h"

namespace lessons {

namespace {

// ---- Note Tutor ----------------------------------------------------------------------------
// Line1 lies a line space (180) above Line2, where the note pictures and the bar lines expect
// it.

constexpr BarLine noteTutorBars[] = {
    {270, 900, 2880},                  // Line13, joins the staves
    {7560, 900, 2880},                 // Line12
    {7650, 900, 2880, BarKind::final}, // Line11
};

constexpr ClefBox noteTutorClefs[] = {
    {"picGClef", 0, 360, 600, 780, 1350, 22},
    {"picBassClef", 1, 270, 1920, 750, 1650, 112},
};

constexpr NoteRow noteTutorRow{1520, 1340, 75, 6800, 510, 750, 1650};

// C2, the lowest note, with the large-font offset.
constexpr int lowestNoteBottom = 2575 + 1650 + 125;

// ---- Keyboard Basics: Key Signatures ------------------------------------------------------

constexpr BarLine keySignatureBars[] = {
    {165, 405, 2385},
    {3510, 405, 2385},
    {3600, 405, 2385, BarKind::final},
};

constexpr ClefBox keySignatureClefs[] = {
    {"Image2", 0, 255, 105, 780, 1350, 22},
    {"Image3", 1, 165, 1425, 750, 1650, 112},
};

// Slot k of each array is the staff place of accidental k of the signatures.
constexpr SignSlot keySignatureSigns[] = {
    {"trebimg", 0, 1140, 240},   {"trebimg", 1, 1350, 540},   {"trebimg", 2, 1440, 120},
    {"trebimg", 3, 1620, 435},   {"trebimg", 4, 1800, 720},   {"trebimg", 5, 1905, 345},
    {"trebimg", 6, 2115, 615},   {"bassimg", 0, 1155, 1710},  {"bassimg", 1, 1365, 1980},
    {"bassimg", 2, 1440, 1620},  {"bassimg", 3, 1635, 1875},  {"bassimg", 4, 1800, 2160},
    {"bassimg", 5, 1905, 1800},  {"bassimg", 6, 2115, 2070},  {"trebbimg", 0, 1155, 600},
    {"trebbimg", 1, 1245, 330},  {"trebbimg", 2, 1440, 690},  {"trebbimg", 3, 1530, 435},
    {"trebbimg", 4, 1710, 780},  {"trebbimg", 5, 1830, 510},  {"trebbimg", 6, 1995, 870},
    {"bassbimg", 0, 1155, 2040}, {"bassbimg", 1, 1275, 1770}, {"bassbimg", 2, 1470, 2115},
    {"bassbimg", 3, 1560, 1875}, {"bassbimg", 4, 1785, 2220}, {"bassbimg", 5, 1845, 1950},
    {"bassbimg", 6, 2085, 2325},
};

// ---- Keyboard Basics: Great Staff ---------------------------------------------------------

constexpr BarLine greatStaffBars[] = {
    {1140, 1230, 4500},                 // joins both staves
    {7860, 1245, 2205},                 // closing lines of the treble staff
    {7980, 1245, 2205, BarKind::final}, //
    {7860, 3510, 4470},                 // and of the bass staff
    {7980, 3510, 4470, BarKind::final}, //
};

constexpr ClefBox greatStaffClefs[] = {
    {"picGClef", 0, 1230, 870, 645, 1845, 0},
    {"picBassClef", 1, 1230, 3420, 825, 1065, 0},
};

// Its top edge lies in the space above the treble staff's middle line rather than on it
// (1695 high and 2880 tall would cover that line); the other edges stay.
constexpr FrameBox greatStaffFrames[] = {
    {"Shape1", 1215, 1575, 3915, 3000, 3},
};

constexpr int nameWidth = 405;
constexpr int nameHeight = 255;

// The treble names climb from Middle C, the bass names fall from it; notes on lines (and
// ledger lines) alternate with notes in spaces.
constexpr LabelSlot greatStaffLabels[] = {
    {"lbl_treb", 0, 2055, 2400, nameWidth, nameHeight, true},
    {"lbl_treb", 1, 2490, 2205, nameWidth, nameHeight, false},
    {"lbl_treb", 2, 2910, 2055, nameWidth, nameHeight, true},
    {"lbl_treb", 3, 3375, 1935, nameWidth, nameHeight, false},
    {"lbl_treb", 4, 3780, 1815, nameWidth, nameHeight, true},
    {"lbl_treb", 5, 4155, 1695, nameWidth, nameHeight, false},
    {"lbl_treb", 6, 4650, 1605, nameWidth, nameHeight, true},
    {"lbl_treb", 7, 5085, 1470, nameWidth, nameHeight, false},
    {"lbl_treb", 8, 5490, 1320, nameWidth, nameHeight, true},
    {"lbl_treb", 9, 5940, 1215, nameWidth, nameHeight, false},
    {"lbl_treb", 10, 6375, 1095, nameWidth, nameHeight, true},
    {"lbl_treb", 11, 6750, 990, nameWidth, nameHeight, false},
    {"lbl_treb", 12, 7140, 870, nameWidth, nameHeight, true},
    {"lbl_treb", 13, 7530, 765, nameWidth, nameHeight, false},
    {"lbl_bass", 0, 7530, 4785, nameWidth, nameHeight, false},
    {"lbl_bass", 1, 7140, 4620, nameWidth, nameHeight, true},
    {"lbl_bass", 2, 6750, 4485, nameWidth, nameHeight, false},
    {"lbl_bass", 3, 6375, 4335, nameWidth, nameHeight, true},
    {"lbl_bass", 4, 5940, 4215, nameWidth, nameHeight, false},
    {"lbl_bass", 5, 5490, 4095, nameWidth, nameHeight, true},
    {"lbl_bass", 6, 5085, 3975, nameWidth, nameHeight, false},
    {"lbl_bass", 7, 4650, 3855, nameWidth, nameHeight, true},
    {"lbl_bass", 8, 4155, 3720, nameWidth, nameHeight, false},
    {"lbl_bass", 9, 3780, 3630, nameWidth, nameHeight, true},
    {"lbl_bass", 10, 3375, 3495, nameWidth, nameHeight, false},
    {"lbl_bass", 11, 2910, 3375, nameWidth, nameHeight, true},
    {"lbl_bass", 12, 2490, 3255, nameWidth, nameHeight, false},
    {"lbl_bass", 13, 2055, 3075, nameWidth, nameHeight, true},
};

} // namespace

const StaffLayout noteTutorStaff{
    .width = 7800,
    .height = lowestNoteBottom + 300,
    .originLeft = 0,
    .originTop = 300,
    .staves = {{{{900, 1080, 1260, 1440, 1620}, 270, 7650},
                {{2160, 2340, 2520, 2700, 2880}, 270, 7650}}},
    .bars = noteTutorBars,
    .clefs = noteTutorClefs,
    .noteRow = &noteTutorRow,
};

const StaffLayout keySignatureStaff{
    .width = 3810,
    .height = 2805,
    .originLeft = 0,
    .originTop = 0,
    .staves = {{{{390, 585, 765, 945, 1125}, 165, 3615},
                {{1665, 1845, 2025, 2205, 2385}, 165, 3615}}},
    .bars = keySignatureBars,
    .clefs = keySignatureClefs,
    .signs = keySignatureSigns,
};

// Down to the explanation below the staves (Label3 at Top 5355).
const StaffLayout greatStaffTab{
    .width = 9420,
    .height = 5340,
    .originLeft = 0,
    .originTop = 0,
    .staves = {{{{1245, 1470, 1725, 1950, 2205}, 1140, 7980},
                {{3510, 3750, 3990, 4230, 4470}, 1140, 7980}}},
    .bars = greatStaffBars,
    .clefs = greatStaffClefs,
    .labels = greatStaffLabels,
    .frames = greatStaffFrames,
};

} // namespace lessons
