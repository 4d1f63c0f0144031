// Painted pictures: splash, main menu and the product emblem, drawn in design coordinates.
#include "shell/pictures.h"

#include "shell/painting/designspace.h"
#include "shell/painting/musicfont.h"
#include "shell/painting/paintedicon.h"
#include "shell/painting/palette.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace shell {

namespace {

using painting::coral;
using painting::DesignSpace;
using painting::mint;
using painting::navy;
using painting::pink;
using painting::royal;
using painting::sky;
using painting::sunflower;
using painting::violet;
using painting::withAlpha;

constexpr double pi = 3.14159265358979323846;

// Outline of `text` at a large size with its baseline at y = 0; scaled later, so exact metrics
// do not depend on hinting.
QPainterPath textOutline(const QStringList& families, const QString& text, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(200);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

const QStringList& titleFamilies() {
    static const QStringList families{QStringLiteral("Noto Serif Display"),
                                      QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif")};
    return families;
}

const QStringList& sansFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    return families;
}

// The title word, with its cap height (the top of the K) measured for placing it.
struct TitleOutline {
    QPainterPath path;
    double capHeight;
};

const TitleOutline& titleOutline() {
    static const TitleOutline outline = [] {
        const QPainterPath path =
            textOutline(titleFamilies(), QStringLiteral("Klavorin"), true, true);
        const QPainterPath k = textOutline(titleFamilies(), QStringLiteral("K"), true, true);
        return TitleOutline{path, -k.boundingRect().top()};
    }();
    return outline;
}

// Scales the title so its cap height is `capHeight` (narrowed to at most `maxWidth`), with its
// baseline at `baseline` and its ink starting where `leftFor` puts a word of that width.
QPainterPath placedTitle(double capHeight, double maxWidth, double baseline,
                         std::function<double(double width)> leftFor) {
    const TitleOutline& outline = titleOutline();
    const QRectF box = outline.path.boundingRect();
    double scale = capHeight / outline.capHeight;
    if (box.width() * scale > maxWidth)
        scale = maxWidth / box.width();
    QTransform transform;
    transform.translate(leftFor(box.width() * scale), baseline);
    transform.scale(scale, scale);
    transform.translate(-box.left(), 0);
    return transform.map(outline.path);
}

// Fills the title with a deep blue-to-violet gradient over a soft drop shadow.
void paintTitleWord(QPainter& p, const QPainterPath& title) {
    const QRectF box = title.boundingRect();
    for (int i = 3; i >= 1; --i) {
        p.setBrush(withAlpha(navy, 18));
        p.drawPath(title.translated(0.6 * i, 1.0 * i));
    }
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0.0, navy);
    fill.setColorAt(0.55, QColor(0x2f, 0x3f, 0xb8));
    fill.setColorAt(1.0, violet.darker(115));
    p.setBrush(fill);
    p.drawPath(title);
}

// A staff whose lines follow a gentle wave; positions count half spaces up from the middle line.
struct WavyStaff {
    double left;
    double right;
    double middle; // y of the middle line at the wave's zero
    double space;
    double amplitude;
    double period;
    double phase;

