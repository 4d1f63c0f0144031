// The staff pictures: eighth notes with their ledger lines, signs and clefs, in design pixels
// where one staff space is 12 px (180 twips), so they match the staff they are placed on.
#include "lessons/frmgraphics.h"

#include "music/stafftable.h"

#include <QFontDatabase>
#include <QIconEngine>
#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace lessons {

namespace {

const QColor ink(0x10, 0x10, 0x10);
constexpr double twipsPerPixel = 15.0;

// Maps the design rectangle onto the target, clipped to it, for the lifetime of the object.
class DesignSpace {
  public:
    DesignSpace(QPainter& painter, const QRectF& target, QSizeF design) : painter_(painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(target.topLeft());
        painter_.scale(target.width() / design.width(), target.height() / design.height());
        painter_.setClipRect(QRectF(QPointF(0, 0), design), Qt::IntersectClip);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ink);
    }
    ~DesignSpace() { painter_.restore(); }
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

  private:
    QPainter& painter_;
};

// ---- Music font symbols -------------------------------------------------------------------

enum class Symbol { trebleClef, bassClef, sharp, flat };

// Outlines are taken at 100 px, where one staff space is 25 units and the baseline is the
// bottom staff line.
constexpr double symbolUnitsPerSpace = 25.0;

const QRawFont& musicFont() {
    static const QRawFont font = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/noto/NotoMusic-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return QRawFont();
        QFont font(families.first());
        font.setPixelSize(100);
        font.setHintingPreference(QFont::PreferNoHinting);
        return QRawFont::fromFont(font);
    }();
    return font;
}

QPainterPath fontSymbol(char32_t codePoint) {
    const QRawFont& font = musicFont();
    if (!font.isValid() || !font.supportsCharacter(codePoint))
        return {};
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    if (glyphs.size() != 1 || glyphs.first() == 0)
        return {};
    return font.pathForGlyph(glyphs.first());
}

QPainterPath stroked(const QPainterPath& centreLine, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine);
}

// Plain shapes in the font's units, used when the font is missing.
QPainterPath drawnSymbol(Symbol symbol) {
    QPainterPath path;
    switch (symbol) {
    case Symbol::trebleClef: {
        QPainterPath line(QPointF(40, 30));
        line.cubicTo(QPointF(48, 20), QPointF(36, -60), QPointF(34, -90));
        line.cubicTo(QPointF(32, -125), QPointF(52, -135), QPointF(50, -105));
        line.cubicTo(QPointF(48, -75), QPointF(8, -60), QPointF(10, -30));
        line.cubicTo(QPointF(12, -5), QPointF(55, -5), QPointF(55, -30));
        line.cubicTo(QPointF(55, -50), QPointF(25, -50), QPointF(28, -30));
        path = stroked(line, 6);
        path.addEllipse(QPointF(32, 28), 8, 8);
        break;
    }
    case Symbol::bassClef: {
        QPainterPath arc(QPointF(14, -75));
        arc.cubicTo(QPointF(16, -106), QPointF(58, -104), QPointF(56, -74));
        arc.cubicTo(QPointF(54, -50), QPointF(30, -34), QPointF(8, -22));
        path = stroked(arc, 6);
        path.addEllipse(QPointF(16, -75), 8, 8);
        path.addEllipse(QPointF(68, -87.5), 4.5, 4.5);
        path.addEllipse(QPointF(68, -62.5), 4.5, 4.5);
        break;
    }
    case Symbol::sharp: {
        QPainterPath lines;
        lines.moveTo(20, -58);
        lines.lineTo(20, 22);
        lines.moveTo(34, -62);
        lines.lineTo(34, 18);
        path = stroked(lines, 4);
        QPainterPath bars;
        bars.moveTo(10, -24);
        bars.lineTo(44, -34);
        bars.moveTo(10, 0);
        bars.lineTo(44, -10);
        path.addPath(stroked(bars, 9));
        break;
    }
    case Symbol::flat: {
        QPainterPath flat(QPointF(9, -52));
        flat.lineTo(9, 2);
        flat.cubicTo(QPointF(24, -6), QPointF(34, -14), QPointF(30, -22));
        flat.cubicTo(QPointF(26, -30), QPointF(14, -24), QPointF(9, -16));
        path = stroked(flat, 4);
        break;
    }
    }
    return path.simplified();
}

const QPainterPath& symbolPath(Symbol symbol) {
    static const std::array<QPainterPath, 4> paths = [] {
        std::array<QPainterPath, 4> loaded;
        const std::array<std::pair<Symbol, char32_t>, 4> codePoints = {{
            {Symbol::trebleClef, 0x1D11E},
            {Symbol::bassClef, 0x1D122},
            {Symbol::sharp, 0x266F},
            {Symbol::flat, 0x266D},
        }};
        for (const auto& [symbol, codePoint] : codePoints) {
            QPainterPath path = fontSymbol(codePoint);
            // The font's bass clef sits 0.42 space low: its dots straddle -64.5, not the F
            // line (-75).
            if (symbol == Symbol::bassClef)
                path.translate(0, -10.5);
            loaded[static_cast<int>(symbol)] = path.isEmpty() ? drawnSymbol(symbol) : path;
        }
        return loaded;
    }();
    return paths[static_cast<int>(symbol)];
}

// Draws `symbol` with its bottom staff line at `baseline` and `space` pixels to a staff space;
// `left` is where its outline starts.
void drawOnStaff(QPainter& painter, Symbol symbol, double left, double baseline, double space) {
    const QPainterPath& path = symbolPath(symbol);
    const double scale = space / symbolUnitsPerSpace;
    QTransform transform;
    transform.translate(left - path.boundingRect().left() * scale, baseline);
    transform.scale(scale, scale);
    painter.drawPath(transform.map(path));
}

