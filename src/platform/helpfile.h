// The help file format and its reader.
//
// A help file is UTF-8 text. Lines starting with ";" are comments. Before the first topic a
// line "title: ..." names the file. "# Title" starts a topic; inside a topic "keywords: a, b"
// adds index entries, "- text" starts a list item, and other lines are text: lines that follow
// each other form one paragraph, a blank line ends it. Damaged input never fails: what cannot
// be used is skipped, and a file without topics yields none.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

struct HelpParagraph {
    QString text;
    bool listItem = false;
};

struct HelpTopic {
    QString title;
    QStringList keywords;
    std::vector<HelpParagraph> paragraphs;
};

struct HelpFile {
    QString title; // empty when the file names none
    std::vector<HelpTopic> topics;
};

// Limits that keep a damaged file from flooding the window.
inline constexpr qsizetype maxHelpFileBytes = 1024 * 1024;
inline constexpr qsizetype maxHelpLineChars = 4000;
inline constexpr qsizetype maxHelpTitleChars = 120;

HelpFile parseHelpFile(const QByteArray& data);

struct HelpFileLoad {
    HelpFile file;
    QString error; // empty when the file has topics to show
};

// Reads and parses the file; the error names the path and says why it cannot be shown.
HelpFileLoad loadHelpFile(const QString& path);

} // namespace platform
