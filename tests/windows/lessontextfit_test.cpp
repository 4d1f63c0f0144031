// Every text of the Note Tutor, Name That Note, the guess-timer window and Keyboard Basics fits
// its box: each verdict, every note name of both notations and the longest score, with the
// desktop's font and with an 11-point one, in the small- and large-font layouts, in English and
// in every translation.
#include "support/languagescope.h"
#include "support/lessontestbase.h"
#include "support/textfit.h"

#include "lessons/frmguess.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/quizrules.h"

#include "music/notetable.h"
#include "shell/shownnotenames.h"

#include <QApplication>
#include <QLabel>

#include <functional>

using testing_support::LessonTest;
using testing_support::textFitsProblems;

namespace {

// Every pitch-class name of both notations as the windows show it.
std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    music::NoteTable table;
    for (int notation : {music::standardNotation, music::solfeggioNotation}) {
        shell::buildShownNoteNames(table, notation);
        for (int pc = 0; pc < 12; ++pc)
            names.push_back(table[pc].name);
    }
    return names;
}

// Every text a verdict line can show, a wrong key named in either notation.
QStringList verdictTexts() {
    QStringList texts;
    for (const auto& verdict : {lessons::verdicts::right(lessons::verdicts::correct),
                                lessons::verdicts::right(lessons::verdicts::answered),
                                lessons::verdicts::nearly(lessons::verdicts::wrongOctave)})
        texts << QString::fromStdString(verdict.text);
    for (const std::string& name : shownNames())
        for (bool fullStop : {false, true})
            texts << QString::fromStdString(lessons::verdicts::wrongKey(name, fullStop).text);
    return texts;
}

QStringList noteNames() {
    QStringList names;
    for (const std::string& name : shownNames())
        names << QString::fromStdString(name);
    return names;
}

class LessonTextFitTest
    : public LessonTest,
      public ::testing::WithParamInterface<std::tuple<double, int, const char*>> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(language_.installed());
        savedFont_ = QApplication::font();
        const double desktopPoints = std::get<0>(GetParam());
        if (desktopPoints > 0) {
            QFont desktop = savedFont_;
            desktop.setPointSizeF(desktopPoints);
            QApplication::setFont(desktop);
        }
        makeLessonApp(true);
        app->state.largeFonts = std::get<1>(GetParam());
    }
    void TearDown() override {
        app.reset();
        QApplication::setFont(savedFont_);
    }

    // Shows each text in `label` and collects what does not fit in the whole window.
    static std::string problemsWith(QWidget& window, QLabel* label, const QStringList& texts) {
        QStringList problems;
        for (const QString& text : texts) {
            label->setText(text);
            problems << textFitsProblems(&window);
        }
        problems.removeDuplicates();
        return problems.join(QLatin1Char('\n')).toStdString();
    }

  private:
    QFont savedFont_;
    testing_support::LanguageScope language_{std::get<2>(GetParam())};
};

} // namespace

TEST_P(LessonTextFitTest, NoteTutor) {
    auto* w = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(problemsWith(*w, w->lblMessage, verdictTexts()), "");
    EXPECT_EQ(problemsWith(*w, w->NoteLabel, noteNames()), "");
    w->clef_Click(); // the bass face
    EXPECT_EQ(textFitsProblems(w).join(QLatin1Char('\n')).toStdString(), "");
    w->clef_Click();
}

TEST_P(LessonTextFitTest, NameThatNote) {
    auto* w = qobject_cast<lessons::FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(problemsWith(*w, w->lblStatus, verdictTexts()), "");
    EXPECT_EQ(problemsWith(*w, w->NoteLabel, noteNames()), "");
    // At most 100 guesses count for a note, so the average stays below 100.01.
    EXPECT_EQ(problemsWith(*w, w->lblNumGuesses, {"100"}), "");
    EXPECT_EQ(problemsWith(*w, w->lblNotesGuessed, {"99,999", "99999"}), "");
    EXPECT_EQ(problemsWith(*w, w->lblAveGuesses, {"100.00"}), "");
}

TEST_P(LessonTextFitTest, GuessTimer) {
    auto* w = qobject_cast<lessons::FrmGuess*>(app->lessonWindow(shell::guessTimerCode));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textFitsProblems(w).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_P(LessonTextFitTest, KeyboardBasics) {
    auto* w = qobject_cast<lessons::FrmKeyboard*>(app->lessonWindow(shell::keyboardCode));
    ASSERT_NE(w, nullptr);
    // The Great Staff's names in both notations; activation applies the large-font shifts.
    for (int notation : {music::standardNotation, music::solfeggioNotation}) {
        app->state.notation = notation;
        w->Form_Activate();
        EXPECT_EQ(textFitsProblems(w).join(QLatin1Char('\n')).toStdString(), "") << notation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesktopFontsAndLayouts, LessonTextFitTest,
    ::testing::Combine(::testing::Values(0.0, 11.0), ::testing::Values(0, 1),
                       ::testing::ValuesIn(testing_support::programLanguages())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) > 0 ? "Desktop11pt" : "DesktopFont") +
               (std::get<1>(info.param) ? "LargeFonts" : "SmallFonts") + "_" +
               std::get<2>(info.param);
    });
