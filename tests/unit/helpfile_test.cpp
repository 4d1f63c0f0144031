// The help file reader: the format, damaged input and the help file we ship.
#include "platform/helpfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using platform::HelpFile;
using platform::parseHelpFile;

TEST(HelpFileTest, ReadsTopicsKeywordsParagraphsAndListItems) {
    const QByteArray data = "\xEF\xBB\xBF; a comment\r\n"
                            "title: Sample Help\r\n"
                            "text before the first topic is ignored\r\n"
                            "keywords: ignored too\r\n"
                            "#  First topic \r\n"
                            "keywords: alpha, Beta ,, alpha\r\n"
                            "One line\r\n"
                            "\tand its continuation.\r\n"
                            "\r\n"
                            "- an item\r\n"
                            "  wrapped\r\n"
                            "- another item\r\n"
                            "; a comment is invisible, it ends nothing\r\n"
                            "continued\r\n"
                            "\r\n"
                            "Last paragraph.\r\n"
                            "#\r\n"
                            "# Second\n"
                            "Text of the second.";
    const HelpFile file = parseHelpFile(data);
    EXPECT_EQ(file.title, "Sample Help");
    ASSERT_EQ(file.topics.size(), 2u);

    const auto& first = file.topics[0];
    EXPECT_EQ(first.title, "First topic");
    EXPECT_EQ(first.keywords, QStringList({"alpha", "Beta"}));
    ASSERT_EQ(first.paragraphs.size(), 4u);
    EXPECT_EQ(first.paragraphs[0].text, "One line and its continuation.");
    EXPECT_FALSE(first.paragraphs[0].listItem);
    EXPECT_EQ(first.paragraphs[1].text, "an item wrapped");
    EXPECT_TRUE(first.paragraphs[1].listItem);
    EXPECT_EQ(first.paragraphs[2].text, "another item continued");
    EXPECT_TRUE(first.paragraphs[2].listItem);
    EXPECT_EQ(first.paragraphs[3].text, "Last paragraph.");
    EXPECT_FALSE(first.paragraphs[3].listItem);

    // "#" without a title starts no topic.
    EXPECT_EQ(file.topics[1].title, "Second");
    ASSERT_EQ(file.topics[1].paragraphs.size(), 1u);
    EXPECT_EQ(file.topics[1].paragraphs[0].text, "Text of the second.");
}

TEST(HelpFileTest, DamagedInputYieldsNoTopicsOrBoundedOnes) {
    const QByteArray hugeLine(3 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        QByteArray data;
        std::size_t topics;
    };
    const Case cases[] = {
        {"empty", QByteArray(), 0},
        {"only text", "no topic here\nnor here\n", 0},
        {"binary", QByteArray("\x00\x01\xff\xfe\x80\x7f#\x00", 8), 0},
        {"huge line", hugeLine, 0},
        {"huge title", "# " + hugeLine, 1},
        {"huge paragraph", "# T\n" + hugeLine + "\n- " + hugeLine, 1},
        {"invalid UTF-8", "# T\xc3\x28\xa0\xa1\n\xf0\x28\x8c\xbc\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HelpFile file = parseHelpFile(c.data);
        EXPECT_EQ(file.topics.size(), c.topics);
        for (const auto& topic : file.topics) {
            EXPECT_FALSE(topic.title.isEmpty());
            EXPECT_LE(topic.title.size(), platform::maxHelpTitleChars);
            for (const auto& p : topic.paragraphs)
                EXPECT_LE(p.text.size(), platform::maxHelpLineChars);
        }
    }
}

TEST(HelpFileTest, RandomBytesNeverBreakTheReader) {
    std::mt19937 random(4);
    const char pieces[] = {'#', '-', ' ', '\n', '\r', '\t', ';', ',', ':', 'k', '\0', '\xff'};
    for (int round = 0; round < 300; ++round) {
        QByteArray data;
        const int size = static_cast<int>(random() % 400);
        for (int i = 0; i < size; ++i)
            data += random() % 2 ? pieces[random() % sizeof(pieces)] : static_cast<char>(random());
        const HelpFile file = parseHelpFile(data);
        for (const auto& topic : file.topics) {
            EXPECT_FALSE(topic.title.isEmpty());
            for (const auto& p : topic.paragraphs)
                EXPECT_FALSE(p.text.contains(QChar(0)));
        }
    }
}

TEST(HelpFileTest, UnreadableFilesAreNamedWithTheReason) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("klvrn.hlp");
    auto load = platform::loadHelpFile(missing);
    EXPECT_TRUE(load.file.topics.empty());
    EXPECT_TRUE(load.error.startsWith("The help file " + missing + " cannot be read."))
        << load.error.toStdString();

    QFile garbage(missing);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray("\x7f"
                             "ELF\x02\x01\x01\x00\x00",
                             9));
    garbage.close();
    load = platform::loadHelpFile(missing);
    EXPECT_TRUE(load.error.contains("no help topics")) << load.error.toStdString();

    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("# Big\n");
    garbage.write(QByteArray(platform::maxHelpFileBytes, 'a'));
    garbage.close();
    load = platform::loadHelpFile(missing);
    EXPECT_TRUE(load.error.contains("too large")) << load.error.toStdString();

    // A folder of that name is not a file.
    EXPECT_FALSE(platform::loadHelpFile(dir.path()).error.isEmpty());
}

TEST(HelpFileTest, ShippedFileCoversEveryWindowAndLogging) {
    const auto load = platform::loadHelpFile(KLAVORIN_SOURCE_DIR "/resources/data/klvrn.hlp");
    ASSERT_TRUE(load.error.isEmpty()) << load.error.toStdString();
    EXPECT_EQ(load.file.title, "Klavorin Help");
    QStringList titles, keywords;
    for (const auto& topic : load.file.topics) {
        titles << topic.title;
        keywords << topic.keywords;
        EXPECT_FALSE(topic.paragraphs.empty()) << topic.title.toStdString();
        EXPECT_FALSE(topic.keywords.empty()) << topic.title.toStdString();
    }
    for (const char* title : {"The main menu", "Keyboard Basics", "Note Tutor", "Name That Note",
                              "Chord Encyclopedia", "The Setup window", "Using a MIDI keyboard",
                              "Playing with the computer keyboard", "Logging"})
        EXPECT_TRUE(titles.contains(title)) << title;
    EXPECT_TRUE(keywords.contains("kvlog.txt"));
}
