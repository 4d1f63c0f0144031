// The staff display: where drawNote puts the note and its sign, and how the pictures meet the
// staff lines when rendered.
#include "base/layout.h"
#include "lessons/frmgraphics.h"
#include "lessons/staffdisplay.h"
#include "lessons/staffpictures.h"
#include "music/stafftable.h"
#include "support/rendering.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using lessons::FrmGraphics;
using lessons::noteTutorStaff;
using lessons::StaffDisplay;

class StaffDisplayTest : public testing::Test {
  protected:
    StaffDisplayTest() {
        music::buildNoteNames(table, music::standardNotation);
        music::buildStaffData(table);
        display.resetNotePosition();
    }

    struct Snapshot {
        int noteLeft, noteTop, symbolLeft, symbolTop, glyph;
        bool signShown, sharp;
        QString label;
        int shownNote;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {display.noteLeft(),      display.noteTop(),   display.symbolLeft(),
                display.symbolTop(),     display.noteGlyph(), display.symbolVisible(),
                display.symbolIsSharp(), label.text(),        display.shownNote()};
    }

    music::NoteTable table;
    QLabel label;
    StaffDisplay display{noteTutorStaff, table, &label};
};

using testing_support::DarkRun;
using testing_support::renderAtRatio;

// The dark runs, top to bottom, in the column at logical x.
std::vector<DarkRun> darkRunsInColumn(const QImage& image, double x) {
    return testing_support::darkRuns(image, x, true);
}

// Pixel row of a staff height in twips; lines are painted through the middle of pixels.
double row(int twips) {
    return base::twipsToPixelsF(twips + noteTutorStaff.originTop) + 0.5;
}

// Where a note of staff step s belongs: on the lines and spaces of the staff, 90 twips apart.
int staffPlace(int step) {
    return 3240 - 90 * step;
}

const std::vector<int> staffLineTwips = {900, 1080, 1260, 1440, 1620, 2160, 2340, 2520, 2700, 2880};

} // namespace

TEST_F(StaffDisplayTest, AdvancingDrawsWalkRightAndWrapAfterThe73rd) {
    display.drawNote(28, true, false);
    EXPECT_EQ(display.noteLeft(), 1595);
    EXPECT_EQ(display.symbolLeft(), 1415);
    EXPECT_EQ(display.noteTop(), 973);
    EXPECT_EQ(display.symbolTop(), 973 + 510);
    EXPECT_EQ(display.Image1->geometry(), base::twipsRect(1595, 973 + 300, 750, 1650));
    EXPECT_EQ(display.picsymbol->size(), base::twipsRect(0, 0, 300, 300).size());

    for (int draw = 2; draw <= 73; ++draw)
        display.drawNote(28, true, false);
    EXPECT_EQ(display.noteLeft(), 6995);
    EXPECT_EQ(display.symbolLeft(), 6815);
    EXPECT_EQ(display.Image1->x(), base::twipsToPixels(6995));

    display.drawNote(28, true, false);
    EXPECT_EQ(display.noteLeft(), 1595);
    EXPECT_EQ(display.symbolLeft(), 1415);

    // An in-place draw past the edge wraps too, without stepping on.
    for (int draw = 2; draw <= 73; ++draw)
        display.drawNote(28, true, false);
    display.drawNote(24, true, true);
    EXPECT_EQ(display.noteLeft(), 1520);
    EXPECT_EQ(display.symbolLeft(), 1340);
    EXPECT_EQ(display.noteTop(), 973);
}

TEST_F(StaffDisplayTest, InPlaceDrawsChangeEverythingButThePlace) {
    display.drawNote(24, true, false);
    const Snapshot before = snapshot();

    display.drawNote(27, true, true);
    Snapshot after = snapshot();
    EXPECT_EQ(after.glyph, music::regnoteGlyph);
    EXPECT_TRUE(after.signShown);
    EXPECT_FALSE(after.sharp);
    EXPECT_EQ(after.label, "Eb");
    EXPECT_EQ(after.shownNote, 27);
    EXPECT_EQ(std::tie(after.noteLeft, after.noteTop, after.symbolLeft, after.symbolTop),
              std::tie(before.noteLeft, before.noteTop, before.symbolLeft, before.symbolTop));

    display.drawNote(52, false, true);
    after = snapshot();
    EXPECT_EQ(after.glyph, music::eHighGlyph);
    EXPECT_FALSE(after.signShown);
    EXPECT_EQ(after.label, "");
    EXPECT_EQ(after.noteTop, before.noteTop);
    EXPECT_EQ(after.noteLeft, before.noteLeft);
}

