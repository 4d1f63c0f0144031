// The recording file: its lines, the writer and the reader of damaged files.
#include "sound/recording.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <vector>

namespace {

std::vector<int> readNotes(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    sound::RecordingReader reader(buffer);
    std::vector<int> notes;
    while (const std::optional<int> note = reader.nextNote())
        notes.push_back(*note);
    EXPECT_FALSE(reader.readFailed());
    return notes;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(RecordingTest, LineIsBlankNumberCommaNineNineNineCrLf) {
    EXPECT_EQ(sound::recordingLine(60), QByteArray(" 60,999\r\n"));
    EXPECT_EQ(sound::recordingLine(100), QByteArray(" 100,999\r\n"));
    EXPECT_EQ(sound::recordingLine(-5), QByteArray("-5,999\r\n"));
}

TEST(RecordingTest, FirstFieldGivesTheNoteWhenItIsInRange) {
    const struct {
        const char* line;
        std::optional<int> note;
    } cases[] = {
        {" 60,999", 60},     {"60", 60},       {"\t 62 ,999", 62},
        {"+64,1", 64},       {"36,999", 36},   {"88,999", 88},
        {"35,999", {}},      {"89,999", {}},   {"-60,999", {}},
        {"0,999", {}},       {"", {}},         {",60", {}},
        {"abc,999", {}},     {"60.7,999", 60}, {"99999999999999999999,999", {}},
        {"0000060,999", 60}, {" 6 0,999", {}}, {"--60", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sound::recordedNote(c.line), c.note) << '"' << c.line << '"';
}

TEST(RecordingTest, ReaderPlaysValidLinesAndSkipsDamagedOnes) {
    EXPECT_EQ(readNotes(" 60,999\r\n 62,999\r\n"), (std::vector<int>{60, 62}));
    EXPECT_EQ(readNotes(""), std::vector<int>{});
    // No final line end, lone CR or LF line ends, garbage, out-of-range and binary lines.
    const QByteArray damaged =
        QByteArray(" 60,999\r\nhello\r\n 20,999\n 1000000,999\r 64,999\r\n") +
        QByteArray("\x00\xff\x90\x3c,\r\n", 7) + " 65,999\r\n-61,999\r\n 67";
    EXPECT_EQ(readNotes(damaged), (std::vector<int>{60, 64, 65, 67}));
}

TEST(RecordingTest, ReaderCrossesBufferEdgesAndMegabyteLines) {
    QByteArray data = " 60,999\r\n";
    data += QByteArray(1 << 20, '7'); // a megabyte of digits: far out of range
    data += ",999\r\n";
    data += " 61," + QByteArray(1 << 20, 'x') + "\r\n";
    data += QByteArray(4090, ' ') + "62,999\r\n"; // its number straddles the read buffer's edge
    EXPECT_EQ(readNotes(data), (std::vector<int>{60, 61, 62}));
}

TEST(RecordingTest, WriterEmptiesTheFileAndEachLineIsInItAtOnce) {
    QTemporaryDir dir;
    const QString path = sound::recordingPath(dir.path());
    EXPECT_TRUE(path.endsWith("/TEST.DAT"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(" 70,999\r\n 71,999\r\n");
    }
    sound::RecordingWriter writer;
    ASSERT_TRUE(writer.open(path));
    EXPECT_EQ(fileBytes(path), QByteArray());
    EXPECT_TRUE(writer.append(60));
    EXPECT_EQ(fileBytes(path), QByteArray(" 60,999\r\n")); // read while the writer is open
    EXPECT_TRUE(writer.append(62));
    EXPECT_EQ(fileBytes(path), QByteArray(" 60,999\r\n 62,999\r\n"));
    writer.close();
    EXPECT_FALSE(writer.isOpen());
    EXPECT_TRUE(writer.append(64)); // closed: nothing more is written, and nothing failed
    EXPECT_EQ(fileBytes(path), QByteArray(" 60,999\r\n 62,999\r\n"));
}

TEST(RecordingTest, WriterThatCannotOpenWritesNothing) {
    QTemporaryDir dir;
    sound::RecordingWriter writer;
    EXPECT_FALSE(writer.open(dir.filePath("no-such-folder/TEST.DAT")));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_TRUE(writer.append(60));
}

// A FIFO would block the window until something opens its other end; a device never ends.
TEST(RecordingTest, OnlyARegularFileIsRecordedOrPlayed) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& path : {fifo, device, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        sound::RecordingWriter writer;
        EXPECT_FALSE(writer.open(path));
        const sound::OpenedRecording opened = sound::openRecordingForPlayback(path);
        EXPECT_EQ(opened.error, sound::recordingAccessError);
        EXPECT_EQ(opened.file, nullptr);
    }
    // A link to a regular file is that file.
    const QString link = dir.filePath("TEST.DAT");
    ASSERT_TRUE(QFile::link(dir.filePath("real.dat"), link));
    sound::RecordingWriter writer;
    ASSERT_TRUE(writer.open(link));
    EXPECT_TRUE(writer.append(60));
    EXPECT_EQ(fileBytes(dir.filePath("real.dat")), QByteArray(" 60,999\r\n"));
    EXPECT_NE(sound::openRecordingForPlayback(link).file, nullptr);
}

// Data without end, or gigabytes of a sparse file, hold no recording: reading gives up.
TEST(RecordingTest, ReaderGivesUpAfterALongSearchWithoutANote) {
    class Endless final : public QIODevice {
      public:
        explicit Endless(char fill) : fill_(fill) {}
        qint64 delivered = 0;

      protected:
        qint64 readData(char* data, qint64 size) override {
            std::memset(data, fill_, static_cast<size_t>(size));
            delivered += size;
            return size;
        }
        qint64 writeData(const char*, qint64) override { return -1; }

      private:
        char fill_;
    };
    for (const char fill : {'\0', '\n'}) { // one endless line, or endless empty ones
        Endless data(fill);
        data.open(QIODevice::ReadOnly);
        sound::RecordingReader reader(data);
        EXPECT_EQ(reader.nextNote(), std::nullopt) << int(fill);
        EXPECT_TRUE(reader.readFailed()) << int(fill);
        EXPECT_LE(data.delivered, sound::longestNoteSearch + (1 << 16)) << int(fill);
    }
}

TEST(RecordingTest, OpeningForPlaybackNamesWhatWentWrong) {
    QTemporaryDir dir;
    EXPECT_EQ(sound::openRecordingForPlayback(dir.filePath("TEST.DAT")).error,
              sound::recordingNotFound);
    const sound::OpenedRecording folder = sound::openRecordingForPlayback(dir.path());
    EXPECT_EQ(folder.error, sound::recordingAccessError);
    EXPECT_EQ(folder.file, nullptr);

    QFile file(dir.filePath("TEST.DAT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const sound::OpenedRecording opened = sound::openRecordingForPlayback(file.fileName());
    EXPECT_EQ(opened.error, 0);
    EXPECT_NE(opened.file, nullptr);

    if (geteuid() != 0) { // root reads any file
        file.setPermissions(QFileDevice::WriteOwner);
        EXPECT_EQ(sound::openRecordingForPlayback(file.fileName()).error,
                  sound::recordingPermissionDenied);
    }
}

TEST(RecordingTest, FuzzSeedFilesReadAsTheyShould) {
    const QString corpus = QStringLiteral(KLAVORIN_SOURCE_DIR "/fuzz/corpus/recording/");
    const auto notesOf = [&](const char* name) { return readNotes(fileBytes(corpus + name)); };
    EXPECT_EQ(notesOf("two-notes.dat"), (std::vector<int>{60, 62}));
    EXPECT_EQ(notesOf("damaged.dat"), (std::vector<int>{60, 64}));
    EXPECT_EQ(notesOf("mixed-line-ends.dat"), (std::vector<int>{60, 62, 64}));
    EXPECT_EQ(notesOf("empty.dat"), std::vector<int>{});
    for (const int note : notesOf("binary.dat"))
        EXPECT_TRUE(note >= 36 && note <= 95) << note;
}
