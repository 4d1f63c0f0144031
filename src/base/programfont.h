// The program's one font choice: the family every window's texts are set in.
#pragma once

#include <QFont>

namespace base {

// Point size of texts for which no size is given.
constexpr double basePointSize = 8.0;

// Liberation Sans (metric-compatible with the Arial the layouts were measured in) when it is
// installed, else the desktop's own family, at `pointSize` (basePointSize when 0).
QFont programFont(double pointSize = 0, bool bold = false, bool italic = false);

} // namespace base
