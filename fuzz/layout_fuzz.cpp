// Fuzzes the large-font layout file reader: any bytes read to an end without a crash, and never
// to more records than two fields of at least a byte each allow.
#include "shell/largefonts.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const shell::LayoutRecords read = shell::readLayoutRecords(file);
    if (read.records < 0 || static_cast<std::size_t>(read.records) * 2 > size)
        std::abort();
    return 0;
}
