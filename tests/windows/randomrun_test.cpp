// A seeded random run through the whole program on the test platform: clicks on every control,
// keys, menu items, closes, external MIDI notes, timer expiries, modal windows answered and
// output restarts from Setup, with the program's invariants checked after every event.
//   KLAVORIN_RANDOM_SEED=n KLAVORIN_RANDOM_EVENTS=m   replays seed n for m events
#include "support/lessontestbase.h"

#include "lessons/pianokeyboard.h"

#include "shell/frmtitle.h"
#include "shell/startup.h"

#include "sound/frmsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const unsigned long number = value.toULong(&ok);
    return ok ? number : fallback;
}

QString describe(const QWidget* w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    for (const QObject* o = w; o; o = o->parent())
        if (!o->objectName().isEmpty()) {
            text += QLatin1Char(' ') + o->objectName();
            break;
        }
    return text;
}

class RandomRun : public testing_support::LessonTest {
  protected:
    void SetUp() override {
        start();
        modalDriver_.setInterval(0);
        QObject::connect(&modalDriver_, &QTimer::timeout, [this] { driveModal(); });
        modalDriver_.start();
    }

    void TearDown() override {
        modalDriver_.stop();
        if (HasFailure())
            std::cerr << "Replay: KLAVORIN_RANDOM_SEED=" << seed_
                      << " KLAVORIN_RANDOM_EVENTS=" << eventNumber_ + 1
                      << " klavorin_tests --gtest_filter=RandomRun.*\nLast events:\n"
                      << trailText();
    }

    // A fresh program through its own start-up, as a learner starts it.
    void start() {
        test.process->ended = false;
        test.midiOut->clear();
        sounding_.clear();
        held_.clear();
        seen_ = 0;
        app.reset();
        makeApp();
        ASSERT_TRUE(shell::startUp(*app));
        QCoreApplication::processEvents();
        // Keyboard Basics is left out of the run while its window is not built.
        keyboardBuilt_ = app->lessonWindow(shell::keyboardCode) != nullptr;
        app->unloadLessonWindow(shell::keyboardCode);
        settle();
    }

    bool leadsToMissingWindow(const QString& name) const {
        static const QStringList keyboardNames = {
            QStringLiteral("mnu_keyboard"), QStringLiteral("keyboard_menu"),
            QStringLiteral("Label3_0"), QStringLiteral("Label3_1")};
        return !keyboardBuilt_ && keyboardNames.contains(name);
    }

    void run(unsigned long seed, unsigned long events) {
        seed_ = seed;
        rng_.seed(static_cast<std::mt19937::result_type>(seed));
        for (eventNumber_ = 0; eventNumber_ < events; ++eventNumber_) {
            // The program's own draws come from the run's generator as well.
            test.random->values = {uniform(), uniform(), uniform(), uniform()};
            const std::size_t noted = trail_.size();
            const QString last = trail_.empty() ? QString() : trail_.back();
            step();
            if (trail_.size() == noted && (trail_.empty() || trail_.back() == last))
                note(QStringLiteral("nothing to do"));
            settle();
            checkInvariants();
            if (HasFailure())
                return;
            if (test.process->ended) {
                note("program ended by Exit; started again");
                start();
            }
        }
        releaseHeldNotes();
        settle();
        checkInvariants();
    }

  private:
    double uniform() { return std::uniform_real_distribution<double>(0, 0.999999)(rng_); }
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T> T& pick(std::vector<T>& items) { return items[below(items.size())]; }

    void note(const QString& what) {
        trail_.push_back(QStringLiteral("#%1 ").arg(eventNumber_) + what);
        if (trail_.size() > 40)
            trail_.pop_front();
    }
    std::string trailText() const {
        std::ostringstream out;
        for (const QString& line : trail_)
            out << "  " << line.toStdString() << '\n';
        return out.str();
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static std::vector<QWidget*> visibleWindows() {
        std::vector<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->inherits("QMenu"))
                windows.push_back(w);
        return windows;
    }

