// The colours of the program's painted pictures, named once for every painter.
#pragma once

#include <QColor>

namespace shell::painting {

// The bright set of the splash, main menu and emblem pictures.
inline constexpr QColor navy{0x1d, 0x24, 0x5c};
inline constexpr QColor royal{0x3a, 0x5b, 0xf0};
inline constexpr QColor violet{0x7b, 0x4d, 0xe8};
inline constexpr QColor coral{0xff, 0x6b, 0x6b};
inline constexpr QColor sunflower{0xff, 0xc9, 0x3c};
inline constexpr QColor mint{0x2e, 0xd1, 0x9a};
inline constexpr QColor sky{0x4c, 0xc3, 0xff};
inline constexpr QColor pink{0xff, 0x7e, 0xc8};

// Music on the staves: notes, signs, clefs and staff lines.
inline constexpr QColor staffInk{0x10, 0x10, 0x10};
// The dark red and dark blue of the lessons' texts and of the key names on their pictures.
inline constexpr QColor darkRed{0x80, 0x00, 0x00};
inline constexpr QColor darkBlue{0x00, 0x00, 0x80};
// The small staff behind a clef on the clef button.
inline constexpr QColor buttonStaffLine{0x60, 0x60, 0x60};

// The same colour with another opacity (0..255).
inline QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

} // namespace shell::painting
