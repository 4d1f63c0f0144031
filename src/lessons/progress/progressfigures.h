// What the Progress window makes of the kept figures: the weakest notes, the colour of a key by
// its misses, the chart's days and the chart's text for a screen reader.
#pragma once

#include "progress/progressstore.h"
#include "shell/painting/daychart.h"

#include "music/notetable.h"

#include <QColor>
#include <QString>

#include <vector>

namespace lessons {

// Keys missed at the first guess at least once, most missed share first (then most misses,
// then lowest key), at most `count` of them.
std::vector<int> weakestKeys(const progress::KeyFigures& figures, int count);

// The colour of a key missed at the first guess in `share` (0 to 1) of the times it was asked.
QColor missColour(double share);

// The key's note in the notation in force, with its octave: "F#4", "Fa#4".
QString keyNameWithOctave(const music::NoteTable& table, int key);

// Name That Note: share found at the first guess and average guesses; Note Tutor: share right
// at the first guess and median seconds to the right key.
shell::painting::DayChartData chartData(progress::Lesson lesson,
                                        const std::vector<progress::DayFigures>& days);

// One sentence a day, for a screen reader.
QString chartText(const shell::painting::DayChartData& data);

} // namespace lessons
