// The Chord Encyclopedia over a real MIDI port on the JACK dummy server: the chord's notes
// leave while "Hear and See" is held and end when it is let go.
#include "support/apptestbase.h"
#include "support/jackkeyboard.h"

#include "lessons/frmchord.h"

#include "music/chords.h"
#include "platform/realbackends.h"
#include "sound/frmsetup.h"
#include "sound/soundsettings.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using testing_support::JackKeyboard;
using Bytes = JackKeyboard::Bytes;

class ChordOverJack : public testing_support::AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(port.isOpen()) << "no JACK server";
        test.platform.midiOut = platform::makeRealMidiOut();
        test.midiOut = nullptr;
        makeApp();
        music::buildChordTable(app->state.chordTables);
        sound::loadSoundSettings(app->sound, app->frmSetup());
        QComboBox* outputs = app->frmSetup().OutList;
        const int out =
            outputs->findText(QString::fromStdString(port.receivePortName()), Qt::MatchExactly);
        ASSERT_GT(out, 0) << "the port is not among the outputs";
        app->state.midiOutDeviceId = out - 1;
        app->output.openMidiOutput();
        ASSERT_TRUE(app->state.midiOutOk);
        app->state.musicOn = true;
    }

    void TearDown() override { app.reset(); }

    JackKeyboard port{"klvchordport"};
};

} // namespace

TEST_F(ChordOverJack, TheChordSoundsFromThePressToTheRelease) {
    auto* w = qobject_cast<lessons::FrmChord*>(app->lessonWindow(shell::chordCode));
    ASSERT_NE(w, nullptr);
    w->show();
    w->cmbChordType->setCurrentIndex(3); // C "7"
    QTest::qWait(100);                   // the connection takes effect in the next cycles
    port.clearReceived();

    const QPoint centre = w->view_button->rect().center();
    QTest::mousePress(w->view_button, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(port.waitForCount(4, 2s));
    QTest::qWait(50);
    EXPECT_EQ(
        port.received(),
        (std::vector<Bytes>{{0x90, 60, 100}, {0x90, 64, 100}, {0x90, 67, 100}, {0x90, 70, 100}}));

    port.clearReceived();
    QTest::mouseRelease(w->view_button, Qt::LeftButton, {}, centre);
    // Twice pedal up and all notes off on 16 channels with the note-off of the last note, then
    // the note-offs of the four notes.
    ASSERT_TRUE(port.waitForCount(2 * (32 + 1) + 4, 2s));
    const std::vector<Bytes> got = port.received();
    EXPECT_TRUE(std::find(got.begin(), got.end(), Bytes{0xB0, 123, 0}) != got.end());
    const std::vector<Bytes> lastFour(got.end() - 4, got.end());
    EXPECT_EQ(lastFour, (std::vector<Bytes>{
                            {0x80, 60, 100}, {0x80, 64, 100}, {0x80, 67, 100}, {0x80, 70, 100}}));
    EXPECT_TRUE(std::none_of(got.begin(), got.end(),
                             [](const Bytes& m) { return !m.empty() && (m[0] & 0xF0) == 0x90; }));
}
