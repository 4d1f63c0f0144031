// The great staff of the Note Tutor: staff lines, bar lines, both clefs, and the note picture
// (Image1) with its sign (picsymbol) written one step further right at each draw.
#pragma once

#include "music/notetable.h"

#include <QWidget>

class QLabel;

namespace lessons {

class StaffDisplay : public QWidget {
    Q_OBJECT
  public:
    // `noteLabel` shows the name of the note drawn; the table and the offset are read at each
    // draw. The widget's coordinates are the window's twips, shifted down by originTwips so
    // that the highest notes (staffTop -273) stay visible.
    StaffDisplay(const music::NoteTable& table, const int& staffNoteOffset, QLabel* noteLabel,
                 QWidget* parent = nullptr);

    static constexpr int originTwips = 300;

    // Draws key `key` (0..59; others are ignored): inPlace 0 advances one step.
    void drawNote(int key, bool showName, int inPlace);
    void resetNotePosition();
    int shownNote() const { return shownNote_; }

    // Current places in twips (window coordinates, before the origin shift).
    int noteLeft() const;
    int noteTop() const;
    int symbolLeft() const;
    int symbolTop() const;
    int noteGlyph() const; // picture shown by Image1
    bool symbolVisible() const;
    bool symbolIsSharp() const;
    // Large-font mode moves the clefs down (twips).
    void moveClefsDown(int trebleTwips, int bassTwips);

    // The staff's width, and height enough for the lowest note with the large-font offset.
    QSize sizeHint() const override;

    QWidget* Image1;
    QWidget* picsymbol;
    QWidget* picGClef;
    QWidget* picBassClef;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const music::NoteTable& table_;
    const int& staffNoteOffset_;
    QLabel* noteLabel_;
    int shownNote_ = 0;

    enum class Sign { none, sharp, flat };
    void placePictures();
    int glyph_ = 0; // none until the first draw
    Sign sign_ = Sign::none;
    int noteLeft_ = 0;
    int noteTop_ = 0;
    int symbolLeft_ = 0;
    int symbolTop_ = 0;
};

} // namespace lessons
