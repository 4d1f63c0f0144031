// The MIDI input arrives on the backend's thread; a queue carries it over to the user-interface
// thread, where each message is handed to the target of the open, in arrival order.
#include "sound/midiinput.h"

#include "sound/midioutput.h"
#include "sound/midipacking.h"

#include "music/notetable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <utility>

namespace sound {

namespace {

constexpr int lastExternalKey = 52; // E6, the last key wholly inside the keyboard frame
constexpr std::size_t textBuffer = 256;
// Time given to queued messages before the event loop gets its turn again.
constexpr qint64 deliveryBudgetMs = 4;

const char* const conflictLines =
    QT_TRANSLATE_NOOP("MidiInput", "There may be a conflict with another application\n"
                                   "Try closing that application and re-run Klavorin.");

QString translated(const char* text) {
    return QCoreApplication::translate("MidiInput", text);
}

std::string cut(std::string text) {
    if (text.size() > textBuffer)
        text.resize(textBuffer);
    return text;
}

} // namespace

KeyEvent keyEventFor(std::uint32_t packed) {
    const int status = static_cast<int>(packed & 0xFF);
    const int note = static_cast<int>((packed >> 8) & 0xFF);
    const int velocity = static_cast<int>((packed >> 16) & 0xFF);
    const int key = note - music::firstTableNote;
    if (key < 0 || key > lastExternalKey)
        return {};
    switch (status & 0xF0) {
    case 0x90:
        return {velocity != 0 ? KeyAction::press : KeyAction::release, key};
    case 0x80:
        return {KeyAction::release, key};
    default:
        return {};
    }
}

MidiInput::MidiInput(SoundState& state, platform::MidiIn& device, base::Messages& messages)
    : state_(state), device_(device), messages_(messages) {}

MidiInput::~MidiInput() {
    // No callback may reach this object once it is gone.
    device_.close(handle_);
}

void MidiInput::offerOwnPort() {
    device_.openOwnPort();
}

void MidiInput::relayPresses(std::uint64_t keys, bool once) {
    if (listening_)
        device_.relayNotes(handle_, {keys, music::firstTableNote, noteVelocity, once});
}

void MidiInput::openMidiInput(MidiKeyTarget target) {
    if (!state_.midiOutOk)
        return;
    // The same window activated again while it listens to the same device: the input stays
    // open, or what arrives while it is closed and opened again would be lost.
    if (listening_ && started_ && target.instanceCode == target_.instanceCode &&
        state_.midiInDeviceId == openDeviceId_) {
        target_ = std::move(target);
        return;
    }
    device_.reset(handle_);
    closeMidiInput(); // an input left open by an earlier activation would go on listening
    target_ = std::move(target);
    const int session = ++session_;
    auto callback = [this, session](platform::MidiInHandle handle, platform::MidiInKind kind,
                                    std::intptr_t instance, std::uint32_t packed, double seconds) {
        midiInputHandler(session, handle, kind, instance, packed, seconds);
    };
    const int rc = device_.open(state_.midiInDeviceId, callback, target_.instanceCode, &handle_);
    if (rc != platform::midiOk)
        handle_ = 0;
    listening_ = rc == platform::midiOk;
    openDeviceId_ = state_.midiInDeviceId;
    started_ = false;
    if (rc != platform::midiOk && rc != platform::midiErrAllocated && !state_.inputErrorShown) {
        state_.inputErrorShown = true;
        reportOpenFailure(rc);
        return;
    }
    const int rc2 = device_.start(handle_);
    started_ = rc2 == platform::midiOk;
    if (rc2 != platform::midiOk && rc2 != platform::midiErrInvalidHandle &&
        !state_.inputErrorShown) {
        state_.inputErrorShown = true;
        reportStartFailure(rc2);
    }
}

void MidiInput::midiInputHandler(int session, platform::MidiInHandle, platform::MidiInKind kind,
                                 std::intptr_t, std::uint32_t packed, double) {
    const KeyEvent event = keyEventFor(packed);
    if (event.action == KeyAction::none)
        return;
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({session, event, kind == platform::MidiInKind::played});
        post = !deliveryPosted_;
        deliveryPosted_ = true;
    }
    // One queued call at a time; it empties the queue in order.
    if (post)
        QMetaObject::invokeMethod(this, &MidiInput::deliverPending, Qt::QueuedConnection);
}

void MidiInput::closeMidiInput() {
    listening_ = false;
    device_.close(handle_);
    handle_ = 0;
    // Their note-offs can no longer come: the keys held down are let go here, or they would
    // sound on with no window listening.
    const std::set<int> held = std::exchange(keysDown_, {});
    const auto release = target_.release;
    if (release)
        for (int key : held)
            release(key, false);
}

void MidiInput::reportOpenFailure(int rc) {
    //: %1: error code, %2: the MIDI library's message, %3: the conflict lines
    const std::string text =
        translated(QT_TRANSLATE_NOOP("MidiInput", "Error Opening MIDI port for Reading. \nError "
                                                  "Code:%1 - %2\n%3\nSetting to PC Speaker"))
            .arg(QString::number(rc), QString::fromStdString(cut(device_.errorText(rc))),
                 translated(conflictLines))
            .toStdString();
    messages_.showErrorBox(cut(text), base::errorCaption);
}

void MidiInput::reportStartFailure(int rc) {
    //: %1: error code, %2: the conflict lines, %3: the MIDI library's message
    const std::string text =
        translated(QT_TRANSLATE_NOOP("MidiInput",
                                     "Error Opening MIDI port for Reading. Error Code:%1\n%2\n%3"))
            .arg(QString::number(rc), translated(conflictLines),
                 QString::fromStdString(cut(device_.errorText(rc))))
            .toStdString();
    messages_.showErrorBox(cut(text), base::errorCaption);
}

// The queue is taken whole, so the backend's thread waits at most for one swap.
void MidiInput::deliverPending() {
    QElapsedTimer elapsed;
    elapsed.start();
    std::function<void()> done; // of the window the first key went to
    for (;;) {
        if (next_ == taken_.size()) {
            taken_.clear();
            next_ = 0;
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                deliveryPosted_ = false;
                break;
            }
            std::swap(queue_, taken_);
        }
        const Pending next = taken_[next_++];
        // Only the input open now plays.
        if (listening_ && next.session == session_) {
            // A copy: the handler may wait, and an open meanwhile replaces the target.
            const bool press = next.event.action == KeyAction::press;
            const auto handler = press ? target_.press : target_.release;
            if (!done)
                done = target_.done;
            if (press)
                keysDown_.insert(next.event.key);
            else
                keysDown_.erase(next.event.key);
            if (handler)
                handler(next.event.key, next.played);
        }
        if (elapsed.elapsed() >= deliveryBudgetMs) {
            // The rest follows after the window events waiting meanwhile.
            QMetaObject::invokeMethod(this, &MidiInput::deliverPending, Qt::QueuedConnection);
            break;
        }
    }
    if (done)
        done();
}

void openMidiInput(SoundContext& sound, MidiKeyTarget target) {
    sound.input.openMidiInput(std::move(target));
}

void closeMidiInput(SoundContext& sound) {
    sound.input.closeMidiInput();
}

void relayPresses(SoundContext& sound, std::uint64_t keys, bool once) {
    const bool synthesiser = sound.state.musicOn && sound.output.playsOnSynthesiser();
    sound.input.relayPresses(synthesiser ? keys : 0, once);
}

} // namespace sound
