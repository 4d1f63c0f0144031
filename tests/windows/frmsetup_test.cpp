// The Setup window: its layout, the instrument scroll bar, OK, closing, and the Setup menu item.
#include "support/apptestbase.h"

#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "sound/frmsetup.h"
#include "sound/midipacking.h"
#include "sound/soundsettings.h"

#include "base/layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using testing_support::AppTest;
using Event = testing_support::RecordingMidiOut::Event;

namespace {

constexpr char key[] = "SOFTWARE\\Zentrova Inc.\\Klavorin";

class FrmSetupTest : public AppTest {
  protected:
    FrmSetupTest() { test.midiOut->devices = {"Built-in Synthesiser", "Port B"}; }

    // Start-up as the user sees it: the Setup window loaded hidden and filled.
    sound::FrmSetup& started() {
        makeApp();
        EXPECT_TRUE(shell::startUp(*app));
        test.midiOut->clear();
        test.messageBoxes->boxes.clear();
        return app->frmSetup();
    }
    std::string stored(const char* name) { return test.registry->readValue(key, name); }
    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    static void expectControlsEnabled(sound::FrmSetup& s, bool enabled) {
        for (QWidget* control :
             {static_cast<QWidget*>(s.OutList), static_cast<QWidget*>(s.InList),
              static_cast<QWidget*>(s.Panel3D3), static_cast<QWidget*>(s.HScroll2)})
            EXPECT_EQ(control->isEnabled(), enabled) << control->objectName().toStdString();
    }
};

} // namespace

TEST_F(FrmSetupTest, ControlsStandAtTheirTwipPositionsWithTheirTexts) {
    makeApp();
    sound::FrmSetup& s = app->frmSetup();
    EXPECT_EQ(s.objectName(), "frmSetup");
    EXPECT_EQ(s.windowTitle(), "Klavorin - Setup Screen");
    EXPECT_FALSE(s.windowIcon().isNull());

    struct Row {
        const char* name;
        const char* text; // nullptr: a control without text
        QRect twips;
    };
    const Row rows[] = {
        {"Label2", "MIDI Output Device", {645, 375, 1830, 255}},
        {"Label3", "(PC Sound Card)", {645, 585, 2970, 255}},
        {"OutList", nullptr, {645, 840, 2970, 315}},
        {"Label1", "MIDI In Device", {660, 1335, 1455, 255}},
        {"Label4", "(External MIDI device/keyboard)", {645, 1530, 2970, 255}},
        {"InList", nullptr, {645, 1785, 2970, 315}},
        {"Panel3D3", "Instrument: ", {645, 2295, 2970, 285}},
        {"Panel3D4", nullptr, {645, 2610, 2970, 285}},
        {"HScroll2", nullptr, {45, 45, 2880, 195}},
        {"btnSetupOK", "OK", {1320, 3480, 1455, 540}},
    };
    for (const Row& row : rows) {
        auto* control = s.findChild<QWidget*>(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        const QRect& t = row.twips;
        EXPECT_EQ(control->geometry(), base::twipsRect(t.x(), t.y(), t.width(), t.height()))
            << row.name;
        if (!row.text)
            continue;
        const QString text = qobject_cast<QLabel*>(control)
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : qobject_cast<QPushButton*>(control)->text();
        EXPECT_EQ(text, row.text) << row.name;
    }
    EXPECT_EQ(s.OutList->geometry(), QRect(43, 56, 198, 21));
    EXPECT_EQ(s.HScroll2->parentWidget(), s.Panel3D4);
    EXPECT_EQ(s.HScroll2->minimum(), 0);
    EXPECT_EQ(s.HScroll2->maximum(), 127);
    expectControlsEnabled(s, false); // until the settings have filled the lists
}

TEST_F(FrmSetupTest, InstrumentNamesKeepTheirSpellings) {
    sound::InstrumentNames names;
    sound::buildInstrumentNames(names);
    ASSERT_EQ(names.size(), 128u);
    const std::pair<int, const char*> spots[] = {
        {0, "Acoustic Grand Piano"},
        {3, "Honky -tonk Piano"},
        {6, "Harpsi -chord"},
        {9, "Glocken-spiel"},
        {11, "Vibra-phone"},
        {13, "Xylo-phone"},
        {16, "Hammond Organ"},
        {17, "Percuss. Organ"},
        {19, "Church Organ"},
        {43, "Contra Bass"},
        {77, "Shaku"},
        {81, "Lead 2 (saw tooth)"},
        {87, "Lead 8 (bass + lead)"},
        {99, "FX 4 (atmo - sphere)"},
        {115, "Wood block"},
        {127, "Gunshot"},
    };
    for (const auto& [program, name] : spots)
        EXPECT_EQ(names[program], name) << program;
    for (const QString& name : names)
        EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(sound::instrumentCaption(names, 16), "Instrument: Hammond Organ");
    EXPECT_EQ(sound::instrumentCaption(names, 128), "Instrument: ");
    EXPECT_EQ(sound::instrumentCaption(names, -1), "Instrument: ");
}

TEST_F(FrmSetupTest, ScrollBarSendsTheInstrumentAtOnceAndTheNextNotePlaysWithIt) {
    sound::FrmSetup& s = started();
    s.HScroll2->setValue(16);
    EXPECT_EQ(s.Panel3D3->text(), "Instrument: Hammond Organ");
    app->output.noteOn(60);
    const auto& e = test.midiOut->events;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Event::Reset);
    EXPECT_EQ(e[1].packed, sound::programChangeMessage(16));
    EXPECT_EQ(e[2].packed, sound::noteOnMessage(60));

    // The keyboard moves it one program on, as a user would.
    test.midiOut->clear();
    s.HScroll2->setFocus();
    QTest::keyClick(s.HScroll2, Qt::Key_Right);
    EXPECT_EQ(s.HScroll2->value(), 17);
    EXPECT_EQ(s.Panel3D3->text(), "Instrument: Percuss. Organ");
    EXPECT_EQ(test.midiOut->messages(), std::vector<std::uint32_t>{0x11C0u});
    EXPECT_EQ(stored("instrument"), "0"); // stored only by OK
}

