// The lesson catalogue: one row for each window the application object loads on first use.
#pragma once

#include "shell/lessonrow.h"

#include <span>

namespace shell {
class App;
}

namespace lessons {

// The rows in the main menu's order, the lessons first.
std::span<const shell::LessonRow> lessonCatalogue();

// Hands the catalogue to the application object: its rows and their factories.
void registerLessonWindows(shell::App& app);

} // namespace lessons
