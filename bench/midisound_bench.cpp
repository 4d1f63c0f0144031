// MIDI in to sound over JACK: a note sent into "Klavorin Input" while the Note Tutor plays the
// built-in synthesiser, next to the fluidsynth program started on the same server with the same
// SoundFont, both sent each note in the same cycle. Each sample runs on the server's frame clock,
// from the cycle the note is sent in (the cycle both programs receive it in) to the first period
// above -60 dBFS at a client listening to the program's audio. With KLAVORIN_BENCH_CLIENT set,
// the program measured is the one running with that JACK client name, its Note Tutor open
// (bench/midisound-desktop.sh starts it on a display), rather than the App in this process.
#include "support/jackkeyboard.h"
#include "support/testplatform.h"

#include "platform/realbackends.h"
#include "platform/synthengine.h"
#include "sound/frmsetup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fluidsynthprogram.h"
#include "jackonsetprobe.h"
#include "notetutorapp.h"
#include "report.h"
#include "threadticks.h"

namespace {

using bench::EventLoopWait;
using bench::NoteSender;
using bench::OnsetWatch;

constexpr int noteCount = 200;
constexpr int warmUpCount = 10;
constexpr float audibleDbfs = -60.0f;
constexpr int quietPeriods = 4;        // below the audible level this long before each note
constexpr std::uint8_t velocity = 100; // the Note Tutor's own
constexpr int notes[] = {72, 74, 76, 77, 79, 81, 83, 84}; // high notes: short tails
constexpr char fluidsynthClient[] = "klvbench-fluidsynth";
// Frames of a note's start compared with the note rendered alone: before any reverb returns.
constexpr int matchFrames = 256;

// One program under test: the client that sends it notes and the one that listens to it.
struct Probe {
    const char* name;
    NoteSender sender;
    OnsetWatch watch;
};

struct Sample {
    int toPeriod;  // frames from the sending cycle to the first audible period
    int toStart;   // cycles from the sending one to the one the synthesiser started the note in
    double misfit; // of that start: remaining energy against the note's, 0 when exact
};

// The first frames of each note rendered alone in periods from a cycle's start, left channel:
// what the synthesiser plays, however late the note reaches it.
std::map<int, std::vector<float>> renderedAlone(const std::string& soundFont, int period) {
    std::map<int, std::vector<float>> alone;
    auto engine = platform::SynthEngine::create(soundFont);
    if (!engine)
        return alone;
    std::vector<float> left(static_cast<std::size_t>(period)), right(left.size());
    for (int note : notes) {
        engine->send(static_cast<std::uint32_t>(0x90 | note << 8 | velocity << 16));
        std::vector<float>& start = alone[note];
        while (start.size() < matchFrames) {
            engine->render(left.data(), right.data(), period);
            start.insert(start.end(), left.begin(), left.end());
        }
        start.resize(matchFrames);
        engine->allNotesOff();
        for (int done = 0; done < 96000; done += period) // the release and the reverb die away
            engine->render(left.data(), right.data(), period);
    }
    return alone;
}

// The cycle, counted from the one the note was sent in, from whose start the recorded sound
// matches the note rendered alone best. The tail of the notes before stays below the audible
// level, far below the note's first frames.
std::pair<int, double> startCycle(const std::vector<float>& recorded, int sentAt,
                                  const std::vector<float>& alone, int period) {
    double energy = 0;
    for (float x : alone)
        energy += double(x) * x;
    std::pair<int, double> best{-1, 1e300};
    for (int cycle = 0; sentAt + cycle * period + matchFrames <= int(recorded.size()); ++cycle) {
        double misfit = 0;
        for (int i = 0; i < matchFrames; ++i) {
            const double d =
                recorded[std::size_t(sentAt + cycle * period + i)] - alone[std::size_t(i)];
            misfit += d * d;
        }
        if (misfit < best.second)
            best = {cycle, misfit};
    }
    best.second /= energy;
    return best;
}

// One note sent to every probe in the same cycle: silence first, then the note-on and its onset,
// then the note-off. Appends a sample to each probe's list.
bool measureNote(const std::vector<Probe*>& probes, EventLoopWait& wait, int note,
                 const std::vector<float>& alone, int period,
                 std::map<const Probe*, std::vector<Sample>>* samples) {
    const auto allEnded = [&] {
        return std::all_of(probes.begin(), probes.end(),
                           [](const Probe* p) { return p->watch.ended(); });
    };
    const auto failed = [&](const char* what) {
        for (const Probe* p : probes)
            if (!p->watch.ended() || !p->sender.sent())
                std::printf("  %s: %s\n", p->name, what);
        return false;
    };
    // Ends the note wherever it went out, so that the next try starts from silence.
    const auto unheard = [&](const Probe* missed) {
        std::printf("  %s: a note was never heard\n", missed->name);
        for (Probe* p : probes)
            if (p->sender.sent())
                p->sender.send({0x80, static_cast<std::uint8_t>(note), 64});
        return false;
    };
    for (Probe* p : probes)
        p->watch.watchForQuiet(audibleDbfs, quietPeriods);
    if (!wait.until(allEnded, 5000))
        return failed("never quiet");
    if (!std::all_of(probes.begin(), probes.end(), [](Probe* p) { return p->sender.sent(); }))
        return failed("a message never went out");
    for (Probe* p : probes) {
        p->watch.watchForOnset();
        p->sender.send({0x90, static_cast<std::uint8_t>(note), velocity});
    }
    if (!wait.until(allEnded, 2000)) {
        failed("a note was never heard");
        return unheard(probes.front());
    }
    for (const Probe* p : probes)
        if (!p->watch.onset().heard)
            return unheard(p);
    for (Probe* p : probes) {
        const OnsetWatch::Onset onset = p->watch.onset();
        const jack_nframes_t sent = p->sender.sentFrame();
        const auto [cycle, misfit] = startCycle(
            p->watch.recorded(), static_cast<int>(sent - onset.recordFrame), alone, period);
        if (samples)
            samples->operator[](p).push_back(
                {static_cast<int>(onset.periodFrame - sent), cycle, misfit});
        p->sender.send({0x80, static_cast<std::uint8_t>(note), 64}); // out before the next quiet
    }
    return true;
}

template <typename T> T rankedAt(std::vector<T> values, double q) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

struct Result {
    int median = 0, p99 = 0; // frames to the first audible period
    int medianCycles = 0;    // from the cycle a note arrives in to the one it starts in
};

Result summarise(const char* name, const std::vector<Sample>& samples, int period, double frameMs) {
    Result r;
    std::vector<int> toPeriod, cycles;
    std::vector<double> misfits;
    std::map<int, int> cycleCounts;
    for (const Sample& sample : samples) {
        toPeriod.push_back(sample.toPeriod);
        cycles.push_back(sample.toStart);
        misfits.push_back(sample.misfit);
        ++cycleCounts[sample.toStart];
    }
    r.median = rankedAt(toPeriod, 0.5);
    r.p99 = rankedAt(toPeriod, 0.99);
    r.medianCycles = rankedAt(cycles, 0.5);
    std::printf("  %s\n", name);
    std::printf("    to the first period above %.0f dBFS: median %d frames = %.2f cycles = %.3f "
                "ms, p99 %d frames = %.2f cycles = %.3f ms, max %d frames\n",
                audibleDbfs, r.median, double(r.median) / period, r.median * frameMs, r.p99,
                double(r.p99) / period, r.p99 * frameMs, rankedAt(toPeriod, 1.0));
    std::printf("    started by the synthesiser, cycles after the one it arrived in:");
    for (const auto& [cycle, count] : cycleCounts)
        std::printf("  %d: %d notes", cycle, count);
    std::printf("  (misfit of the match: median %.2g, worst %.2g)\n", rankedAt(misfits, 0.5),
                rankedAt(misfits, 1.0));
    return r;
}

// User and system ticks a process has spent, from /proc; -1 when it is gone.
long processTicks(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i >= 14)
            ticks += std::stol(field);
    return ticks;
}

