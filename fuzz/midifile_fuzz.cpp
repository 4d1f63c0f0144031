// Fuzzes the theme file loader: the check must never crash, and what it passes on to the player
// must load in FluidSynth's player without a crash either.
#include "platform/midifilecheck.h"

#include <fluidsynth.h>

#include <cstddef>
#include <cstdint>

namespace {

int ignoreEvent(void*, fluid_midi_event_t*) {
    return FLUID_OK;
}

// The player reads the file on its first tick, driven here by rendering a few blocks.
void loadInPlayer(const std::uint8_t* data, std::size_t size) {
    static fluid_settings_t* settings = [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        fluid_settings_t* s = new_fluid_settings();
        fluid_settings_setint(s, "player.reset-synth", 0);
        fluid_settings_setint(s, "synth.polyphony", 1);
        return s;
    }();
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_set_playback_callback(player, ignoreEvent, nullptr);
    fluid_player_add_mem(player, data, size);
    fluid_player_play(player);
    float left[64], right[64];
    for (int block = 0; block < 4; ++block)
        fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
    fluid_player_stop(player);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::MidiFileCheck check = platform::checkMidiFile({data, size});
    if (check.valid)
        loadInPlayer(check.playable.data(), check.playable.size());
    return 0;
}
