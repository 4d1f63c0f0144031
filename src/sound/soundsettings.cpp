// Settings are matched back to the device lists by exact name; missing ones take the defaults.
#include "sound/soundsettings.h"

#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"
#include "sound/midiinput.h"
#include "sound/midioutput.h"
#include "sound/midipacking.h"

#include "platform/registry.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace sound {

namespace {

template <typename Devices> void fillList(QComboBox* list, Devices& devices) {
    list->clear();
    list->addItem(QString::fromLatin1(mapperEntry));
    const int count = std::max(0, devices.deviceCount());
    for (int i = 0; i < count; ++i)
        list->addItem(QString::fromStdString(devices.deviceName(i)));
}

// The last entry equal to the text wins; no match leaves the selection as it was.
void selectMatching(QComboBox* list, const std::string& stored) {
    const QString text = QString::fromStdString(stored);
    int match = -1;
    for (int p = 0; p < list->count(); ++p)
        if (list->itemText(p) == text)
            match = p;
    if (match >= 0)
        list->setCurrentIndex(match);
}

bool absent(const std::string& value) {
    return value == platform::registryValueAbsent;
}

} // namespace

int instrumentFromText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = std::min(value * 10 + (text[i] - '0'), instrumentCount); // stops any overflow
    }
    if (!digits || value >= instrumentCount || (negative && value != 0))
        return 0;
    return value;
}

void loadSoundSettings(SoundContext& sound, FrmSetup& setup) {
    platform::SettingsRegistry& registry = *sound.platform.registry;

    fillList(setup.InList, *sound.platform.midiIn);
    setup.InList->setCurrentIndex(0);
    sound.input.offerOwnPort(); // other programs can connect to it from now on
    fillList(setup.OutList, *sound.platform.midiOut);
    setup.OutList->setCurrentIndex(-1);

    const std::string midiOut = registry.readValue(settingsKeyPath, "midiout");
    if (absent(midiOut))
        setup.OutList->setCurrentIndex(0);
    else
        selectMatching(setup.OutList, midiOut);
    if (setup.OutList->currentIndex() >= 0)
        sound.state.midiOutDeviceId = setup.OutList->currentIndex() - 1;

    const std::string midiIn = registry.readValue(settingsKeyPath, "midiin");
    if (absent(midiIn))
        setup.InList->setCurrentIndex(0);
    else
        selectMatching(setup.InList, midiIn);

    const std::string instrument = registry.readValue(settingsKeyPath, "instrument");
    if (absent(instrument)) {
        setup.HScroll2->setValue(0);
    } else {
        const int program = instrumentFromText(instrument);
        setup.HScroll2->setValue(program);
        sound.output.resetAndSend(programChangeStatus, program, 0);
    }

    setup.enableSetupControls();
}

void saveSoundSettings(SoundContext& sound, FrmSetup& setup) {
    const int program = setup.HScroll2->value();
    setup.Panel3D3->setText(instrumentCaption(setup.instrumentNames(), program));
    sound.output.resetAndSend(programChangeStatus, program, 0);

    platform::SettingsRegistry& registry = *sound.platform.registry;
    if (registry.openRoot(0) != platform::registryOk)
        sound.messages.showMessage(1011);
    if (registry.createKey(settingsKeyPath) != platform::registryOk)
        sound.messages.showMessage(1012);
    registry.writeValue(settingsKeyPath, "midiout", setup.OutList->currentText().toStdString());
    registry.writeValue(settingsKeyPath, "midiin", setup.InList->currentText().toStdString());
    registry.writeValue(settingsKeyPath, "instrument", std::to_string(program));

    sound.state.inputErrorShown = 0;
}

} // namespace sound
