#include "lessons/notetutorplayback.h"

#include "sound/demomelody.h"

#include <QFile>

namespace lessons {

void NoteTutorPlayback::record() {
    recording_.close();
    recording_.open(path_);
    window_.showPlaybackItems({false, true});
}

bool NoteTutorPlayback::append(int note) {
    if (recording_.append(note))
        return true;
    window_.showPlaybackItems({true, true});
    return false;
}

void NoteTutorPlayback::play() {
    recording_.close();
    window_.showPlaybackItems({false, false});
    const sound::OpenedRecording opened = sound::openRecordingForPlayback(path_);
    if (!opened.file) {
        window_.showPlaybackError(opened.error);
        window_.showPlaybackItems({true, opened.error != sound::recordingNotFound});
        return;
    }
    const int run = start();
    sound::RecordingReader reader(*opened.file);
    NoteEnd last = NoteEnd::played;
    while (const std::optional<int> note = reader.nextNote())
        if ((last = playNote(run, *note)) != NoteEnd::played)
            break;
    if (last == NoteEnd::windowGone)
        return;
    if (last == NoteEnd::played && reader.readFailed())
        window_.showPlaybackError(sound::recordingIoError);
    end(run);
}

void NoteTutorPlayback::demo() {
    window_.showPlaybackItems({false, false});
    const int run = start();
    for (const int note : sound::demoMelody) {
        const NoteEnd last = playNote(run, note);
        if (last == NoteEnd::windowGone)
            return;
        if (last == NoteEnd::stopped)
            break;
    }
    end(run);
}

void NoteTutorPlayback::stop() {
    if (!running_)
        return;
    ++run_;
    running_ = false;
    window_.silencePlayback();
    window_.showPlaybackItems({true, true});
}

void NoteTutorPlayback::leave(bool stopRun) {
    if (stopRun)
        stop();
    recording_.close();
    if (!running_)
        window_.showPlaybackItems({true, true});
}

void NoteTutorPlayback::close() {
    stop();
    recording_.close();
}

int NoteTutorPlayback::start() {
    running_ = true;
    return ++run_;
}

NoteTutorPlayback::NoteEnd NoteTutorPlayback::playNote(int run, int note) {
    if (run != run_)
        return NoteEnd::stopped;
    const NoteEnd last = window_.playRunNote(note);
    if (last == NoteEnd::played && run != run_)
        return NoteEnd::stopped;
    return last;
}

void NoteTutorPlayback::end(int run) {
    if (run != run_)
        return;
    running_ = false;
    window_.showPlaybackItems({true, true});
}

} // namespace lessons
