// Fuzzes the check made before FluidSynth's loader sees a SoundFont file.
#include "fuzzfile.h"

#include "platform/synthengine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::writeFile("font.sf2", data, size);
    platform::SynthEngine::isSoundFontFile(path);
    std::remove(path.c_str());
    return 0;
}
