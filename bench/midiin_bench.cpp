// MIDI in to MIDI out through the Note Tutor over JACK, next to a direct JACK port-to-port loop
// in the same run; then a burst of 10,000 note-ons into the Note Tutor from a backend thread.
#include "support/jackkeyboard.h"
#include "support/testplatform.h"

#include "platform/realbackends.h"
#include "sound/frmsetup.h"
#include "sound/midiinput.h"
#include "sound/midipacking.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "notetutorapp.h"
#include "report.h"

namespace {

using testing_support::JackKeyboard;
using Clock = std::chrono::steady_clock;
using Bytes = JackKeyboard::Bytes;

constexpr int noteCount = 1000;
constexpr int burstCount = 10000;

struct Figures {
    double median, p99; // milliseconds
};

Figures figures(std::vector<double> samples) {
    if (samples.empty())
        return {0, 0};
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        const size_t rank = static_cast<size_t>(std::ceil(q * samples.size()));
        return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
    };
    return {at(0.5), at(0.99)};
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each sample: the note handed to the sending client to its arrival at the receiving one, so
// both paths include the wait for the next JACK cycle. The wait runs an event loop, as the
// program's own path needs it.
std::vector<double> measure(JackKeyboard& sender, JackKeyboard& receiver, const Bytes& expect) {
    std::vector<double> samples;
    for (int i = 0; i < noteCount + 20; ++i) {
        QEventLoop loop;
        std::atomic<bool> heard = false;
        Clock::time_point arrival{};
        receiver.setOnReceive([&](const Bytes& m, Clock::time_point at) {
            if (m == expect && !heard.exchange(true)) {
                arrival = at;
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
        });
        const Clock::time_point sent = Clock::now();
        sender.send({0x90, 0x3C, 0x64});
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        if (!heard)
            loop.exec();
        receiver.setOnReceive(nullptr);
        if (!heard) {
            std::printf("  note %d never came back\n", i);
            return {};
        }
        if (i >= 20) // warm-up left out
            samples.push_back(ms(arrival - sent));
        receiver.clearReceived();
    }
    return samples;
}

bool jackLatency() {
    JackKeyboard a("klvbench-a"), b("klvbench-b"), player("klvbench-player");
    if (!a.isOpen() || !b.isOpen() || !player.isOpen()) {
        std::printf("MIDI in to out over JACK: skipped, no JACK server\n");
        return true;
    }
    if (!a.connectTo(b.receivePortName()))
        return false;
    const Figures direct = figures(measure(a, b, {0x90, 0x3C, 0x64}));

    testing_support::TestPlatform test;
    test.platform.midiOut = platform::makeRealMidiOut();
    test.platform.midiIn = platform::makeRealMidiIn();
    shell::App app(test.platform);
    prepareApp(app);
    sound::FrmSetup& setup = app.frmSetup();
    const int out = setup.OutList->findText(QString::fromStdString(player.receivePortName()));
    const int in = setup.InList->findText(QString::fromStdString(player.sendPortName()));
    if (out <= 0 || in <= 0) {
        std::printf("MIDI in to out over JACK: the player's ports are not listed\n");
        return false;
    }
    setup.OutList->setCurrentIndex(out);
    setup.InList->setCurrentIndex(in);
    app.state.midiOutDeviceId = out - 1;
    app.output.openMidiOutput();
    app.state.musicOn = true;
    playKeyboard(app);
    QTest::qWait(100);
    const std::vector<double> samples = measure(player, player, {0x90, 0x3C, 0x64});
    if (samples.empty())
        return false;
    const Figures tutor = figures(samples);
    std::printf("MIDI in to out over JACK, %d notes (ms):\n", noteCount);
    std::printf("  direct port-to-port loop   median %.3f  p99 %.3f\n", direct.median, direct.p99);
    std::printf("  through the Note Tutor     median %.3f  p99 %.3f\n", tutor.median, tutor.p99);
    std::printf("  ratio                      median %.2f  p99 %.2f\n",
                tutor.median / direct.median, tutor.p99 / direct.p99);
    reportRow("MIDI in to out through the Note Tutor, median", tutor.median, "direct JACK loop",
              direct.median, "ms");
    return true;
}

bool burst() {
    testing_support::TestPlatform test;
    shell::App app(test.platform);
    prepareApp(app);
    app.output.openMidiOutput();
    app.state.musicOn = true;
    playKeyboard(app);
    QCoreApplication::processEvents();
    test.midiOut->clear();

    std::vector<std::uint32_t> notes;
    for (int i = 0; i < burstCount; ++i)
        notes.push_back(sound::packMessage(0x90, 36 + (i * 5) % 53, 1 + i % 127));
    const long before = peakKilobytes();

    // A precise timer ticking every millisecond shows how long the event loop was held up.
    double longestGap = 0;
    Clock::time_point lastTick = Clock::now();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longestGap = std::max(longestGap, ms(now - lastTick));
        lastTick = now;
        if (test.midiOut->messages().size() >= notes.size())
            loop.quit();
    });
    ticker.start(1);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    const Clock::time_point start = Clock::now();
    lastTick = start;
    test.midiIn->sendFromThread(notes);
    loop.exec();
    const double total = ms(Clock::now() - start);

    std::vector<std::uint32_t> expected;
    for (std::uint32_t packed : notes)
        expected.push_back(sound::noteOnMessage(static_cast<int>((packed >> 8) & 0xFF)));
    const bool inOrder = test.midiOut->messages() == expected;
    std::printf("Burst of %d note-ons into the Note Tutor:\n", burstCount);
    std::printf("  delivered %zu, in order: %s, in %.1f ms\n", test.midiOut->messages().size(),
                inOrder ? "yes" : "NO", total);
    std::printf("  peak resident memory %ld kB (%+ld kB during the burst)\n", peakKilobytes(),
                peakKilobytes() - before);
    std::printf("  longest time without processing events %.2f ms\n", longestGap);
    reportRow("10,000-note burst, all in order", total, "limit", 100.0, "ms");
    reportRow("longest stall during the burst", longestGap, "limit", 10.0, "ms");
    return inOrder;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const bool jack = jackLatency();
    const bool flood = burst();
    return jack && flood ? 0 : 1;
}
