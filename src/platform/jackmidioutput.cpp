#include "platform/jackmidioutput.h"
#include "platform/jacklog.h"
#include "platform/midiout.h"
#include "platform/rtmidiports.h"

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

JackMidiOutput::JackMidiOutput() : queue_(queueCapacity) {}

std::unique_ptr<JackMidiOutput> JackMidiOutput::open(const std::string& destination, int* error) {
    *error = midiErrNoDriver;
    std::unique_ptr<JackMidiOutput> out(new JackMidiOutput);
    if (!out->queue_.isValid()) {
        *error = midiErrNoMemory;
        return nullptr;
    }
    routeJackLog();
    out->client_ = jack_client_open(midiClientName, JackNoStartServer, nullptr);
    if (!out->client_)
        return nullptr;
    if (!jack_port_by_name(out->client_, destination.c_str())) {
        *error = midiErrBadDeviceId; // gone since it was listed
        return nullptr;
    }
    out->port_ = jack_port_register(out->client_, midiOutputPortName, JACK_DEFAULT_MIDI_TYPE,
                                    JackPortIsOutput, 0);
    if (!out->port_ || jack_set_process_callback(out->client_, process, out.get()) != 0 ||
        jack_activate(out->client_) != 0)
        return nullptr;
    out->active_ = true;
    if (jack_connect(out->client_, jack_port_name(out->port_), destination.c_str()) != 0) {
        *error = midiErrAllocated;
        return nullptr;
    }
    *error = midiOk;
    return out;
}

JackMidiOutput::~JackMidiOutput() {
    if (!client_)
        return;
    if (active_)
        jack_deactivate(client_);
    jack_client_close(client_);
}

int JackMidiOutput::send(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > 3)
        return midiErrInvalidParam;
    return queue_.push(bytes, size) ? midiOk : midiErrNoDriver;
}

// Runs on JACK's process thread: no allocation, no lock.
int JackMidiOutput::process(jack_nframes_t frames, void* self) {
    auto* out = static_cast<JackMidiOutput*>(self);
    void* buffer = jack_port_get_buffer(out->port_, frames);
    jack_midi_clear_buffer(buffer);
    // The connection made at open takes effect in a later cycle, and the destination may
    // still run before us in the first cycle that has it; what is written before then would
    // reach no one, so it waits. Once the destination has gone, nothing is kept.
    if (jack_port_connected(out->port_) == 0) {
        if (out->connectedCycles_ > 0)
            out->disconnected_ = true;
        if (out->disconnected_)
            out->queue_.clear();
        return 0;
    }
    if (out->connectedCycles_ < settlingCycles) {
        ++out->connectedCycles_;
        if (!out->disconnected_)
            return 0;
    }
    QueuedMessage message;
    while (out->queue_.peek(message)) {
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, message.size);
        if (!event)
            break; // the buffer of this cycle is full: the rest goes in the next
        std::copy_n(message.bytes, message.size, event);
        out->queue_.pop(message);
    }
    return 0;
}

} // namespace platform
