#include "platform/programfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace platform {

namespace {

const QString preferredFamily = QStringLiteral("Liberation Sans");

} // namespace

QString programFontFamily() {
    static const QString family = [] {
        if (QFontDatabase::hasFamily(preferredFamily))
            return preferredFamily;
        return QGuiApplication::font().family();
    }();
    return family;
}

QFont programFont(double pointSize, bool bold, bool italic) {
    // The same choice as programFontFamily(), left to font matching: asking the font database
    // would load it before the first window can paint.
    QFont font;
    font.setFamilies({preferredFamily, QGuiApplication::font().family()});
    font.setPointSizeF(pointSize > 0 ? pointSize : basePointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
