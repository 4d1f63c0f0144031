// The theme sequencer: FluidSynth's MIDI file player, its events sent to the mapper device.
#include "platform/midifilecheck.h"
#include "platform/realbackends.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Words of a command; a word in double quotes may hold blanks.
std::vector<std::string> splitCommand(const std::string& command) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < command.size()) {
        if (std::isspace(static_cast<unsigned char>(command[i]))) {
            ++i;
            continue;
        }
        std::size_t end;
        if (command[i] == '"') {
            end = command.find('"', i + 1);
            if (end == std::string::npos)
                end = command.size();
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        end = i;
        while (end < command.size() && !std::isspace(static_cast<unsigned char>(command[end])))
            ++end;
        words.push_back(command.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string lowered(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// The whole file, or nothing when it cannot be read or is larger than any theme.
std::optional<std::vector<std::uint8_t>> readSmallFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > midiFileMaxBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

// The packed short message of a channel event, or 0 when the event is anything else.
std::uint32_t packChannelEvent(fluid_midi_event_t* event) {
    const int type = fluid_midi_event_get_type(event);
    const int channel = fluid_midi_event_get_channel(event);
    if (type < 0x80 || type >= 0xF0 || channel < 0 || channel > 15)
        return 0;
    int data1, data2 = 0;
    if (type == 0xE0) {
        const int bend = fluid_midi_event_get_pitch(event);
        data1 = bend & 0x7F;
        data2 = (bend >> 7) & 0x7F;
    } else {
        data1 = fluid_midi_event_get_key(event);
        if (type != 0xC0 && type != 0xD0)
            data2 = fluid_midi_event_get_value(event);
    }
    if (data1 < 0 || data1 > 127 || data2 < 0 || data2 > 127)
        return 0;
    return static_cast<std::uint32_t>(type | channel) | static_cast<std::uint32_t>(data1) << 8 |
           static_cast<std::uint32_t>(data2) << 16;
}

// Reset All Controllers leaves bank, volume and pan as they are: those are set to their
// General MIDI defaults of their own.
constexpr std::pair<std::uint32_t, std::uint32_t> defaultControllers[] = {
    {121, 0}, {0, 0}, {32, 0}, {7, 100}, {10, 64}};

// FluidSynth's player needs a synthesiser to exist; this one never sounds, since every event
// goes to our callback instead, and it stays tiny.
struct FilePlayer {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* host = nullptr;
    fluid_player_t* player = nullptr;

    FilePlayer() = default;
    FilePlayer(const FilePlayer&) = delete;
    FilePlayer& operator=(const FilePlayer&) = delete;
    ~FilePlayer() {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player); // joins the player's thread
        }
        if (host)
            delete_fluid_synth(host);
        if (settings)
            delete_fluid_settings(settings);
    }
};

class FilePlayerSequencer final : public Sequencer {
  public:
    explicit FilePlayerSequencer(MidiOut& output) : output_(output) {}
    ~FilePlayerSequencer() override { closeTheme(); }

    int sendCommand(const std::string& command, std::string* reply) override {
        if (reply)
            reply->clear();
        const std::vector<std::string> words = splitCommand(command);
        if (words.empty())
            return sequencerErrUnrecognisedCommand;
        const std::string verb = lowered(words[0]);
        if (verb == "open")
            return open(words);
        if (words.size() < 2)
            return sequencerErrUnrecognisedCommand;
        const bool known = !alias_.empty() && lowered(words[1]) == alias_;
        if (verb == "status") {
            if (reply)
                *reply = std::to_string(known ? position() : 0);
            if (!known)
                return sequencerErrNotOpen;
            return words.size() == 3 && lowered(words[2]) == "position"
                       ? sequencerOk
                       : sequencerErrUnrecognisedKeyword;
        }
        if (verb != "play" && verb != "close")
            return sequencerErrUnrecognisedCommand;
        if (!known)
            return sequencerErrNotOpen;
        if (verb == "close") {
            closeTheme();
            return sequencerOk;
        }
        const bool fromStart =
            words.size() == 2 || (words.size() == 4 && lowered(words[2]) == "from" &&
                                  words[3].find_first_not_of('0') == std::string::npos);
        return fromStart ? play() : sequencerErrUnrecognisedKeyword;
    }

  private:
    static int onEvent(void* data, fluid_midi_event_t* event) {
        // On the player's thread. Meta events such as tempo arrive here too: not for a device.
        auto* self = static_cast<FilePlayerSequencer*>(data);
        if (const std::uint32_t packed = packChannelEvent(event))
            self->output_.shortMessage(self->handle_, packed);
        return FLUID_OK;
    }
    static int onTick(void* data, int tick) {
        static_cast<FilePlayerSequencer*>(data)->tick_.store(tick, std::memory_order_relaxed);
        return FLUID_OK;
    }

    // open "<file>" [type sequencer] [alias <name>]
    int open(const std::vector<std::string>& words) {
        if (words.size() < 2)
            return sequencerErrUnrecognisedCommand;
        std::string alias = lowered(words[1]);
        for (std::size_t i = 2; i < words.size(); i += 2) {
            if (i + 1 >= words.size())
                return sequencerErrUnrecognisedKeyword;
            const std::string keyword = lowered(words[i]);
            if (keyword == "alias")
                alias = lowered(words[i + 1]);
            else if (keyword != "type" || lowered(words[i + 1]) != "sequencer")
                return sequencerErrUnrecognisedKeyword;
        }
        if (!alias_.empty())
            return sequencerErrDuplicateAlias;

        const std::string& path = words[1];
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            return sequencerErrFileNotFound;
        auto bytes = readSmallFile(path);
        if (!bytes)
            return sequencerErrInvalidFile;
        const MidiFileCheck check = checkMidiFile(*bytes);
        if (!check.valid)
            return sequencerErrInvalidFile;

        MidiOutHandle handle = 0;
        if (output_.open(midiMapperId, &handle) != midiOk || handle == 0)
            return sequencerErrNoMidiDevice;
        handle_ = handle; // before the player's thread exists, which reads it
        tick_.store(0);
        auto player = makePlayer(check.playable);
        if (!player) {
            output_.close(handle_);
            handle_ = 0;
            return sequencerErrHardware;
        }
        player_ = std::move(player);
        lastTick_ = check.lastTick;
        alias_ = alias;
        return sequencerOk;
    }

    std::unique_ptr<FilePlayer> makePlayer(const std::vector<std::uint8_t>& bytes) {
        auto p = std::make_unique<FilePlayer>();
        p->settings = new_fluid_settings();
        if (!p->settings)
            return nullptr;
        fluid_settings_setstr(p->settings, "player.timing-source", "system");
        fluid_settings_setint(p->settings, "player.reset-synth", 0);
        fluid_settings_setint(p->settings, "synth.polyphony", 1);
        fluid_settings_setint(p->settings, "synth.reverb.active", 0);
        fluid_settings_setint(p->settings, "synth.chorus.active", 0);
        p->host = new_fluid_synth(p->settings);
        if (!p->host)
            return nullptr;
        p->player = new_fluid_player(p->host);
        if (!p->player)
            return nullptr;
        fluid_player_set_playback_callback(p->player, &FilePlayerSequencer::onEvent, this);
        fluid_player_set_tick_callback(p->player, &FilePlayerSequencer::onTick, this);
        if (fluid_player_add_mem(p->player, bytes.data(), bytes.size()) != FLUID_OK)
            return nullptr;
        return p;
    }

    int play() {
        if (playing_)
            fluid_player_seek(player_->player, 0);
        else if (fluid_player_play(player_->player) != FLUID_OK)
            return sequencerErrHardware;
        playing_ = true;
        started_ = SteadyClock::now();
        return sequencerOk;
    }

    // Tenths of a second since the start; while playing never below 1, so that a query made
    // at once does not read as stopped.
    long long position() const {
        if (!playing_ || fluid_player_get_status(player_->player) != FLUID_PLAYER_PLAYING)
            return 0;
        if (tick_.load(std::memory_order_relaxed) >= lastTick_)
            return 0; // every event is out; the player itself reports done only later
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started_);
        return std::max<long long>(1, elapsed.count() / 100);
    }

    void closeTheme() {
        if (alias_.empty())
            return;
        player_.reset(); // no event arrives after this
        output_.reset(handle_);
        restoreControllers();
        output_.close(handle_);
        handle_ = 0;
        playing_ = false;
        alias_.clear();
    }

    // The output is the lessons' too: whatever the theme set on a channel, the lessons find
    // every controller at its default and the pitch bend centred.
    void restoreControllers() {
        for (std::uint32_t channel = 0; channel < 16; ++channel) {
            for (const auto& [controller, value] : defaultControllers)
                output_.shortMessage(handle_, (0xB0 | channel) | controller << 8 | value << 16);
            output_.shortMessage(handle_, (0xE0 | channel) | std::uint32_t{0x40} << 16);
        }
    }

    MidiOut& output_;
    std::string alias_; // empty while nothing is open
    MidiOutHandle handle_ = 0;
    std::unique_ptr<FilePlayer> player_;
    long long lastTick_ = 0;
    std::atomic<int> tick_{0};
    bool playing_ = false;
    SteadyClock::time_point started_;
};

} // namespace

std::unique_ptr<Sequencer> makeThemeSequencer(MidiOut& output) {
    return std::make_unique<FilePlayerSequencer>(output);
}

} // namespace platform
