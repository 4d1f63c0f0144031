// Whether a run can open windows at all: without a display Qt would abort.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Empty when Qt has a platform to open windows on: one named by QT_QPA_PLATFORM or -platform,
// or an X11 or Wayland display; else the one line that says there is none.
QString missingGraphicalSession(const QStringList& arguments);

} // namespace shell
