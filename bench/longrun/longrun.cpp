// Klavorin on its real backends, left in the Note Tutor while another JACK client plays it:
// samples resident memory and counts the notes that reach the output. Driven by
// tools/longrun.sh; runs until the file named on the command line exists.
#include "lessons/frmnotetutor.h"
#include "lessons/lessonwindows.h"

#include "shell/app.h"
#include "shell/frmtitle.h"
#include "shell/product.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The real output with a count of the note-ons and note-offs that pass through it.
class CountingMidiOut final : public platform::MidiOut {
  public:
    explicit CountingMidiOut(std::unique_ptr<platform::MidiOut> real) : real_(std::move(real)) {}
    int deviceCount() override { return real_->deviceCount(); }
    std::string deviceName(int id) override { return real_->deviceName(id); }
    int open(int id, platform::MidiOutHandle* handle) override { return real_->open(id, handle); }
    int shortMessage(platform::MidiOutHandle handle, std::uint32_t packed) override {
        const int rc = real_->shortMessage(handle, packed);
        const unsigned status = packed & 0xF0;
        const unsigned velocity = (packed >> 16) & 0x7F;
        if (rc == platform::midiOk && status == 0x90 && velocity > 0)
            ++noteOns;
        else if (rc == platform::midiOk && (status == 0x80 || status == 0x90))
            ++noteOffs;
        else if (rc != platform::midiOk)
            ++failures;
        return rc;
    }
    int reset(platform::MidiOutHandle handle) override { return real_->reset(handle); }
    int close(platform::MidiOutHandle handle) override { return real_->close(handle); }

    std::atomic<long> noteOns = 0, noteOffs = 0, failures = 0;

  private:
    std::unique_ptr<platform::MidiOut> real_;
};

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STOP-FILE\n", argv[0]);
        return 2;
    }
    const QString stopFile = QString::fromLocal8Bit(argv[1]);
    QApplication qapp(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(shell::organisationName));
    QCoreApplication::setApplicationName(QString::fromUtf8(shell::applicationName));

    auto platform = platform::makeRealPlatform();
    auto counting = std::make_unique<CountingMidiOut>(std::move(platform->midiOut));
    CountingMidiOut& counter = *counting;
    platform->midiOut = std::move(counting);

    shell::App app(*platform);
    lessons::registerLessonWindows(app);
    if (!shell::startUp(app))
        return 1;
    if (!app.state.midiOutOk) {
        std::fprintf(stderr, "the output did not open\n");
        return 1;
    }
    app.frmTitle().menus().item("mnu_note")->trigger();
    QPointer<lessons::FrmNoteTutor> tutor =
        qobject_cast<lessons::FrmNoteTutor*>(app.loadedLessonWindow(shell::noteTutorCode));
    if (!tutor || !tutor->isVisible()) {
        std::fprintf(stderr, "the Note Tutor did not open\n");
        return 1;
    }
    tutor->KeyMode_Click(0); // the keys play and are written
    if (!tutor->isActiveWindow())
        tutor->Form_Activate(); // no window manager offscreen: the input opens on activation

    const long notesBefore = counter.noteOns;
    std::printf("ready output=\"%s\" rss_kB=%ld\n", app.state.soundSettings.midiOut.c_str(),
                residentKilobytes());
    std::fflush(stdout);

    QElapsedTimer since;
    since.start();
    long rssAtMinute = -1, rssMax = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const long rss = residentKilobytes();
        const long seconds = since.elapsed() / 1000;
        rssMax = std::max(rssMax, rss);
        if (rssAtMinute < 0 && seconds >= 60)
            rssAtMinute = rss;
        if (seconds % 60 == 0 || QFile::exists(stopFile))
            std::printf("t=%lds rss_kB=%ld note_ons=%ld note_offs=%ld failures=%ld\n", seconds, rss,
                        counter.noteOns - notesBefore, counter.noteOffs.load(),
                        counter.failures.load());
        std::fflush(stdout);
        if (QFile::exists(stopFile)) {
            std::printf("end seconds=%ld rss_at_60s_kB=%ld rss_end_kB=%ld rss_max_kB=%ld "
                        "growth_after_60s_kB=%ld note_ons=%ld note_offs=%ld failures=%ld "
                        "tutor_visible=%d\n",
                        seconds, rssAtMinute, rss, rssMax, rss - rssAtMinute,
                        counter.noteOns - notesBefore, counter.noteOffs.load(),
                        counter.failures.load(), tutor && tutor->isVisible() ? 1 : 0);
            sampler.stop();
            shell::exitProgram(app); // the File menu's Exit: the process ends there
        }
    });
    sampler.start(1000);
    return QApplication::exec();
}