    double lineY(double x, double halfSpaces) const {
        return middle + amplitude * std::sin(2 * pi * x / period + phase) - halfSpaces * space / 2;
    }
};

void paintStaffLines(QPainter& p, const WavyStaff& staff, const QColor& colour, double width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    for (int line = -2; line <= 2; ++line) {
        QPainterPath path;
        for (double x = staff.left; x <= staff.right + 0.01; x += 2) {
            const QPointF point(x, staff.lineY(x, 2.0 * line));
            if (x == staff.left)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        p.drawPath(path);
    }
    p.restore();
}

// Treble clef scaled to the staff, its curl around the G line.
void paintTrebleClef(QPainter& p, const WavyStaff& staff, double x, const QBrush& brush) {
    const QPainterPath& glyph = painting::musicSymbolPath(painting::MusicSymbol::trebleClef);
    const QRectF box = glyph.boundingRect();
    if (box.isEmpty())
        return;
    // The clef reaches about 1.6 spaces below the bottom line and 1.4 above the top one.
    const double height = 7.0 * staff.space;
    const double scale = height / box.height();
    const double bottom = staff.lineY(x + box.width() * scale / 2, -4) + 1.6 * staff.space;
    QTransform transform;
    transform.translate(x, bottom);
    transform.scale(scale, scale);
    transform.translate(-box.left(), -box.bottom());
    p.setBrush(brush);
    p.drawPath(transform.map(glyph));
}

// A filled note head centred at `centre`, tilted like engraved heads.
void paintNoteHead(QPainter& p, QPointF centre, double space, const QColor& colour) {
    p.save();
    p.translate(centre);
    p.rotate(-22);
    p.setBrush(colour);
    p.drawEllipse(QRectF(-0.66 * space, -0.44 * space, 1.32 * space, 0.88 * space));
    p.restore();
}

// Where the stem meets a head: its right side going up, its left side going down.
QPointF stemRoot(QPointF head, double space, bool up) {
    return up ? head + QPointF(0.55 * space, -0.18 * space)
              : head + QPointF(-0.55 * space, 0.18 * space);
}

void paintStem(QPainter& p, QPointF from, QPointF to, double space, const QColor& colour) {
    p.save();
    QPen pen(colour, 0.14 * space);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
}

// A quarter note (or eighth, with a flag) with an upward or downward stem.
void paintNote(QPainter& p, QPointF head, double space, const QColor& colour, bool up, bool flag) {
    paintNoteHead(p, head, space, colour);
    const QPointF root = stemRoot(head, space, up);
    const QPointF tip = root + QPointF(0, up ? -3.3 * space : 3.3 * space);
    paintStem(p, root, tip, space, colour);
    if (!flag)
        return;
    const double dir = up ? 1 : -1;
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(tip + QPointF(0.1 * space, dir * 1.0 * space),
                 tip + QPointF(1.3 * space, dir * 1.3 * space),
                 tip + QPointF(0.9 * space, dir * 2.6 * space));
    path.cubicTo(tip + QPointF(1.05 * space, dir * 1.7 * space),
                 tip + QPointF(0.4 * space, dir * 1.35 * space),
                 tip + QPointF(0, dir * 1.1 * space));
    path.closeSubpath();
    p.setBrush(colour);
    p.drawPath(path);
}

// Two eighth notes joined by a beam; stems up.
void paintBeamedPair(QPainter& p, QPointF first, QPointF second, double space,
                     const QColor& firstColour, const QColor& secondColour) {
    paintNoteHead(p, first, space, firstColour);
    paintNoteHead(p, second, space, secondColour);
    const QPointF a = stemRoot(first, space, true);
    const QPointF b = stemRoot(second, space, true);
    const double top = std::min(a.y(), b.y()) - 3.0 * space;
    const double slope = std::clamp((b.y() - a.y()) / (b.x() - a.x()), -0.25, 0.25);
    const QPointF tipA(a.x(), top + (a.y() < b.y() ? 0 : slope * (a.x() - b.x())));
    const QPointF tipB(b.x(), tipA.y() + slope * (b.x() - a.x()));
    paintStem(p, a, tipA, space, firstColour);
    paintStem(p, b, tipB, space, secondColour);
    QPainterPath beam;
    const double thick = 0.5 * space;
    beam.moveTo(tipA + QPointF(-0.07 * space, 0));
    beam.lineTo(tipB + QPointF(0.07 * space, 0));
    beam.lineTo(tipB + QPointF(0.07 * space, thick));
    beam.lineTo(tipA + QPointF(-0.07 * space, thick));
    beam.closeSubpath();
    QLinearGradient fill(tipA, tipB);
    fill.setColorAt(0, firstColour);
    fill.setColorAt(1, secondColour);
    p.setBrush(fill);
    p.drawPath(beam);
}

// One element of a melody written on a wavy staff.
struct StaffNote {
    double x;
    double position; // half spaces above the middle line
    QColor colour;
    enum Kind { Quarter, Eighth, BeamStart, BeamEnd, ChordTone } kind;
};

void paintMelody(QPainter& p, const WavyStaff& staff, const std::vector<StaffNote>& notes) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const StaffNote& n = notes[i];
        const QPointF head(n.x, staff.lineY(n.x, n.position));
        switch (n.kind) {
        case StaffNote::Quarter:
        case StaffNote::Eighth:
            // Notes on or above the middle line take a downward stem.
            paintNote(p, head, staff.space, n.colour, n.position < 0, n.kind == StaffNote::Eighth);
            break;
        case StaffNote::BeamStart:
            if (i + 1 < notes.size()) {
                const StaffNote& m = notes[i + 1];
                paintBeamedPair(p, head, QPointF(m.x, staff.lineY(m.x, m.position)), staff.space,
                                n.colour, m.colour);
            }
            break;
        case StaffNote::BeamEnd:
            break;
        case StaffNote::ChordTone:
            // Tones of one chord follow each other from the highest down; the last one carries
            // the stem, drawn down from the highest head.
            paintNoteHead(p, head, staff.space, n.colour);
            if (i + 1 == notes.size() || notes[i + 1].kind != StaffNote::ChordTone ||
                notes[i + 1].x != n.x) {
                std::size_t top = i;
                while (top > 0 && notes[top - 1].kind == StaffNote::ChordTone &&
                       notes[top - 1].x == n.x)
                    --top;
                const QPointF high(n.x, staff.lineY(n.x, notes[top].position));
                const QPointF from =
                    stemRoot(high, staff.space, false) - QPointF(0, 0.18 * staff.space);
                const QPointF to =
                    stemRoot(head, staff.space, false) + QPointF(0, 3.3 * staff.space);
                paintStem(p, from, to, staff.space, Qt::white);
            }
            break;
        }
    }
}

