// Window layout: twips converted to pixels at the screen's logical resolution, and names of
// control-array elements.
#pragma once

#include <QRect>
#include <QString>

namespace base {

constexpr int twipsPerInch = 1440;
constexpr int standardDpi = 96; // 15 twips to a pixel: the resolution the layouts were made for

// The primary screen's logical pixels per inch, read once the application exists (standardDpi
// before). Qt sets its fonts in points at the same resolution, so twips converted at it keep
// every text in proportion to its box. Under Qt's high-DPI scaling a 120-dpi desktop reports
// 96 here (Qt scales the 96-dpi windows, texts and pictures as a whole); with the scaling off
// it reports 120, a pixel is 12 twips and the windows take their large-font layouts.
int screenLogicalDpi();

// The resolution at which the windows laid out round pictures of a fixed pixel size (the main
// menu and the splash) convert their twips: the screen's at 96 and 120 dpi, which their two
// layouts were made for, and 120 at any other, so that the large-font positions keep their
// places on the pictures.
int pictureWindowDpi();

// Twips per pixel of the screen: 1440 over its logical dpi (15 at 96, 12 at 120).
double twipsPerPixel();

// The nearest whole pixels (halves away from zero); at 96 dpi twips / 15.
int twipsToPixels(int twips);
// The same at `dpi` logical pixels per inch.
int twipsToPixelsAt(int twips, int dpi);

// The nearest whole pixels of the 96-dpi layout (twips / 15), whatever the screen.
constexpr int standardPixels(int twips) {
    constexpr int perPixel = twipsPerInch / standardDpi;
    return (twips >= 0 ? twips + perPixel / 2 : twips - perPixel / 2) / perPixel;
}

// Exact pixels, for painting.
double twipsToPixelsF(double twips);

// The nearest whole twips of a pixel distance.
int pixelsToTwips(double pixels);

// Each edge and size converted on its own, as the twips were laid out.
QRect twipsRect(int left, int top, int width, int height);

// Object name of element `index` of a control array: "PanelWhite_12".
inline QString controlName(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

} // namespace base
