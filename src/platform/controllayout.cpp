#include "platform/controllayout.h"

#include "platform/layout.h"
#include "platform/programfont.h"

#include <QWidget>

namespace platform {

QRect pixelRect(const TwipRect& twips) {
    return twipsRect(twips.left, twips.top, twips.width, twips.height);
}

const TwipRect& layoutRect(const ControlSpec& spec, int largeFonts) {
    return largeFonts && spec.large ? *spec.large : spec.small;
}

QRect pixelRect(const ControlSpec& spec, int largeFonts) {
    const TwipRect& twips = layoutRect(spec, largeFonts);
    QRect pixels = pixelRect(twips);
    if (spec.size == ControlSize::bitmapPixels)
        pixels.setSize(QSize(standardPixels(twips.width), standardPixels(twips.height)));
    return pixels;
}

QStringList applyLayout(QWidget* root, std::span<const ControlSpec> table, int largeFonts) {
    QStringList missing;
    for (const ControlSpec& spec : table) {
        const QString name = QString::fromLatin1(spec.name);
        QWidget* control = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (!control) {
            missing << name;
            continue;
        }
        control->setFont(programFont(spec.font.pointSize, spec.font.bold, spec.font.italic));
        control->setGeometry(pixelRect(spec, largeFonts));
    }
    return missing;
}

} // namespace platform
