#include "support/jackkeyboard.h"

#include "platform/jackclient.h"

#include <jack/midiport.h>

#include <cstdlib>
#include <string>

namespace testing_support {

jack_client_t* openJackClient(const char* name) {
    // Never at the same time as the program opens its own client on another thread.
    const std::lock_guard lock(platform::JackClient::openMutex());
    const char* suffix = std::getenv("KLAVORIN_TEST_JACK_CLIENT_SUFFIX");
    const std::string fullName = std::string(name) + (suffix ? suffix : "");
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    const auto options = static_cast<jack_options_t>(JackNoStartServer | JackServerName);
    return server ? jack_client_open(fullName.c_str(), options, nullptr, server)
                  : jack_client_open(fullName.c_str(), JackNoStartServer, nullptr);
}

std::string ownClientName() {
    const char* name = std::getenv(platform::jackClientNameVariable);
    return name ? name : platform::midiClientName;
}

JackKeyboard::JackKeyboard(const char* name) : client_(openJackClient(name)) {
    if (!client_)
        return;
    out_ = jack_port_register(client_, "send", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    in_ = jack_port_register(client_, "receive", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    jack_set_process_callback(client_, &JackKeyboard::process, this);
    if (!out_ || !in_ || jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackKeyboard::~JackKeyboard() {
    if (client_)
        jack_client_close(client_);
}

std::string JackKeyboard::sendPortName() const {
    return jack_port_name(out_);
}

std::string JackKeyboard::receivePortName() const {
    return jack_port_name(in_);
}

void JackKeyboard::send(Bytes message) {
    std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(message));
}

void JackKeyboard::setOnReceive(std::function<void(const Bytes&, Clock::time_point)> onReceive) {
    std::lock_guard lock(mutex_);
    onReceive_ = std::move(onReceive);
}

std::vector<JackKeyboard::Bytes> JackKeyboard::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void JackKeyboard::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

bool JackKeyboard::waitForCount(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
}

JackKeyboard::Clock::time_point JackKeyboard::lastSentAt() const {
    std::lock_guard lock(mutex_);
    return lastSentAt_;
}

bool JackKeyboard::connectTo(const std::string& destination) {
    return jack_connect(client_, jack_port_name(out_), destination.c_str()) == 0;
}

bool JackKeyboard::connectFrom(const std::string& source) {
    return jack_connect(client_, source.c_str(), jack_port_name(in_)) == 0;
}

int JackKeyboard::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackKeyboard*>(arg);
    void* out = jack_port_get_buffer(self->out_, frames);
    void* in = jack_port_get_buffer(self->in_, frames);
    jack_midi_clear_buffer(out);
    const auto now = Clock::now();
    bool any = false;
    {
        std::lock_guard lock(self->mutex_);
        // One cycle holds a limited number of events; the rest wait for the next.
        while (!self->outgoing_.empty()) {
            const Bytes& m = self->outgoing_.front();
            if (jack_midi_event_write(out, 0, m.data(), m.size()) != 0)
                break;
            self->outgoing_.pop_front();
            self->lastSentAt_ = now;
        }
        const jack_nframes_t count = jack_midi_get_event_count(in);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, in, i) != 0)
                continue;
            Bytes message(event.buffer, event.buffer + event.size);
            if (self->onReceive_)
                self->onReceive_(message, now);
            self->received_.push_back(std::move(message));
            any = true;
        }
    }
    if (any)
        self->arrived_.notify_all();
    return 0;
}

} // namespace testing_support
