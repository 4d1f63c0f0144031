// A widget that shows one painted picture over its whole area and reports mouse moves over it.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

namespace shell {

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    using PaintFunction = std::function<void(QPainter&, const QRectF&)>;

    PictureBox(PaintFunction paint, const QString& accessibleName, QWidget* parent = nullptr);

  signals:
    // The pointer moved over the picture, with or without a button held.
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    PaintFunction paint_;
};

} // namespace shell
