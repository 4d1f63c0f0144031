// Fuzzes the help file reader: any bytes must parse without a crash or an unbounded result.
#include "platform/helpfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::parseHelpFile(bytes);
    return 0;
}
