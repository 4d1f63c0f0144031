// klavorin_pictures: renders the windows offscreen on the test platform and saves each as a
// PNG at twice the normal pixel density (or the ratio --scale names), so anyone can look at
// what a user sees, in English or the language --language names.
// Usage: klavorin_pictures [--scale RATIO] [--language CODE] [FOLDER]
#include "support/testplatform.h"

#include "lessons/frmchord.h"
#include "lessons/frmguess.h"
#include "lessons/frmkeyboard.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"
#include "lessons/pianokeyboard.h"
#include "lessons/progress/frmprogress.h"

#include "shell/app.h"
#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/languages.h"
#include "shell/shownnotenames.h"

#include "sound/frmsetup.h"
#include "sound/instrumentnames.h"
#include "sound/soundsettings.h"

#include "music/chords.h"
#include "music/notetable.h"
#include "music/stafftable.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <string>

namespace {

qreal pictureRatio = 2; // --scale

// The window at pictureRatio: grabbed when the screen already has that ratio, else rendered.
QImage picture(QWidget& window) {
    window.show();
    QApplication::processEvents();
    const QPixmap grabbed = window.grab();
    if (qFuzzyCompare(grabbed.devicePixelRatio(), pictureRatio))
        return grabbed.toImage();
    QImage image(window.size() * pictureRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pictureRatio);
    image.fill(window.palette().color(QPalette::Window));
    window.render(&image);
    return image;
}

bool save(QWidget& window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const bool ok = picture(window).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED to write", qPrintable(path));
    window.hide();
    return ok;
}

void generateHistory(progress::ProgressStore& store) {
    std::mt19937 random(20261225);
    const QDate first = QDate(2026, 12, 4);
    for (int day = 0; day < 21; ++day) {
        if (day % 7 == 5)
            continue; // a day off each week
        const int answers = 12 + static_cast<int>(random() % 25);
        const double skill = 0.45 + 0.4 * day / 20.0;
        for (int i = 0; i < answers; ++i) {
            progress::Answer a;
            a.answeredAtMs =
                QDateTime(first.addDays(day), QTime(17, 0)).toMSecsSinceEpoch() + i * 20000LL;
            a.lesson = i % 2 ? progress::Lesson::noteTutor : progress::Lesson::nameNote;
            a.asked = 24 + static_cast<int>(random() % 29);
            const int pitch = a.asked % 12;
            const bool hard = pitch == 6 || pitch == 10;
            const double chance = hard ? skill * 0.5 : skill;
            while (static_cast<double>(random() % 1000) / 1000 > chance && a.keys.size() < 4)
                a.keys.push_back(a.asked + 1 + static_cast<int>(random() % 3));
            a.keys.push_back(a.asked);
            a.firstRight = a.keys.size() == 1;
            a.seconds = 1.5 + 6.0 * (1 - skill) + static_cast<double>(random() % 2000) / 1000;
            store.add(a);
        }
    }
}

// The window of the catalogue's row `code`, loaded; nullptr, said on stderr, when it is not built.
template <typename Window> Window* lessonWindow(shell::App& app, int code) {
    auto* window = qobject_cast<Window*>(app.lessonWindow(code));
    if (!window) {
        const shell::LessonRow* row = app.lesson(code);
        if (row && row->caption)
            std::fprintf(stderr, "no %s window\n", row->caption);
        else
            std::fprintf(stderr, "no window of code %d\n", code);
    }
    return window;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QString folderName = QStringLiteral("pictures");
    std::string language = "en";
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--scale" && i + 1 < argc) {
            bool ok = false;
            pictureRatio = QByteArray(argv[++i]).toDouble(&ok);
            if (!ok || pictureRatio < 0.5 || pictureRatio > 8) {
                std::fprintf(stderr, "--scale takes a ratio from 0.5 to 8\n");
                return 2;
            }
        } else if (argument == "--language" && i + 1 < argc) {
            language = argv[++i];
            if (!shell::languageOf(language)) {
                std::fprintf(stderr, "--language takes one of:");
                for (const shell::Language& known : shell::languages())
                    std::fprintf(stderr, " %s", known.code);
                std::fprintf(stderr, "\n");
                return 2;
            }
        } else if (argument.startsWith('-')) {
            std::fprintf(stderr,
                         "usage: klavorin_pictures [--scale RATIO] [--language CODE] [FOLDER]\n");
            return 2;
        } else {
            folderName = QString::fromLocal8Bit(argument);
        }
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pictureRatio));
    QApplication qapp(argc, argv);

    const QDir folder(folderName);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    testing_support::TestPlatform test;
    shell::App app(test.platform);
    if (!shell::installTranslations(qapp, app.programFolder, language)) {
        std::fprintf(stderr, "no translation for %s in %s\n", language.c_str(),
                     qPrintable(app.programFolder));
        return 1;
    }
    app.language = language;
    lessons::registerLessonWindows(app);
    // The answers of the lessons pictured go to a file of their own: no learner's progress is
    // touched.
    QTemporaryDir history;
    app.progress.moveTo(history.filePath(QStringLiteral("progress.sqlite")));
    shell::buildShownNoteNames(app.state.noteTable, app.state.notation);
    music::buildStaffData(app.state.noteTable);
    music::buildChordTable(app.state.chordTables);

    bool ok = save(app.frmSplash(), folder, QStringLiteral("frmSplash.png"));
    ok = save(app.frmTitle(), folder, QStringLiteral("frmTitle.png")) && ok;

    shell::fillAboutWindow(app);
    ok = save(app.frmAboutProduct(), folder, QStringLiteral("frmAboutProduct.png")) && ok;

    sound::buildInstrumentNames(app.instrumentNames);
    sound::loadSoundSettings(app.sound, app.frmSetup());
    ok = save(app.frmSetup(), folder, QStringLiteral("frmSetup.png")) && ok;

    // A question on F#4, answered right: the note with its sharp, its name, the red key and
    // the verdict line.
    auto* tutor = lessonWindow<lessons::FrmNoteTutor>(app, shell::noteTutorCode);
    if (!tutor)
        return 1;
    tutor->KeyMode_Click(1);
    test.random->values = {(30 - 24 + 0.5) / 29};
    tutor->New_Note_Button_MouseDown(0, 0, 0, 0);
    tutor->New_Note_Button_MouseUp(0, 0, 0, 0);
    tutor->PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0);
    tutor->PanelWhite_MouseUp(30, lessons::leftButton, 0, 0, 0);
    ok = save(*tutor, folder, QStringLiteral("frmNoteTutor.png")) && ok;

    // The guess timer switched on with ten seconds, as the user sets it.
    auto* guess = lessonWindow<lessons::FrmGuess>(app, shell::guessTimerCode);
    if (!guess)
        return 1;
    guess->show();
    guess->chkTimerOn->click();
    guess->GuessTime->setText(QStringLiteral("10"));
    ok = save(*guess, folder, QStringLiteral("frmGuess.png")) && ok;
    guess->Command3D1->click();

    // The guess time has run out on Bb3 in the bass clef: Orvin shows up.
    tutor->clef_Click();
    test.random->values = {22.5 / 23};
    tutor->New_Note_Button_MouseDown(0, 0, 0, 0);
    tutor->New_Note_Button_MouseUp(0, 0, 0, 0);
    tutor->show();
    tutor->NoteTimer_Timer();
    ok = save(*tutor, folder, QStringLiteral("frmNoteTutor-timeup.png")) && ok;

    // Name That Note with only F# asked: F#4 found at the second guess, then F#5 at the third.
    auto* nameNote = lessonWindow<lessons::FrmNameNote>(app, shell::nameNoteCode);
    if (!nameNote)
        return 1;
    test.random->values = {(30 - 24 + 0.5) / 29};
    nameNote->show();
    QApplication::processEvents(); // the note the window plays as it opens, and activation
    nameNote->Form_Activate();
    nameNote->lstKey->item(6)->setSelected(true);
    auto press = [nameNote](int key) {
        nameNote->PanelWhite_MouseDown(key, lessons::leftButton, 0, 0, 0);
        nameNote->PanelWhite_MouseUp(key, lessons::leftButton, 0, 0, 0);
    };
    press(31);
    press(30);
    test.random->values = {(42 - 24 + 0.5) / 29};
    nameNote->New_Note_Button_MouseDown(lessons::leftButton, 0, 0, 0);
    nameNote->New_Note_Button_MouseUp(lessons::leftButton, 0, 0, 0);
    press(40);
    press(45);
    ok = save(*nameNote, folder, QStringLiteral("frmNameNote-wrong.png")) && ok;
    nameNote->show();
    QApplication::processEvents();
    nameNote->Form_Activate();
    nameNote->lstKey->item(6)->setSelected(true);
    press(42);
    ok = save(*nameNote, folder, QStringLiteral("frmNameNote.png")) && ok;

    // The Chord Encyclopedia as it opens, then with "Hear and See" held on C Major.
    auto* chord = lessonWindow<lessons::FrmChord>(app, shell::chordCode);
    if (!chord)
        return 1;
    chord->show();
    QApplication::processEvents();
    chord->Form_Activate();
    ok = save(*chord, folder, QStringLiteral("frmChord.png")) && ok;
    chord->show();
    QApplication::processEvents();
    chord->Form_Activate();
    chord->view_button_MouseDown(lessons::leftButton, 0, 0, 0);
    ok = save(*chord, folder, QStringLiteral("frmChord-held.png")) && ok;
    chord->view_button_MouseUp(lessons::leftButton, 0, 0, 0);

    // Keyboard Basics, one picture per tab: the Black Keys topic explained, the seven sharps
    // of "C# Major/A# Minor", and the great staff.
    auto* keyboard = lessonWindow<lessons::FrmKeyboard>(app, shell::keyboardCode);
    if (!keyboard)
        return 1;
    keyboard->show();
    QApplication::processEvents();
    keyboard->Form_Activate();
    keyboard->QuestionMark_Click(0);
    ok = save(*keyboard, folder, QStringLiteral("frmKeyboard.png")) && ok;
    keyboard->tabKeyboard->setCurrentIndex(1);
    keyboard->show();
    QApplication::processEvents();
    keyboard->Form_Activate();
    keyboard->lstKeySigName->setCurrentRow(14);
    ok = save(*keyboard, folder, QStringLiteral("frmKeyboard-keysignatures.png")) && ok;
    keyboard->tabKeyboard->setCurrentIndex(2);
    ok = save(*keyboard, folder, QStringLiteral("frmKeyboard-greatstaff.png")) && ok;

    // Three weeks of practice, getting better, with F# and Bb missed most.
    app.progress.clear();
    generateHistory(app.progress);
    auto* progressWindow =
        qobject_cast<lessons::FrmProgress*>(app.lessonWindow(shell::progressCode));
    ok = save(*progressWindow, folder, QStringLiteral("frmProgress.png")) && ok;
    progressWindow->tabLessons->setCurrentIndex(1);
    ok = save(*progressWindow, folder, QStringLiteral("frmProgress-notetutor.png")) && ok;
    return ok ? 0 : 1;
}
