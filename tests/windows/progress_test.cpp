// Kept progress in the lessons and the Progress window: the answers each lesson keeps, the
// "Practise my weak notes" item and its draw, and what the window shows, clears and exports.
#include "support/lessontestbase.h"

#include "lessons/pianokeyboard.h"
#include "lessons/progress/frmprogress.h"
#include "lessons/progress/progresschart.h"
#include "lessons/progress/progressfigures.h"
#include "lessons/progress/progresspage.h"

#include "shell/frmtitle.h"
#include "shell/menubar.h"

#include "music/notetable.h"
#include "sound/soundsettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

using namespace testing_support;

namespace {

class ProgressTest : public LessonTest {
  protected:
    // The kept answers as the export writes them, without the header.
    QStringList keptLines() {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        EXPECT_TRUE(app->progress.exportCsv(out));
        QStringList lines = QString::fromUtf8(out.data()).split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            lines.removeFirst();
        return lines;
    }
    // The fields of a line from the lesson on: lesson, setting, notation, asked, keys,
    // guesses, first guess right, seconds left out, revealed.
    static QStringList judged(const QString& line) {
        QStringList fields = line.split(',');
        fields.removeFirst();
        fields.removeAt(7);
        return fields;
    }
    void newNameNote(lessons::FrmNameNote& w, int key) {
        test.random->values = {higherDraw(key)};
        w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
        w.New_Note_Button_MouseUp(lessons::leftButton, 0, 0, 0);
        ASSERT_EQ(w.quiz().targetNote(), key);
    }
    static progress::Answer missedAnswer(progress::Lesson lesson, int key, int wrongKey) {
        progress::Answer a;
        a.answeredAtMs = QDateTime(QDate(2026, 12, 20), QTime(12, 0)).toMSecsSinceEpoch();
        a.lesson = lesson;
        a.asked = key;
        a.keys = {wrongKey, key};
        a.seconds = 4;
        return a;
    }
    static QAction* weakNotesItem(shell::MenuWindow& w) {
        return w.menus().item(lessons::LessonProgress::weakNotesItem);
    }
};

} // namespace

