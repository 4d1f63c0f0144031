#include "progress/csvexport.h"

#include <QDateTime>
#include <QIODevice>
#include <QStringList>

namespace progress {

namespace {

constexpr int firstNote = 36; // the note of key 0

QString settingText(const Answer& answer) {
    if (answer.lesson == Lesson::noteTutor)
        return answer.setting == 1 ? QStringLiteral("Bass") : QStringLiteral("Treble");
    switch (answer.setting) {
    case 0:
        return QStringLiteral("Middle C and Higher");
    case 1:
        return QStringLiteral("Middle C and Lower");
    default:
        return QStringLiteral("Entire Keyboard");
    }
}

QString revealText(Reveal reveal) {
    switch (reveal) {
    case Reveal::guessTimer:
        return QStringLiteral("guess timer");
    case Reveal::learnerAsked:
        return QStringLiteral("asked");
    case Reveal::none:
        break;
    }
    return {};
}

bool writeRow(QIODevice& out, const QStringList& fields) {
    QStringList quoted;
    for (QString field : fields) {
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
            field.contains(QLatin1Char('\n'))) {
            field.replace(QLatin1String("\""), QLatin1String("\"\""));
            field = QLatin1Char('"') + field + QLatin1Char('"');
        }
        quoted << field;
    }
    const QByteArray line = (quoted.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
    return out.write(line) == line.size();
}

} // namespace

QString keyNoteName(int key) {
    static const char* const names[12] = {"C",  "C#", "D",  "Eb", "E",  "F",
                                          "F#", "G",  "Ab", "A",  "Bb", "B"};
    if (key < 0)
        return {};
    const int note = key + firstNote;
    return QString::fromLatin1(names[note % 12]) + QString::number(note / 12 - 1);
}

bool writeCsvHeader(QIODevice& out) {
    return writeRow(out, {"answered_at", "lesson", "setting", "notation", "asked", "keys",
                          "guesses", "first_guess_right", "seconds", "revealed"});
}

bool writeCsvLine(QIODevice& out, const Answer& answer) {
    QStringList keys;
    for (int key : answer.keys)
        keys << keyNoteName(key);
    const QString when =
        QDateTime::fromMSecsSinceEpoch(answer.answeredAtMs, Qt::UTC).toString(Qt::ISODateWithMs);
    return writeRow(
        out, {when,
              answer.lesson == Lesson::noteTutor ? QStringLiteral("Note Tutor")
                                                 : QStringLiteral("Name That Note"),
              settingText(answer),
              answer.notation == 2 ? QStringLiteral("Solfeggio") : QStringLiteral("Standard"),
              keyNoteName(answer.asked), keys.join(QLatin1Char(' ')),
              QString::number(answer.guesses()), answer.firstRight ? "1" : "0",
              QString::number(answer.seconds, 'f', 3), revealText(answer.reveal)});
}

} // namespace progress
