// Fuzzes the recording reader: any bytes must read without a crash, and every note it gives
// must be one of a key the keyboard shows whole.
#include "sound/recording.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sound::RecordingReader reader(buffer);
    while (const std::optional<int> note = reader.nextNote())
        if (*note < sound::lowestRecordedNote || *note > sound::highestRecordedNote)
            std::abort();
    return 0;
}