// Piano keys in a rounded case; white keys may be tinted to mark a chord.
struct Keyboard {
    QRectF keys;                 // the playing surface
    int whiteCount;              // white keys from left to right
    int firstLetter;             // 0 = C ... 6 = B
    std::map<int, QColor> tints; // white key index -> tint
    double caseMargin;           // case around the keys; 0 for bare keys
};

// Keys disappear into the case at the top, so only their front corners are rounded.
QPainterPath bottomRounded(const QRectF& key, double r) {
    QPainterPath path;
    path.moveTo(key.topLeft());
    path.lineTo(key.topRight());
    path.lineTo(key.right(), key.bottom() - r);
    path.quadTo(key.bottomRight(), QPointF(key.right() - r, key.bottom()));
    path.lineTo(key.left() + r, key.bottom());
    path.quadTo(key.bottomLeft(), QPointF(key.left(), key.bottom() - r));
    path.closeSubpath();
    return path;
}

bool hasBlackKeyAfter(int letter) {
    return letter != 2 && letter != 6;
}

// The black key after a letter sits a little off the boundary, as on a real keyboard.
double blackKeyShift(int letter) {
    switch (letter) {
    case 0:
        return -0.10;
    case 1:
        return 0.10;
    case 3:
        return -0.12;
    case 5:
        return 0.12;
    default:
        return 0;
    }
}

