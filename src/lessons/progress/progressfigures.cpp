#include "lessons/progress/progressfigures.h"

#include "shell/painting/palette.h"

#include <QCoreApplication>
#include <algorithm>

namespace lessons {

std::vector<int> weakestKeys(const progress::KeyFigures& figures, int count) {
    std::vector<int> keys;
    for (int key = 0; key < progress::keyCount; ++key)
        if (figures.missed[key] > 0 && figures.asked[key] > 0)
            keys.push_back(key);
    auto share = [&](int key) { return double(figures.missed[key]) / figures.asked[key]; };
    std::stable_sort(keys.begin(), keys.end(), [&](int a, int b) {
        if (share(a) != share(b))
            return share(a) > share(b);
        return figures.missed[a] > figures.missed[b];
    });
    if (keys.size() > static_cast<size_t>(std::max(0, count)))
        keys.resize(static_cast<size_t>(std::max(0, count)));
    return keys;
}

QColor missColour(double share) {
    using namespace shell::painting;
    share = std::clamp(share, 0.0, 1.0);
    auto mix = [](QColor a, QColor b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    return share < 0.5 ? mix(mint, sunflower, share * 2) : mix(sunflower, coral, share * 2 - 1);
}

QString keyNameWithOctave(const music::NoteTable& table, int key) {
    if (!music::isTableIndex(key))
        return {};
    const int note = key + music::firstTableNote;
    return QString::fromStdString(table[key].name) + QString::number(note / 12 - 1);
}

shell::painting::DayChartData chartData(progress::Lesson lesson,
                                        const std::vector<progress::DayFigures>& days) {
    shell::painting::DayChartData data;
    const bool nameNote = lesson == progress::Lesson::nameNote;
    data.shareName = nameNote ? QCoreApplication::translate("Progress", "found at the first guess")
                              : QCoreApplication::translate("Progress", "right at the first guess");
    data.figureName = nameNote ? QCoreApplication::translate("Progress", "guesses per note")
                               : QCoreApplication::translate("Progress", "median seconds");
    for (const progress::DayFigures& day : days)
        data.days.push_back({day.day, day.answers, day.firstRightShare(),
                             nameNote ? day.averageGuesses : day.medianSeconds});
    return data;
}

QString chartText(const shell::painting::DayChartData& data) {
    if (data.days.empty())
        return QCoreApplication::translate("Progress", "No answers yet.");
    QStringList lines;
    lines << (data.days.size() == 1 ? QCoreApplication::translate("Progress", "1 practice day.")
                                    //: More than one day
                                    : QCoreApplication::translate("Progress", "%1 practice days.")
                                          .arg(data.days.size()));
    for (const auto& day : data.days)
        //: A day: %1 date, %2 answers, %3 percent, %4 what the percent counts, %5 figure, %6 its
        //: name ("2026-03-01: 4 answers, 75% right at the first guess, 2.5 median seconds.")
        lines << QCoreApplication::translate("Progress", "%1: %2, %3% %4, %5 %6.")
                     .arg(day.day.toString(Qt::ISODate))
                     .arg(day.answers == 1 ? QCoreApplication::translate("Progress", "1 answer")
                                           //: More than one answer
                                           : QCoreApplication::translate("Progress", "%1 answers")
                                                 .arg(day.answers))
                     .arg(qRound(day.share * 100))
                     .arg(data.shareName)
                     .arg(day.figure, 0, 'f', 1)
                     .arg(data.figureName);
    return lines.join(QLatin1Char(' '));
}

} // namespace lessons
