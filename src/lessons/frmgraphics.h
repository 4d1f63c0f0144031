// frmgraphics: the hidden window that holds the staff pictures (notes, signs, clef button
// faces) by their names; the pictures themselves are painted by lessons/staffpictures.h.
#pragma once

#include <QWidget>

namespace lessons {

class FrmGraphics : public QWidget {
    Q_OBJECT
  public:
    explicit FrmGraphics(QWidget* parent = nullptr);

    // The holder is loaded but never shown.
    void setVisible(bool visible) override;
};

} // namespace lessons
