// The sound settings as a value: stored texts matched to the devices present, and the entries
// of the device lists.
#include "sound/soundsettingsvalue.h"

#include <gtest/gtest.h>

using sound::SoundSettings;
using sound::StoredSoundSettings;

namespace {

constexpr char mapper[] = "MS MIDI Mapper";

} // namespace

TEST(SoundSettingsValue, EntriesAreTheMapperThenTheDevicesAndTheLaterEqualNameWins) {
    const auto entries = sound::deviceEntries({"Synth", "Port", "Synth", mapper, ""});
    EXPECT_EQ(entries, (std::vector<std::string>{mapper, "Synth", "Port", "Synth", mapper, ""}));
    const std::pair<std::string, int> rows[] = {
        {"Port", 2}, {"Synth", 3}, {mapper, 4}, {"", 5}, {"port", -1}, {"Port ", -1},
    };
    for (const auto& [name, entry] : rows)
        EXPECT_EQ(sound::entryNamed(entries, name), entry) << '"' << name << '"';
    EXPECT_EQ(sound::entryNamed({}, mapper), -1);

    EXPECT_EQ(sound::deviceIdOfEntry(0), -1) << "the mapper";
    EXPECT_EQ(sound::deviceIdOfEntry(3), 2);
    EXPECT_EQ(sound::deviceIdOfEntry(-1), std::nullopt);
}

TEST(SoundSettingsValue, StoredTextsMatchTheDevicesPresentOrTakeTheirDefaults) {
    struct Row {
        const char* what;
        StoredSoundSettings stored;
        std::vector<std::string> outputs, inputs;
        SoundSettings expected;
    };
    const Row rows[] = {
        {"nothing stored", {}, {"Synth"}, {"Keys"}, {mapper, mapper, 0}},
        {"no devices", {}, {}, {}, {mapper, mapper, 0}},
        {"devices present",
         {"Port B", "Keys", "19"},
         {"Synth", "Port B"},
         {"Keys"},
         {"Port B", "Keys", 19}},
        {"the mapper", {mapper, mapper, "0"}, {"Synth"}, {"Keys"}, {mapper, mapper, 0}},
        {"unplugged: output none, input the mapper",
         {"Gone", "Gone", "5"},
         {"Synth"},
         {"Keys"},
         {"", mapper, 5}},
        {"case and blanks count", {"synth", "Keys ", {}}, {"Synth"}, {"Keys"}, {"", mapper, 0}},
        {"an empty output stored by a save without a choice",
         {"", {}, {}},
         {"Synth"},
         {},
         {"", mapper, 0}},
        {"bad instrument", {{}, {}, "200"}, {}, {}, {mapper, mapper, 0}},
        {"input name matched only among inputs",
         {{}, "Synth", {}},
         {"Synth"},
         {"Keys"},
         {mapper, mapper, 0}},
    };
    for (const Row& row : rows) {
        const SoundSettings got = sound::matchStoredSettings(
            row.stored, sound::deviceEntries(row.outputs), sound::deviceEntries(row.inputs));
        EXPECT_EQ(got.midiOut, row.expected.midiOut) << row.what;
        EXPECT_EQ(got.midiIn, row.expected.midiIn) << row.what;
        EXPECT_EQ(got.instrument, row.expected.instrument) << row.what;
    }
}

TEST(SoundSettingsValue, InstrumentTextGivesItsLeadingNumberWhenInRange) {
    const std::pair<std::string, int> rows[] = {
        {"0", 0},
        {"19", 19},
        {"127", 127},
        {"128", 0},
        {"-1", 0},
        {"-0", 0},
        {"abc", 0},
        {"", 0},
        {"19abc", 19},
        {" 7", 7},
        {"+5", 5},
        {"1 9", 1},
        {"00000000000000000042", 42},
        {"99999999999999999999999", 0},
    };
    for (const auto& [text, program] : rows)
        EXPECT_EQ(sound::instrumentFromText(text), program) << '"' << text << '"';
}