void paintKeyboard(QPainter& p, const Keyboard& kb) {
    const QRectF keys = kb.keys;
    const double width = keys.width() / kb.whiteCount;
    const double height = keys.height();
    const double gap = std::max(0.8, width * 0.06);

    if (kb.caseMargin > 0) {
        const double m = kb.caseMargin;
        const QRectF body = keys.adjusted(-m, -1.6 * m, m, m * 0.9);
        // A soft shadow under the case, built from widening translucent layers.
        for (int i = 6; i >= 1; --i) {
            p.setBrush(withAlpha(navy, 10));
            p.drawRoundedRect(body.adjusted(-i, 2 + i * 0.4, i, 2 + i * 0.9), 10 + i, 10 + i);
        }
        QLinearGradient shell(body.topLeft(), body.bottomLeft());
        shell.setColorAt(0, QColor(0x3b, 0x42, 0x7a));
        shell.setColorAt(0.25, QColor(0x25, 0x2b, 0x5a));
        shell.setColorAt(1, QColor(0x16, 0x19, 0x38));
        p.setBrush(shell);
        p.drawRoundedRect(body, 10, 10);
        // A felt strip where the keys enter the case.
        p.setBrush(coral);
        p.drawRect(QRectF(keys.left() - 1, keys.top() - 2.2, keys.width() + 2, 2.2));
    } else {
        // The bed shows between bare keys.
        p.setBrush(QColor(0xc4, 0xca, 0xdc));
        p.drawRect(keys);
    }

    for (int w = 0; w < kb.whiteCount; ++w) {
        const QRectF key(keys.left() + w * width + gap / 2, keys.top(), width - gap, height);
        const QPainterPath path = bottomRounded(key, std::min(3.0, width * 0.16));
        QLinearGradient fill(key.topLeft(), key.bottomLeft());
        const auto tint = kb.tints.find(w);
        if (tint != kb.tints.end()) {
            fill.setColorAt(0, tint->second.lighter(135));
            fill.setColorAt(0.85, tint->second.lighter(112));
            fill.setColorAt(1, tint->second);
        } else {
            fill.setColorAt(0, QColor(0xee, 0xf0, 0xf6));
            fill.setColorAt(0.12, Qt::white);
            fill.setColorAt(0.86, QColor(0xf6, 0xf7, 0xfb));
            fill.setColorAt(1, QColor(0xd9, 0xdd, 0xe8));
        }
        p.setBrush(fill);
        p.drawPath(path);
    }

    const double blackWidth = width * 0.58;
    const double blackHeight = height * 0.62;
    for (int w = 0; w + 1 < kb.whiteCount; ++w) {
        const int letter = (kb.firstLetter + w) % 7;
        if (!hasBlackKeyAfter(letter))
            continue;
        const double centre = keys.left() + (w + 1 + blackKeyShift(letter)) * width;
        const QRectF key(centre - blackWidth / 2, keys.top(), blackWidth, blackHeight);
        const QPainterPath shape = bottomRounded(key, std::min(2.0, blackWidth * 0.2));
        p.setBrush(QColor(0x10, 0x12, 0x26, 60));
        p.drawPath(shape.translated(0.8, 1.2));
        QLinearGradient fill(key.topLeft(), key.topRight());
        fill.setColorAt(0, QColor(0x2a, 0x2e, 0x4a));
        fill.setColorAt(0.5, QColor(0x1a, 0x1d, 0x33));
        fill.setColorAt(1, QColor(0x0f, 0x11, 0x22));
        p.setBrush(fill);
        p.drawPath(shape);
        // The sloped front of the key catches the light.
        const QRectF front(key.left() + blackWidth * 0.12, key.bottom() - blackHeight * 0.13,
                           blackWidth * 0.76, blackHeight * 0.09);
        p.setBrush(QColor(0x5a, 0x60, 0x8a));
        p.drawRoundedRect(front, 1, 1);
    }
}

// A header band in blue and violet whose lower edge is a wave.
void paintWaveBand(QPainter& p, QSizeF size, double depth, double swing) {
    const double w = size.width();
    QPainterPath under;
    under.moveTo(0, 0);
    under.lineTo(w, 0);
    under.lineTo(w, depth + swing * 0.2);
    under.cubicTo(w * 0.7, depth + swing * 1.6, w * 0.35, depth - swing * 0.6, 0,
                  depth + swing * 1.1);
    under.closeSubpath();
    QLinearGradient light(0, 0, w, 0);
    light.setColorAt(0, QColor(0xd8, 0xe4, 0xff));
    light.setColorAt(1, QColor(0xe9, 0xde, 0xff));
    p.setBrush(light);
    p.drawPath(under);

    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(w, 0);
    band.lineTo(w, depth - swing * 0.6);
    band.cubicTo(w * 0.68, depth + swing * 0.9, w * 0.32, depth - swing * 1.4, 0, depth);
    band.closeSubpath();
    QLinearGradient fill(0, 0, w, depth);
    fill.setColorAt(0, royal);
    fill.setColorAt(1, violet);
    p.setBrush(fill);
    p.drawPath(band);

    // A faint glow high on the band keeps it from looking flat.
    QRadialGradient glow(QPointF(w * 0.72, -depth * 0.2), w * 0.5);
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawPath(band);
}

// Pale, scattered notes that decorate empty corners.
void paintFloatingNote(QPainter& p, QPointF head, double space, const QColor& colour, bool pair) {
    if (pair)
        paintBeamedPair(p, head, head + QPointF(2.4 * space, -0.8 * space), space, colour, colour);
    else
        paintNote(p, head, space, colour, true, true);
}