// A burst of note-ons and note-offs from one client to both programs at once, as fast as the
// cycles take them: the ticks each spends until both have been quiet for a whole second (the
// same stretch for both), and how long until each is quiet again, next to each other. A
// program is busy in a tenth of a second it spends more than a tick of: the idle JACK client
// spends about a fiftieth.
void measureBurst(const std::string& klavorinInput, qint64 klavorinPid,
                  const std::string& fluidsynthInput, qint64 fluidsynthPid) {
    constexpr int burstNotes = 10000;
    testing_support::JackKeyboard burst("klvbench-burst");
    if (!burst.isOpen() || !burst.connectTo(klavorinInput) || !burst.connectTo(fluidsynthInput)) {
        std::printf("burst: the sender does not connect\n");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const qint64 pids[] = {klavorinPid, fluidsynthPid};
    long start[2], last[2];
    double busyUntil[2] = {0, 0};
    std::map<std::string, long> threadsBefore[2];
    for (int i = 0; i < 2; ++i) {
        start[i] = last[i] = processTicks(pids[i]);
        threadsBefore[i] = threadTicks(std::to_string(pids[i]));
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int n = 0; n < burstNotes; ++n) {
        const auto note = static_cast<std::uint8_t>(36 + n % 53);
        burst.send({0x90, note, velocity});
        burst.send({0x80, note, 64});
    }
    double now = 0;
    while (now - std::max(busyUntil[0], busyUntil[1]) < 1.0 && now < 60) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        now = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (int i = 0; i < 2; ++i) {
            const long ticks = processTicks(pids[i]);
            if (ticks - last[i] > 1)
                busyUntil[i] = now;
            last[i] = ticks;
        }
    }
    std::printf("burst of %d notes into both programs: the program %ld ticks, busy %.2f s; "
                "fluidsynth %ld ticks, busy %.2f s\n",
                burstNotes, last[0] - start[0], busyUntil[0], last[1] - start[1], busyUntil[1]);
    for (int i = 0; i < 2; ++i)
        std::printf("  %s by thread: %s\n", i == 0 ? "the program" : "fluidsynth",
                    busyThreads(threadsBefore[i], threadTicks(std::to_string(pids[i]))).c_str());
    reportRow("burst of 10,000 notes into the Note Tutor on a display, CPU ticks",
              double(last[0] - start[0]), "fluidsynth program", double(last[1] - start[1]),
              "ticks");
    reportRow("burst of 10,000 notes into the Note Tutor on a display, busy for", busyUntil[0],
              "fluidsynth program", busyUntil[1], "s");
}

