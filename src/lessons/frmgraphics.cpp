// frmgraphics: one named picture box per staff picture, at the picture's design size.
#include "lessons/frmgraphics.h"

#include "lessons/staffpictures.h"
#include "music/stafftable.h"
#include "shell/picturebox.h"

#include <utility>

namespace lessons {

namespace {

void addPicture(QWidget* holder, const QString& name, QSizeF size,
                shell::PictureBox::PaintFunction paint) {
    auto* picture = new shell::PictureBox(std::move(paint), name, holder);
    picture->setObjectName(name);
    picture->resize(size.toSize());
}

} // namespace

FrmGraphics::FrmGraphics(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmgraphics"));
    for (int glyph = music::cnoteGlyph; glyph <= music::eHighGlyph; ++glyph)
        addPicture(this, notePictureName(glyph), notePictureSize,
                   [glyph](QPainter& painter, const QRectF& target) {
                       paintNote(painter, target, glyph);
                   });
    addPicture(this, QStringLiteral("sharp"), signPictureSize, paintSharp);
    addPicture(this, QStringLiteral("flat"), signPictureSize, paintFlat);
    addPicture(this, QStringLiteral("treble_btn"), trebleButtonPictureSize, paintTrebleButton);
    addPicture(this, QStringLiteral("bass_btn"), bassButtonPictureSize, paintBassButton);
    QWidget::setVisible(false);
}

void FrmGraphics::setVisible(bool /*visible*/) {
    QWidget::setVisible(false);
}

} // namespace lessons