// A thin rainbow rule, the program's accent.
void paintRainbowRule(QPainter& p, const QRectF& rect) {
    QLinearGradient fill(rect.topLeft(), rect.topRight());
    fill.setColorAt(0.0, coral);
    fill.setColorAt(0.25, sunflower);
    fill.setColorAt(0.5, mint);
    fill.setColorAt(0.75, sky);
    fill.setColorAt(1.0, violet);
    p.setBrush(fill);
    p.drawRect(rect);
}

void paintEmblem(QPainter& p) {
    // Rounded tile.
    const QRectF tile(2, 2, 60, 60);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(0x4f, 0x7b, 0xff));
    fill.setColorAt(1, QColor(0x7b, 0x4d, 0xe8));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 14, 14);

    // Four white keys and the three black keys between them.
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        QPainterPath key;
        const double x = 10 + i * 11.25;
        key.moveTo(x, 33);
        key.lineTo(x + 10, 33);
        key.lineTo(x + 10, 51);
        key.quadTo(x + 10, 54, x + 7, 54);
        key.lineTo(x + 3, 54);
        key.quadTo(x, 54, x, 51);
        key.closeSubpath();
        p.drawPath(key);
    }
    p.setBrush(navy);
    for (int i = 1; i < 4; ++i)
        p.drawRoundedRect(QRectF(10 + i * 11.25 - 3.825, 33, 6.4, 12.5), 1.4, 1.4);

    // Two beamed eighth notes above the keys.
    p.setBrush(sunflower);
    const std::array<QPointF, 2> heads{QPointF(21, 25), QPointF(40, 21.5)};
    for (const QPointF& head : heads) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.drawEllipse(QRectF(-5.4, -3.7, 10.8, 7.4));
        p.restore();
    }
    p.drawRect(QRectF(24.4, 9.5, 2.3, 14.5));
    p.drawRect(QRectF(43.4, 6, 2.3, 14.5));
    QPainterPath beam;
    beam.moveTo(24.4, 9.5);
    beam.lineTo(45.7, 6);
    beam.lineTo(45.7, 11.5);
    beam.lineTo(24.4, 15);
    beam.closeSubpath();
    p.drawPath(beam);
}

} // namespace

void paintSplashPicture(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, splashPictureSize);
    QPainter& p = painter;
    const QSizeF size = splashPictureSize;

    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintWaveBand(p, size, 112, 10);

    const WavyStaff staff{26, 474, 58, 9, 4, 520, 0.4};
    paintStaffLines(p, staff, QColor(255, 255, 255, 150), 1.1);
    paintTrebleClef(p, staff, 34, QColor(255, 255, 255, 235));
    paintMelody(p, staff,
                {{110, -4, sunflower, StaffNote::Quarter},
                 {148, -2, QColor(Qt::white), StaffNote::Quarter},
                 {190, 1, mint, StaffNote::BeamStart},
                 {222, 3, sky.lighter(130), StaffNote::BeamEnd},
                 {268, 5, coral.lighter(115), StaffNote::Quarter},
                 {312, 3, sunflower, StaffNote::BeamStart},
                 {344, 1, pink, StaffNote::BeamEnd},
                 {392, -2, QColor(Qt::white), StaffNote::Eighth},
                 {440, 5, mint, StaffNote::ChordTone},
                 {440, 3, sunflower, StaffNote::ChordTone},
                 {440, 1, coral.lighter(115), StaffNote::ChordTone}});

    // Decoration in the empty sides, kept clear of the version and information text.
    paintFloatingNote(p, QPointF(46, 200), 7, withAlpha(sky, 90), true);
    paintFloatingNote(p, QPointF(72, 262), 6, withAlpha(coral, 80), false);
    paintFloatingNote(p, QPointF(420, 220), 7, withAlpha(violet, 80), false);
    paintFloatingNote(p, QPointF(440, 282), 6, withAlpha(mint, 100), true);

    // The title centred over the version text.
    const double centre = 239.5;
    const QPainterPath title =
        placedTitle(54, 300, 220, [centre](double width) { return centre - width / 2; });
    paintTitleWord(p, title);

    // A short caption between title and version.
    QPainterPath caption =
        textOutline(sansFamilies(),
                    //: The splash's caption under the title, in capitals
                    QCoreApplication::translate("Pictures", "PIANO  \u00b7  NOTES  \u00b7  CHORDS"),
                    true, false);
    const QRectF cbox = caption.boundingRect();
    const double capH =
        -textOutline(sansFamilies(), QStringLiteral("H"), true, false).boundingRect().top();
    const double cscale = 7.0 / capH;
    QTransform ct;
    ct.translate(centre - cbox.width() * cscale / 2, 242);
    ct.scale(cscale, cscale);
    ct.translate(-cbox.left(), 0);
    p.setBrush(QColor(0x5b, 0x63, 0x9a));
    p.drawPath(ct.map(caption));

    paintKeyboard(p, Keyboard{QRectF(-6, 348, 512, 34),
                              24,
                              5,
                              {{9, withAlpha(coral, 255)},
                               {11, withAlpha(sunflower, 255)},
                               {13, withAlpha(mint, 255)}},
                              0});
    // Shade where the keys leave the page.
    QLinearGradient lip(0, 346, 0, 352);
    lip.setColorAt(0, withAlpha(navy, 120));
    lip.setColorAt(1, withAlpha(navy, 0));
    p.setBrush(lip);
    p.drawRect(QRectF(0, 346, size.width(), 6));
    paintRainbowRule(p, QRectF(0, 344, size.width(), 3));
}

