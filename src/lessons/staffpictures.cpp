// The staff pictures in design pixels where one staff space is 12 px (180 twips), so they match
// the staff they are placed on.
#include "lessons/staffpictures.h"

#include "music/stafftable.h"
#include "shell/painting/designspace.h"
#include "shell/painting/musicfont.h"
#include "shell/painting/paintedicon.h"
#include "shell/painting/palette.h"

#include <QPainterPath>

#include <algorithm>
#include <array>

namespace lessons {

namespace {

using shell::painting::DesignSpace;
using shell::painting::MusicSymbol;

// The note pictures' design space: one unit a pixel of the 96-dpi layout; DesignSpace scales
// it to the picture's box at any screen resolution.
constexpr double twipsPerUnit = 15.0;

constexpr double space = 12.0; // staff space in the pictures
constexpr double headX = 18.5; // leaves room for the sign at the picture's left edge
constexpr double headRadiusX = 7.3;
constexpr double headRadiusY = 5.2;
constexpr double headTilt = -20.0;
// Extremes of the tilted head: half its width, and how far above (right) or below (left) the
// centre those extremes lie, where the stems join.
constexpr double headHalfWidth = 7.09;
constexpr double stemJoinRise = 1.19;
constexpr double stemWidth = 1.3;
constexpr double ledgerThickness = 1.6;
constexpr double ledgerOverhang = 3.0;

struct NoteShape {
    const char* name;
    // Head centre below the top edge: the mean of the staff places of the keys drawn with the
    // picture, since a staff step is 89 twips in the table but half a line space (90) here.
    int headTwips;
    bool stemUp;
    // In staff spaces; notes high above the staff reach down to its middle line.
    double stemSpaces;
    int ledgerCount;
    std::array<int, 3> ledgerTwips; // below the head centre
};

// By glyph number 1..10.
constexpr std::array<NoteShape, 10> noteShapes = {{
    {"cnote", 656, true, 3.5, 1, {0, 0, 0}},
    {"bnote", 664, true, 3.5, 1, {-90, 0, 0}},
    {"regnote", 653, true, 3.5, 0, {0, 0, 0}},
    {"regnote_inv", 648, false, 3.5, 0, {0, 0, 0}},
    {"cnote_inv", 637, false, 3.5, 1, {0, 0, 0}},
    {"bnote_inv", 636, false, 3.5, 1, {90, 0, 0}},
    {"clow", 665, true, 3.5, 2, {0, -180, 0}},
    {"chigh", 635, false, 4.0, 2, {0, 180, 0}},
    {"d_high", 634, false, 4.5, 2, {90, 270, 0}},
    {"e_high", 633, false, 5.0, 3, {0, 180, 360}},
}};

const NoteShape* noteShape(int glyph) {
    if (glyph < music::cnoteGlyph || glyph > music::eHighGlyph)
        return nullptr;
    return &noteShapes[glyph - 1];
}

// An eighth flag hanging from the top of an up stem, in staff spaces from the stem's left edge;
// mirrored for a down stem.
QPainterPath flagShape() {
    const double w = stemWidth / space;
    QPainterPath flag(QPointF(0, 0));
    flag.lineTo(w, 0);
    flag.cubicTo(QPointF(w + 0.05, 0.45), QPointF(0.35, 0.75), QPointF(0.6, 1.1));
    flag.cubicTo(QPointF(0.95, 1.55), QPointF(1.12, 2.1), QPointF(1.02, 2.6));
    flag.cubicTo(QPointF(0.97, 2.9), QPointF(0.87, 3.1), QPointF(0.76, 3.28));
    flag.cubicTo(QPointF(0.9, 2.9), QPointF(0.96, 2.45), QPointF(0.86, 2.1));
    flag.cubicTo(QPointF(0.72, 1.62), QPointF(0.38, 1.32), QPointF(w, 1.18));
    flag.lineTo(0, 1.18);
    flag.closeSubpath();
    return flag;
}

void drawNote(QPainter& painter, const NoteShape& shape) {
    const double headY = shape.headTwips / twipsPerUnit;
    for (int i = 0; i < shape.ledgerCount; ++i) {
        const double y = (shape.headTwips + shape.ledgerTwips[i]) / twipsPerUnit;
        const double half = headHalfWidth + ledgerOverhang;
        painter.drawRect(QRectF(headX - half, y - ledgerThickness / 2, 2 * half, ledgerThickness));
    }

    QPainterPath head;
    head.addEllipse(QPointF(0, 0), headRadiusX, headRadiusY);
    QTransform place;
    place.translate(headX, headY);
    place.rotate(headTilt);
    painter.drawPath(place.map(head));

    // The stem leaves the head at its right extreme going up, its left extreme going down.
    const double stemLeft =
        shape.stemUp ? headX + headHalfWidth - stemWidth : headX - headHalfWidth;
    const double joinY = shape.stemUp ? headY - stemJoinRise + 0.5 : headY + stemJoinRise - 0.5;
    const double stemLength = shape.stemSpaces * space;
    const double endY = shape.stemUp ? headY - stemLength : headY + stemLength;
    painter.drawRect(QRectF(QPointF(stemLeft, std::min(joinY, endY)),
                            QPointF(stemLeft + stemWidth, std::max(joinY, endY))));

    QTransform flagPlace;
    flagPlace.translate(stemLeft, endY);
    flagPlace.scale(space, shape.stemUp ? space : -space);
    painter.drawPath(flagPlace.map(flagShape()));
}

void drawStaffLines(QPainter& painter, double width, double baseline, double lineSpace,
                    double thickness) {
    for (int line = 0; line < 5; ++line)
        painter.drawRect(QRectF(0, baseline - line * lineSpace - thickness / 2, width, thickness));
}

// A clef on a small staff filling the button face.
void paintButton(QPainter& painter, const QRectF& target, QSizeF design, MusicSymbol clef,
                 double left, double baseline, double lineSpace) {
    DesignSpace designSpace(painter, target, design);
    painter.setBrush(shell::painting::buttonStaffLine);
    drawStaffLines(painter, design.width(), baseline, lineSpace, 0.6);
    painter.setBrush(shell::painting::staffInk);
    shell::painting::drawOnStaff(painter, clef, left, baseline, lineSpace);
}

// The signs are drawn at about half their engraved size; an outline pen gives back their weight.
constexpr double signWeight = 0.5;

} // namespace

QString notePictureName(int glyph) {
    const NoteShape* shape = noteShape(glyph);
    return shape ? QString::fromLatin1(shape->name) : QString();
}

void paintNote(QPainter& painter, const QRectF& target, int glyph) {
    const NoteShape* shape = noteShape(glyph);
    if (!shape)
        return;
    DesignSpace design(painter, target, notePictureSize);
    painter.setBrush(shell::painting::staffInk);
    drawNote(painter, *shape);
}

void paintSharp(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, signPictureSize);
    painter.setBrush(shell::painting::staffInk);
    shell::painting::drawFitted(painter, MusicSymbol::sharp, 19, 0.5, 19, signWeight);
}

