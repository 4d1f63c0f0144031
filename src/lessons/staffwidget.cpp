// StaffWidget: paints the staves of its layout and places the pictures and labels on them.
#include "lessons/staffwidget.h"

#include "lessons/twippicture.h"
#include "shell/painting/palette.h"

#include "base/layout.h"
#include "base/programfont.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

namespace lessons {

namespace {

using base::twipsToPixelsF;

constexpr double staffLineWidth = 1.0; // pixels
constexpr double barLineWidth = 1.0;
constexpr double finalBarWidth = 3.0;

// Red for the names of notes in spaces.
constexpr QColor spaceNameColour{255, 0, 0};

QString clefAccessibleName(int staff) {
    return staff == 0 ? QObject::tr("treble clef") : QObject::tr("bass clef");
}

// Room left clear round a name's letters, in pixels: little above and below, so that a name in
// a space leaves the lines round it whole.
constexpr double plateMarginX = 2;
constexpr double plateMarginY = 1;

// Where a centred name label's letters lie, with a margin, in its parent's pixels: the lines
// are not drawn there, so a name on a line reads as it does on a printed staff chart.
QRect namePlate(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty() || label.isHidden())
        return {};
    const QFontMetricsF metrics(label.font());
    const QRectF box = metrics.boundingRect(QRectF(label.contentsRect()), Qt::AlignCenter, text);
    const QRectF ink =
        metrics.tightBoundingRect(text).translated(box.left(), box.top() + metrics.ascent());
    return ink.adjusted(-plateMarginX, -plateMarginY, plateMarginX, plateMarginY)
        .toAlignedRect()
        .translated(label.pos());
}

} // namespace

StaffWidget::StaffWidget(const StaffLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
    for (const ClefBox& box : layout_.clefs) {
        if (box.staff < 0 || box.staff > 1)
            continue;
        const StaffLines& staff = layout_.staves[box.staff];
        // In the box's twips: the clef stands on its staff's bottom line.
        const ClefPlacement placement{double(box.inkLeft), double(staff.y[4] - box.top),
                                      (staff.y[4] - staff.y[0]) / 4.0};
        const Clef clef = box.staff == 0 ? Clef::treble : Clef::bass;
        const QSizeF design(box.width, box.height);
        auto* picture = new TwipPicture(
            QString::fromLatin1(box.name), clefAccessibleName(box.staff), box.width, box.height,
            origin(),
            [clef, design, placement](QPainter& painter, const QRectF& target) {
                paintClef(painter, target, clef, design, placement);
            },
            this);
        picture->moveTo(box.left, box.top);
        clefs_[box.staff] = picture;
    }

    signs_.reserve(layout_.signs.size());
    for (const SignSlot& slot : layout_.signs) {
        const std::size_t at = signs_.size();
        auto* picture = new TwipPicture(
            base::controlName(slot.array, slot.index), QString(), signSlotSize, signSlotSize,
            origin(),
            [this, at](QPainter& painter, const QRectF& target) {
                if (signs_[at].shown == StaffSign::sharp)
                    paintSharp(painter, target);
                else if (signs_[at].shown == StaffSign::flat)
                    paintFlat(painter, target);
            },
            this);
        picture->moveTo(slot.left, slot.top);
        picture->hide();
        signs_.push_back({&slot, picture, StaffSign::none});
    }

    for (const LabelSlot& slot : layout_.labels) {
        auto* label = new QLabel(this);
        label->setObjectName(base::controlName(slot.array, slot.index));
        label->setGeometry(base::twipsRect(slot.left + origin().x(), slot.top + origin().y(),
                                           slot.width, slot.height));
        label->setFont(base::programFont());
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, slot.onLine ? QColor(Qt::black) : spaceNameColour);
        label->setPalette(palette);
        labels_.emplace_back(&slot, label);
    }
    resize(sizeHint());
}

StaffWidget::~StaffWidget() = default;

QSize StaffWidget::sizeHint() const {
    return QSize(base::twipsToPixels(layout_.width), base::twipsToPixels(layout_.height));
}

QWidget* StaffWidget::clefPicture(int staff) const {
    return staff == 0 || staff == 1 ? clefs_[staff] : nullptr;
}

