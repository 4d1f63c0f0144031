#include "platform/controllayout.h"

#include "platform/layout.h"
#include "platform/programfont.h"

#include <QWidget>

namespace platform {

namespace {

std::span<const LayoutAllowance> allowances_;

const LayoutAllowance* allowanceFor(const QWidget* control, const QString& name) {
    if (allowances_.empty())
        return nullptr;
    const QString window = control->window()->objectName();
    for (const LayoutAllowance& allowance : allowances_)
        if (window == QLatin1String(allowance.window) && name == QLatin1String(allowance.control))
            return &allowance;
    return nullptr;
}

} // namespace

void setLayoutAllowances(std::span<const LayoutAllowance> allowances) {
    allowances_ = allowances;
}

QRect pixelRect(const TwipRect& twips) {
    return twipsRect(twips.left, twips.top, twips.width, twips.height);
}

const TwipRect& layoutRect(const ControlEntry& entry, bool largeFonts) {
    return largeFonts && entry.large ? *entry.large : entry.small;
}

QRect pixelRect(const ControlEntry& entry, bool largeFonts, int dpi) {
    const TwipRect& twips = layoutRect(entry, largeFonts);
    if (dpi <= 0)
        dpi = screenLogicalDpi();
    QRect pixels(twipsToPixelsAt(twips.left, dpi), twipsToPixelsAt(twips.top, dpi),
                 twipsToPixelsAt(twips.width, dpi), twipsToPixelsAt(twips.height, dpi));
    if (entry.size == ControlSize::bitmapPixels)
        pixels.setSize(QSize(standardPixels(twips.width), standardPixels(twips.height)));
    return pixels;
}

QStringList applyLayout(QWidget* root, std::span<const ControlEntry> table, bool largeFonts,
                        int dpi) {
    if (dpi <= 0)
        dpi = screenLogicalDpi();
    // Points scale with the screen's resolution: this many of them make the same pixels.
    const double pointScale = double(dpi) / screenLogicalDpi();
    QStringList missing;
    for (const ControlEntry& entry : table) {
        const QString name = QString::fromLatin1(entry.name);
        QWidget* control = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (!control) {
            missing << name;
            continue;
        }
        const double points = entry.font.pointSize > 0 ? entry.font.pointSize : basePointSize;
        control->setFont(programFont(points * pointScale, entry.font.bold, entry.font.italic));
        QRect rect = pixelRect(entry, largeFonts, dpi);
        if (const LayoutAllowance* allowance = allowanceFor(control, name))
            rect.adjust(twipsToPixelsAt(allowance->left, dpi), 0,
                        twipsToPixelsAt(allowance->left + allowance->width, dpi), 0);
        control->setGeometry(rect);
    }
    return missing;
}

} // namespace platform
