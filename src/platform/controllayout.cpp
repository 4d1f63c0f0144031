#include "platform/controllayout.h"

#include "platform/layout.h"
#include "platform/programfont.h"

#include <QWidget>

namespace platform {

QRect pixelRect(const TwipRect& twips) {
    return twipsRect(twips.left, twips.top, twips.width, twips.height);
}

const TwipRect& layoutRect(const ControlEntry& entry, int largeFonts) {
    return largeFonts && entry.large ? *entry.large : entry.small;
}

QRect pixelRect(const ControlEntry& entry, int largeFonts) {
    const TwipRect& twips = layoutRect(entry, largeFonts);
    QRect pixels = pixelRect(twips);
    if (entry.size == ControlSize::bitmapPixels)
        pixels.setSize(QSize(standardPixels(twips.width), standardPixels(twips.height)));
    return pixels;
}

QStringList applyLayout(QWidget* root, std::span<const ControlEntry> table, int largeFonts) {
    QStringList missing;
    for (const ControlEntry& entry : table) {
        const QString name = QString::fromLatin1(entry.name);
        QWidget* control = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (!control) {
            missing << name;
            continue;
        }
        control->setFont(programFont(entry.font.pointSize, entry.font.bold, entry.font.italic));
        control->setGeometry(pixelRect(entry, largeFonts));
    }
    return missing;
}

} // namespace platform