void StaffWidget::lowerClefsForLargeFonts(int linesDropTwips) {
    if (clefsLowered_)
        return;
    clefsLowered_ = true;
    linesDrop_ = linesDropTwips;
    for (int staff = 0; staff < 2; ++staff) {
        if (TwipPicture* clef = clefs_[staff])
            clef->moveTo(clef->leftTwips(), clef->topTwips() + linesDrop_);
    }
    for (SignPicture& sign : signs_)
        sign.picture->moveTo(sign.picture->leftTwips(), sign.picture->topTwips() + linesDrop_);
    for (auto& [slot, label] : labels_)
        label->move(label->x(), label->y() + base::twipsToPixels(linesDrop_));
    update();
}

int StaffWidget::clefTopTwips(int staff) const {
    const TwipPicture* clef = staff == 0 || staff == 1 ? clefs_[staff] : nullptr;
    return clef ? clef->topTwips() : 0;
}

const StaffWidget::SignPicture* StaffWidget::findSign(QAnyStringView array, int index) const {
    const std::ptrdiff_t at = signAt(array, index);
    return at < 0 ? nullptr : &signs_[std::size_t(at)];
}

std::ptrdiff_t StaffWidget::signAt(QAnyStringView array, int index) const {
    const auto found = std::find_if(signs_.begin(), signs_.end(), [&](const SignPicture& sign) {
        return sign.slot->index == index && array == QAnyStringView(sign.slot->array);
    });
    return found == signs_.end() ? -1 : found - signs_.begin();
}

void StaffWidget::setSign(QAnyStringView array, int index, StaffSign sign) {
    const std::ptrdiff_t at = signAt(array, index);
    if (at < 0)
        return;
    SignPicture* found = &signs_[std::size_t(at)];
    found->shown = sign;
    found->picture->setAccessibleName(sign == StaffSign::sharp  ? tr("sharp")
                                      : sign == StaffSign::flat ? tr("flat")
                                                                : QString());
    found->picture->setVisible(sign != StaffSign::none);
    found->picture->update();
}

void StaffWidget::hideSigns() {
    for (SignPicture& sign : signs_) {
        sign.shown = StaffSign::none;
        sign.picture->hide();
    }
}

StaffSign StaffWidget::sign(QAnyStringView array, int index) const {
    const SignPicture* found = findSign(array, index);
    return found ? found->shown : StaffSign::none;
}

QWidget* StaffWidget::signPicture(QAnyStringView array, int index) const {
    const SignPicture* found = findSign(array, index);
    return found ? found->picture : nullptr;
}

QLabel* StaffWidget::label(QAnyStringView array, int index) const {
    for (const auto& [slot, label] : labels_)
        if (slot->index == index && array == QAnyStringView(slot->array))
            return label;
    return nullptr;
}

double StaffWidget::pixelX(int twips) const {
    return twipsToPixelsF(twips + layout_.originLeft) + pixelCentre;
}

double StaffWidget::pixelY(int twips) const {
    return twipsToPixelsF(twips + linesDrop_ + layout_.originTop) + pixelCentre;
}

void StaffWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shell::painting::staffInk);
    if (!labels_.empty()) {
        QRegion clear(rect());
        for (const auto& [slot, label] : labels_)
            clear -= namePlate(*label);
        painter.setClipRegion(clear);
    }

    // Staff lines run from the left bar line's left edge to the final bar's right edge.
    double staffRight = 0;
    for (const StaffLines& staff : layout_.staves) {
        const double left = pixelX(staff.left) - barLineWidth / 2;
        const double right = pixelX(staff.right) + staffLineWidth / 2;
        staffRight = std::max(staffRight, right);
        for (int y : staff.y)
            painter.drawRect(QRectF(QPointF(left, pixelY(y) - staffLineWidth / 2),
                                    QPointF(right, pixelY(y) + staffLineWidth / 2)));
    }
    for (const BarLine& bar : layout_.bars) {
        const double top = pixelY(bar.top) - staffLineWidth / 2;
        const double bottom = pixelY(bar.bottom) + staffLineWidth / 2;
        const double right =
            bar.kind == BarKind::final ? staffRight : pixelX(bar.x) + barLineWidth / 2;
        const double width = bar.kind == BarKind::final ? finalBarWidth : barLineWidth;
        painter.drawRect(QRectF(QPointF(right - width, top), QPointF(right, bottom)));
    }
    for (const FrameBox& frame : layout_.frames) {
        const QRectF outer(twipsToPixelsF(frame.left + layout_.originLeft),
                           twipsToPixelsF(frame.top + linesDrop_ + layout_.originTop),
                           twipsToPixelsF(frame.width), twipsToPixelsF(frame.height));
        const double border = frame.borderPixels;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(outer);
        ring.addRect(outer.adjusted(border, border, -border, -border));
        painter.drawPath(ring);
    }
}

} // namespace lessons
