// The layout of Keyboard Basics.
#include "lessons/frmkeyboardlayout.h"

#include <array>

namespace lessons {

namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::TwipRect;

constexpr shell::FontSpec listFont{9.75};
constexpr shell::FontSpec explanationFont{9.75, true};

constexpr int questionWidth = 315;
constexpr int questionHeight = 495;
constexpr int labelHeight = 255;

constexpr std::array controls = {
    ControlSpec{"tabKeyboard", ControlKind::custom, {0, 15, 9420, 6870}},

    // Keyboard tab.
    ControlSpec{"SSPanel1", ControlKind::panel, {300, 450, 9015, 4500}},
    ControlSpec{"SSPanel2", ControlKind::panel, {360, 570, 8475, 3090}},
    ControlSpec{"QuestionMark_0", ControlKind::button, {1755, 120, questionWidth, questionHeight}},
    ControlSpec{"QuestionMark_1", ControlKind::button, {4875, 120, questionWidth, questionHeight}},
    ControlSpec{"QuestionMark_2", ControlKind::button, {8145, 120, questionWidth, questionHeight}},
    ControlSpec{"QuestionMark_3", ControlKind::button, {1950, 3885, questionWidth, questionHeight}},
    ControlSpec{"QuestionMark_4", ControlKind::button, {4020, 3885, questionWidth, questionHeight}},
    ControlSpec{"QuestionMark_5",
                ControlKind::button,
                {7425, 3885, questionWidth, questionHeight},
                TwipRect{5925, 3885, questionWidth, questionHeight}},
    ControlSpec{"lblQuestionText_0", ControlKind::label, {150, 210, 1500, labelHeight}},
    ControlSpec{"lblQuestionText_1", ControlKind::label, {3390, 180, 1400, labelHeight}},
    ControlSpec{"lblQuestionText_2", ControlKind::label, {6630, 165, 1400, labelHeight}},
    ControlSpec{"lblQuestionText_3", ControlKind::label, {180, 3945, 1700, labelHeight}},
    ControlSpec{"lblQuestionText_4", ControlKind::label, {2490, 3990, 1450, labelHeight}},
    ControlSpec{"lblQuestionText_5",
                ControlKind::label,
                {6255, 3945, 1100, labelHeight},
                TwipRect{4755, 3945, 1100, labelHeight}},
    ControlSpec{"Label2", ControlKind::label, {180, 5160, 1230, 285}},
    ControlSpec{"Label1_0", ControlKind::label, {180, 5445, 1230, 285}},
    ControlSpec{"Label1_1", ControlKind::label, {180, 5730, 1230, 285}},
    ControlSpec{"QuestionMark_6", ControlKind::button, {1470, 5235, questionWidth, questionHeight}},
    ControlSpec{"Text1", ControlKind::textBox, {1815, 4995, 7365, 1725}, {}, explanationFont},

    // Key Signatures tab.
    ControlSpec{"lstKeySigName", ControlKind::list, {5250, 1320, 2745, 3630}, {}, listFont},
    ControlSpec{"KeySigHelpText", ControlKind::wrappedLabel, {5340, 5100, 2625, 810}},
    ControlSpec{"Panel3D1", ControlKind::panel, {1275, 1725, 3810, 2805}},

    // Great Staff tab: the staff widget places its own clefs and name labels.
    ControlSpec{"greatStaff", ControlKind::custom, {0, 0, 9420, 5340}},
    ControlSpec{"Label3", ControlKind::wrappedLabel, {1890, 5355, 5445, 810}},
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

std::span<const shell::ControlSpec> keyboardBasicsControls() {
    return controls;
}

std::span<const PointerLineSpec> keyboardPointerLines() {
    return pointerLines;
}

} // namespace lessons
