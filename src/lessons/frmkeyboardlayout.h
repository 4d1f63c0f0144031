// The Keyboard Basics window as data: its controls in twips of their containers, the pointer
// lines of the Keyboard tab, and their large-font places.
#pragma once

#include "base/controllayout.h"

#include <QPoint>

#include <span>

namespace lessons {

// tabKeyboard and the controls on its three tabs; the tabs' controls are in the coordinates of
// the tab control, those of the Keyboard tab's panel in the panel's.
std::span<const base::ControlEntry> keyboardBasicsControls();

// The client area, just round the tab control.
inline constexpr int keyboardBasicsWidth = 9420;
inline constexpr int keyboardBasicsHeight = 6885;

// A pointer line in SSPanel1, from the keys it explains to its label: the first end a point of
// the keyboard picture (its pixels), wherever the picture stands; the second one in twips of
// SSPanel1, beside the label.
struct PointerLineSpec {
    const char* name;
    QPoint key, label;
    // In large fonts the picture keeps its size while the labels move and grow.
    QPoint largeKey, largeLabel;
};
std::span<const PointerLineSpec> keyboardPointerLines();

} // namespace lessons
