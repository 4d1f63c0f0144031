// The large-font layout files of Note Tutor and Name That Note.
#include "support/lessontestbase.h"

#include "lessons/frmnotetutor.h"
#include "lessons/staffdisplay.h"

#include "shell/largefonts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

using testing_support::LessonTest;

namespace {

const std::string message1009 = "The files necessary to adjust for large fonts \ncannot be found; "
                                "this WILL cause errors.\nPlease contact Technical Support";

class LargeFontsTest : public LessonTest {
  protected:
    void shipLayoutFiles(bool noteTutor, bool nameNote) {
        const QString shipped = QStringLiteral(KLAVORIN_SOURCE_DIR "/resources/data/");
        if (noteTutor) {
            ASSERT_TRUE(QFile::copy(shipped + "lf_nt.dat", programFile("lf_nt.dat")));
        }
        if (nameNote) {
            ASSERT_TRUE(QFile::copy(shipped + "lf_nn.dat", programFile("lf_nn.dat")));
        }
    }
    QWidget* load(int code) {
        QWidget* w = app->lessonWindow(code);
        EXPECT_NE(w, nullptr);
        return w;
    }
    void unload(int code) {
        app->unloadLessonWindow(code);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int boxes1009() const {
        return static_cast<int>(std::count_if(
            test.messageBoxes->boxes.begin(), test.messageBoxes->boxes.end(),
            [](const auto& box) { return box.text.find("large fonts") != std::string::npos; }));
    }
};

shell::LayoutRecords read(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return shell::readLayoutRecords(buffer);
}

} // namespace

TEST(LayoutRecords, ReadToTheEndOrStoppedAtTheFirstError) {
    QByteArray megabyte;
    while (megabyte.size() < 1 << 20)
        megabyte += "\"Label1\", 1440\r\n";
    QFile shipped(KLAVORIN_SOURCE_DIR "/resources/data/lf_nt.dat");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    struct Row {
        const char* name;
        QByteArray content;
        int records;
        bool complete;
    };
    const Row rows[] = {
        {"shipped lf_nt.dat", shipped.readAll(), 3, true},
        {"empty", "", 0, true},
        {"blank lines", "\r\n\n  \r\n", 0, true},
        {"one line of fields", "1,2,3,4", 2, true},
        {"line ends between fields", "1\n2\n\"a, b\"\n-7.5\n", 2, true},
        {"an empty field", "1,,2,3", 2, true},
        {"a megabyte", megabyte, static_cast<int>(megabyte.count('\n')), true},
        {"record cut short", "\"a\",1,\"b\"", 1, false},
        {"open quote", "\"a\",1\n\"b,2\n3,4", 1, false},
        {"text after a quote", "\"a\"x,1", 0, false},
        {"binary", QByteArray("1,2\n\x00\x01\x02\xff,3", 10), 1, false},
    };
    for (const Row& row : rows) {
        const shell::LayoutRecords r = read(row.content);
        EXPECT_EQ(r.records, row.records) << row.name;
        EXPECT_EQ(r.complete, row.complete) << row.name;
    }
}

TEST_F(LargeFontsTest, SmallFontsLookForNoFileAndKeepTheNotesWhereTheyAre) {
    makeLessonApp(true);
    load(shell::noteTutorCode);
    load(shell::nameNoteCode);
    EXPECT_EQ(app->state.staffNoteOffset, 0);
    EXPECT_TRUE(test.messageBoxes->boxes.empty()) << "neither file is missing here";
}

TEST_F(LargeFontsTest, WithBothFilesNoMessageAndTheNotesGo125TwipsLower) {
    shipLayoutFiles(true, true);
    makeLessonApp(true);
    auto& small = *qobject_cast<lessons::FrmNoteTutor*>(load(shell::noteTutorCode));
    small.staff->drawNote(24, false, 0);
    const int smallTop = small.staff->noteTop();
    unload(shell::noteTutorCode);

    app->state.largeFonts = 1;
    auto& large = *qobject_cast<lessons::FrmNoteTutor*>(load(shell::noteTutorCode));
    EXPECT_EQ(app->state.staffNoteOffset, 125);
    large.staff->drawNote(24, false, 0);
    EXPECT_EQ(large.staff->noteTop(), smallTop + 125);
    load(shell::nameNoteCode);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}

TEST_F(LargeFontsTest, MissingFileShows1009OncePerLoadOfTheWindow) {
    shipLayoutFiles(true, false);
    makeLessonApp(true);
    app->state.largeFonts = 1;
    load(shell::nameNoteCode);
    ASSERT_EQ(boxes1009(), 1);
    EXPECT_EQ(test.messageBoxes->boxes[0].text, message1009);
    EXPECT_EQ(test.messageBoxes->boxes[0].caption, "Klavorin Error Message");
    EXPECT_EQ(app->state.staffNoteOffset, 125) << "set before the file is looked for";
    load(shell::nameNoteCode); // shown again, not loaded again
    EXPECT_EQ(boxes1009(), 1);
    unload(shell::nameNoteCode);
    load(shell::nameNoteCode);
    EXPECT_EQ(boxes1009(), 2);
    load(shell::noteTutorCode);
    EXPECT_EQ(boxes1009(), 2) << "lf_nt.dat is there";
}

TEST_F(LargeFontsTest, EmptyOrUnreadableLayoutFilesAreAcceptedSilently) {
    createFile("lf_nt.dat");
    ASSERT_TRUE(QDir(folder.path()).mkdir("lf_nn.dat")); // there, but no file to read
    makeLessonApp(true);
    app->state.largeFonts = 1;
    load(shell::noteTutorCode);
    load(shell::nameNoteCode);
    EXPECT_TRUE(test.messageBoxes->boxes.empty());
}
