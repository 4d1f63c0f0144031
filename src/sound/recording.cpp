#include "sound/recording.h"

#include <QFile>
#include <QFileInfo>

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
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: every write goes to the system at once, nothing waits in our memory.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    file_ = std::move(file);
    return true;
}

void RecordingWriter::append(int note) {
    if (!file_)
        return;
    file_->write(recordingLine(note));
    file_->flush();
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
    while (!ended_) {
        FieldNumber field;
        bool inFirstField = true;
        char c = 0;
        while (nextByte(c) && !isLineEnd(c)) {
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
    if (info.isDir()) {
        opened.error = recordingAccessError;
        return opened;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        opened.error = file->error() == QFileDevice::PermissionsError || !info.isReadable()
                           ? recordingPermissionDenied
                           : recordingAccessError;
        return opened;
    }
    opened.file = std::move(file);
    return opened;
}

} // namespace sound
