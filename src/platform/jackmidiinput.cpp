#include "platform/jackmidiinput.h"
#include "platform/midiout.h"

#include <QLoggingCategory>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <cerrno>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcJackInput, "klavorin.jackinput", QtWarningMsg)

// A burst of this many messages within one wake of the draining thread is taken whole.
constexpr std::size_t queueCapacity = 8192;
// Messages handed on in one call.
constexpr std::size_t handOnCount = 256;

} // namespace

JackMidiInput::JackMidiInput(std::shared_ptr<JackClient> client, Receive receive)
    : receive_(std::move(receive)), queue_(queueCapacity), client_(std::move(client)) {
    sem_init(&ready_, 0, 0);
}

std::unique_ptr<JackMidiInput> JackMidiInput::open(const char* portName, Receive receive) {
    std::shared_ptr<JackClient> client = JackClient::shared();
    if (!client)
        return nullptr;
    std::unique_ptr<JackMidiInput> input(new JackMidiInput(client, std::move(receive)));
    if (!input->queue_.isValid())
        return nullptr;
    input->port_ = client->takePort(portName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (!input->port_)
        return nullptr;
    input->drainer_ = std::thread([raw = input.get()] { raw->drain(); });
    input->added_ = client->add(input.get(), true); // ahead of the synthesiser's render
    return input->added_ ? std::move(input) : nullptr;
}

JackMidiInput::~JackMidiInput() {
    if (added_)
        client_->remove(this);
    if (drainer_.joinable()) {
        stopping_ = true;
        sem_post(&ready_);
        drainer_.join();
    }
    client_->returnPort(port_);
    sem_destroy(&ready_);
}

std::string JackMidiInput::portName() const {
    return jack_port_name(port_);
}

int JackMidiInput::connectFrom(const std::string& source, bool* made) {
    *made = false;
    if (client_->isLost())
        return midiErrNoDriver;
    if (!client_->hasPort(source))
        return midiErrBadDeviceId; // gone since it was listed
    const int rc = client_->connect(source, jack_port_name(port_));
    if (rc == EEXIST)
        return midiOk;
    if (rc != 0) {
        qCDebug(lcJackInput, "jack_connect \"%s\": %d", source.c_str(), rc);
        return midiErrNoDriver;
    }
    *made = true;
    return midiOk;
}

void JackMidiInput::disconnectFrom(const std::string& source) {
    client_->disconnect(source, jack_port_name(port_));
}

// sem_post only wakes the drainer. A message the relay plays is queued marked.
void JackMidiInput::process(jack_nframes_t frames) {
    JackNoteRelay& relay = client_->noteRelay();
    void* buffer = jack_port_get_buffer(port_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    bool queued = false;
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0)
            continue;
        const unsigned char status = event.buffer[0];
        if (status == 0xF0 || status == 0xF8 || status == 0xFE)
            continue;
        // Dropped when full; played only when queued, or the window would never hear of it.
        if (queue_.hasRoom())
            queued |= queue_.push(event.buffer, event.size, relay.take(event.buffer, event.size));
    }
    if (queued)
        sem_post(&ready_);
}

void JackMidiInput::drain() {
    QueuedMessage messages[handOnCount];
    for (;;) {
        while (sem_wait(&ready_) != 0 && errno == EINTR) {
        }
        if (stopping_)
            return;
        for (;;) {
            std::size_t count = 0;
            while (count < handOnCount && queue_.pop(messages[count]))
                ++count;
            if (count == 0)
                break;
            try {
                receive_(std::span<const QueuedMessage>(messages, count));
            } catch (...) {
            }
        }
    }
}

} // namespace platform
