// The real MIDI output where the synthesiser cannot be built: ids and handles that are no good.
#include "platform/realbackends.h"
#include "platform/synthengine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>

namespace {

using namespace platform;

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool wasSet_;
    QByteArray old_;
};

std::vector<std::string> names(MidiOut& out) {
    std::vector<std::string> result;
    const int count = out.deviceCount();
    for (int i = 0; i < count; ++i)
        result.push_back(out.deviceName(i));
    return result;
}

class RealMidiOutWithoutSynth : public testing::Test {
  protected:
    QTemporaryDir dir;
    ScopedEnv soundFont{"KLAVORIN_SOUNDFONT", dir.filePath("none.sf2").toUtf8()};
    std::unique_ptr<MidiOut> out = makeRealMidiOut();
};

TEST_F(RealMidiOutWithoutSynth, ListsNoSynthesiser) {
    for (const std::string& name : names(*out)) {
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name, synthDeviceName);
    }
    EXPECT_EQ(out->deviceName(out->deviceCount()), "");
    EXPECT_EQ(out->deviceName(-1), "");
}

TEST_F(RealMidiOutWithoutSynth, BadDeviceIdsFailWithoutAHandle) {
    const int count = out->deviceCount();
    std::vector<int> badIds = {count, count + 1000, -2, std::numeric_limits<int>::min()};
    if (count == 0)
        badIds.push_back(midiMapperId); // the mapper has nothing to open
    for (int id : badIds) {
        MidiOutHandle handle = 12345;
        EXPECT_EQ(out->open(id, &handle), midiErrBadDeviceId) << id;
        EXPECT_EQ(handle, 0) << id;
    }
    EXPECT_NE(out->open(midiMapperId, nullptr), midiOk);
}

TEST_F(RealMidiOutWithoutSynth, UnknownHandlesAreRefused) {
    for (MidiOutHandle handle : {MidiOutHandle{0}, MidiOutHandle{1}, MidiOutHandle{-7}}) {
        EXPECT_EQ(out->shortMessage(handle, 0x00643C90), midiErrInvalidHandle);
        EXPECT_EQ(out->reset(handle), midiErrInvalidHandle);
        EXPECT_EQ(out->close(handle), midiErrInvalidHandle);
    }
}

// The theme's player calls the output from its own thread while the interface thread lists
// the devices and opens and closes handles; ThreadSanitizer checks that every call is locked.
TEST_F(RealMidiOutWithoutSynth, CallsFromSeveralThreadsAreSerialised) {
    std::atomic<bool> done = false;
    const auto play = [&] {
        while (!done) {
            out->shortMessage(1, 0x00643C90);
            out->reset(1);
            out->deviceName(0);
        }
    };
    std::thread player(play);
    std::thread other(play);
    for (int i = 0; i < 200; ++i) {
        const int count = out->deviceCount();
        MidiOutHandle handle = 0;
        if (out->open(count > 0 ? 0 : midiMapperId, &handle) == midiOk) {
            EXPECT_EQ(out->close(handle), midiOk);
        }
        EXPECT_EQ(out->deviceName(count), "");
    }
    done = true;
    player.join();
    other.join();
}

} // namespace
