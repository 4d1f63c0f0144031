#include "pipewirefixture.h"

#include "music/notetable.h"
#include "music/stafftable.h"
#include "platform/realbackends.h"
#include "platform/synthengine.h"
#include "shell/windowcodes.h"
#include "sound/frmsetup.h"
#include "sound/soundsettings.h"

#include <QComboBox>
#include <QTest>

#include <unistd.h>

namespace testing_support {

void PipeWireTest::SetUp() {
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.midiIn = platform::makeRealMidiIn();
    test.platform.clock = platform::makeSteadyClock();
    test.midiOut = nullptr;
    test.midiIn = nullptr;
    test.clock = nullptr;
    makeApp();
    music::buildNoteNames(app->state.noteTable, app->state.notation);
    music::buildStaffData(app->state.noteTable);
    sound::loadSoundSettings(app->sound, app->frmSetup());
}

void PipeWireTest::TearDown() {
    app.reset();
}

bool PipeWireTest::chooseSynthesiser() {
    sound::FrmSetup& setup = app->frmSetup();
    const int entry = setup.OutList->findText(platform::synthDeviceName, Qt::MatchExactly);
    if (entry <= 0)
        return false;
    setup.OutList->setCurrentIndex(entry);
    setup.btnSetupOK_Click();
    app->state.musicOn = true;
    return app->state.midiOutOk;
}

lessons::FrmNoteTutor& PipeWireTest::noteTutor() {
    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    EXPECT_NE(tutor, nullptr);
    tutor->show();
    tutor->KeyMode_Click(0);
    tutor->Form_Activate();
    return *tutor;
}

void PipeWireTest::clickKey(lessons::FrmNoteTutor& tutor, int key) {
    tutor.PanelWhite_MouseDown(key, 1, 0, 0, 0);
    QTest::qWait(300);
    tutor.PanelWhite_MouseUp(key, 1, 0, 0, 0);
}

std::string PipeWireTest::ownSinkInput() const {
    const std::string text = pulseSinkInputs();
    const std::string ours = "application.process.id = \"" + std::to_string(getpid()) + "\"";
    const auto at = text.find(ours);
    if (at == std::string::npos)
        return {};
    const auto begin = text.rfind("Sink Input #", at);
    const auto end = text.find("Sink Input #", at);
    return text.substr(begin == std::string::npos ? 0 : begin,
                       end == std::string::npos ? std::string::npos : end - begin);
}

bool PipeWireTest::heardAbove(PulseMonitor& sink, double dbfs, std::chrono::milliseconds timeout) {
    constexpr auto slice = std::chrono::milliseconds(20);
    for (auto waited = std::chrono::milliseconds(0); waited < timeout; waited += 2 * slice) {
        QTest::qWait(static_cast<int>(slice.count()));
        if (sink.waitForLevel(above(dbfs), slice))
            return true;
    }
    return false;
}

bool PipeWireTest::waitUntilCorked(bool corked, std::chrono::milliseconds timeout) {
    const std::string wanted = corked ? "Corked: yes" : "Corked: no";
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (ownSinkInput().find(wanted) != std::string::npos)
            return true;
        QTest::qWait(100);
    }
    return false;
}

} // namespace testing_support