constexpr double signWeight = 0.5;

// Draws `symbol` scaled to `height`, its outline's right edge at `right`, top at `top`. The signs
// are drawn at about half their engraved size, so an outline pen gives back their weight.
void drawFitted(QPainter& painter, Symbol symbol, double right, double top, double height) {
    const QPainterPath& path = symbolPath(symbol);
    const QRectF bounds = path.boundingRect();
    if (bounds.height() <= 0)
        return;
    const double scale = (height - signWeight) / bounds.height();
    QTransform transform;
    transform.translate(right - signWeight / 2 - bounds.right() * scale,
                        top + signWeight / 2 - bounds.top() * scale);
    transform.scale(scale, scale);
    painter.save();
    painter.setPen(
        QPen(painter.brush().color(), signWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(transform.map(path));
    painter.restore();
}

void drawStaffLines(QPainter& painter, double width, double baseline, double space,
                    double thickness) {
    for (int line = 0; line < 5; ++line)
        painter.drawRect(QRectF(0, baseline - line * space - thickness / 2, width, thickness));
}

// ---- Notes ------------------------------------------------------------------------------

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
    const double headY = shape.headTwips / twipsPerPixel;
    for (int i = 0; i < shape.ledgerCount; ++i) {
        const double y = (shape.headTwips + shape.ledgerTwips[i]) / twipsPerPixel;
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

// ---- Icons ------------------------------------------------------------------------------

using PaintFunction = void (*)(QPainter&, const QRectF&);

// Paints the picture into whatever size is asked, keeping its proportions.
class PaintedIconEngine : public QIconEngine {
  public:
    PaintedIconEngine(PaintFunction paint, QSizeF design) : paint_(paint), design_(design) {}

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

    // QIcon asks for device pixels and sets the pixel ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }

  private:
    PaintFunction paint_;
    QSizeF design_;
};

// A named picture of the holder.
class HeldPicture : public QWidget {
  public:
    HeldPicture(const QString& name, QSizeF size,
                std::function<void(QPainter&, const QRectF&)> paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)) {
        setObjectName(name);
        resize(size.toSize());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, QRectF(rect()));
    }

  private:
    std::function<void(QPainter&, const QRectF&)> paint_;
};

} // namespace

FrmGraphics::FrmGraphics(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmgraphics"));
    for (int glyph = music::cnoteGlyph; glyph <= music::eHighGlyph; ++glyph)
        new HeldPicture(
            noteName(glyph), noteSize,
            [glyph](QPainter& painter, const QRectF& target) { paintNote(painter, target, glyph); },
            this);
    new HeldPicture(QStringLiteral("sharp"), signSize, paintSharp, this);
    new HeldPicture(QStringLiteral("flat"), signSize, paintFlat, this);
    new HeldPicture(QStringLiteral("treble_btn"), trebleButtonSize, paintTrebleButton, this);
    new HeldPicture(QStringLiteral("bass_btn"), bassButtonSize, paintBassButton, this);
    QWidget::setVisible(false);
}

void FrmGraphics::setVisible(bool /*visible*/) {
    QWidget::setVisible(false);
}

QString FrmGraphics::noteName(int glyph) {
    const NoteShape* shape = noteShape(glyph);
    return shape ? QString::fromLatin1(shape->name) : QString();
}

void FrmGraphics::paintNote(QPainter& painter, const QRectF& target, int glyph) {
    const NoteShape* shape = noteShape(glyph);
    if (!shape)
        return;
    DesignSpace design(painter, target, noteSize);
    drawNote(painter, *shape);
}

void FrmGraphics::paintSharp(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, signSize);
    drawFitted(painter, Symbol::sharp, 19, 0.5, 19);
}

void FrmGraphics::paintFlat(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, signSize);
    // The bowl, not the whole sign, sits level with the note head.
    drawFitted(painter, Symbol::flat, 18, 0, 14);
}

void FrmGraphics::paintTrebleButton(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, trebleButtonSize);
    const double buttonSpace = 6.2;
    const double baseline = 34.0;
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    drawStaffLines(painter, trebleButtonSize.width(), baseline, buttonSpace, 0.6);
    painter.setBrush(ink);
    drawOnStaff(painter, Symbol::trebleClef, 2.5, baseline, buttonSpace);
}

void FrmGraphics::paintBassButton(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, bassButtonSize);
    const double buttonSpace = 8.2;
    const double baseline = 39.0;
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    drawStaffLines(painter, bassButtonSize.width(), baseline, buttonSpace, 0.6);
    painter.setBrush(ink);
    drawOnStaff(painter, Symbol::bassClef, 1.0, baseline, buttonSpace);
}

void FrmGraphics::paintTrebleClef(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, trebleClefSize);
    // The bottom treble line (1620) lies 1020 twips below the box top.
    drawOnStaff(painter, Symbol::trebleClef, 1.5, 1020 / twipsPerPixel, space);
}

void FrmGraphics::paintBassClef(QPainter& painter, const QRectF& target) {
    DesignSpace design(painter, target, bassClefSize);
    // The bottom bass line (2880) lies 960 twips below the box top.
    drawOnStaff(painter, Symbol::bassClef, 7.5, 960 / twipsPerPixel, space);
}

QIcon FrmGraphics::trebleButtonIcon() {
    return QIcon(new PaintedIconEngine(paintTrebleButton, trebleButtonSize));
}

QIcon FrmGraphics::bassButtonIcon() {
    return QIcon(new PaintedIconEngine(paintBassButton, bassButtonSize));
}

QIcon FrmGraphics::paintedIcon(void (*paint)(QPainter&, const QRectF&), QSizeF design) {
    return QIcon(new PaintedIconEngine(paint, design));
}

} // namespace lessons
