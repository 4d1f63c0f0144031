// The Note Tutor's writing staff: a StaffWidget on which the note picture (Image1) and its
// sign (picsymbol) are written one step further right at each draw.
#pragma once

#include "lessons/staffwidget.h"
#include "music/notetable.h"

class QLabel;

namespace lessons {

class StaffDisplay : public StaffWidget {
    Q_OBJECT
  public:
    // Names, pictures and heights are read from `table` at each draw; `noteLabel` shows the
    // name of the note drawn. The layout's noteRow says where notes go (the Note Tutor's when
    // it has none).
    StaffDisplay(const StaffLayout& layout, const music::NoteTable& table, QLabel* noteLabel,
                 QWidget* parent = nullptr);

    // Added to the height of every note drawn from now on (twips; 125 in large-font mode).
    void setNoteOffset(int twips) { noteOffset_ = twips; }

    // Draws key `key` (0..59; others are ignored); an advancing draw moves one step right, an
    // in-place one leaves the pictures where they are.
    void drawNote(int key, bool showName, bool inPlace);
    void resetNotePosition();
    // While held, draws keep their places and names to show them at the release: a run of
    // draws moves the pictures and renames the note once.
    void holdShowing(bool held);
    int shownNote() const { return shownNote_; }

    // Current places in twips of the layout.
    int noteLeft() const { return noteLeft_; }
    int noteTop() const { return noteTop_; }
    int symbolLeft() const { return symbolLeft_; }
    int symbolTop() const { return symbolTop_; }
    int noteGlyph() const { return glyph_; } // picture shown by Image1
    bool symbolVisible() const { return sign_ != StaffSign::none; }
    bool symbolIsSharp() const { return sign_ == StaffSign::sharp; }

    QWidget* Image1;
    QWidget* picsymbol;
    QWidget* picGClef;
    QWidget* picBassClef;

  private:
    void placePictures();
    // The label's text and the pictures' names and places, for the last draw.
    void showDrawn();

    const music::NoteTable& table_;
    QLabel* noteLabel_;
    NoteRow row_;
    int noteOffset_ = 0;
    int shownNote_ = 0;
    int glyph_ = 0; // none until the first draw
    StaffSign sign_ = StaffSign::none;
    int noteLeft_ = 0;
    int noteTop_ = 0;
    int symbolLeft_ = 0;
    int symbolTop_ = 0;
    bool showName_ = false;
    bool held_ = false;
    bool drawnHeld_ = false; // a draw waits for the release
    bool placeHeld_ = false; // so does a reset of the places
};

} // namespace lessons
