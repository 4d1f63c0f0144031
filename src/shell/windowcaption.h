// The caption of each window with the shared menu bar.
#pragma once

#include <QString>

namespace shell {

struct LessonRow;

// "Klavorin for Windows", followed for a lesson by " : " and its name.
QString windowCaption(const LessonRow* lesson);

} // namespace shell
