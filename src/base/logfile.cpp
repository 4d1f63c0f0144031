#include "base/logfile.h"

#include <QFileInfo>

namespace base {

int LogFile::openLogFile(const QString& path) {
    file_.reset();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return -1;
    // Opened for reading first: a file that exists but cannot be read leaves logging off.
    if (QFile probe(path); !probe.open(QIODevice::ReadOnly))
        return -1;
    auto file = std::make_unique<QFile>(path);
    // Unbuffered, so every line is on disk even if the process ends abruptly.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return -1;
    file_ = std::move(file);
    return 1;
}

void LogFile::writeLog(const QString& line) {
    if (!file_)
        return;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (file_->write(bytes) != bytes.size())
        file_.reset(); // a full disk or a vanished file ends logging quietly
}

QString formatLogNumber(long value) {
    return value >= 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
}

} // namespace base
