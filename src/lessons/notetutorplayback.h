// The Note Tutor's Record, Play and demo without its window: the recording being made, the run
// of notes being played, and the enabled states of the Record and Play items.
#pragma once

#include "sound/recording.h"

#include <QString>

namespace lessons {

class NoteTutorPlayback {
  public:
    // Enabled states of the items "Record" and "Play".
    struct Items {
        bool record = true;
        bool play = true;
        bool operator==(const Items&) const = default;
    };

    // How one note of a run ended.
    enum class NoteEnd {
        played,
        stopped,   // the window was closed or left during the note's wait
        windowGone // the window, and this object with it, was destroyed during the wait
    };

    // What the window does for the playback.
    class Window {
      public:
        // Writes, reddens and sounds MIDI note `note` for its wait.
        virtual NoteEnd playRunNote(int note) = 0;
        virtual void showPlaybackItems(Items items) = 0;
        // sound::recordingNotFound, or another error number of the playback box.
        virtual void showPlaybackError(int error) = 0;
        // Ends every sounding note.
        virtual void silencePlayback() = 0;

      protected:
        ~Window() = default;
    };

    NoteTutorPlayback(Window& window, QString recordingPath)
        : window_(window), path_(std::move(recordingPath)) {}

    bool recording() const { return recording_.isOpen(); }
    // A playback or the demo is playing.
    bool running() const { return running_; }
    // The recording's path, and why its last write failed.
    const sound::RecordingWriter& recordingFile() const { return recording_; }

    // "Record": a new recording replaces the last. A file that cannot be written is passed over:
    // the recording then holds nothing.
    void record();
    // A played note goes into an open recording. False when its write failed: the recording
    // has stopped and both items are enabled.
    [[nodiscard]] bool append(int note);
    // "Play": the notes of the recording, a damaged line skipped.
    void play();
    // "Demo Fur Elise".
    void demo();
    // Stops a playback or the demo at once, leaving no note sounding.
    void stop();
    // The window is left: the recording closes, and a run stops when `stopRun`.
    void leave(bool stopRun);
    // The window closes: the run stops and the recording closes.
    void close();

  private:
    // A new run; a run still going stops at its next note.
    int start();
    NoteEnd playNote(int run, int note);
    // The end of run `run`: both items enabled, unless another run took over.
    void end(int run);

    Window& window_;
    const QString path_;
    sound::RecordingWriter recording_;
    int run_ = 0;
    bool running_ = false;
};

} // namespace lessons
