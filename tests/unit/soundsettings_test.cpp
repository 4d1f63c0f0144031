// The sound settings: defaults, matching stored names to the device lists, the instrument, and
// what a failing or damaged store does.
#include "support/apptestbase.h"

#include "shell/startup.h"

#include "sound/frmsetup.h"
#include "sound/midipacking.h"
#include "sound/soundsettings.h"

#include "platform/realbackends.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScrollBar>

using testing_support::AppTest;
using Event = testing_support::RecordingMidiOut::Event;

namespace {

constexpr char key[] = "SOFTWARE\\Zentrova Inc.\\Klavorin";

class SoundSettingsTest : public AppTest {
  protected:
    SoundSettingsTest() {
        test.midiOut->devices = {"Built-in Synthesiser", "Port B"};
        test.midiIn->devices = {"USB Keyboard"};
    }

    void store(const char* name, const std::string& text) {
        test.registry->values[{key, name}] = text;
    }
    std::string stored(const char* name) { return test.registry->readValue(key, name); }

    // The App with its Setup window, as start-up leaves them before the settings are loaded.
    sound::FrmSetup& setup() {
        if (!app) {
            makeApp();
            sound::buildInstrumentNames(app->instrumentNames);
        }
        return app->frmSetup();
    }
    void load() { sound::loadSoundSettings(app->sound, setup()); }
    void save() { sound::saveSoundSettings(app->sound, setup()); }

    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : test.messageBoxes->boxes)
            texts.push_back(box.text);
        return texts;
    }

    // The id of the last device the output was opened with.
    int lastOpenedId() const {
        for (auto e = test.midiOut->events.rbegin(); e != test.midiOut->events.rend(); ++e)
            if (e->kind == Event::Open)
                return static_cast<int>(e->packed);
        return -99;
    }
};

} // namespace

