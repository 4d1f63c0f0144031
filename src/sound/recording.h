// The recording file: one text line per played note (a blank, the note number, ",999", CR LF),
// written as each note is played and read back a note at a time.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>

class QFile;
class QIODevice;

namespace sound {

// One name for writing and reading, so a case-sensitive file system finds the same file.
inline constexpr const char* recordingFileName = "TEST.DAT";

// The notes a recording plays: those of the keys the keyboard shows whole, C2 to E6.
inline constexpr int lowestRecordedNote = 36;
inline constexpr int highestRecordedNote = 88;

// The most bytes read in search of one note: past them the data is no recording, and a file
// that never ends (or a huge sparse one) cannot hold the window.
inline constexpr qint64 longestNoteSearch = 4 << 20;

// Error numbers of the playback box: "Error:" followed by one of them.
inline constexpr int recordingNotFound = 53;
inline constexpr int recordingIoError = 57;
inline constexpr int recordingPermissionDenied = 70;
inline constexpr int recordingAccessError = 75;

QString recordingPath(const QString& folder);

// The line of `note`: its number after the sign position (a blank, or "-"), then ",999" CR LF.
QByteArray recordingLine(int note);

// The note of a line (its first field: the leading number after blanks); none when the field
// holds no number or one outside lowestRecordedNote..highestRecordedNote.
std::optional<int> recordedNote(std::string_view line);

// The recording being made. Each line is handed to the system as it is written, so the notes
// played before a crash or a kill are in the file.
class RecordingWriter {
  public:
    RecordingWriter();
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Creates the file or empties it; false when it cannot be written or is no regular file
    // (a FIFO would block, a device never end).
    bool open(const QString& path);
    bool isOpen() const { return file_ != nullptr; }
    // Writes the line of `note` when a recording is open. False when that write failed (a full
    // disk): the file is cut back to its last whole line and closed, failure() says why.
    [[nodiscard]] bool append(int note);
    void close();
    const QString& path() const { return path_; }
    const QString& failure() const { return failure_; }

  private:
    bool fail();

    std::unique_ptr<QFile> file_;
    QString path_;
    QString failure_;
    qint64 written_ = 0; // bytes of whole lines in the file
};

// Reads a recording from a device, a note at a time: damaged lines are skipped, and however
// long a line is, only a few counters are kept of it.
class RecordingReader {
  public:
    explicit RecordingReader(QIODevice& device) : device_(device) {}

    // The next valid note; none at the end of the data, after a read error or after
    // longestNoteSearch bytes without a note (which counts as a read error).
    std::optional<int> nextNote();
    bool readFailed() const { return readFailed_; }

  private:
    bool nextByte(char& byte);

    QIODevice& device_;
    char buffer_[4096];
    qint64 length_ = 0;
    qint64 position_ = 0;
    bool ended_ = false;
    bool readFailed_ = false;
};

// A recording opened for playback.
struct OpenedRecording {
    std::unique_ptr<QFile> file; // null when the open failed
    int error = 0;               // recordingNotFound, recordingPermissionDenied, ...
};

OpenedRecording openRecordingForPlayback(const QString& path);

} // namespace sound
