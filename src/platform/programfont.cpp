#include "platform/programfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace platform {

QString programFontFamily() {
    static const QString family = [] {
        const QString preferred = QStringLiteral("Liberation Sans");
        if (QFontDatabase::hasFamily(preferred))
            return preferred;
        return QGuiApplication::font().family();
    }();
    return family;
}

QFont programFont(double pointSize, bool bold, bool italic) {
    QFont font(programFontFamily());
    font.setPointSizeF(pointSize > 0 ? pointSize : basePointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
