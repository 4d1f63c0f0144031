// Window layouts as data: each control's object name, kind, font and its twip rectangles in the
// small- and large-font layouts, applied by one routine.
#pragma once

#include <QRect>
#include <QStringList>

#include <optional>
#include <span>

class QWidget;

namespace platform {

// What a control is; tests use it to pick the controls whose text must fit their box.
enum class ControlKind {
    label,
    wrappedLabel, // a word-wrapped label: its text may take several lines
    button,
    option,
    checkBox,
    frame,
    list,
    comboBox,
    textBox,
    picture,
    panel,
    custom
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A control's font; pointSize 0 is the program's base size.
struct FontSpec {
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
};

// How a control's width and height convert to pixels.
enum class ControlSize {
    twips,       // at the screen's resolution, like the positions
    bitmapPixels // a bitmap shown at its own size: pixels of the 96-dpi layout at any resolution
};

struct ControlEntry {
    const char* name; // object name; elements of control arrays are "root_opt_2"
    ControlKind kind;
    TwipRect small;
    std::optional<TwipRect> large = std::nullopt; // the large-font position; none: as small
    FontSpec font = {};
    ControlSize size = ControlSize::twips;
};

// A box grown for one language, in both layouts: twips added to its left edge (negative: it
// starts further left) and to its width. `window` is the object name of the control's window.
struct LayoutAllowance {
    const char* window;
    const char* control;
    int left;
    int width;
};

// The allowances applyLayout adds from now on, for the language the windows speak; the table
// must outlive its use. None, the default, lays every table out as it stands.
void setLayoutAllowances(std::span<const LayoutAllowance> allowances);

// The pixel rectangle of a twip rectangle.
QRect pixelRect(const TwipRect& twips);

// The pixel rectangle of `entry` in the layout chosen by largeFonts, its twips converted at
// `dpi` logical pixels per inch (0: the screen's).
QRect pixelRect(const ControlEntry& entry, bool largeFonts, int dpi = 0);

// The rectangle of `entry` in the layout chosen by largeFonts.
const TwipRect& layoutRect(const ControlEntry& entry, bool largeFonts);

// Gives every control of `table` found under `root` (by object name) its rectangle in its
// parent and its font. Returns the names of the table's controls not found. With a `dpi` other
// than the screen's, rectangles and fonts come out as at that resolution.
QStringList applyLayout(QWidget* root, std::span<const ControlEntry> table, bool largeFonts,
                        int dpi = 0);

} // namespace platform
