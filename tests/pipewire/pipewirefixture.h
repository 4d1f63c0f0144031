// The App on the real MIDI backends over the private PipeWire of the test run, with the
// built-in synthesiser chosen in the Setup window.
#pragma once

#include "support/apptestbase.h"
#include "support/pulsemonitor.h"

#include "lessons/frmnotetutor.h"

#include <chrono>
#include <functional>
#include <string>

namespace testing_support {

inline const auto above = [](double limit) { return [limit](double db) { return db > limit; }; };
inline const auto below = [](double limit) { return [limit](double db) { return db < limit; }; };

class PipeWireTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses the built-in synthesiser in the Setup window and presses OK.
    bool chooseSynthesiser();
    // The Note Tutor shown, its keys playing.
    lessons::FrmNoteTutor& noteTutor();
    // Presses and releases the on-screen key `key` of the Note Tutor.
    void clickKey(lessons::FrmNoteTutor& tutor, int key);
    // This process's sink input as the server lists it; empty when it has none.
    std::string ownSinkInput() const;
    // Waits, with the window events running, until the sink plays louder than `dbfs`.
    static bool heardAbove(PulseMonitor& sink, double dbfs, std::chrono::milliseconds timeout);
    // Waits, with the window events running, until this process's stream is corked or not.
    bool waitUntilCorked(bool corked, std::chrono::milliseconds timeout);
};

} // namespace testing_support
