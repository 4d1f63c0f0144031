// The help window of the real help engine: the topics of a help file with their contents and
// an index searched by keyword. One window, reused for every request.
#pragma once

#include "platform/helpfile.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace platform {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow();

    // Reads the file afresh, so an edited file shows at once; a file that cannot be read is
    // reported in the window. Keeps the topic shown when the file still has it.
    void openFile(const QString& path);
    void showTopic(int index);
    // Shows only the index entries that contain `text`.
    void filterIndex(const QString& text);

    const HelpFile& helpFile() const { return file_; }
    int currentTopic() const { return current_; }

    QTabWidget* helpTabs;
    QListWidget* helpContents;
    QLineEdit* helpKeyword;
    QListWidget* helpIndex;
    QTextBrowser* helpText;

  private:
    void showFirstIndexMatch();

    HelpFile file_;
    int current_ = -1;
};

} // namespace platform
