#include "base/controllayout.h"

#include "base/layout.h"
#include "base/programfont.h"

#include <QVariant>
#include <QWidget>

#include <string>

namespace base {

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

const ControlEntry* findRow(std::span<const ControlEntry> table, std::string_view name, int index) {
    const std::string wanted =
        index < 0 ? std::string(name) : std::string(name) + '_' + std::to_string(index);
    for (const ControlEntry& entry : table)
        if (wanted == entry.name)
            return &entry;
    return nullptr;
}

namespace {

// The dynamic property that marks a control named without a row.
constexpr char unlistedProperty[] = "klavorinUnlistedControl";

} // namespace

void RowNames::give(QWidget* control, std::string_view name, int index) const {
    if (const ControlEntry* row = findRow(table_, name, index)) {
        control->setObjectName(QString::fromLatin1(row->name));
        return;
    }
    const QString asked = QString::fromLatin1(name.data(), qsizetype(name.size()));
    control->setObjectName(index < 0 ? asked : asked + u'_' + QString::number(index));
    control->setProperty(unlistedProperty, true);
}

QStringList unlistedControls(const QWidget* root) {
    QStringList names;
    QList<const QWidget*> controls{root};
    for (const QWidget* child : root->findChildren<const QWidget*>())
        controls << child;
    for (const QWidget* control : controls)
        if (control->property(unlistedProperty).toBool())
            names << control->objectName();
    return names;
}

} // namespace base
