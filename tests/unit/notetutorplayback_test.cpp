// Record, Play and the demo of the Note Tutor without its window: the notes a run plays, the
// items' states, stopping, and damaged or missing recordings.
#include "lessons/notetutorplayback.h"

#include "sound/demomelody.h"
#include "sound/recording.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using lessons::NoteTutorPlayback;

namespace {

using Items = NoteTutorPlayback::Items;
using NoteEnd = NoteTutorPlayback::NoteEnd;

class PlaybackTest : public ::testing::Test, public NoteTutorPlayback::Window {
  protected:
    NoteEnd playRunNote(int note) override {
        notes.push_back(note);
        return duringNote ? duringNote(note) : NoteEnd::played;
    }
    void showPlaybackItems(Items shown) override { items.push_back(shown); }
    void showPlaybackError(int error) override { errors.push_back(error); }
    void silencePlayback() override { ++silences; }

    void writeRecording(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    const QString path = sound::recordingPath(folder.path());
    std::unique_ptr<NoteTutorPlayback> playback = std::make_unique<NoteTutorPlayback>(*this, path);
    std::function<NoteEnd(int)> duringNote;
    std::vector<int> notes;
    std::vector<Items> items;
    std::vector<int> errors;
    int silences = 0;
};

} // namespace

TEST_F(PlaybackTest, PlayBackWhatWasRecorded) {
    playback->record();
    EXPECT_TRUE(playback->recording());
    EXPECT_EQ(items.back(), (Items{false, true}));
    EXPECT_TRUE(playback->append(60));
    EXPECT_TRUE(playback->append(64));

    duringNote = [&](int) {
        EXPECT_TRUE(playback->running());
        EXPECT_EQ(items.back(), (Items{false, false}));
        return NoteEnd::played;
    };
    playback->play();
    EXPECT_FALSE(playback->recording()) << "playing ends the recording";
    EXPECT_EQ(notes, (std::vector<int>{60, 64}));
    EXPECT_EQ(items.back(), (Items{true, true}));
    EXPECT_FALSE(playback->running());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(silences, 0);
}

TEST_F(PlaybackTest, PlayWithoutARecordingOrWithAFolderInItsPlace) {
    playback->play();
    EXPECT_EQ(errors, std::vector<int>{sound::recordingNotFound});
    EXPECT_EQ(items.back(), (Items{true, false}));

    ASSERT_TRUE(QDir().mkdir(path));
    playback->play();
    EXPECT_EQ(errors.back(), sound::recordingAccessError);
    EXPECT_EQ(items.back(), (Items{true, true}));
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(playback->running());
}

TEST_F(PlaybackTest, ADamagedRecordingPlaysItsValidNotesThenTellsTheReadError) {
    writeRecording(QByteArray(" 60,999\r\nxyz\r\n 95,999\r\n 62,999\r\n") +
                   QByteArray(sound::longestNoteSearch + 1, '9'));
    playback->play();
    EXPECT_EQ(notes, (std::vector<int>{60, 62}));
    EXPECT_EQ(errors, std::vector<int>{sound::recordingIoError});
    EXPECT_EQ(items.back(), (Items{true, true}));
}

TEST_F(PlaybackTest, StoppingTheDemoEndsItAtOnce) {
    duringNote = [&](int) {
        if (notes.size() == 2)
            playback->stop();
        return NoteEnd::played;
    };
    playback->demo();
    EXPECT_EQ(notes, (std::vector<int>{76, 75}));
    EXPECT_EQ(silences, 1);
    EXPECT_EQ(items.back(), (Items{true, true}));
    EXPECT_FALSE(playback->running());
    playback->stop(); // nothing left to stop
    EXPECT_EQ(silences, 1);
}

// A run started during another's note takes over: the first plays no further note, and only
// the last run's end enables the items.
TEST_F(PlaybackTest, ARunStartedDuringANoteTakesOver) {
    writeRecording(" 60,999\r\n 62,999\r\n");
    duringNote = [&](int) {
        if (notes.size() == 1)
            playback->demo();
        return NoteEnd::played;
    };
    playback->play();
    ASSERT_EQ(notes.size(), 1 + sound::demoMelody.size());
    EXPECT_EQ(notes.front(), 60);
    EXPECT_EQ(notes.back(), sound::demoMelody.back());
    EXPECT_EQ(std::count(items.begin(), items.end(), Items{true, true}), 1);
    EXPECT_FALSE(playback->running());
}

TEST_F(PlaybackTest, LeavingTheWindowDuringARun) {
    // Left for the guess timer's window: the run plays on and keeps its items.
    playback->record();
    duringNote = [&](int) {
        if (notes.size() == 1) {
            playback->leave(false);
            EXPECT_FALSE(playback->recording());
            EXPECT_EQ(items.back(), (Items{false, false}));
        }
        return NoteEnd::played;
    };
    playback->demo();
    EXPECT_EQ(notes.size(), sound::demoMelody.size());

    // Left for another window, or closed: the run stops.
    for (const bool closing : {false, true}) {
        notes.clear();
        duringNote = [&](int) {
            closing ? playback->close() : playback->leave(true);
            return NoteEnd::stopped;
        };
        playback->demo();
        EXPECT_EQ(notes.size(), 1u);
        EXPECT_EQ(items.back(), (Items{true, true}));
        EXPECT_FALSE(playback->running());
    }
    EXPECT_EQ(silences, 2);
}

// The window, and the playback with it, destroyed during a note's wait: nothing more is done.
TEST_F(PlaybackTest, AWindowDestroyedDuringANoteEndsTheRunUntouched) {
    writeRecording(" 60,999\r\n 62,999\r\n");
    for (const bool demo : {false, true}) {
        playback = std::make_unique<NoteTutorPlayback>(*this, path);
        notes.clear();
        items.clear();
        duringNote = [&](int) {
            playback.reset();
            return NoteEnd::windowGone;
        };
        demo ? playback->demo() : playback->play();
        EXPECT_EQ(notes.size(), 1u);
        EXPECT_EQ(items, std::vector<Items>{(Items{false, false})});
        EXPECT_TRUE(errors.empty());
    }
}
