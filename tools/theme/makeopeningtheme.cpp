// Writes Klavorin's opening theme, a Standard MIDI File of about eight seconds:
//   make_opening_theme resources/data/opening.mid
// Four bars at 120 beats a minute in C major: a rising melody over a walking left hand and a
// soft string pad (C, F-G, A minor-G7), landing on a held C major chord.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int division = 480; // ticks per quarter note
constexpr int quarter = division;
constexpr int eighth = division / 2;
constexpr int microsecondsPerQuarter = 500000;
constexpr int endTick = 16 * quarter + quarter * 2 / 5; // 8.2 s: the player's cut-off comes first

struct Event {
    int tick;
    int order; // at one tick: settings, note-offs, note-ons, the end of the track
    std::vector<std::uint8_t> bytes;
};

struct Track {
    std::vector<Event> events;

    void meta(int tick, std::uint8_t type, std::vector<std::uint8_t> data) {
        std::vector<std::uint8_t> bytes{0xFF, type, static_cast<std::uint8_t>(data.size())};
        bytes.insert(bytes.end(), data.begin(), data.end());
        events.push_back({tick, 0, bytes});
    }
    void control(int tick, int channel, int controller, int value) {
        events.push_back(
            {tick,
             0,
             {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
              static_cast<std::uint8_t>(value)}});
    }
    void program(int tick, int channel, int number) {
        events.push_back(
            {tick,
             0,
             {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(number)}});
    }
    void note(int tick, int length, int channel, int key, int velocity) {
        const auto k = static_cast<std::uint8_t>(key);
        events.push_back(
            {tick,
             2,
             {static_cast<std::uint8_t>(0x90 | channel), k, static_cast<std::uint8_t>(velocity)}});
        events.push_back({tick + length, 1, {static_cast<std::uint8_t>(0x80 | channel), k, 64}});
    }
    void name(const std::string& text) { meta(0, 0x03, {text.begin(), text.end()}); }
};

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value && n < 4);
    while (n-- > 0)
        out.push_back(static_cast<std::uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

std::vector<std::uint8_t> trackChunk(Track track) {
    track.events.push_back({endTick, 3, {0xFF, 0x2F, 0}});
    std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    int last = 0;
    for (const Event& e : track.events) {
        putVarLength(body, static_cast<std::uint32_t>(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Track conductor() {
    Track t;
    t.name("Klavorin opening theme");
    t.meta(0, 0x58, {4, 2, 24, 8}); // 4/4
    t.meta(0, 0x51,
           {static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
            static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
            static_cast<std::uint8_t>(microsecondsPerQuarter)});
    return t;
}

Track rightHand() {
    constexpr int channel = 0;
    Track t;
    t.name("Right hand");
    t.program(0, channel, 0); // acoustic grand piano
    struct Note {
        int eighthIndex, eighths, key, velocity;
    };
    const Note melody[] = {
        {0, 1, 67, 84},   {1, 1, 72, 86},  {2, 1, 76, 88},  {3, 1, 79, 92},  {4, 2, 76, 88},
        {6, 2, 72, 84},   {8, 1, 69, 86},  {9, 1, 72, 88},  {10, 1, 77, 92}, {11, 1, 81, 96},
        {12, 1, 79, 92},  {13, 1, 77, 88}, {14, 2, 74, 86}, {16, 1, 76, 90}, {17, 1, 81, 96},
        {18, 1, 84, 104}, {19, 1, 83, 98}, {20, 1, 81, 94}, {21, 1, 79, 90}, {22, 1, 77, 86},
        {23, 1, 74, 82},
    };
    for (const Note& n : melody)
        t.note(n.eighthIndex * eighth, n.eighths * eighth - 20, channel, n.key, n.velocity);
    for (int key : {64, 67, 72}) // the closing chord, E4 G4 C5
        t.note(24 * eighth, endTick - 24 * eighth, channel, key, 80);
    return t;
}

Track leftHand() {
    constexpr int channel = 1;
    Track t;
    t.name("Left hand");
    t.program(0, channel, 0);
    const int walk[] = {48, 55, 60, 55, 41, 48, 43, 50, 45, 52, 43, 47};
    for (int i = 0; i < 12; ++i)
        t.note(i * quarter, quarter - 30, channel, walk[i], 70);
    for (int key : {36, 48}) // C2 and C3 under the closing chord
        t.note(12 * quarter, endTick - 12 * quarter, channel, key, 72);
    return t;
}

Track strings() {
    constexpr int channel = 2;
    Track t;
    t.name("Strings");
    t.program(0, channel, 48); // string ensemble
    t.control(0, channel, 7, 64);
    struct Chord {
        int fromQuarter, quarters;
        int keys[3];
    };
    const Chord chords[] = {{0, 4, {60, 64, 67}},
                            {4, 2, {57, 60, 65}},
                            {6, 2, {59, 62, 67}},
                            {8, 2, {57, 60, 64}},
                            {10, 2, {59, 62, 65}}};
    for (const Chord& c : chords)
        for (int key : c.keys)
            t.note(c.fromQuarter * quarter, c.quarters * quarter, channel, key, 50);
    for (int key : {55, 60, 64})
        t.note(12 * quarter, endTick - 12 * quarter, channel, key, 50);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <opening.mid>\n", argv[0]);
        return 2;
    }
    const Track tracks[] = {conductor(), rightHand(), leftHand(), strings()};
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    putBigEndian(file, 6, 4);
    putBigEndian(file, 1, 2); // several tracks played together
    putBigEndian(file, std::size(tracks), 2);
    putBigEndian(file, division, 2);
    for (const Track& t : tracks) {
        const auto chunk = trackChunk(t);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