void paintFlat(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, signPictureSize);
    painter.setBrush(shell::painting::staffInk);
    // The bowl, not the whole sign, sits level with the note head.
    shell::painting::drawFitted(painter, MusicSymbol::flat, 18, 0, 14, signWeight);
}

void paintClef(QPainter& painter, const QRectF& target, Clef clef, QSizeF design,
               const ClefPlacement& placement) {
    DesignSpace designSpace(painter, target, design);
    painter.setBrush(shell::painting::staffInk);
    shell::painting::drawOnStaff(
        painter, clef == Clef::treble ? MusicSymbol::trebleClef : MusicSymbol::bassClef,
        placement.inkLeft, placement.baseline, placement.space);
}

void paintTrebleButton(QPainter& painter, const QRectF& target) {
    paintButton(painter, target, trebleButtonPictureSize, MusicSymbol::trebleClef, 2.5, 34.0, 6.2);
}

void paintBassButton(QPainter& painter, const QRectF& target) {
    paintButton(painter, target, bassButtonPictureSize, MusicSymbol::bassClef, 1.0, 39.0, 8.2);
}

QIcon trebleButtonIcon() {
    return shell::painting::paintedIcon(paintTrebleButton, trebleButtonPictureSize);
}

QIcon bassButtonIcon() {
    return shell::painting::paintedIcon(paintBassButton, bassButtonPictureSize);
}

} // namespace lessons
