// The layout of Keyboard Basics.
#include "lessons/frmkeyboardlayout.h"

#include <array>

namespace lessons {

namespace {

using shell::ControlEntry;
using shell::ControlKind;
using shell::TwipRect;

constexpr shell::FontSpec listFont{9.75};
constexpr shell::FontSpec explanationFont{9.75, true};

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

constexpr std::array<PointerLineSpec, 7> pointerLines = {{
    {"lineBlack", {1860, 1125}, {1365, 540}, {1860, 1125}, {1365, 540}},
    {"lineSharp", {4695, 675}, {4260, 510}, {5095, 675}, {4260, 510}},
    {"lineFlat", {8190, 780}, {7980, 450}, {6790, 780}, {7980, 450}},
    {"lineWhite", {1800, 3105}, {1455, 3975}, {1800, 3105}, {1455, 3975}},
    {"lineMiddle", {3345, 3645}, {3330, 3945}, {3345, 3145}, {3330, 3945}},
    {"lineOctave1", {5625, 3690}, {6420, 4080}, {4625, 3190}, {4920, 4080}},
    {"lineOctave2", {8340, 3705}, {7845, 4080}, {6840, 3205}, {6445, 4080}},
}};

} // namespace

std::span<const shell::ControlEntry> keyboardBasicsControls() {
    return controls;
}

std::span<const PointerLineSpec> keyboardPointerLines() {
    return pointerLines;
}

} // namespace lessons
