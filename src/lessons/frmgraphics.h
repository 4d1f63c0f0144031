// frmgraphics: the hidden holder of the staff pictures (notes, signs, clefs, clef button faces),
// whose painters draw them as vectors at any size.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace lessons {

class FrmGraphics : public QWidget {
    Q_OBJECT
  public:
    explicit FrmGraphics(QWidget* parent = nullptr);

    // The holder is loaded but never shown.
    void setVisible(bool visible) override;

    // Design sizes in device-independent pixels; each painter scales its design to `target`.
    static constexpr QSizeF noteSize{50, 110};
    static constexpr QSizeF signSize{20, 20};
    static constexpr QSizeF trebleButtonSize{20, 45};
    static constexpr QSizeF bassButtonSize{25, 45};
    static constexpr QSizeF trebleClefSize{52, 90};
    static constexpr QSizeF bassClefSize{50, 110};

    // Eighth note `glyph` (1..10, music::NoteGlyph); other values paint nothing. Placed at the
    // key's staffTop on the staff, the head and its ledger lines fall on the staff's lines.
    static void paintNote(QPainter& painter, const QRectF& target, int glyph);
    // The signs, centred about level with the head of a note whose top is 510 twips above.
    static void paintSharp(QPainter& painter, const QRectF& target);
    static void paintFlat(QPainter& painter, const QRectF& target);
    // Faces of the clef button.
    static void paintTrebleButton(QPainter& painter, const QRectF& target);
    static void paintBassButton(QPainter& painter, const QRectF& target);
    // The clefs of the great staff, drawn for boxes at Top 600 (treble) and 1920 (bass).
    static void paintTrebleClef(QPainter& painter, const QRectF& target);
    static void paintBassClef(QPainter& painter, const QRectF& target);

    // The button faces as icons that stay sharp at any size and pixel ratio.
    static QIcon trebleButtonIcon();
    static QIcon bassButtonIcon();
    // Any such painter of a `design`-sized picture as an icon of that kind.
    static QIcon paintedIcon(void (*paint)(QPainter&, const QRectF&), QSizeF design);

    // Object name of note picture `glyph` ("clow", "regnote_inv", ...), empty for others.
    static QString noteName(int glyph);
};

} // namespace lessons
