#include "shell/painting/paintedicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>

#include <utility>

namespace shell::painting {

namespace {

class PaintedIconEngine : public QIconEngine {
  public:
    PaintedIconEngine(PaintFunction paint, QSizeF design)
        : paint_(std::move(paint)), design_(design) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QSizeF size = design_.scaled(QSizeF(rect.size()), Qt::KeepAspectRatio);
        const QPointF topLeft(rect.x() + (rect.width() - size.width()) / 2,
                              rect.y() + (rect.height() - size.height()) / 2);
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        paint_(*painter, QRectF(topLeft, size));
        painter->restore();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return design_.scaled(QSizeF(size), Qt::KeepAspectRatio).toSize();
    }

    // QIcon asks for device pixels and sets the pixel ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }

  private:
    PaintFunction paint_;
    QSizeF design_;
};

} // namespace

QIcon paintedIcon(PaintFunction paint, QSizeF design) {
    return QIcon(new PaintedIconEngine(std::move(paint), design));
}

} // namespace shell::painting
