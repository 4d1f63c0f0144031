// Kept answers as comma-separated values: a header row and one answer a line.
#pragma once

#include "progress/answer.h"

class QIODevice;

namespace progress {

// The note of a key index in letter names with its octave: key 24 is "C4", key 6 "F#2".
QString keyNoteName(int key);

bool writeCsvHeader(QIODevice& out);
bool writeCsvLine(QIODevice& out, const Answer& answer);

} // namespace progress
