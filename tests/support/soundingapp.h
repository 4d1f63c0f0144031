// An App on the test platform set up as start-up leaves it for the lessons, for programs that
// drive a lesson window outside a test fixture.
#pragma once

#include "support/testplatform.h"

#include "lessons/frmnotetutor.h"

#include "shell/app.h"

#include <memory>

namespace testing_support {

// The lesson windows registered, the note names and staff data built, the MIDI output open
// and music on.
std::unique_ptr<shell::App> makeSoundingApp(TestPlatform& test);

// The Note Tutor window of `app`, loaded; null when it is not there.
lessons::FrmNoteTutor* noteTutorWindow(shell::App& app);

} // namespace testing_support
