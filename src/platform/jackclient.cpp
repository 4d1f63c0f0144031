#include "platform/jackclient.h"
#include "platform/jacklog.h"
#include "platform/synthoutlet.h"

#include <jack/jack.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string_view>
#include <thread>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcJack, "klavorin.jack", QtWarningMsg)

// A cycle lasts a few milliseconds; one that has not ended in this long belongs to a server
// that is going away.
constexpr long waitSliceNs = 50'000'000;
constexpr int waitSlices = 20;
// A busy server may take over a second to answer again: the pauses double from 50 ms.
constexpr int openRetries = 5;
constexpr auto firstRetryPause = std::chrono::milliseconds(50);

// Registered before the client starts: see takePort().
struct StandingPort {
    const char* name;
    const char* type;
    unsigned long flags;
};
constexpr StandingPort standingPorts[] = {
    {ownInputPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput},
    {midiOutputPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput},
    {synthLeftPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput},
    {synthRightPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput},
};

std::shared_ptr<JackClient>& sharedClient() {
    static std::shared_ptr<JackClient> client;
    return client;
}

std::string clientName() {
    const QByteArray name = qgetenv(jackClientNameVariable);
    return name.isEmpty() ? std::string(midiClientName) : name.toStdString();
}

} // namespace

JackClient::JackClient(jack_client_t* client) : client_(client), parts_(new PartList) {
    sem_init(&cycleEnded_, 0, 0);
}

std::mutex& JackClient::openMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<JackClient> JackClient::shared() {
    // Asked before the lock: the synthesiser's own start opens the client too.
    const bool synthPorts = synthMayUseJack();
    const std::lock_guard lock(openMutex());
    std::shared_ptr<JackClient>& current = sharedClient();
    if (current && !current->isLost())
        return current;
    current.reset(); // a lost one stays with whoever still holds it, and is never closed
    // libjack would otherwise try to start a JACK server of its own, which takes seconds.
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    routeJackLog();
    jack_status_t status{};
    const std::string name = clientName();
    jack_client_t* raw = jack_client_open(name.c_str(), JackNoStartServer, &status);
    // A server that is there but answered badly, as a busy one now and then does, is asked
    // again; with no server at all the open fails at once without this flag.
    auto pause = firstRetryPause;
    for (int retry = 1; !raw && (status & JackServerError) && retry <= openRetries; ++retry) {
        qCDebug(lcJack, "JACK client open: status 0x%x, trying again",
                static_cast<unsigned>(status));
        std::this_thread::sleep_for(pause);
        pause *= 2;
        raw = jack_client_open(name.c_str(), JackNoStartServer, &status);
    }
    if (!raw) {
        qCDebug(lcJack, "no JACK client: status 0x%x", static_cast<unsigned>(status));
        return nullptr;
    }
    std::shared_ptr<JackClient> client(new JackClient(raw));
    jack_on_shutdown(raw, onShutdown, client->lost_.get());
    {
        const std::lock_guard requests(client->requestMutex_);
        for (const StandingPort& port : standingPorts) {
            const bool synthPort = port.type == std::string_view(JACK_DEFAULT_AUDIO_TYPE);
            if (synthPorts || !synthPort)
                client->registerKept(port.name, port.type, port.flags);
        }
        for (KeptPort& kept : client->ports_)
            kept.inUse = false;
    }
    if (jack_set_process_callback(raw, process, client.get()) != 0 || jack_activate(raw) != 0) {
        qCDebug(lcJack, "the JACK client does not start");
        return nullptr;
    }
    client->active_ = true;
    current = client;
    return current;
}

JackClient::~JackClient() {
    const std::lock_guard lock(requestMutex_);
    if (!isLost()) {
        if (active_)
            jack_deactivate(client_);
        jack_client_close(client_);
    }
    // A lost client's process thread has ended with its server; the list is ours again.
    delete parts_.load();
    sem_destroy(&cycleEnded_);
}

