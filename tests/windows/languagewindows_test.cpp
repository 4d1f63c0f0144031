// Each translation as a learner meets it: the main menu's menus and lesson names, a lesson's
// caption and menus, the solfeggio names and Qt's own buttons, read back from the windows.
#include "support/languagescope.h"
#include "support/lessontestbase.h"

#include "shell/frmtitle.h"
#include "shell/menubar.h"
#include "shell/menulabel.h"
#include "shell/menuwindow.h"

#include "lessons/frmguess.h"
#include "lessons/frmnotetutor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

using testing_support::LessonTest;

namespace {

struct LanguageCase {
    const char* code;
    const char *file, *help, *options, *exit, *language, *desktop;
    const char *keyboardBasics, *noteTutor, *nameThatNote, *chordEncyclopedia;
    const char* solfeggio; // pitch classes 0..11
    const char* letters;   // the standard names of pitch classes 0..11
    const char* cancel;    // Qt's own standard button
};

const LanguageCase languageCases[] = {
    {"fr", "&Fichier", "&Aide", "&Options", "&Quitter", "&Langue", "Langue du bureau",
     "Bases du clavier", "Lecture de notes", "Reconnaître la note", "Encyclopédie des accords",
     "Do Do# Ré Ré# Mi Fa Fa# Sol Sol# La La# Si", "C C# D Eb E F F# G Ab A Bb B", "Annuler"},
    {"es", "&Archivo", "A&yuda", "&Opciones", "&Salir", "&Idioma", "Idioma del escritorio",
     "Nociones de teclado", "Lectura de notas", "Adivina la nota", "Enciclopedia de acordes",
     "Do Do# Re Re# Mi Fa Fa# Sol Sol# La La# Si", "C C# D Eb E F F# G Ab A Bb B", "Cancelar"},
    {"it", "&File", "&Aiuto", "&Opzioni", "&Esci", "&Lingua", "Lingua del desktop",
     "Basi della tastiera", "Lettura delle note", "Indovina la nota", "Enciclopedia degli accordi",
     "Do Do# Re Re# Mi Fa Fa# Sol Sol# La La# Si", "C C# D Eb E F F# G Ab A Bb B", "Annulla"},
    {"de", "&Datei", "&Hilfe", "&Optionen", "&Beenden", "&Sprache", "Sprache der Arbeitsumgebung",
     "Grundlagen der Klaviatur", "Notenlesen", "Welcher Ton?", "Akkord-Lexikon",
     "Do Do# Re Re# Me Fa Fa# So So# La La# Ti", "C Cis D Es E F Fis G As A B H", "Abbrechen"},
};

class LanguageWindowsTest : public LessonTest, public ::testing::WithParamInterface<LanguageCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(language_.installed());
        makeLessonApp(true);
    }
    void TearDown() override { app.reset(); } // before its translations go

  private:
    testing_support::LanguageScope language_{GetParam().code};
};

QString text(const shell::MenuBar& menus, const char* item) {
    const QAction* action = menus.item(item);
    return action ? action->text() : QStringLiteral("(no %1)").arg(item);
}

} // namespace

TEST_P(LanguageWindowsTest, MainMenuAndNoteTutorSpeakTheLanguage) {
    const LanguageCase& c = GetParam();
    shell::FrmTitle& title = app->frmTitle();
    const shell::MenuBar& menus = title.menus();
    EXPECT_EQ(text(menus, "mnu_file"), c.file);
    EXPECT_EQ(text(menus, "mnu_exit"), c.exit);
    EXPECT_EQ(text(menus, "mnu_options"), c.options);
    EXPECT_EQ(text(menus, "mnu_language"), c.language);
    EXPECT_EQ(text(menus, "mnu_language_desktop"), c.desktop);
    EXPECT_EQ(text(menus, "mnu_language_fr"), "Français"); // each language in its own name
    EXPECT_EQ(text(menus, "mnu_language_en"), "English");
    EXPECT_EQ(text(menus, "mnu_help"), c.help);
    EXPECT_EQ(title.labelPair("Label3")[0]->text(), c.keyboardBasics);
    EXPECT_EQ(title.labelPair("Label2")[0]->text(), c.noteTutor);
    EXPECT_EQ(title.labelPair("Label5")[0]->text(), c.nameThatNote);
    EXPECT_EQ(title.labelPair("Label7")[0]->text(), c.chordEncyclopedia);

    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(tutor, nullptr);
    tutor->Form_Activate();
    EXPECT_EQ(tutor->windowTitle(), QStringLiteral("Klavorin for Windows : ") + c.noteTutor);
    EXPECT_EQ(text(tutor->menus(), "mnu_file"), c.file);
    EXPECT_EQ(text(tutor->menus(), "mnu_help"), c.help);

    // Solfeggio and letters: each pitch class named as the language's learners name it.
    title.menus().item("mnu_suzuki")->trigger();
    QStringList names;
    for (int pc = 0; pc < 12; ++pc)
        names << QString::fromStdString(app->state.noteTable[pc].name);
    EXPECT_EQ(names.join(' '), c.solfeggio);
    title.menus().item("mnu_standard")->trigger();
    names.clear();
    for (int pc = 0; pc < 12; ++pc)
        names << QString::fromStdString(app->state.noteTable[pc].name);
    EXPECT_EQ(names.join(' '), c.letters);

    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), c.cancel);
}

TEST_P(LanguageWindowsTest, TheGuessTimerReadsTheLanguagesDecimalComma) {
    auto* guess = qobject_cast<lessons::FrmGuess*>(app->lessonWindow(shell::guessTimerCode));
    ASSERT_NE(guess, nullptr);
    guess->chkTimerOn->setChecked(true);
    for (const char* typed : {"2,5", "2.5"}) {
        guess->GuessTime->setText(QString::fromLatin1(typed));
        guess->Command3D1_Click();
        EXPECT_EQ(guess->guessInterval(), 2500) << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindowsTest, ::testing::ValuesIn(languageCases),
                         [](const auto& info) { return std::string(info.param.code); });
