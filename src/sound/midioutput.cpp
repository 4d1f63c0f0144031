#include "sound/midioutput.h"
#include "sound/midipacking.h"

#include "platform/synthengine.h"

namespace sound {

MidiOutput::MidiOutput(SoundState& state, platform::MidiOut& device, platform::Clock& clock,
                       base::Messages& messages, base::LogFile& log)
    : state_(state), device_(device), clock_(clock), messages_(messages), log_(log) {}

void MidiOutput::openMidiOutput() {
    device_.close(state_.midiOutHandle);
    state_.midiOutHandle = 0;
    const int rc = device_.open(state_.midiOutDeviceId, &state_.midiOutHandle);
    const int n = countMidiOutDevices();
    if (rc != 0 && n != 0) {
        log_.writeLog("Device Opened ERR - midiOutOpen (opening port) returned:" +
                      base::formatLogNumber(rc));
        log_.writeLog("Device Opened ERR - GetMidiOutPut (number devices) returned:" +
                      base::formatLogNumber(n));
        messages_.showMessage(1002);
        if (enableSetupControls)
            enableSetupControls();
        state_.midiOutOk = false;
    } else if (n == 0) {
        state_.midiOutOk = false;
        messages_.showMessage(1014);
        log_.writeLog(QStringLiteral("GetMidiOutput returned 0, no MIDI devices recognized"));
        if (enableSetupControls)
            enableSetupControls();
    } else {
        log_.writeLog("Device Opened OK - midiOutOpen (opening port) returned:" +
                      base::formatLogNumber(rc));
        log_.writeLog("Device Opened OK - GetMidiOutPut (number devices) returned:" +
                      base::formatLogNumber(n));
        state_.midiOutOk = true;
        resetAndSend(programChangeStatus, 0, 0);
    }
}

void MidiOutput::noteOn(int note) {
    state_.lastNote = note;
    if (state_.musicOn)
        device_.shortMessage(state_.midiOutHandle, noteOnMessage(note));
}

bool MidiOutput::playsOnSynthesiser() {
    if (!state_.midiOutOk || state_.midiOutHandle == 0)
        return false;
    const int id = state_.midiOutDeviceId == platform::midiMapperId ? 0 : state_.midiOutDeviceId;
    return device_.deviceName(id) == platform::synthDeviceName;
}

void MidiOutput::noteOff() {
    device_.shortMessage(state_.midiOutHandle, noteOffMessage(state_.lastNote));
}

void MidiOutput::resetAndSend(int status, int data1, int data2) {
    device_.reset(state_.midiOutHandle);
    device_.shortMessage(state_.midiOutHandle, packMessage(status, data1, data2));
}

void MidiOutput::allNotesOff() {
    device_.reset(state_.midiOutHandle);
}

void MidiOutput::sendShortMessage(std::uint32_t packed) {
    device_.shortMessage(state_.midiOutHandle, packed);
}

int MidiOutput::countMidiOutDevices() {
    return device_.deviceCount();
}

void MidiOutput::closeMidiOutput() {
    device_.close(state_.midiOutHandle);
    state_.midiOutHandle = 0;
}

void MidiOutput::waitSeconds(double seconds) {
    const double end = clock_.seconds() + seconds;
    for (double now = clock_.seconds(); end > now; now = clock_.seconds())
        clock_.processEventsFor(end - now);
}

} // namespace sound