TEST_F(ProgressTest, NameThatNoteKeepsEachFoundNoteWithItsGuesses) {
    lessons::FrmNameNote& w = nameNote(33);
    click(w, 30); // wrong, then right
    click(w, 33);
    newNameNote(w, 40); // revealed with the ear button, then found
    w.help_button_MouseDown(lessons::rightButton, 0, 0, 0);
    click(w, 40);
    newNameNote(w, 45); // dropped: never found
    click(w, 46);
    newNameNote(w, 47); // found at once
    click(w, 47);
    const QStringList lines = keptLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(judged(lines[0]), QStringList({"Name That Note", "Middle C and Higher", "Standard",
                                             "A4", "F#4 A4", "2", "0", ""}));
    EXPECT_EQ(judged(lines[1]), QStringList({"Name That Note", "Middle C and Higher", "Standard",
                                             "E5", "E5", "1", "0", "asked"}));
    EXPECT_EQ(judged(lines[2]), QStringList({"Name That Note", "Middle C and Higher", "Standard",
                                             "B5", "B5", "1", "1", ""}));
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(ProgressTest, NoteTutorKeepsGuessNoteAnswersOnly) {
    lessons::FrmNoteTutor& w = noteTutor();
    test.random->values = {higherDraw(30)};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    click(w, 30); // Play Keyboard: nothing is judged
    w.KeyMode_Click(1);
    test.random->values = {higherDraw(30)};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    click(w, 31);
    click(w, 42); // same name, other octave: a miss too
    click(w, 30);
    click(w, 30); // the answer is given: not judged again
    w.clef_Click();
    test.random->values = {(20 + 0.5) / 23};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.show();
    w.NoteTimer_Timer(); // the guess time runs out
    click(w, 20);
    const QStringList lines = keptLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(judged(lines[0]),
              QStringList({"Note Tutor", "Treble", "Standard", "F#4", "G4 F#5 F#4", "3", "0", ""}));
    EXPECT_EQ(judged(lines[1]), QStringList({"Note Tutor", "Bass", "Standard", "Ab3", "Ab3", "1",
                                             "0", "guess timer"}));
}

TEST_F(ProgressTest, NoteTutorKeepsAnswersTheSynthesiserPlayedAsTheyArrived) {
    lessons::FrmNoteTutor& w = noteTutor();
    w.KeyMode_Click(1);
    test.random->values = {higherDraw(30)};
    w.New_Note_Button_MouseDown(0, 0, 0, 0);
    w.playedKeyPressed(31); // from a MIDI keyboard, already sounding
    w.playedKeyPressed(30);
    const QStringList lines = keptLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(judged(lines[0]),
              QStringList({"Note Tutor", "Treble", "Standard", "F#4", "G4 F#4", "2", "0", ""}));
}

TEST_F(ProgressTest, WeakNotesItemIsRememberedAndWeightsTheDraw) {
    lessons::FrmNameNote& w = nameNote(33);
    QAction* item = weakNotesItem(w);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    // 28 misses of F#4: it weighs 29 of the 57 of keys 24 to 52.
    for (int i = 0; i < 28; ++i)
        app->progress.add(missedAnswer(progress::Lesson::nameNote, 30, 31));
    newNameNote(w, 40); // off: the equal-chance draw

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(test.registry->readValue(sound::settingsKeyPath, "weaknotes_namenote"), "1");
    test.random->values = {higherDraw(40)}; // 16.5 / 29 of 57 falls on F#4's share
    w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(w.quiz().targetNote(), 30);
    test.random->values = {higherDraw(52)}; // past F#4's share, the keys above it
    w.New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
    EXPECT_EQ(w.quiz().targetNote(), 52);

    // The Note Tutor keeps a setting of its own; a window loaded again reads its own back.
    lessons::FrmNoteTutor& tutor = loadNoteTutor();
    EXPECT_FALSE(weakNotesItem(tutor)->isChecked());
    app->progress.clear(); // the first note of the window loaded again: no weights
    app->unloadLessonWindow(shell::nameNoteCode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weakNotesItem(loadNameNote(33))->isChecked());
}

TEST_F(ProgressTest, ADamagedFileIsToldOnceAndTheLessonGoesOn) {
    createFile(progress::ProgressStore::fileName, QByteArray(3000, '\x42'));
    lessons::FrmNameNote& w = nameNote(33);
    click(w, 33);
    newNameNote(w, 40);
    click(w, 40);
    ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
    EXPECT_NE(test.messageBoxes->boxes[0].text.find("was damaged"), std::string::npos);
    EXPECT_EQ(keptLines().size(), 2);
}

TEST_F(ProgressTest, WindowShowsTheDaysTheMissedKeysAndTheWeakestNotes) {
    makeLessonApp(false);
    for (int i = 0; i < 3; ++i)
        app->progress.add(missedAnswer(progress::Lesson::nameNote, 30, 31));
    progress::Answer right = missedAnswer(progress::Lesson::nameNote, 33, 33);
    right.keys = {33};
    right.firstRight = true;
    app->progress.add(right);
    app->progress.add(missedAnswer(progress::Lesson::nameNote, 33, 34));
    app->state.notation = music::solfeggioNotation;
    music::buildNoteNames(app->state.noteTable, app->state.notation);

    app->frmTitle().menus().item("mnu_progress")->trigger();
    auto* w = qobject_cast<lessons::FrmProgress*>(app->loadedLessonWindow(shell::progressCode));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Klavorin - Progress");
    lessons::ProgressPage& page = *w->nameNotePage;
    EXPECT_EQ(page.lblSummary->text(), "5 answers over 1 practice day.");
    ASSERT_EQ(page.lstWeakest->count(), 2);
    EXPECT_EQ(page.lstWeakest->item(0)->text(), "Fa#4 (3 of 3)");
    EXPECT_EQ(page.lstWeakest->item(1)->text(), "La4 (1 of 2)");
    EXPECT_EQ(page.lstWeakest->item(0)->data(Qt::AccessibleTextRole).toString(),
              "Fa sharp 4, missed 3 of 3 at the first guess");
    EXPECT_EQ(page.keyboard->keyColour(30), lessons::missColour(1.0));
    EXPECT_EQ(page.keyboard->keyColour(33), lessons::missColour(0.5));
    EXPECT_EQ(page.keyboard->keyColour(31), QColor(Qt::white)); // never asked
    EXPECT_EQ(page.keyboard->keyColour(34), QColor(Qt::black));
    EXPECT_EQ(page.keyboard->key(30)->accessibleDescription(), "missed 3 of 3 at the first guess");
    EXPECT_EQ(page.chart->accessibleDescription(),
              "1 practice day. 2026-12-20: 5 answers, 20% found at the first guess, 1.8 guesses "
              "per note.");
    EXPECT_EQ(w->noteTutorPage->lstWeakest->item(0)->text(), "No note missed yet");

    // Export, then Clear once confirmed.
    const QString csv = programFile("export.csv");
    w->askExportPath = [&](QWidget*, const QString&) { return csv; };
    w->cmdExport_Click();
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().count('\n'), 6);
    bool answer = false;
    w->confirmClear = [&](QWidget*) { return answer; };
    w->cmdClear_Click();
    EXPECT_EQ(app->progress.count(), 5);
    answer = true;
    w->cmdClear_Click();
    EXPECT_EQ(app->progress.count(), 0);
    EXPECT_EQ(page.lstWeakest->item(0)->text(), "No note missed yet");
    EXPECT_EQ(page.keyboard->keyColour(30), QColor(Qt::black));
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}
