// The help window and the real help engine that shows it.
#include "platform/helpengine.h"
#include "platform/helpwindow.h"
#include "platform/realbackends.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using platform::HelpWindow;

namespace {

const QByteArray sampleFile = "title: Sample Help\n"
                              "# Keys\n"
                              "keywords: octave, Middle C\n"
                              "White <b>and</b> black & <a href=\"file:///etc/passwd\">keys</a>.\n"
                              "# Chords\n"
                              "keywords: octave, triad\n"
                              "- Three notes\n";

class HelpWindowTest : public ::testing::Test {
  protected:
    QString writeHelp(const QByteArray& content) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    static QStringList rows(const QListWidget* list, bool visibleOnly = false) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (!visibleOnly || !list->item(i)->isHidden())
                out << list->item(i)->text();
        return out;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("klvrn.hlp");
};

} // namespace

TEST_F(HelpWindowTest, ShowsContentsIndexAndEscapedTopicText) {
    HelpWindow window;
    window.openFile(writeHelp(sampleFile));
    EXPECT_EQ(window.windowTitle(), "Sample Help");
    EXPECT_EQ(rows(window.helpContents), QStringList({"Keys", "Chords"}));
    EXPECT_EQ(window.currentTopic(), 0);
    // Markup in the file is shown as text, never followed.
    EXPECT_TRUE(window.helpText->toPlainText().contains(
        "White <b>and</b> black & <a href=\"file:///etc/passwd\">keys</a>."));
    EXPECT_TRUE(window.helpText->toHtml().contains("<h2"));

    // Titles and keywords, sorted; a word shared by two topics names each.
    EXPECT_EQ(rows(window.helpIndex), QStringList({"Chords", "Keys", "Middle C", "octave (Keys)",
                                                   "octave (Chords)", "triad"}));

    window.helpContents->setCurrentRow(1);
    EXPECT_EQ(window.currentTopic(), 1);
    EXPECT_TRUE(window.helpText->toPlainText().contains("Three notes"));

    QTest::keyClicks(window.helpKeyword, "TRI");
    EXPECT_EQ(rows(window.helpIndex, true), QStringList({"triad"}));
    window.helpContents->setCurrentRow(0);
    QTest::keyClick(window.helpKeyword, Qt::Key_Return);
    EXPECT_EQ(window.currentTopic(), 1);
    EXPECT_EQ(window.helpContents->currentRow(), 1);
}

TEST_F(HelpWindowTest, DamagedFileIsReportedAndAFixedOneShowsOnReopen) {
    HelpWindow window;
    window.openFile(writeHelp(sampleFile));
    window.showTopic(1);

    window.openFile(writeHelp(QByteArray("\x00\x01garbage\xff", 11)));
    EXPECT_EQ(window.helpContents->count(), 0);
    EXPECT_EQ(window.helpIndex->count(), 0);
    EXPECT_EQ(window.currentTopic(), -1);
    EXPECT_TRUE(
        window.helpText->toPlainText().startsWith("The help file " + path + " cannot be read."));
    window.showTopic(0); // nothing to show, nothing breaks

    QFile::remove(path);
    window.openFile(path);
    EXPECT_TRUE(window.helpText->toPlainText().contains("cannot be read"));

    window.openFile(writeHelp(sampleFile));
    EXPECT_EQ(window.helpContents->count(), 2);
    EXPECT_EQ(window.currentTopic(), 0);
}

TEST_F(HelpWindowTest, RealEngineShowsOneReusedWindowForTheFinder) {
    auto topLevelHelpWindows = [] {
        QList<HelpWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(w))
                found << h;
        return found;
    };
    writeHelp(sampleFile);
    {
        auto engine = platform::makeWindowHelpEngine();
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        EXPECT_FALSE(engine->showHelp(&owner, path.toStdString(), 3, 0));
        EXPECT_TRUE(topLevelHelpWindows().isEmpty());

        ASSERT_TRUE(engine->showHelp(&owner, path.toStdString(), platform::helpFinder, 0));
        ASSERT_EQ(topLevelHelpWindows().size(), 1);
        HelpWindow* window = topLevelHelpWindows().front();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->helpContents->count(), 2);

        window->close();
        writeHelp(sampleFile + "# Third\nMore.\n");
        ASSERT_TRUE(engine->showHelp(nullptr, path.toStdString(), platform::helpFinder, 0));
        EXPECT_EQ(topLevelHelpWindows(), QList<HelpWindow*>{window});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->helpContents->count(), 3);
    }
    EXPECT_TRUE(topLevelHelpWindows().isEmpty());
}
