// The diagnostic log: written only when kvlog.txt already exists, one CR LF line per event.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace base {

class LogFile {
  public:
    // Truncates an existing file and keeps it open; returns its file number, or -1 when
    // the file is absent or cannot be read or written (logging is then off, without a message).
    int openLogFile(const QString& path);
    // Appends one line when the log is open.
    void writeLog(const QString& line);
    bool isOpen() const { return file_ != nullptr; }

  private:
    std::unique_ptr<QFile> file_;
};

// Numbers in log lines: a leading blank for 0 and above, the minus sign otherwise.
QString formatLogNumber(long value);

} // namespace base
