// Fuzzes what incoming and outgoing short messages turn into: key presses and wire bytes.
#include "platform/shortmessage.h"
#include "sound/midiinput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t packed = 0;
    std::memcpy(&packed, data, size < sizeof packed ? size : sizeof packed);
    const sound::KeyEvent event = sound::keyEventFor(packed);
    if (event.action != sound::KeyAction::none && (event.key < 0 || event.key > 52))
        std::abort(); // a key outside the playable range must never come out
    platform::unpackShortMessage(packed);
    return 0;
}
