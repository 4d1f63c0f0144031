// The looks the lesson windows give their labels: the verdict line and the white answer boxes.
#pragma once

#include "lessons/quizrules.h"

class QLabel;

namespace lessons {

// Shows `verdict` in its colour; an empty text clears the line.
void showVerdict(QLabel* label, const Verdict& verdict);

// A sunken white box with dark blue text, centred: the note's name, the score counters.
void makeAnswerBox(QLabel* label);

} // namespace lessons
