#include "platform/helpfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// Tabs become blanks; other control characters (binary garbage) are dropped.
QString cleanLine(QStringView line) {
    QString out;
    out.reserve(std::min(line.size(), maxHelpLineChars));
    for (QChar c : line) {
        if (out.size() >= maxHelpLineChars)
            break;
        if (c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && c != QChar::ByteOrderMark)
            out += c;
    }
    return out.trimmed();
}

// The rest of the line after a case-insensitive prefix such as "keywords:".
bool takePrefix(const QString& line, QLatin1StringView prefix, QString* rest) {
    if (!line.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    *rest = line.mid(prefix.size()).trimmed();
    return true;
}

} // namespace

HelpFile parseHelpFile(const QByteArray& data) {
    HelpFile file;
    HelpTopic* topic = nullptr;
    bool inParagraph = false;

    const QString text = QString::fromUtf8(data);
    for (QStringView raw : QStringView(text).split(QLatin1Char('\n'))) {
        const QString line = cleanLine(raw);
        if (line.startsWith(QLatin1Char(';')))
            continue;
        if (line.isEmpty()) {
            inParagraph = false;
            continue;
        }
        QString rest;
        if (line.startsWith(QLatin1Char('#'))) {
            const QString title = line.mid(1).trimmed().left(maxHelpTitleChars);
            if (!title.isEmpty()) {
                file.topics.push_back({title, {}, {}});
                topic = &file.topics.back();
            }
            inParagraph = false;
        } else if (!topic) {
            if (takePrefix(line, QLatin1StringView("title:"), &rest))
                file.title = rest.left(maxHelpTitleChars);
        } else if (takePrefix(line, QLatin1StringView("keywords:"), &rest)) {
            for (const QString& word : rest.split(QLatin1Char(','))) {
                const QString keyword = word.trimmed().left(maxHelpTitleChars);
                if (!keyword.isEmpty() && !topic->keywords.contains(keyword))
                    topic->keywords << keyword;
            }
            inParagraph = false;
        } else if (line.startsWith(QLatin1String("- "))) {
            topic->paragraphs.push_back({line.mid(2).trimmed(), true});
            inParagraph = true;
        } else if (inParagraph && !topic->paragraphs.empty()) {
            QString& paragraph = topic->paragraphs.back().text;
            paragraph += QLatin1Char(' ') + line;
        } else {
            topic->paragraphs.push_back({line, false});
            inParagraph = true;
        }
    }
    return file;
}

HelpFileLoad loadHelpFile(const QString& path) {
    HelpFileLoad result;
    const QString cannotRead =
        QCoreApplication::translate("HelpFile", "The help file %1 cannot be read.").arg(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.error = cannotRead + QCoreApplication::translate(
                                        "HelpFile", " It is missing or cannot be opened.");
        return result;
    }
    if (file.size() > maxHelpFileBytes) {
        result.error = cannotRead + QCoreApplication::translate(
                                        "HelpFile", " It is too large to be a help file.");
        return result;
    }
    result.file = parseHelpFile(file.read(maxHelpFileBytes));
    if (result.file.topics.empty())
        result.error = cannotRead + QCoreApplication::translate(
                                        "HelpFile", " It holds no help topics; it may be damaged.");
    return result;
}

} // namespace platform
