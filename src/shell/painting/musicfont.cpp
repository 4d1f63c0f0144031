#include "shell/painting/musicfont.h"

#include <QPainterPathStroker>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <utility>

namespace shell::painting {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Outlines are taken at 100 px, where the font's staff space is 25 units.
constexpr double outlinePixelSize = 100.0;

const QRawFont& musicFont() {
    static const QRawFont font = [] {
        const QString file = fontFileFor(QStringLiteral("Noto Music"));
        if (file.isEmpty())
            return QRawFont();
        return QRawFont(file, outlinePixelSize, QFont::PreferNoHinting);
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
QPainterPath drawnSymbol(MusicSymbol symbol) {
    QPainterPath path;
    switch (symbol) {
    case MusicSymbol::trebleClef: {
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
    case MusicSymbol::bassClef: {
        QPainterPath arc(QPointF(14, -75));
        arc.cubicTo(QPointF(16, -106), QPointF(58, -104), QPointF(56, -74));
        arc.cubicTo(QPointF(54, -50), QPointF(30, -34), QPointF(8, -22));
        path = stroked(arc, 6);
        path.addEllipse(QPointF(16, -75), 8, 8);
        path.addEllipse(QPointF(68, -87.5), 4.5, 4.5);
        path.addEllipse(QPointF(68, -62.5), 4.5, 4.5);
        break;
    }
    case MusicSymbol::sharp: {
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
    case MusicSymbol::flat: {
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

} // namespace

QString fontFileFor(const QString& family) {
    const QByteArray name = family.toUtf8();
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY,
                                        reinterpret_cast<const FcChar8*>(name.constData())))
        return {};
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    if (!match || result != FcResultMatch)
        return {};
    // fontconfig always offers some font: keep it only when it is the family asked for.
    FcChar8* matchedFamily = nullptr;
    bool sameFamily = false;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matchedFamily) == FcResultMatch;
         ++i)
        sameFamily = sameFamily || QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily))
                                           .compare(family, Qt::CaseInsensitive) == 0;
    FcChar8* file = nullptr;
    if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

const QPainterPath& musicSymbolPath(MusicSymbol symbol) {
    static const std::array<QPainterPath, 4> paths = [] {
        std::array<QPainterPath, 4> loaded;
        const std::array<std::pair<MusicSymbol, char32_t>, 4> codePoints = {{
            {MusicSymbol::trebleClef, 0x1D11E},
            {MusicSymbol::bassClef, 0x1D122},
            {MusicSymbol::sharp, 0x266F},
            {MusicSymbol::flat, 0x266D},
        }};
        for (const auto& [symbol, codePoint] : codePoints) {
            QPainterPath path = fontSymbol(codePoint);
            // The font's bass clef sits 0.42 space low: its dots straddle -64.5, not the F
            // line (-75).
            if (symbol == MusicSymbol::bassClef)
                path.translate(0, -10.5);
            loaded[static_cast<int>(symbol)] = path.isEmpty() ? drawnSymbol(symbol) : path;
        }
        return loaded;
    }();
    return paths[static_cast<int>(symbol)];
}

void drawOnStaff(QPainter& painter, MusicSymbol symbol, double left, double baseline,
                 double space) {
    const QPainterPath& path = musicSymbolPath(symbol);
    const double scale = space / symbolUnitsPerSpace;
    QTransform transform;
    transform.translate(left - path.boundingRect().left() * scale, baseline);
    transform.scale(scale, scale);
    painter.drawPath(transform.map(path));
}

void drawFitted(QPainter& painter, MusicSymbol symbol, double right, double top, double height,
                double weight) {
    const QPainterPath& path = musicSymbolPath(symbol);
    const QRectF bounds = path.boundingRect();
    if (bounds.height() <= 0)
        return;
    const double scale = (height - weight) / bounds.height();
    QTransform transform;
    transform.translate(right - weight / 2 - bounds.right() * scale,
                        top + weight / 2 - bounds.top() * scale);
    transform.scale(scale, scale);
    painter.save();
    painter.setPen(weight > 0 ? QPen(painter.brush().color(), weight, Qt::SolidLine, Qt::RoundCap,
                                     Qt::RoundJoin)
                              : QPen(Qt::NoPen));
    painter.drawPath(transform.map(path));
    painter.restore();
}

} // namespace shell::painting
