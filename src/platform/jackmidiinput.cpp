#include "platform/jackmidiinput.h"
#include "platform/jacklog.h"
#include "platform/midiout.h"
#include "platform/rtmidiports.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// A burst of this many messages within one wake of the draining thread is taken whole.
constexpr std::size_t queueCapacity = 8192;

} // namespace

JackMidiInput::JackMidiInput(Receive receive)
    : receive_(std::move(receive)), queue_(queueCapacity) {
    sem_init(&ready_, 0, 0);
}

std::unique_ptr<JackMidiInput> JackMidiInput::open(const char* portName, Receive receive) {
    std::unique_ptr<JackMidiInput> input(new JackMidiInput(std::move(receive)));
    if (!input->queue_.isValid())
        return nullptr;
    routeJackLog();
    input->client_ = jack_client_open(midiClientName, JackNoStartServer, nullptr);
    if (!input->client_)
        return nullptr;
    input->port_ =
        jack_port_register(input->client_, portName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (!input->port_ || jack_set_process_callback(input->client_, process, input.get()) != 0)
        return nullptr;
    input->drainer_ = std::thread([raw = input.get()] { raw->drain(); });
    if (jack_activate(input->client_) != 0)
        return nullptr;
    input->active_ = true;
    return input;
}

JackMidiInput::~JackMidiInput() {
    if (client_ && active_)
        jack_deactivate(client_);
    if (drainer_.joinable()) {
        stopping_ = true;
        sem_post(&ready_);
        drainer_.join();
    }
    if (client_)
        jack_client_close(client_);
    sem_destroy(&ready_);
}

std::string JackMidiInput::portName() const {
    return jack_port_name(port_);
}

int JackMidiInput::connectFrom(const std::string& source, bool* made) {
    *made = false;
    if (!jack_port_by_name(client_, source.c_str()))
        return midiErrBadDeviceId; // gone since it was listed
    const int rc = jack_connect(client_, source.c_str(), jack_port_name(port_));
    if (rc == EEXIST)
        return midiOk;
    if (rc != 0)
        return midiErrNoDriver;
    *made = true;
    return midiOk;
}

void JackMidiInput::disconnectFrom(const std::string& source) {
    jack_disconnect(client_, source.c_str(), jack_port_name(port_));
}

// Runs on JACK's process thread: no allocation, no lock; sem_post only wakes the drainer.
int JackMidiInput::process(jack_nframes_t frames, void* self) {
    auto* input = static_cast<JackMidiInput*>(self);
    void* buffer = jack_port_get_buffer(input->port_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    bool queued = false;
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        const unsigned char status = event.buffer[0];
        if (status == 0xF0 || status == 0xF8 || status == 0xFE)
            continue;
        queued |= input->queue_.push(event.buffer, event.size); // dropped when full
    }
    if (queued)
        sem_post(&input->ready_);
    return 0;
}

void JackMidiInput::drain() {
    for (;;) {
        while (sem_wait(&ready_) != 0 && errno == EINTR) {
        }
        if (stopping_)
            return;
        QueuedMessage message;
        while (queue_.pop(message)) {
            // Size 4 stands for a longer event: passed on as four bytes, which form no message.
            Bytes bytes(message.bytes, message.bytes + std::min<int>(message.size, 3));
            bytes.resize(message.size);
            try {
                receive_(bytes);
            } catch (...) {
            }
        }
    }
}

} // namespace platform