TEST_F(StaffDisplayTest, HeightSignAndPictureByKeyAndNotation) {
    enum Sign { none, sharp, flat };
    struct Case {
        int key;
        int notation;
        int staffTop;
        Sign sign;
        int glyph;
        const char* name;
    };
    const Case cases[] = {
        {27, music::standardNotation, 973, flat, music::regnoteGlyph, "Eb"},
        {25, music::standardNotation, 1151, sharp, music::cnoteGlyph, "C#"},
        {34, music::standardNotation, 617, flat, music::regnoteGlyph, "Bb"},
        {35, music::standardNotation, 617, none, music::regnoteGlyph, "B"},
        {0, music::standardNotation, 2575, none, music::clowGlyph, "C"},
        {27, music::solfeggioNotation, 973, sharp, music::regnoteGlyph, "Re#"},
        {32, music::solfeggioNotation, 706, sharp, music::regnoteGlyph, "So#"},
        {46, music::solfeggioNotation, -6, sharp, music::bnoteInvGlyph, "La#"},
        {53, music::standardNotation, 0, none, music::eHighGlyph, "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        music::buildNoteNames(table, c.notation);
        display.drawNote(c.key, true, false);
        EXPECT_EQ(display.noteTop(), c.staffTop);
        EXPECT_EQ(display.symbolTop(), c.staffTop + 510);
        EXPECT_EQ(display.symbolVisible(), c.sign != none);
        EXPECT_EQ(display.picsymbol->isHidden(), c.sign == none);
        EXPECT_EQ(display.symbolIsSharp(), c.sign == sharp);
        EXPECT_EQ(display.noteGlyph(), c.glyph);
        EXPECT_EQ(label.text(), c.name);
        EXPECT_EQ(display.shownNote(), c.key);
    }

    // Only a lower-case b is a flat.
    table[32].name = "AB";
    display.drawNote(32, true, false);
    EXPECT_FALSE(display.symbolVisible());

    // Keys above the staff keep the picture.
    display.drawNote(55, true, false);
    EXPECT_EQ(display.noteGlyph(), music::regnoteGlyph);
    EXPECT_EQ(display.noteTop(), 0);
}

TEST_F(StaffDisplayTest, LargeFontOffsetLowersTheNoteButNotTheSign) {
    display.drawNote(25, false, false);
    const QRect smallSign = display.picsymbol->geometry();
    display.setNoteOffset(125);
    display.drawNote(25, false, true);
    display.drawNote(25, false, false);
    EXPECT_EQ(display.noteTop(), 1151 + 125);
    EXPECT_EQ(display.symbolTop(), 1151 + 510);

    // Drawn, the sign goes down with the lines, beside its note.
    StaffDisplay large{noteTutorStaff, table, &label};
    large.setNoteOffset(125);
    large.lowerClefsForLargeFonts(125);
    large.drawNote(25, false, false);
    EXPECT_EQ(large.symbolTop(), 1151 + 510);
    // 125 twips, to the pixel
    EXPECT_NEAR(large.picsymbol->y() - smallSign.y(), base::twipsToPixelsF(125), 0.6);
}

TEST_F(StaffDisplayTest, KeysOutsideTheTableChangeNothing) {
    display.drawNote(27, true, false);
    const Snapshot before = snapshot();
    for (int key : {-1, 60, 64, 99, -32768, 32767}) {
        display.drawNote(key, false, false);
        EXPECT_EQ(snapshot(), before) << key;
    }
}

// The staff lines lie evenly a line space apart, and each note's head and ledger lines fall
// on the places of the staff, within a pixel; in large-font mode too, where the notes go 125
// twips lower and the lines with them.
TEST_F(StaffDisplayTest, NotesAndLedgerLinesMeetTheStaff) {
    for (int drop : {0, 125}) {
        SCOPED_TRACE(drop);
        StaffDisplay staff{noteTutorStaff, table, &label};
        if (drop) {
            staff.setNoteOffset(drop);
            staff.lowerClefsForLargeFonts(drop);
        }
        const auto at = [drop](int twips) { return row(twips + drop); };

        // A column right of the notes crosses only the ten staff lines.
        const std::vector<DarkRun> lines = darkRunsInColumn(renderAtRatio(staff), 480);
        ASSERT_EQ(lines.size(), staffLineTwips.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(lines[i].centre(), at(staffLineTwips[i]), 0.5) << staffLineTwips[i];

        struct Case {
            int key;
            std::vector<int> ledgers; // twips
        };
        const Case cases[] = {
            {0, {3060, 3240}},
            {2, {3060}},
            {4, {3060}},
            {7, {}},
            {21, {}},
            {24, {1800}},
            {28, {}},
            {41, {}},
            {44, {720}},
            {46, {720}},
            {48, {540, 720}},
            {50, {540, 720}},
            {52, {360, 540, 720}},
        };
        const auto nearStaffLine = [&](double y) {
            for (int line : staffLineTwips)
                if (std::abs(y - at(line)) < 1.5)
                    return true;
            return false;
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            staff.resetNotePosition();
            staff.drawNote(c.key, false, false);
            const QImage image = renderAtRatio(staff);
            const double left = base::twipsToPixelsF(staff.noteLeft());
            const double unit = base::twipsToPixelsF(15); // of the picture's design

            // Left of the head, inside the ledger lines' overhang, and clear of the stem.
            std::vector<double> ledgers;
            for (const DarkRun& run : darkRunsInColumn(image, left + 10 * unit))
                if (!nearStaffLine(run.centre()))
                    ledgers.push_back(run.centre());
            ASSERT_EQ(ledgers.size(), c.ledgers.size());
            for (size_t i = 0; i < ledgers.size(); ++i)
                EXPECT_NEAR(ledgers[i], at(c.ledgers[i]), 0.6);

            // Through the middle of the head, the longest dark run is the head.
            const std::vector<DarkRun> runs = darkRunsInColumn(image, left + 19 * unit);
            ASSERT_FALSE(runs.empty());
            const DarkRun head = *std::max_element(
                runs.begin(), runs.end(), [](auto& a, auto& b) { return a.length() < b.length(); });
            EXPECT_NEAR(head.centre(), at(staffPlace(music::staffStep(c.key))), 1.0);
        }
    }
}

TEST(StaffPictures, PaintOnlyInsideTheirTarget) {
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    std::vector<std::pair<Paint, QSizeF>> pictures = {
        {lessons::paintSharp, lessons::signPictureSize},
        {lessons::paintFlat, lessons::signPictureSize},
        {lessons::paintTrebleButton, lessons::trebleButtonPictureSize},
        {lessons::paintBassButton, lessons::bassButtonPictureSize},
        {[](QPainter& painter, const QRectF& target) {
             lessons::paintClef(painter, target, lessons::Clef::treble, {780, 1350},
                                {22, 1020, 180});
         },
         QSizeF(52, 90)},
        {[](QPainter& painter, const QRectF& target) {
             lessons::paintClef(painter, target, lessons::Clef::bass, {750, 1650}, {112, 960, 180});
         },
         QSizeF(50, 110)},
    };
    for (int glyph = music::cnoteGlyph; glyph <= music::eHighGlyph; ++glyph)
        pictures.emplace_back(
            [glyph](QPainter& painter, const QRectF& target) {
                lessons::paintNote(painter, target, glyph);
            },
            lessons::notePictureSize);

    for (const auto& [paint, size] : pictures) {
        SCOPED_TRACE(size.width());
        QImage image(300, 300, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const QRectF target(QPointF(40, 30), size * 2);
        {
            QPainter painter(&image);
            paint(painter, target);
        }
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    ++(target.contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside);
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
    }
}

TEST(StaffPictures, HolderIsNeverShownAndNamesItsPictures) {
    FrmGraphics holder;
    holder.show();
    EXPECT_FALSE(holder.isVisible());
    EXPECT_EQ(holder.objectName(), "frmgraphics");
    for (const char* name :
         {"clow", "bnote", "cnote", "regnote", "regnote_inv", "cnote_inv", "bnote_inv", "chigh",
          "d_high", "e_high", "sharp", "flat", "treble_btn", "bass_btn"})
        EXPECT_NE(holder.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(lessons::notePictureName(music::dHighGlyph), "d_high");
    EXPECT_EQ(lessons::notePictureName(0), "");
    EXPECT_EQ(lessons::notePictureName(11), "");

    QImage nothing(50, 110, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    QPainter painter(&nothing);
    for (int glyph : {-1, 0, 11, 1000})
        lessons::paintNote(painter, QRectF(0, 0, 50, 110), glyph);
    painter.end();
    for (int y = 0; y < nothing.height(); ++y)
        for (int x = 0; x < nothing.width(); ++x)
            ASSERT_EQ(qAlpha(nothing.pixel(x, y)), 0);
}

TEST(StaffPictures, ClefButtonIconsPaintAtAnyPixelRatio) {
    for (const QIcon& icon : {lessons::trebleButtonIcon(), lessons::bassButtonIcon()}) {
        const QPixmap pixmap = icon.pixmap(QSize(25, 45), 2.0);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
        const QImage image = pixmap.toImage();
        EXPECT_GE(image.height(), 90);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 64;
        EXPECT_GT(ink, 100);
    }
}