void JackClient::onShutdown(void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

jack_nframes_t JackClient::sampleRate() const {
    return jack_get_sample_rate(client_);
}

std::vector<std::string> JackClient::ports(const char* type, unsigned long flags) const {
    const std::lock_guard lock(requestMutex_);
    std::vector<std::string> names;
    if (isLost())
        return names;
    const std::string ours = std::string(jack_get_client_name(client_)) + ":";
    const char** found = jack_get_ports(client_, nullptr, type, flags);
    for (const char** n = found; n && *n; ++n) {
        if (std::string_view(*n).rfind(ours, 0) != 0)
            names.emplace_back(*n);
    }
    if (found)
        jack_free(found);
    return names;
}

bool JackClient::hasPort(const std::string& fullName) const {
    const std::lock_guard lock(requestMutex_);
    return !isLost() && jack_port_by_name(client_, fullName.c_str()) != nullptr;
}

jack_port_t* JackClient::registerKept(const std::string& name, const char* type,
                                      unsigned long flags) {
    for (int n = 1; n <= maxParts + 1; ++n) {
        const std::string candidate = n == 1 ? name : name + " " + std::to_string(n);
        const std::string full = std::string(jack_get_client_name(client_)) + ":" + candidate;
        if (jack_port_by_name(client_, full.c_str()))
            continue;
        jack_port_t* port = jack_port_register(client_, candidate.c_str(), type, flags, 0);
        if (port)
            ports_.push_back({port, name, type, flags, true});
        return port;
    }
    return nullptr;
}

jack_port_t* JackClient::takePort(const std::string& name, const char* type, unsigned long flags) {
    const std::lock_guard lock(requestMutex_);
    if (isLost())
        return nullptr;
    for (KeptPort& kept : ports_) {
        if (!kept.inUse && kept.name == name && kept.type == type && kept.flags == flags) {
            kept.inUse = true;
            return kept.port;
        }
    }
    return registerKept(name, type, flags);
}

void JackClient::returnPort(jack_port_t* port) {
    const std::lock_guard lock(requestMutex_);
    if (!port || isLost())
        return;
    jack_port_disconnect(client_, port);
    for (KeptPort& kept : ports_) {
        if (kept.port == port)
            kept.inUse = false;
    }
}

int JackClient::connect(const std::string& source, const std::string& destination) {
    const std::lock_guard lock(requestMutex_);
    if (isLost())
        return -1;
    return jack_connect(client_, source.c_str(), destination.c_str());
}

void JackClient::disconnect(const std::string& source, const std::string& destination) {
    const std::lock_guard lock(requestMutex_);
    if (!isLost())
        jack_disconnect(client_, source.c_str(), destination.c_str());
}

bool JackClient::add(JackPart* part) {
    const std::lock_guard lock(partsMutex_);
    const PartList* current = parts_.load();
    if (current->count == maxParts)
        return false;
    auto next = std::make_unique<PartList>(*current);
    next->parts[next->count++] = part;
    publish(std::move(next));
    return true;
}

void JackClient::remove(JackPart* part) {
    const std::lock_guard lock(partsMutex_);
    const PartList current = *parts_.load();
    auto silenced = std::make_unique<PartList>(current);
    silenced->removing = part;
    publish(std::move(silenced));
    // A cycle that has seen the part as removing has cleared its ports.
    waitForCycles(true);
    auto next = std::make_unique<PartList>();
    for (int i = 0; i < current.count; ++i) {
        if (current.parts[i] != part)
            next->parts[next->count++] = current.parts[i];
    }
    publish(std::move(next));
}

void JackClient::publish(std::unique_ptr<PartList> next) {
    PartList* old = parts_.exchange(next.release());
    // A cycle stuck that long may still read the old list: it is kept rather than freed.
    if (waitForCycles(false))
        delete old;
}

// A cycle counts itself started before it reads the list and ended after its last use of it,
// so once every cycle started by now has ended, none still uses a list replaced before.
bool JackClient::waitForCycles(bool andNext) {
    const std::uint64_t target = cyclesStarted_.load() + (andNext ? 1 : 0);
    ++waiters_;
    while (sem_trywait(&cycleEnded_) == 0) {
    }
    for (int slice = 0; slice < waitSlices && cyclesEnded_.load() < target; ++slice) {
        if (isLost())
            break;
        timespec deadline{};
        clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_nsec += waitSliceNs;
        if (deadline.tv_nsec >= 1'000'000'000) {
            deadline.tv_nsec -= 1'000'000'000;
            ++deadline.tv_sec;
        }
        while (sem_timedwait(&cycleEnded_, &deadline) != 0 && errno == EINTR) {
        }
    }
    --waiters_;
    return cyclesEnded_.load() >= target || isLost();
}

// Runs on JACK's process thread; sem_post only wakes a waiting writer.
int JackClient::process(jack_nframes_t frames, void* self) {
    auto* client = static_cast<JackClient*>(self);
    client->cyclesStarted_.fetch_add(1);
    const PartList* list = client->parts_.load();
    for (int i = 0; i < list->count; ++i) {
        JackPart* part = list->parts[i];
        if (part == list->removing)
            part->silence(frames);
        else
            part->process(frames);
    }
    client->cyclesEnded_.fetch_add(1);
    if (client->waiters_.load() > 0)
        sem_post(&client->cycleEnded_);
    return 0;
}

} // namespace platform