    // Visible, enabled controls of `window`, the window itself left out.
    static std::vector<QWidget*> controlsOf(QWidget* window) {
        std::vector<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && !w->inherits("QMenuBar") &&
                !w->inherits("QMenu"))
                controls.push_back(w);
        return controls;
    }

    void step() {
        switch (below(100) / 10) {
        case 0:
        case 1:
        case 2:
            return clickControl();
        case 3:
            return pressKey();
        case 4:
            return chooseMenuItem();
        case 5:
            return playExternalNote();
        case 6:
            return expireTimer();
        case 7:
            return below(4) == 0 ? closeWindow() : moveMouse();
        case 8:
            return below(3) == 0 ? changeDevices() : passTime();
        default:
            return clickControl();
        }
    }

    void clickControl() { clickIn(pick(windowsOrTitle())); }

    std::vector<QWidget*>& windowsOrTitle() {
        windows_ = visibleWindows();
        if (windows_.empty())
            windows_.push_back(&app->frmTitle());
        return windows_;
    }

    void clickIn(QWidget* window) {
        std::vector<QWidget*> controls = controlsOf(window);
        std::erase_if(controls, [&](QWidget* w) { return leadsToMissingWindow(w->objectName()); });
        if (controls.empty())
            return;
        QWidget* target = pick(controls);
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->count() > 0) {
            const int index = below(combo->count());
            note(QStringLiteral("choose entry %1 of ").arg(index) + describe(combo));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            return;
        }
        if (auto* bar = qobject_cast<QScrollBar*>(target)) {
            note(QStringLiteral("scroll ") + describe(bar));
            bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(1 + below(4)));
            return;
        }
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        const Qt::MouseButton button = buttons[below(4)];
        const Qt::KeyboardModifiers modifiers = below(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const QPoint at(below(target->width()), below(target->height()));
        note(QStringLiteral("click %1 at %2,%3 button %4")
                 .arg(describe(target))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(int(button)));
        if (below(3) == 0) { // pressed and released in two events, things happen between
            QTest::mousePress(target, button, modifiers, at);
            QPointer<QWidget> alive = target;
            settle();
            if (alive)
                QTest::mouseRelease(alive, button, modifiers, at);
        } else {
            QTest::mouseClick(target, button, modifiers, at);
        }
    }

    void moveMouse() {
        std::vector<QWidget*> controls = controlsOf(pick(windowsOrTitle()));
        if (controls.empty())
            return;
        QWidget* target = pick(controls);
        const QPoint at(below(target->width()), below(target->height()));
        note(QStringLiteral("move over ") + describe(target));
        QTest::mouseMove(target, at);
    }

    void pressKey() {
        static const int keys[] = {Qt::Key_A,   Qt::Key_C,     Qt::Key_F,      Qt::Key_N,
                                   Qt::Key_X,   Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_Tab, Qt::Key_F1,    Qt::Key_Left,   Qt::Key_Right,
                                   Qt::Key_Up,  Qt::Key_Down,  Qt::Key_1,      Qt::Key_Alt};
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                          Qt::AltModifier, Qt::ControlModifier,
                                                          Qt::ShiftModifier};
        QWidget* window = QApplication::activeWindow();
        if (!window)
            window = pick(windowsOrTitle());
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        const int key = keys[below(std::size(keys))];
        const Qt::KeyboardModifiers modifier = modifiers[below(std::size(modifiers))];
        note(QStringLiteral("key %1 modifiers %2 on ").arg(key).arg(int(modifier)) +
             describe(target));
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifier);
    }

    void chooseMenuItem() {
        std::vector<QAction*> items;
        for (QWidget* w : visibleWindows())
            if (auto* main = qobject_cast<QMainWindow*>(w))
                for (QAction* a : main->menuBar()->findChildren<QAction*>())
                    if (a->isEnabled() && !a->menu() && !a->text().isEmpty() &&
                        !leadsToMissingWindow(a->objectName()))
                        items.push_back(a);
        if (items.empty())
            return;
        QAction* item = pick(items);
        note(QStringLiteral("menu item ") + item->objectName() + QLatin1Char(' ') + item->text());
        item->trigger();
    }

    void closeWindow() {
        QWidget* window = pick(windowsOrTitle());
        note(QStringLiteral("close box of ") + describe(window));
        window->close();
    }

    void playExternalNote() {
        if (!test.midiIn->isOpen())
            return passTime();
        const int note = 30 + below(66);
        const bool press = !held_.count(note) || below(4) == 0;
        this->note(QStringLiteral("external note %1 %2").arg(note).arg(press ? "on" : "off"));
        test.midiIn->sendFromThread(
            {press ? testing_support::on(note) : testing_support::off(note)});
        if (press)
            held_.insert(note);
        else
            held_.erase(note);
    }

    void releaseHeldNotes() {
        if (test.midiIn->isOpen())
            for (int n : held_)
                test.midiIn->sendFromThread({testing_support::off(n)});
        held_.clear();
    }

    void expireTimer() {
        std::vector<QTimer*> timers;
        for (QWidget* w : visibleWindows())
            for (QTimer* t : w->findChildren<QTimer*>())
                if (t->isActive())
                    timers.push_back(t);
        if (timers.empty())
            return passTime();
        QTimer* timer = pick(timers);
        note(QStringLiteral("timer expires: ") + timer->objectName());
        QMetaObject::invokeMethod(timer, "timeout");
    }

    void passTime() {
        const int ms = below(3000);
        note(QStringLiteral("%1 ms pass").arg(ms));
        test.clock->now += ms / 1000.0;
        QCoreApplication::processEvents();
    }

    // The next open of an output finds other devices, or fails.
    void changeDevices() {
        static const std::vector<std::string> lists[] = {
            {"Built-in Synthesiser"}, {"Built-in Synthesiser", "Port B"}, {}};
        const int list = below(3);
        test.midiOut->devices = lists[list];
        test.midiOut->openResult = below(4) == 0 ? platform::midiErrAllocated : platform::midiOk;
        test.midiIn->devices = below(2) == 0 ? std::vector<std::string>{"Keys"}
                                             : std::vector<std::string>{"Keys", "Pad"};
        test.midiIn->openResult = below(5) == 0 ? platform::midiErrAllocated : platform::midiOk;
        note(QStringLiteral("devices: list %1, output opens %2")
                 .arg(list)
                 .arg(test.midiOut->openResult));
    }

    // Modal windows run loops of their own: answered here, from inside them.
    void driveModal() {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modalBusy_)
            return;
        modalBusy_ = true;
        if (++modalSteps_ > 8 || below(3) == 0) {
            modalSteps_ = 0;
            auto* setup = qobject_cast<sound::FrmSetup*>(modal);
            if (setup && below(3) != 0) {
                note(QStringLiteral("Setup OK (restarts the output)"));
                setup->btnSetupOK->click();
            } else {
                note(QStringLiteral("modal closed: ") + describe(modal));
                modal->reject();
            }
        } else {
            clickIn(modal);
        }
        modalBusy_ = false;
    }

    void trackSentNotes() {
        const auto& events = test.midiOut->events;
        for (; seen_ < events.size(); ++seen_) {
            const auto& e = events[seen_];
            using Kind = testing_support::RecordingMidiOut::Event::Kind;
            if (e.kind == Kind::Reset || e.kind == Kind::Close) {
                sounding_.clear();
                continue;
            }
            if (e.kind != Kind::Message)
                continue;
            const unsigned status = e.packed & 0xF0, key = (e.packed >> 8) & 0x7F,
                           channel = e.packed & 0x0F, velocity = (e.packed >> 16) & 0x7F;
            if (status == 0x90 && velocity > 0)
                sounding_.insert(channel * 128 + key);
            else if (status == 0x80 || status == 0x90)
                sounding_.erase(channel * 128 + key);
        }
    }

    // The notes still sounding and the last messages sent.
    std::string sentText() const {
        std::ostringstream out;
        for (int n : sounding_)
            out << "channel " << n / 128 << " note " << n % 128 << "; ";
        out << "last sent:";
        const auto& events = test.midiOut->events;
        for (std::size_t i = events.size() > 12 ? events.size() - 12 : 0; i < events.size(); ++i)
            out << ' ' << int(events[i].kind) << ':' << std::hex << events[i].packed << std::dec;
        return out.str();
    }

    void checkInvariants() {
        const std::size_t before = seen_;
        trackSentNotes();
        if (trail_.size() > 0 && !qEnvironmentVariableIsEmpty("KLAVORIN_RANDOM_VERBOSE")) {
            std::cerr << trail_.back().toStdString() << "  sent:";
            for (std::size_t i = before; i < test.midiOut->events.size(); ++i)
                std::cerr << ' ' << int(test.midiOut->events[i].kind) << ':' << std::hex
                          << test.midiOut->events[i].packed << std::dec;
            std::cerr << '\n';
        }
        const bool ended = test.process->ended;
        int shown = app->titleLoaded() && app->frmTitle().isVisible() ? 1 : 0;
        for (const shell::LessonRow* lesson : testing_support::currentLessons())
            if (QWidget* w = app->loadedLessonWindow(lesson->code); w && w->isVisible())
                ++shown;
        if (!ended) {
            ASSERT_EQ(shown, 1) << "main menu and lesson windows shown at once, or none";
        }
        for (const shell::LessonRow* lesson : testing_support::currentLessons())
            if (QWidget* w = app->loadedLessonWindow(lesson->code))
                for (auto* keys : w->findChildren<lessons::PianoKeyboard*>()) {
                    const int key = keys->highlightedKey();
                    ASSERT_TRUE(key == lessons::PianoKeyboard::noKey ||
                                lessons::PianoKeyboard::isKeyIndex(key))
                        << "highlighted key " << key;
                }
        if (auto* tutor =
                qobject_cast<lessons::FrmNoteTutor*>(app->loadedLessonWindow(shell::noteTutorCode));
            tutor && !tutor->isVisible() && !ended) { // Exit ends the process at once
            ASSERT_FALSE(tutor->recording()) << "TEST.DAT open while the Note Tutor is not shown";
        }
        const bool inLesson = shown == 1 && !(app->titleLoaded() && app->frmTitle().isVisible());
        if (ended || !inLesson) {
            ASSERT_TRUE(sounding_.empty())
                << sounding_.size() << " notes still sounding with no lesson shown: " << sentText();
        }
    }

    std::mt19937 rng_;
    unsigned long seed_ = 0;
    unsigned long eventNumber_ = 0;
    std::deque<QString> trail_;
    std::vector<QWidget*> windows_;
    std::set<int> held_;     // external keys down
    std::set<int> sounding_; // channel * 128 + note, from what the output was sent
    std::size_t seen_ = 0;
    QTimer modalDriver_;
    bool modalBusy_ = false;
    bool keyboardBuilt_ = false;
    int modalSteps_ = 0;
};

TEST_F(RandomRun, InvariantsHoldAfterEveryEvent) {
    const unsigned long seed = environmentNumber("KLAVORIN_RANDOM_SEED", 20261224);
    const unsigned long events = environmentNumber("KLAVORIN_RANDOM_EVENTS", 10000);
    run(seed, events);
}

} // namespace
