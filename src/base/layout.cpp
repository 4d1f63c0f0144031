#include "base/layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace base {

int screenLogicalDpi() {
    if (!QGuiApplication::instance() || !QGuiApplication::primaryScreen())
        return standardDpi;
    // Fixed at the first read: windows laid out earlier and painted later must agree.
    static const int dpi = [] {
        const int read = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        return read > 0 ? read : standardDpi;
    }();
    return dpi;
}

int pictureWindowDpi() {
    constexpr int largeFontDpi = 120;
    const int dpi = screenLogicalDpi();
    return dpi == standardDpi || dpi == largeFontDpi ? dpi : largeFontDpi;
}

double twipsPerPixel() {
    return double(twipsPerInch) / screenLogicalDpi();
}

int twipsToPixels(int twips) {
    return twipsToPixelsAt(twips, screenLogicalDpi());
}

int twipsToPixelsAt(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = twipsPerInch / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / twipsPerInch);
}

double twipsToPixelsF(double twips) {
    return twips * screenLogicalDpi() / twipsPerInch;
}

int pixelsToTwips(double pixels) {
    return qRound(pixels * twipsPerPixel());
}

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace base
