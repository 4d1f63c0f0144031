#include "base/programfont.h"

#include <QGuiApplication>

namespace base {

QFont programFont(double pointSize, bool bold, bool italic) {
    // Left to font matching: asking the font database whether the family is installed would
    // load it before the first window can paint.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QGuiApplication::font().family()});
    font.setPointSizeF(pointSize > 0 ? pointSize : basePointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace base
