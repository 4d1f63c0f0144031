#include "sound/recording.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sound {

namespace {

// The leading number of a field, fed a byte at a time: blanks, an optional sign, digits.
class FieldNumber {
  public:
    void feed(char c) {
        switch (stage_) {
        case Stage::blanks:
            if (c == ' ' || c == '\t')
                return;
            stage_ = Stage::sign;
            [[fallthrough]];
        case Stage::sign:
            stage_ = Stage::digits;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                return;
            }
            [[fallthrough]];
        case Stage::digits:
            if (c < '0' || c > '9') {
                stage_ = Stage::done;
                return;
            }
            hasDigits_ = true;
            if (value_ <= highestRecordedNote) // larger values are out of range anyway
                value_ = value_ * 10 + (c - '0');
            return;
        case Stage::done:
            return;
        }
    }

    std::optional<int> note() const {
        if (!hasDigits_ || negative_ || value_ < lowestRecordedNote || value_ > highestRecordedNote)
            return std::nullopt;
        return value_;
    }

  private:
    enum class Stage { blanks, sign, digits, done };
    Stage stage_ = Stage::blanks;
    bool negative_ = false;
    bool hasDigits_ = false;
    int value_ = 0;
};

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Opens `path` without waiting on a FIFO and keeps the descriptor only for a regular file.
// -1 with errno set otherwise (EINVAL for a file of another kind).
int openRegularFile(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Regular files never block; writes and reads then wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::unique_ptr<QFile> adoptFile(int fd, QIODevice::OpenMode mode) {
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace

QString recordingPath(const QString& folder) {
    return folder + QLatin1Char('/') + QLatin1String(recordingFileName);
}

QByteArray recordingLine(int note) {
    QByteArray line = note < 0 ? QByteArray("-") : QByteArray(" ");
    line += QByteArray::number(note < 0 ? -static_cast<qint64>(note) : note);
    line += ",999\r\n";
    return line;
}

std::optional<int> recordedNote(std::string_view line) {
    FieldNumber field;
    for (const char c : line) {
        if (c == ',' || isLineEnd(c))
            break;
        field.feed(c);
    }
    return field.note();
}

RecordingWriter::RecordingWriter() = default;
RecordingWriter::~RecordingWriter() = default;

bool RecordingWriter::open(const QString& path) {
    close();
    path_ = path;
    failure_.clear();
    written_ = 0;
    // Emptied only once it is known to be a regular file.
    const int fd = openRegularFile(path, O_WRONLY | O_CREAT);
    if (fd < 0)
        return false;
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    // Unbuffered: every write goes to the system at once, nothing waits in our memory.
    file_ = adoptFile(fd, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return file_ != nullptr;
}

bool RecordingWriter::append(int note) {
    if (!file_)
        return true;
    const QByteArray line = recordingLine(note);
    // A short write is retried, so that one that fails reports why.
    for (qint64 done = 0; done < line.size();) {
        const qint64 count = file_->write(line.constData() + done, line.size() - done);
        if (count <= 0)
            return fail();
        done += count;
    }
    written_ += line.size();
    return true;
}

bool RecordingWriter::fail() {
    failure_ = file_->errorString();
    file_->resize(written_); // no torn line: the file ends at the last whole one
    file_.reset();
    return false;
}

void RecordingWriter::close() {
    file_.reset();
}

bool RecordingReader::nextByte(char& byte) {
    if (position_ == length_) {
        if (ended_)
            return false;
        length_ = device_.read(buffer_, sizeof buffer_);
        position_ = 0;
        if (length_ <= 0) {
            readFailed_ = length_ < 0;
            length_ = 0;
            ended_ = true;
            return false;
        }
    }
    byte = buffer_[position_++];
    return true;
}

std::optional<int> RecordingReader::nextNote() {
    qint64 searched = 0;
    while (!ended_) {
        FieldNumber field;
        bool inFirstField = true;
        char c = 0;
        while (nextByte(c)) {
            if (++searched > longestNoteSearch) { // line ends count too
                readFailed_ = true;
                ended_ = true;
                return std::nullopt;
            }
            if (isLineEnd(c))
                break;
            if (!inFirstField)
                continue;
            if (c == ',')
                inFirstField = false;
            else
                field.feed(c);
        }
        if (const std::optional<int> note = field.note())
            return note;
    }
    return std::nullopt;
}

OpenedRecording openRecordingForPlayback(const QString& path) {
    OpenedRecording opened;
    const QFileInfo info(path);
    if (!info.exists()) {
        opened.error = recordingNotFound;
        return opened;
    }
    // A folder, a FIFO, a device or a socket is no recording.
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0) {
        opened.error =
            errno == EACCES || errno == EPERM ? recordingPermissionDenied : recordingAccessError;
        return opened;
    }
    opened.file = adoptFile(fd, QIODevice::ReadOnly);
    if (!opened.file)
        opened.error = recordingAccessError;
    return opened;
}

} // namespace sound
