// Registers the lesson windows with the application object, which loads each on first use.
#pragma once

namespace shell {
class App;
}

namespace lessons {

void registerLessonWindows(shell::App& app);

} // namespace lessons
