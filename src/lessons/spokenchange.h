// What a screen reader is told of one answer, in one announcement so that no part cuts off
// another: the key played ("C sharp 4"), the verdict, and each watched label whose text changed,
// read as the reader reads it ("Number of Guesses for this Note: 2").
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace lessons {

class SpokenChange {
  public:
    // Remembers the texts of `watched` as they are now.
    SpokenChange(QWidget* window, std::initializer_list<QLabel*> watched = {});

    // The name of key `key` (0..64); other values add nothing.
    void addKey(int key);
    // A sentence; empty texts and repeats add nothing.
    void add(const QString& text);
    // Adds the watched labels that changed and announces everything; clears what was said.
    void speak();
    // What speak() would announce, cleared without announcing it.
    QString take();
    // Nothing added yet; the watched labels are not looked at.
    bool empty() const { return parts_.empty(); }

  private:
    // A key's name is looked up only when the text is made.
    struct Part {
        int key = -1;
        QString text;
    };

    QWidget* window_;
    std::vector<std::pair<QLabel*, QString>> watched_;
    std::vector<Part> parts_;
};

// The sentences joined by ". " where a sentence has no stop of its own.
QString joinSentences(const QStringList& parts);

} // namespace lessons
