// The music symbols (clefs, sharp, flat): outlines from the Noto Music font that fontconfig
// finds, or plain drawn shapes of the same size when it has none.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace shell::painting {

enum class MusicSymbol { trebleClef, bassClef, sharp, flat };

// Outlines are in units where a staff space is 25 and y = 0 is the bottom staff line.
inline constexpr double symbolUnitsPerSpace = 25.0;

// The font file fontconfig gives for `family`; empty when it only offers another family.
QString fontFileFor(const QString& family);

// The outline of `symbol` (loaded once).
const QPainterPath& musicSymbolPath(MusicSymbol symbol);

// Fills `symbol` at staff size: its bottom staff line at `baseline`, `space` to a staff space,
// its outline starting at `left`.
void drawOnStaff(QPainter& painter, MusicSymbol symbol, double left, double baseline, double space);

// Fills `symbol` scaled to `height` with its outline's right edge at `right` and its top at
// `top`. For signs drawn at about half their engraved size, an outline pen of `weight` gives
// back their strength (0: none).
void drawFitted(QPainter& painter, MusicSymbol symbol, double right, double top, double height,
                double weight);

} // namespace shell::painting
