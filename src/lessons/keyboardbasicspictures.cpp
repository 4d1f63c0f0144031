// The three-octave keyboard and the question mark of Keyboard Basics.
#include "lessons/keyboardbasicspictures.h"

#include "shell/painting/designspace.h"
#include "shell/painting/musicfont.h"
#include "shell/painting/palette.h"
#include "shell/shownnotenames.h"

#include "base/programfont.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace lessons {

namespace {

using shell::painting::DesignSpace;

constexpr int whiteKeyCount = 21;
// The black keys' names stand in a band above the keys.
constexpr double keysTop = 24;
constexpr double keysBottom = 206; // the last row of the picture holds the keys' lower edges
constexpr double blackWidth = 15;
constexpr double blackHeight = 108;
constexpr double nameBaseline = 17;
constexpr double letterBaseline = 199;

// The black keys of an octave: the white key whose right edge they straddle, their letter and
// whether they are named as a flat.
struct BlackKey {
    int whiteBelow;
    char letter;
    bool flat;
};
constexpr std::array<BlackKey, 5> blackKeys = {
    {{0, 'C', false}, {1, 'E', true}, {3, 'F', false}, {4, 'A', true}, {5, 'B', true}}};

constexpr std::array<char, 7> whiteLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> whiteSemitones = {0, 2, 4, 5, 7, 9, 11};

// The line between white keys i - 1 and i, on a pixel's centre; the first and the last lie on
// the picture's outer columns.
double whiteEdge(int i) {
    const double span = threeOctavesPictureSize.width() - 1;
    return std::round(i * span / whiteKeyCount) + 0.5;
}

QRectF whiteKey(int i) {
    return QRectF(QPointF(whiteEdge(i), keysTop + 0.5),
                  QPointF(whiteEdge(i + 1), keysBottom + 0.5));
}

// Black key `key` of `octave` is centred on the line its white key shares with the next.
double blackCentre(int octave, const BlackKey& key) {
    return whiteEdge(octave * 7 + key.whiteBelow + 1);
}

QRectF blackKey(int octave, const BlackKey& key) {
    return QRectF(blackCentre(octave, key) - blackWidth / 2, keysTop, blackWidth, blackHeight);
}

QFont pictureFont(double pixels, bool bold) {
    QFont font = base::programFont(0, bold);
    font.setPixelSize(int(pixels));
    return font;
}

// A black key's name centred on x: the letter with "#" or with the flat sign, or the
// language's own name of the key.
void paintBlackKeyName(QPainter& p, const BlackKey& key, double centre) {
    const QFont font = pictureFont(10, true);
    const QFontMetricsF metrics(font);
    const QString letter(QLatin1Char(key.letter));
    const QString english = letter + QLatin1Char(key.flat ? 'b' : '#');
    const QString shown = shell::shownStandardName(english.toStdString());
    if (!key.flat || shown != english) { // a language's own name is written out ("Es")
        QPainterPath path;
        path.addText(centre - metrics.horizontalAdvance(shown) / 2, nameBaseline, font, shown);
        p.drawPath(path);
        return;
    }
    constexpr double flatWidth = 5.5;
    constexpr double flatHeight = 12;
    const double width = metrics.horizontalAdvance(letter) + 0.5 + flatWidth;
    const double left = centre - width / 2;
    QPainterPath path;
    path.addText(left, nameBaseline, font, letter);
    p.drawPath(path);
    shell::painting::drawFitted(p, shell::painting::MusicSymbol::flat, left + width,
                                nameBaseline - flatHeight + 1, flatHeight, 0.4);
}

} // namespace

void paintThreeOctaves(QPainter& p, const QRectF& target) {
    DesignSpace design(p, target, threeOctavesPictureSize);
    const QColor outline(0x20, 0x20, 0x20);
    const QColor ink = shell::painting::darkRed;

    p.setBrush(Qt::white);
    p.drawRect(QRectF(QPointF(0, 0), threeOctavesPictureSize));

    // White keys with their letters at the lower ends.
    const QFont letterFont = pictureFont(13, true);
    const QFontMetricsF letterMetrics(letterFont);
    for (int i = 0; i < whiteKeyCount; ++i) {
        const QRectF key = whiteKey(i);
        p.setPen(QPen(outline, 1));
        p.setBrush(Qt::white);
        p.drawRect(key);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const QString letter =
            shell::shownStandardName(std::string(1, whiteLetters[std::size_t(i % 7)]));
        QPainterPath path;
        path.addText(key.center().x() - letterMetrics.horizontalAdvance(letter) / 2, letterBaseline,
                     letterFont, letter);
        p.drawPath(path);
    }

    // Black keys, each named above it.
    for (int octave = 0; octave < 3; ++octave) {
        for (const BlackKey& key : blackKeys) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRoundedRect(blackKey(octave, key), 1.5, 1.5);
            p.setBrush(ink);
            paintBlackKeyName(p, key, blackCentre(octave, key));
        }
    }
}

int threeOctavesKeyAt(QPointF point) {
    for (int octave = 0; octave < 3; ++octave)
        for (const BlackKey& key : blackKeys)
            if (blackKey(octave, key).contains(point))
                return octave * 12 + whiteSemitones[std::size_t(key.whiteBelow)] + 1;
    for (int i = 0; i < whiteKeyCount; ++i)
        if (whiteKey(i).contains(point))
            return i / 7 * 12 + whiteSemitones[std::size_t(i % 7)];
    return -1;
}

void paintQuestionMark(QPainter& p, const QRectF& target) {
    DesignSpace design(p, target, questionMarkPictureSize);
    QFont font = base::programFont(0, true);
    font.setPixelSize(40);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    // Fitted to the picture with a margin for the outline.
    const QRectF bounds = mark.boundingRect();
    const QRectF box(1.5, 1.5, questionMarkPictureSize.width() - 3,
                     questionMarkPictureSize.height() - 3);
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x() - bounds.center().x() * scale,
                        box.center().y() - bounds.center().y() * scale);
    transform.scale(scale, scale);
    p.setPen(QPen(QColor(0x6b, 0x52, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xd8, 0x00));
    p.drawPath(transform.map(mark));
}

} // namespace lessons