void paintTitlePicture(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, titlePictureSize);
    QPainter& p = painter;
    const QSizeF size = titlePictureSize;

    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintWaveBand(p, size, 118, 12);

    const WavyStaff staff{24, 490, 62, 9.5, 4.5, 560, 0.2};
    paintStaffLines(p, staff, QColor(255, 255, 255, 150), 1.15);
    paintTrebleClef(p, staff, 34, QColor(255, 255, 255, 235));
    paintMelody(p, staff,
                {{112, -4, sunflower, StaffNote::Quarter},
                 {150, -2, QColor(Qt::white), StaffNote::Quarter},
                 {194, 1, mint, StaffNote::BeamStart},
                 {228, 3, sky.lighter(130), StaffNote::BeamEnd},
                 {276, 5, coral.lighter(115), StaffNote::Quarter},
                 {322, 3, sunflower, StaffNote::BeamStart},
                 {356, 1, pink, StaffNote::BeamEnd},
                 {404, -2, QColor(Qt::white), StaffNote::Eighth},
                 {452, 5, mint, StaffNote::ChordTone},
                 {452, 3, sunflower, StaffNote::ChordTone},
                 {452, 1, coral.lighter(115), StaffNote::ChordTone}});

    // Pale notes either side of the chord lesson's name.
    paintFloatingNote(p, QPointF(60, 178), 6.5, withAlpha(sky, 90), true);
    paintFloatingNote(p, QPointF(150, 168), 5.5, withAlpha(coral, 80), false);
    paintFloatingNote(p, QPointF(420, 172), 5.5, withAlpha(mint, 100), false);
    paintFloatingNote(p, QPointF(458, 180), 6.5, withAlpha(violet, 80), true);

    paintKeyboard(p, Keyboard{QRectF(26, 208, 460, 50),
                              22,
                              0,
                              {{7, withAlpha(coral, 255)},
                               {9, withAlpha(sunflower, 255)},
                               {11, withAlpha(mint, 255)}},
                              7});

    // The title: its ink ends just before the trademark mark at (447, 309) in design pixels,
    // with its cap height level with the top of the mark.
    const double titleRight = 444;
    const QPainterPath title =
        placedTitle(42, 244, 353, [titleRight](double width) { return titleRight - width; });
    paintTitleWord(p, title);

    paintRainbowRule(p, QRectF(0, 378, size.width(), 7));
}

void paintAboutPicture(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, aboutPictureSize);
    paintEmblem(painter);
}

QIcon applicationIcon() {
    // One icon for every window, painted only at the sizes asked for.
    static const QIcon icon = [] {
        QList<QSize> sizes;
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
            sizes.append(QSize(side, side));
        return painting::paintedIcon(paintAboutPicture, aboutPictureSize, sizes);
    }();
    return icon;
}

} // namespace shell
