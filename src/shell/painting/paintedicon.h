// Icons painted at the size and pixel ratio they are asked for, so they never blur.
#pragma once

#include "shell/painting/designspace.h"

#include <QIcon>
#include <QSizeF>

namespace shell::painting {

// The picture of `paint`, whose design is `design` pixels, as an icon of any size; it keeps its
// proportions and is centred in the size asked. It lists `sizes` as its available ones (where
// desktops pick a window's icon from) and paints each size once, when it is first asked for.
QIcon paintedIcon(PaintFunction paint, QSizeF design, QList<QSize> sizes = {});

} // namespace shell::painting
