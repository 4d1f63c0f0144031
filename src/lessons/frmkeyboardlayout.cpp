// The layout of Keyboard Basics.
#include "lessons/frmkeyboardlayout.h"

#include <array>

namespace lessons {

namespace {

using base::ControlEntry;
using base::ControlKind;
using base::TwipRect;

constexpr base::FontSpec listFont{9.75};
constexpr base::FontSpec explanationFont{9.75, true};

constexpr int questionWidth = 315;
constexpr int questionHeight = 495;
constexpr int labelHeight = 255;

constexpr std::array controls = {
    ControlEntry{"tabKeyboard", ControlKind::custom, {0, 15, 9420, 6870}},

    // Keyboard tab.
    ControlEntry{"SSPanel1", ControlKind::panel, {300, 450, 9015, 4500}},
    ControlEntry{"SSPanel2", ControlKind::panel, {360, 570, 8475, 3090}},
    ControlEntry{"QuestionMark_0", ControlKind::button, {1755, 120, questionWidth, questionHeight}},
    ControlEntry{"QuestionMark_1", ControlKind::button, {4875, 120, questionWidth, questionHeight}},
    ControlEntry{"QuestionMark_2", ControlKind::button, {8145, 120, questionWidth, questionHeight}},
    ControlEntry{
        "QuestionMark_3", ControlKind::button, {1950, 3885, questionWidth, questionHeight}},
    ControlEntry{
        "QuestionMark_4", ControlKind::button, {4020, 3885, questionWidth, questionHeight}},
    ControlEntry{"QuestionMark_5",
                 ControlKind::button,
                 {7425, 3885, questionWidth, questionHeight},
                 TwipRect{5925, 3885, questionWidth, questionHeight}},
    ControlEntry{"lblQuestionText_0", ControlKind::label, {150, 210, 1500, labelHeight}},
    ControlEntry{"lblQuestionText_1", ControlKind::label, {3390, 180, 1400, labelHeight}},
    ControlEntry{"lblQuestionText_2", ControlKind::label, {6630, 165, 1400, labelHeight}},
    ControlEntry{"lblQuestionText_3", ControlKind::label, {180, 3945, 1700, labelHeight}},
    ControlEntry{"lblQuestionText_4", ControlKind::label, {2490, 3990, 1450, labelHeight}},
    ControlEntry{"lblQuestionText_5",
                 ControlKind::label,
                 {6255, 3945, 1100, labelHeight},
                 TwipRect{4755, 3945, 1100, labelHeight}},
    ControlEntry{"Label2", ControlKind::label, {180, 5160, 1230, 285}},
    ControlEntry{"Label1_0", ControlKind::label, {180, 5445, 1230, 285}},
    ControlEntry{"Label1_1", ControlKind::label, {180, 5730, 1230, 285}},
    ControlEntry{
        "QuestionMark_6", ControlKind::button, {1470, 5235, questionWidth, questionHeight}},
    ControlEntry{"Text1", ControlKind::textBox, {1815, 4995, 7365, 1725}, {}, explanationFont},

    // Key Signatures tab.
    ControlEntry{"lstKeySigName", ControlKind::list, {5250, 1320, 2745, 3630}, {}, listFont},
    ControlEntry{"KeySigHelpText", ControlKind::wrappedLabel, {5340, 5100, 2625, 810}},
    ControlEntry{"Panel3D1", ControlKind::panel, {1275, 1725, 3810, 2805}},

    // Great Staff tab: the staff widget places its own clefs and name labels.
    ControlEntry{"greatStaff", ControlKind::custom, {0, 0, 9420, 5340}},
    ControlEntry{"Label3", ControlKind::wrappedLabel, {1890, 5355, 5445, 810}},
};

// The key ends are where the lines' twips put them on the picture at SSPanel2's corner
// (360, 570), except where a line would run over a letter of the picture: the White Keys line
// ends under the first F rather than above it, the Flats line above the third B flat rather
// than on it. The labels' ends take the large-font shifts of the octave lines; there the Black
// Keys line, whose label then stands further left of the picture, ends on the first C# so as
// to pass by the names above the keys.
constexpr std::array<PointerLineSpec, 7> pointerLines = {{
    {"lineBlack", {100, 37}, {1365, 540}, {24, 40}, {1365, 540}},
    {"lineSharp", {289, 7}, {4260, 510}, {289, 7}, {4260, 510}},
    {"lineFlat", {512, 1}, {7980, 450}, {512, 1}, {7980, 450}},
    {"lineWhite", {92, 203}, {1455, 3975}, {92, 203}, {1455, 3975}},
    {"lineMiddle", {199, 205}, {3330, 3945}, {199, 205}, {3330, 3945}},
    {"lineOctave1", {351, 208}, {6420, 4080}, {351, 208}, {4920, 4080}},
    {"lineOctave2", {532, 209}, {7845, 4080}, {532, 209}, {6445, 4080}},
}};

} // namespace

std::span<const base::ControlEntry> keyboardBasicsControls() {
    return controls;
}

std::span<const PointerLineSpec> keyboardPointerLines() {
    return pointerLines;
}

} // namespace lessons
