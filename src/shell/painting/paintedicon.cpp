#include "shell/painting/paintedicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace shell::painting {

namespace {

class PaintedIconEngine : public QIconEngine {
  public:
    PaintedIconEngine(PaintFunction paint, QSizeF design, QList<QSize> sizes)
        : paint_(std::move(paint)), design_(design), sizes_(std::move(sizes)) {}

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

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    // QIcon asks for device pixels and sets the pixel ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto key = std::make_tuple(size.width(), size.height(), mode, state);
        auto painted = images_->find(key);
        if (painted == images_->end()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return {};
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                paint(&painter, image.rect(), mode, state);
            }
            painted = images_->emplace(key, std::move(image)).first;
        }
        return QPixmap::fromImage(painted->second);
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }

  private:
    using Key = std::tuple<int, int, QIcon::Mode, QIcon::State>;
    PaintFunction paint_;
    QSizeF design_;
    QList<QSize> sizes_;
    // Images, not pixmaps: an icon kept for the whole run outlives the application object.
    std::shared_ptr<std::map<Key, QImage>> images_ = std::make_shared<std::map<Key, QImage>>();
};

} // namespace

QIcon paintedIcon(PaintFunction paint, QSizeF design, QList<QSize> sizes) {
    return QIcon(new PaintedIconEngine(std::move(paint), design, std::move(sizes)));
}

} // namespace shell::painting
