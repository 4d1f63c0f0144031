// MIDI input from an external keyboard: opening the chosen device for the active lesson window,
// and turning its notes into presses and releases of that window's keys.
#pragma once

#include "sound/soundcontext.h"

#include "platform/midiin.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace sound {

enum class KeyAction { none, press, release };

struct KeyEvent {
    KeyAction action = KeyAction::none;
    int key = 0;
    bool operator==(const KeyEvent&) const = default;
};

// What an incoming packed message does to the keys 0..52 (notes 36..88): a note-on with a
// velocity presses, a note-off or a note-on with velocity 0 releases, anything else nothing.
KeyEvent keyEventFor(std::uint32_t packed);

// Where the keys go while a lesson window listens; called on the user-interface thread.
// `played`: the built-in synthesiser already plays the key's note-on or note-off (see
// relayPresses), so the window must not send it again.
struct MidiKeyTarget {
    int instanceCode = 0; // handed to the open: the code of the listening window
    std::function<void(int key, bool played)> press;
    std::function<void(int key, bool played)> release;
    // After the last of the keys handed on together, before the window events run again.
    std::function<void()> done = {};
};

class MidiInput : public QObject {
    Q_OBJECT
  public:
    MidiInput(SoundState& state, platform::MidiIn& device, base::Messages& messages);
    ~MidiInput() override;

    // Opens and starts the chosen input device; its keys go to the target until the close.
    void openMidiInput(MidiKeyTarget target);
    void closeMidiInput();
    // Offers Klavorin's own input port to other programs.
    void offerOwnPort();
    // Presses of `keys` (bit i: key i) at the own port start their note on the built-in
    // synthesiser in the audio cycle they arrive in, at the program's velocity on channel 1,
    // and reach the target as played; `once`: the first of them only. Zero stops it, and so
    // does the close. Only for an output that is the built-in synthesiser with the music on.
    void relayPresses(std::uint64_t keys, bool once);

  private:
    // The callback of the open; runs on the backend's thread.
    void midiInputHandler(int session, platform::MidiInHandle handle, platform::MidiInKind kind,
                          std::intptr_t instance, std::uint32_t packed, double seconds);
    struct Pending {
        int session;
        KeyEvent event;
        bool played;
    };
    void deliverPending();
    void reportOpenFailure(int rc);
    void reportStartFailure(int rc);

    SoundState& state_;
    platform::MidiIn& device_;
    base::Messages& messages_;
    MidiKeyTarget target_;
    platform::MidiInHandle handle_ = 0;
    int session_ = 0; // counts the opens; messages of an earlier one are dropped
    bool listening_ = false;
    int openDeviceId_ = 0; // the device of the open, while listening
    bool started_ = false;
    std::set<int> keysDown_; // pressed through the input open now, not yet released

    std::mutex mutex_; // guards the queue, filled on the backend's thread
    std::vector<Pending> queue_;
    bool deliveryPosted_ = false;
    // What the user-interface thread took of the queue at once, handed on from `next_`.
    std::vector<Pending> taken_;
    std::size_t next_ = 0;
};

// Opens and starts the chosen input device for the lesson window that became active.
void openMidiInput(SoundContext& sound, MidiKeyTarget target);
// Stops and closes the input device; harmless when none is open.
void closeMidiInput(SoundContext& sound);
// MidiInput::relayPresses while the output is the built-in synthesiser and the music is on;
// none otherwise.
void relayPresses(SoundContext& sound, std::uint64_t keys, bool once);

} // namespace sound
