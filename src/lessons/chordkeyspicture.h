// picChordKeys: the picture box that holds the chord keyboard with the keys the last press
// marked, kept as a bitmap at the screen's pixel ratio so the marks outlast any repaint.
#pragma once

#include "lessons/chordmodel.h"

#include <QFrame>
#include <QImage>

#include <vector>

namespace lessons {

class ChordKeysPicture : public QFrame {
    Q_OBJECT
  public:
    explicit ChordKeysPicture(QWidget* parent = nullptr);

    // Restores the plain keyboard and draws `marks` on it, at once.
    void showMarks(const std::vector<KeyOutline>& marks);
    // The bitmap the picture shows, with its pixel ratio.
    const QImage& picture() const { return picture_; }
    // Where the bitmap's pixel (0, 0) lies in the widget.
    QPoint pictureOrigin() const { return contentsRect().topLeft(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void redraw(qreal ratio);

    std::vector<KeyOutline> marks_;
    QImage plain_; // the plain keyboard at the ratio of picture_
    QImage picture_;
};

} // namespace lessons
