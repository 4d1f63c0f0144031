#include "platform/jackmidioutput.h"
#include "platform/midiout.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>

namespace platform {

namespace {

// Far more than a lesson sends between two process cycles.
constexpr std::size_t queueCapacity = 4096;
// Cycles with the connection in place before the first message goes out.
constexpr int settlingCycles = 2;

} // namespace

JackMidiOutput::JackMidiOutput(std::shared_ptr<JackClient> client)
    : client_(std::move(client)), queue_(queueCapacity) {}

std::unique_ptr<JackMidiOutput> JackMidiOutput::open(const std::string& destination, int* error) {
    *error = midiErrNoDriver;
    std::shared_ptr<JackClient> client = JackClient::shared();
    if (!client)
        return nullptr;
    std::unique_ptr<JackMidiOutput> out(new JackMidiOutput(client));
    if (!out->queue_.isValid()) {
        *error = midiErrNoMemory;
        return nullptr;
    }
    if (!client->hasPort(destination)) {
        *error = midiErrBadDeviceId; // gone since it was listed
        return nullptr;
    }
    out->port_ = client->takePort(midiOutputPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput);
    if (!out->port_ || !(out->added_ = client->add(out.get())))
        return nullptr;
    if (client->connect(jack_port_name(out->port_), destination) != 0) {
        *error = midiErrAllocated;
        return nullptr;
    }
    *error = midiOk;
    return out;
}

JackMidiOutput::~JackMidiOutput() {
    if (added_)
        client_->remove(this);
    client_->returnPort(port_);
}

int JackMidiOutput::send(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > 3)
        return midiErrInvalidParam;
    if (client_->isLost())
        return midiErrNoDriver;
    return queue_.push(bytes, size) ? midiOk : midiErrNoDriver;
}

void JackMidiOutput::silence(jack_nframes_t frames) {
    jack_midi_clear_buffer(jack_port_get_buffer(port_, frames));
    clearedBuffer_ = nullptr;
}

// A port's buffer is ours alone and keeps what was written to it: one left empty by the last
// cycle is empty still.
void JackMidiOutput::clear(void* buffer, jack_nframes_t frames) {
    if (buffer == clearedBuffer_ && frames == clearedFrames_)
        return;
    jack_midi_clear_buffer(buffer);
    clearedBuffer_ = buffer;
    clearedFrames_ = frames;
}

void JackMidiOutput::process(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(port_, frames);
    clear(buffer, frames);
    // The connection made at open takes effect in a later cycle, and the destination may
    // still run before us in the first cycle that has it; what is written before then would
    // reach no one, so it waits. Once the destination has gone, nothing is kept.
    if (jack_port_connected(port_) == 0) {
        if (connectedCycles_ > 0)
            disconnected_ = true;
        if (disconnected_)
            queue_.clear();
        return;
    }
    if (connectedCycles_ < settlingCycles) {
        ++connectedCycles_;
        if (!disconnected_)
            return;
    }
    QueuedMessage message;
    while (queue_.peek(message)) {
        clearedBuffer_ = nullptr;
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, message.size);
        if (!event)
            break; // the buffer of this cycle is full: the rest goes in the next
        std::copy_n(message.bytes, message.size, event);
        queue_.pop(message);
    }
}

} // namespace platform
