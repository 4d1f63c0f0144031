// Window layout: twips (15 to a device-independent pixel) and names of control-array elements.
#pragma once

#include <QRect>
#include <QString>

namespace platform {

constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips >= 0 ? twips + 7 : twips - 7) / twipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// Object name of element `index` of a control array: "PanelWhite_12".
inline QString controlName(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

} // namespace platform