TEST_F(SoundSettingsTest, FirstRunSelectsTheMapperAndStoresTheDefaults) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    sound::FrmSetup& s = app->frmSetup();

    EXPECT_EQ(items(s.OutList), QStringList({"MS MIDI Mapper", "Built-in Synthesiser", "Port B"}));
    EXPECT_EQ(items(s.InList), QStringList({"MS MIDI Mapper", "USB Keyboard"}));
    EXPECT_EQ(s.OutList->currentIndex(), 0);
    EXPECT_EQ(s.InList->currentIndex(), 0);
    EXPECT_EQ(app->state.midiOutDeviceId, -1);
    EXPECT_EQ(lastOpenedId(), -1);
    EXPECT_EQ(s.HScroll2->value(), 0);
    EXPECT_EQ(s.Panel3D3->text(), "Instrument: Acoustic Grand Piano");
    for (QWidget* control : {static_cast<QWidget*>(s.OutList), static_cast<QWidget*>(s.InList),
                             static_cast<QWidget*>(s.Panel3D3), static_cast<QWidget*>(s.HScroll2)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(s.isVisible());

    EXPECT_EQ(stored("midiout"), "MS MIDI Mapper");
    EXPECT_EQ(stored("midiin"), "MS MIDI Mapper");
    EXPECT_EQ(stored("instrument"), "0");
    EXPECT_EQ(test.registry->createdKeys, std::vector<std::string>{key});
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(SoundSettingsTest, StoredSecondOutputDeviceIsOpenedAgainOnTheNextStart) {
    store("midiout", "Port B");
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    EXPECT_EQ(app->frmSetup().OutList->currentIndex(), 2);
    EXPECT_EQ(app->state.midiOutDeviceId, 1);
    EXPECT_EQ(lastOpenedId(), 1);
    EXPECT_EQ(stored("midiout"), "Port B");
}

TEST_F(SoundSettingsTest, StoredInstrumentIsRestoredAndSentOnTheOpenOutputAtSave) {
    store("instrument", "19");
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    sound::FrmSetup& s = app->frmSetup();
    EXPECT_EQ(s.HScroll2->value(), 19);
    EXPECT_EQ(s.Panel3D3->text(), "Instrument: Church Organ");

    // Open sends program 0; the save at the end of start-up then sends 19 on the same handle.
    const auto& e = test.midiOut->events;
    ASSERT_GE(e.size(), 2u);
    const Event& reset = e[e.size() - 2];
    const Event& change = e.back();
    EXPECT_EQ(reset.kind, Event::Reset);
    EXPECT_EQ(change.kind, Event::Message);
    EXPECT_EQ(change.packed, 0x13C0u);
    EXPECT_NE(change.handle, 0);
    EXPECT_EQ(change.handle, app->state.midiOutHandle);
    EXPECT_EQ(stored("instrument"), "19");
}

TEST_F(SoundSettingsTest, StoredNamesMatchExactlyAndTheLaterOfEqualNamesWins) {
    struct Row {
        std::vector<std::string> outputs, inputs;
        std::string midiout, midiin;
        int outIndex, deviceId, inIndex;
    };
    const Row rows[] = {
        {{"Same", "Same"}, {"Twin", "Twin"}, "Same", "Twin", 2, 1, 2},
        {{"Port A", "Port B"}, {"Keys"}, "MS MIDI Mapper", "Keys", 0, -1, 1},
        // No match: the output list keeps no selection and the id its start value.
        {{"Port A"}, {"Keys"}, "port a", "Gone", -1, 0, 0},
        {{"Port A"}, {"Keys"}, "Port A ", "", -1, 0, 0},
    };
    for (const Row& row : rows) {
        test.midiOut->devices = row.outputs;
        test.midiIn->devices = row.inputs;
        store("midiout", row.midiout);
        store("midiin", row.midiin);
        app.reset();
        load();
        EXPECT_EQ(setup().OutList->currentIndex(), row.outIndex) << row.midiout;
        EXPECT_EQ(app->state.midiOutDeviceId, row.deviceId) << row.midiout;
        EXPECT_EQ(setup().InList->currentIndex(), row.inIndex) << row.midiin;
    }
}

TEST_F(SoundSettingsTest, UnmatchedOutputIsStoredEmptyAndUnmatchedInputAsTheMapper) {
    store("midiout", "Unplugged Synth");
    store("midiin", "Unplugged Keyboard");
    load();
    save();
    EXPECT_EQ(stored("midiout"), "");
    EXPECT_EQ(stored("midiin"), "MS MIDI Mapper");
}

TEST_F(SoundSettingsTest, OutOfRangeInstrumentFallsBackToThePiano) {
    store("instrument", "200");
    setup().HScroll2->setValue(5);
    test.midiOut->clear();
    load();
    EXPECT_EQ(setup().HScroll2->value(), 0);
    EXPECT_EQ(setup().Panel3D3->text(), "Instrument: Acoustic Grand Piano");
    EXPECT_EQ(test.midiOut->messages().back(), sound::programChangeMessage(0));
}

TEST_F(SoundSettingsTest, SaveSendsTheInstrumentStoresItAndClearsTheInputError) {
    load();
    setup().HScroll2->setValue(16);
    app->state.inputErrorShown = 1;
    test.midiOut->clear();
    save();
    const auto& e = test.midiOut->events;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, Event::Reset);
    EXPECT_EQ(e[1].packed, 0x10C0u);
    EXPECT_EQ(stored("instrument"), "16");
    EXPECT_EQ(app->state.inputErrorShown, 0);
}

TEST_F(SoundSettingsTest, RegistryFailuresAreReportedOnceEachAndTheWritesStillHappen) {
    struct Row {
        int openRoot, createKey;
        std::vector<std::string> messages;
    };
    const std::string m1011 = "Error opening Registry Root Key for Klavorin \nregistration.\n"
                              "Please contact Technical Support";
    const std::string m1012 = "Error creating Registry Key for Klavorin \nregistration.\n"
                              "Please contact Technical Support";
    const Row rows[] = {{2, 2, {m1011, m1012}}, {2, 0, {m1011}}, {0, 2, {m1012}}, {0, 0, {}}};
    for (const Row& row : rows) {
        test.registry->values.clear();
        test.registry->openRootResult = row.openRoot;
        test.registry->createKeyResult = row.createKey;
        test.messageBoxes->boxes.clear();
        app.reset();
        load();
        app->state.inputErrorShown = 1;
        save();
        EXPECT_EQ(boxTexts(), row.messages) << row.openRoot << row.createKey;
        EXPECT_EQ(stored("instrument"), "0");
        EXPECT_EQ(app->state.inputErrorShown, 0);
    }
}

TEST_F(SoundSettingsTest, DamagedSettingsFileGivesTheDefaultsAndIsReplacedByAGoodOne) {
    const QString path = programFile("Klavorin.conf");
    static const char bytes[] = "[SOFTWARE\nZentrova%20Inc.\\Klavorin\\midiout=Port B\n"
                                "Zentrova%20Inc.\\Klavorin\\instrument=19\n\0\xff\xfe[";
    const QByteArray damaged(bytes, sizeof bytes - 1);
    createFile("Klavorin.conf", damaged);
    test.platform.registry = platform::makeSettingsRegistry(path.toStdString());
    makeApp();

    ASSERT_TRUE(shell::startUp(*app));
    EXPECT_EQ(app->frmSetup().OutList->currentIndex(), 0);
    EXPECT_EQ(app->frmSetup().HScroll2->value(), 0);
    EXPECT_EQ(app->state.midiOutDeviceId, -1);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[SOFTWARE]\n"
                                 "Zentrova%20Inc.\\Klavorin\\instrument=0\n"
                                 "Zentrova%20Inc.\\Klavorin\\midiin=MS MIDI Mapper\n"
                                 "Zentrova%20Inc.\\Klavorin\\midiout=MS MIDI Mapper\n");

    QFile kept(path + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}
