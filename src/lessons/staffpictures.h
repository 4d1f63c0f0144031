// The pictures written on the staves: eighth notes with their ledger lines, sharp and flat
// signs, clefs and the faces of the clef button, painted as vectors at any size.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace lessons {

// Design sizes in device-independent pixels; each painter scales its design to its target.
inline constexpr QSizeF notePictureSize{50, 110};
inline constexpr QSizeF signPictureSize{20, 20};
inline constexpr QSizeF trebleButtonPictureSize{20, 45};
inline constexpr QSizeF bassButtonPictureSize{25, 45};

enum class Clef { treble, bass };

// Eighth note `glyph` (1..10, music::NoteGlyph); other values paint nothing. Placed at the
// key's staffTop on the staff, the head and its ledger lines fall on the staff's lines.
void paintNote(QPainter& painter, const QRectF& target, int glyph);
// Object name of note picture `glyph` ("clow", "regnote_inv", ...), empty for others.
QString notePictureName(int glyph);

// The signs, centred about level with the head of a note whose top is 510 twips above.
void paintSharp(QPainter& painter, const QRectF& target);
void paintFlat(QPainter& painter, const QRectF& target);

// Where a clef stands in its picture, in the units of the picture's design size: the left
// edge of its ink, its staff's bottom line and the space between two staff lines.
struct ClefPlacement {
    double inkLeft;
    double baseline;
    double space;
};
void paintClef(QPainter& painter, const QRectF& target, Clef clef, QSizeF design,
               const ClefPlacement& placement);

// Faces of the Note Tutor's clef button, as pictures and as icons sharp at any pixel ratio.
void paintTrebleButton(QPainter& painter, const QRectF& target);
void paintBassButton(QPainter& painter, const QRectF& target);
QIcon trebleButtonIcon();
QIcon bassButtonIcon();

} // namespace lessons
