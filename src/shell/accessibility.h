// What screen readers are told beyond Qt's own: pictures are graphics, a label that a caption
// names (the caption's buddy) is spoken with that caption ("Number of Guesses: 3"), the main
// menu's lesson names are buttons, plain widgets that are windows are windows or dialogs, and
// announcements speak a change without moving the focus.
#pragma once

class QComboBox;
class QString;
class QWidget;

namespace shell {

// Installs the accessibility factory once per process.
void installAccessibility();

// Has a screen reader speak `text` once, now, wherever the focus is: a notification object of
// `window` (made on first use, one pixel and transparent) takes the text and is shown again.
// Empty texts say nothing.
void announce(QWidget* window, const QString& text);

// A reader speaks a combo box's value when the focus comes to it and when it changes: the
// value is also the box's description, set again as the focus comes.
void speakCurrentValue(QComboBox* box);

} // namespace shell
