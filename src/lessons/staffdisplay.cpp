// StaffDisplay: moves the note and sign pictures along the staff as notes are written.
#include "lessons/staffdisplay.h"
#include "shell/shownnotenames.h"

#include "lessons/twippicture.h"
#include "music/spokennames.h"
#include "music/stafftable.h"

#include <QLabel>

#include <utility>

namespace lessons {

namespace {

TwipPicture* picture(QWidget* widget) {
    return static_cast<TwipPicture*>(widget);
}

} // namespace

StaffDisplay::StaffDisplay(const StaffLayout& layout, const music::NoteTable& table,
                           QLabel* noteLabel, QWidget* parent)
    : StaffWidget(layout, parent), table_(table), noteLabel_(noteLabel),
      row_(layout.noteRow ? *layout.noteRow : *noteTutorStaff.noteRow) {
    picGClef = clefPicture(0);
    picBassClef = clefPicture(1);
    Image1 = new TwipPicture(
        QStringLiteral("Image1"), tr("note"), row_.noteWidth, row_.noteHeight, origin(),
        [this](QPainter& painter, const QRectF& target) { paintNote(painter, target, glyph_); },
        this);
    picsymbol = new TwipPicture(
        QStringLiteral("picsymbol"), QString(), signSlotSize, signSlotSize, origin(),
        [this](QPainter& painter, const QRectF& target) {
            if (sign_ == StaffSign::sharp)
                paintSharp(painter, target);
            else if (sign_ == StaffSign::flat)
                paintFlat(painter, target);
        },
        this);
    noteLeft_ = row_.noteStartLeft;
    symbolLeft_ = row_.signStartLeft;
    symbolTop_ = row_.signDrop;
    placePictures();
}

void StaffDisplay::drawNote(int key, bool showName, bool inPlace) {
    if (!music::isTableIndex(key))
        return;
    const music::NoteRecord& note = table_[key];
    if (note.glyph >= music::cnoteGlyph && note.glyph <= music::eHighGlyph)
        glyph_ = note.glyph;
    // The wrap looks at the sign's place before this draw moves it.
    if (symbolLeft_ > row_.wrapLeft)
        resetNotePosition();
    if (!inPlace) {
        noteTop_ = noteOffset_ + note.staffTop;
        noteLeft_ += row_.advance;
        symbolTop_ = note.staffTop + row_.signDrop;
        symbolLeft_ += row_.advance;
    }
    const char last = note.name.empty() ? '\0' : note.name.back();
    sign_ = last == '#' ? StaffSign::sharp : last == 'b' ? StaffSign::flat : StaffSign::none;
    shownNote_ = key;
    showName_ = showName;
    if (held_)
        drawnHeld_ = true;
    else
        showDrawn();
}

void StaffDisplay::showDrawn() {
    const music::NoteRecord& note = table_[shownNote_];
    if (noteLabel_)
        noteLabel_->setText(showName_ ? QString::fromStdString(note.name) : QString());
    // Until its name is shown the note is the question, for a screen reader too.
    Image1->setAccessibleName(
        showName_
            ? shell::spokenNoteName(note.name, music::octaveOf(shownNote_ + music::firstTableNote))
            : tr("question"));
    picsymbol->setAccessibleName(sign_ == StaffSign::sharp  ? tr("sharp")
                                 : sign_ == StaffSign::flat ? tr("flat")
                                                            : QString());
    placePictures();
}

void StaffDisplay::resetNotePosition() {
    noteLeft_ = row_.noteStartLeft;
    symbolLeft_ = row_.signStartLeft;
    if (held_)
        placeHeld_ = true;
    else
        placePictures();
}

void StaffDisplay::holdShowing(bool held) {
    held_ = held;
    if (held)
        return;
    if (std::exchange(drawnHeld_, false))
        showDrawn();
    else if (placeHeld_)
        placePictures();
    placeHeld_ = false;
}

void StaffDisplay::placePictures() {
    picture(Image1)->moveTo(noteLeft_, noteTop_);
    // The sign's Top leaves out the notes' large-font offset; it goes down with the lines.
    picture(picsymbol)->moveTo(symbolLeft_, symbolTop_ + linesDrop());
    Image1->setVisible(glyph_ != 0);
    picsymbol->setVisible(sign_ != StaffSign::none);
}

} // namespace lessons