TEST_F(FrmSetupTest, OkReopensTheChosenOutputStoresTheSettingsAndHides) {
    sound::FrmSetup& s = started();
    struct Row {
        int entry, deviceId;
        const char* midiout;
    };
    for (const Row& row : {Row{2, 1, "Port B"}, Row{0, -1, "MS MIDI Mapper"}}) {
        s.show();
        s.OutList->setCurrentIndex(row.entry);
        s.HScroll2->setValue(40);
        app->state.inputErrorShown = 1;
        test.midiOut->clear();
        QTest::mouseClick(s.btnSetupOK, Qt::LeftButton);

        const auto& e = test.midiOut->events;
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[0].kind, Event::Close);
        EXPECT_EQ(e[1].kind, Event::Open);
        EXPECT_EQ(static_cast<int>(e[1].packed), row.deviceId);
        EXPECT_EQ(app->state.midiOutDeviceId, row.deviceId);
        EXPECT_TRUE(app->state.midiOutOk);
        EXPECT_EQ(test.midiOut->messages().back(), sound::programChangeMessage(40));
        EXPECT_EQ(stored("midiout"), row.midiout);
        EXPECT_EQ(stored("instrument"), "40");
        EXPECT_EQ(app->state.inputErrorShown, 0);
        EXPECT_FALSE(s.isVisible());
    }
}

TEST_F(FrmSetupTest, ChoicesEditTheSettingsAtOnceAndOkStoresThem) {
    test.midiIn->devices = {"Keys A", "Keys B"};
    sound::FrmSetup& s = started();
    const sound::SoundSettings& settings = app->state.soundSettings;

    s.OutList->setCurrentIndex(1);
    s.InList->setCurrentIndex(2);
    s.HScroll2->setValue(19);
    EXPECT_EQ(settings.midiOut, "Built-in Synthesiser");
    EXPECT_EQ(settings.midiIn, "Keys B");
    EXPECT_EQ(settings.instrument, 19);
    EXPECT_EQ(app->state.midiInDeviceId, 1) << "the next lesson listens to it";
    EXPECT_EQ(app->state.midiOutDeviceId, -1) << "the output changes only with OK";
    EXPECT_EQ(stored("midiin"), "MS MIDI Mapper");

    s.InList->setCurrentIndex(0);
    EXPECT_EQ(app->state.midiInDeviceId, platform::midiMapperId);
    s.InList->setCurrentIndex(1);
    s.btnSetupOK_Click();
    EXPECT_EQ(app->state.midiOutDeviceId, 0);
    EXPECT_EQ(stored("midiout"), "Built-in Synthesiser");
    EXPECT_EQ(stored("midiin"), "Keys A");
    EXPECT_EQ(stored("instrument"), "19");
}

TEST_F(FrmSetupTest, OkWithoutAnyOutputDeviceShows1014AgainAndEnablesTheControls) {
    test.midiOut->devices.clear();
    sound::FrmSetup& s = started();
    s.OutList->setEnabled(false);
    s.HScroll2->setEnabled(false);
    s.btnSetupOK_Click();
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_EQ(test.messageBoxes->boxes[0].text,
              "No MIDI devices found, please check that your sound card is setup for MIDI "
              "output.\nError Code:1014");
    EXPECT_FALSE(app->state.midiOutOk);
    expectControlsEnabled(s, true);
}

TEST_F(FrmSetupTest, SetupItemShowsTheWindowModallyUnderTheHourglassAndCloseOnlyHidesIt) {
    sound::FrmSetup& s = started();
    shell::FrmTitle& title = app->frmTitle();
    const QStringList entries = items(s.OutList);
    s.HScroll2->setValue(8);
    test.registry->values.clear();

    // Escape, then the title-bar close box: neither stores anything or unloads the window.
    for (const bool escape : {true, false}) {
        bool shownModally = false;
        Qt::CursorShape callerCursor = Qt::ArrowCursor;
        QTimer::singleShot(0, &s, [&] {
            shownModally = s.isVisible() && s.isModal();
            callerCursor = title.cursor().shape();
            if (escape)
                QTest::keyClick(&s, Qt::Key_Escape);
            else
                s.close();
        });
        title.mnu_setup_Click();
        EXPECT_TRUE(shownModally) << escape;
        EXPECT_EQ(callerCursor, Qt::WaitCursor) << escape;
        EXPECT_EQ(title.cursor().shape(), Qt::ArrowCursor) << escape;
        EXPECT_FALSE(s.isVisible());
    }
    EXPECT_EQ(&app->frmSetup(), &s);
    EXPECT_EQ(items(s.OutList), entries);
    EXPECT_EQ(s.OutList->currentIndex(), 0);
    EXPECT_EQ(s.HScroll2->value(), 8);
    EXPECT_TRUE(test.registry->values.empty());
}