std::vector<std::string> portsOf(jack_client_t* client, const char* pattern, const char* type,
                                 unsigned long flags) {
    std::vector<std::string> names;
    const char** ports = jack_get_ports(client, pattern, type, flags);
    for (const char** p = ports; p && *p; ++p)
        names.emplace_back(*p);
    if (ports)
        jack_free(ports);
    return names;
}

bool run() {
    const std::string soundFont = platform::SynthEngine::findSoundFont();
    if (soundFont.empty()) {
        std::printf("MIDI in to sound: skipped, no SoundFont\n");
        return true;
    }
    EventLoopWait wait;
    const auto wake = [&] { wait.wake(); };
    Probe klavorin{"Note Tutor, built-in synthesiser", NoteSender("klvbench-to-klavorin"),
                   OnsetWatch("klvbench-hears-klavorin", audibleDbfs, wake)};
    Probe fluidsynth{"fluidsynth program", NoteSender("klvbench-to-fluidsynth"),
                     OnsetWatch("klvbench-hears-fluidsynth", audibleDbfs, wake)};
    testing_support::JackKeyboard idle("klvbench-idle"); // the Note Tutor's chosen input
    if (!klavorin.sender.isOpen() || !klavorin.watch.isOpen() || !fluidsynth.sender.isOpen() ||
        !fluidsynth.watch.isOpen() || !idle.isOpen()) {
        std::printf("MIDI in to sound: skipped, no JACK server\n");
        return true;
    }
    const int period = static_cast<int>(klavorin.watch.periodFrames());
    const double frameMs = 1000.0 / klavorin.watch.sampleRate();
    const std::map<int, std::vector<float>> alone = renderedAlone(soundFont, period);
    if (alone.size() != std::size(notes)) {
        std::printf("MIDI in to sound: the SoundFont %s does not sound\n", soundFont.c_str());
        return false;
    }

    // With JACK audio and MIDI and the gain of the built-in synthesiser (FluidSynth's default).
    bench::FluidsynthProgram fluidsynthProgram;
    const QString id = QString::fromLatin1(fluidsynthClient);
    const bool withFluidsynth = fluidsynthProgram.start(
        {"-a", "jack", "-m", "jack", "-r", "48000", "-g", "0.2", "-o", "audio.jack.id=" + id, "-o",
         "midi.jack.id=" + id, QString::fromStdString(soundFont)});
    if (!withFluidsynth)
        std::printf("fluidsynth program not found: measured alone\n");

    const std::string external = qEnvironmentVariable("KLAVORIN_BENCH_CLIENT").toStdString();
    testing_support::TestPlatform test;
    std::unique_ptr<shell::App> app;
    if (external.empty()) {
        test.platform.midiOut = platform::makeRealMidiOut();
        test.platform.midiIn = platform::makeRealMidiIn();
        app = std::make_unique<shell::App>(test.platform);
        prepareApp(*app);
        sound::FrmSetup& setup = app->frmSetup();
        const int out = setup.OutList->findText(QString::fromLatin1(platform::synthDeviceName));
        const int in = setup.InList->findText(QString::fromStdString(idle.sendPortName()));
        if (out <= 0 || in <= 0) {
            std::printf("MIDI in to sound: the synthesiser or the idle keyboard is not listed\n");
            return false;
        }
        // Only the own port carries notes: the chosen input never plays.
        setup.OutList->setCurrentIndex(out);
        setup.InList->setCurrentIndex(in);
        app->state.midiOutDeviceId = out - 1;
        app->output.openMidiOutput();
        app->state.musicOn = true;
        playKeyboard(*app);
    }

    jack_client_t* client = klavorin.sender.client();
    const std::string own_client = "^" + (external.empty() ? std::string("Klavorin") : external);
    const std::vector<std::string> own = portsOf(client, (own_client + ":Klavorin Input$").c_str(),
                                                 JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    const std::vector<std::string> synth = portsOf(client, (own_client + ":Synthesiser ").c_str(),
                                                   JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    if (own.size() != 1 || synth.size() != 2 || !klavorin.sender.connectTo(own[0]) ||
        !klavorin.watch.listenTo(synth[0], synth[1])) {
        std::printf("MIDI in to sound: Klavorin's JACK ports are not there (%zu input, %zu "
                    "audio)\n",
                    own.size(), synth.size());
        return false;
    }

    std::vector<Probe*> probes{&klavorin};
    std::string fluidsynthMidiInput;
    if (withFluidsynth) {
        // Its ports appear once the SoundFont has loaded.
        const std::string prefix = std::string("^") + fluidsynthClient + ":";
        QTimer recheck;
        QObject::connect(&recheck, &QTimer::timeout, [&] { wait.wake(); });
        recheck.start(20);
        std::vector<std::string> midi, audio;
        fluidsynthMidiInput.clear();
        wait.until(
            [&] {
                midi = portsOf(client, prefix.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
                audio = portsOf(client, prefix.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
                return midi.size() == 1 && audio.size() == 2;
            },
            10000);
        recheck.stop();
        // jack_get_ports lists a client's ports in the order registered: left, then right.
        if (midi.size() != 1 || audio.size() != 2 || !fluidsynth.sender.connectTo(midi[0]) ||
            !fluidsynth.watch.listenTo(audio[0], audio[1])) {
            std::printf("MIDI in to sound: the fluidsynth program's ports are not there\n");
            return false;
        }
        probes.push_back(&fluidsynth);
        fluidsynthMidiInput = midi[0];
    }
    QTest::qWait(100); // the connections take effect in the next cycles

    std::map<const Probe*, std::vector<Sample>> samples;
    // A program started outside may still be opening its input.
    for (int tries = 0; !external.empty() && tries < 20; ++tries) {
        if (measureNote(probes, wait, notes[0], alone.at(notes[0]), period, nullptr))
            break;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // On a busy machine a note may now and then miss its second of recording: it is measured
    // again, a few times a round at most, and counted.
    constexpr int triesAgainAllowed = 5;
    int triedAgain = 0;
    bool ok = true;
    for (int i = 0; i < warmUpCount + noteCount && ok; ++i) {
        const int note = notes[static_cast<std::size_t>(i) % std::size(notes)];
        ok = measureNote(probes, wait, note, alone.at(note), period,
                         i >= warmUpCount ? &samples : nullptr);
        if (!ok && triedAgain < triesAgainAllowed) {
            ++triedAgain;
            --i;
            ok = true;
        }
    }
    if (triedAgain > 0)
        std::printf("notes measured again after a failed try: %d\n", triedAgain);
    const double seconds = elapsed.elapsed() / 1000.0;
    // KLAVORIN_BENCH_PID: the process of the program measured, for the burst.
    if (const qint64 pid = qEnvironmentVariableIntValue("KLAVORIN_BENCH_PID");
        ok && pid > 0 && withFluidsynth)
        measureBurst(own[0], pid, fluidsynthMidiInput, fluidsynthProgram.pid());
    app.reset();
    fluidsynthProgram.stop();
    if (!ok)
        return false;

    std::printf("MIDI in to sound over JACK, %d notes each, %d frames a cycle at %u Hz, in %.1f s"
                " (counted from the cycle a note-on is sent in, the one it arrives in):\n",
                noteCount, period, klavorin.watch.sampleRate(), seconds);
    const Result k = summarise(external.empty() ? klavorin.name : "the program on a display",
                               samples[&klavorin], period, frameMs);
    const std::string where = external.empty() ? "Note Tutor" : "Note Tutor on a display";
    if (!withFluidsynth) {
        reportRow(("MIDI in to sound, " + where + ", median").c_str(), k.median * frameMs, "", 0,
                  "ms");
        return true;
    }
    const Result f = summarise(fluidsynth.name, samples[&fluidsynth], period, frameMs);
    reportRow(("MIDI in to sound, " + where + ", median").c_str(), k.median * frameMs,
              "fluidsynth program", f.median * frameMs, "ms");
    reportRow(("MIDI in to sound, " + where + ", p99").c_str(), k.p99 * frameMs,
              "fluidsynth program", f.p99 * frameMs, "ms");
    // Through the end of the first audible period: the sound is out by then.
    reportRow(
        ("MIDI in to sound, " + where + ", to the first audible period's end, median").c_str(),
        (k.median + period) * frameMs, "fluidsynth program", (f.median + period) * frameMs, "ms");
    reportRow(("MIDI in to synthesiser, " + where + ", cycles after arrival, median").c_str(),
              k.medianCycles, "fluidsynth program", f.medianCycles, "cycles");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    return run() ? 0 : 1;
}
