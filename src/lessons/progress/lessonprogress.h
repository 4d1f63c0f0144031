// What a judging lesson tells the kept progress: each question asked, the keys judged and
// how an answer was revealed. Also the "Practise my weak notes" item of its Options menu,
// remembered in the settings, and the draw of new notes it asks for.
#pragma once

#include "lessons/progress/answertracker.h"
#include "lessons/progress/weaknotes.h"
#include "lessons/quizrules.h"

namespace shell {
class App;
class MenuBar;
} // namespace shell

namespace lessons {

class LessonProgress {
  public:
    static constexpr const char* weakNotesItem = "mnu_weak_notes";

    LessonProgress(shell::App& app, progress::Lesson lesson, shell::MenuBar& menus);

    // A question opens: its key and the lesson's setting (clef or range).
    void asked(int key, int setting);
    // A key the lesson judged: the right one, or a wrong one while the question is open.
    void judged(int key, bool right, bool wrong);
    void revealed(progress::Reveal how);
    void dropQuestion() { tracker_.drop(); }

    bool weakNotes() const;
    // While "Practise my weak notes" is checked, keys weighted by their recent misses;
    // otherwise the equal-chance draw.
    KeyDraw keyDraw();

  private:
    void switchWeakNotes();
    const char* settingName() const;

    shell::App& app_;
    progress::Lesson lesson_;
    shell::MenuBar& menus_;
    AnswerTracker tracker_;
    // The misses as the store held them at revision missesRevision_: a draw that tries again
    // for a name filter reads them once.
    KeyMisses misses_{};
    int missesRevision_ = -1;
};

} // namespace lessons
