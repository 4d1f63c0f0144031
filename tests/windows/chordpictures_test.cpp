// The Chord Encyclopedia's pictures: the keyboard bitmap against the chord key table, the
// marks at other pixel ratios, and the ear-and-eye picture inside its box.
#include "lessons/chordpictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using lessons::chordKeyboardPictureSize;

const QColor white(Qt::white);
const QColor black(Qt::black);
const QColor red(255, 0, 0);

QImage keyboard(qreal ratio, const std::vector<lessons::KeyOutline>& marks = {}) {
    const QSize pixels = (QSizeF(chordKeyboardPictureSize) * ratio).toSize();
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    lessons::paintChordKeyboard(painter);
    for (const lessons::KeyOutline& mark : marks)
        lessons::paintKeyMark(painter, mark);
    return image;
}

QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

class ChordPicture : public ::testing::Test {
  protected:
    ChordPicture() { music::buildChordTable(tables); }
    music::ChordTables tables;
};

} // namespace

// Each of the 29 keys of the table: the inside of its outline, as a mark fills it, is white or
// black in the bitmap; a white key's sides sit on black lines, a black key is 16 pixels wide
// and reaches y = 65.
TEST_F(ChordPicture, TheBitmapHasEveryKeyWhereTheTableSays) {
    const QImage plain = keyboard(1);
    ASSERT_EQ(plain.size(), QSize(569, 112));
    for (int slot = 0; slot < music::chordKeyboardUsed; ++slot) {
        const music::ChordKey& key = tables.chordKeyboard[slot];
        const bool isBlack = key.shape == music::KeyShape::blackKey;
        const QImage marked = keyboard(1, {lessons::keyOutline(key.shape, key.x)});
        int inside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (at(marked, x, y) == red) {
                    ++inside;
                    ASSERT_EQ(at(plain, x, y), isBlack ? black : white)
                        << slot << " " << x << "," << y;
                }
        if (isBlack)
            EXPECT_EQ(inside, 12 * 59) << slot; // inside the outline from x + 1, y = 5
        else
            EXPECT_GT(inside, 20 * 41) << slot; // at least the part below the black keys
        if (isBlack) {
            for (int x = key.x - 1; x <= key.x + 14; ++x)
                EXPECT_EQ(at(plain, x, 65), black) << slot << " " << x;
            EXPECT_EQ(at(plain, key.x - 2, 30), white) << slot;
            EXPECT_EQ(at(plain, key.x + 15, 30), white) << slot;
            EXPECT_EQ(at(plain, key.x + 7, 66), black) << slot; // the line between white keys
        } else {
            for (int y = 66; y <= 106; ++y) {
                EXPECT_EQ(at(plain, key.x, y), black) << slot << " " << y;
                EXPECT_EQ(at(plain, key.x + 21, y), black) << slot << " " << y;
            }
        }
    }
    // The border: inner left edge at x = 9, lines at y = 3 and 108, white around it.
    EXPECT_EQ(at(plain, 8, 100), black);
    EXPECT_EQ(at(plain, 9, 100), white);
    EXPECT_EQ(at(plain, 6, 100), white);
    EXPECT_EQ(at(plain, 100, 2), white);
    EXPECT_EQ(at(plain, 100, 3), black);
    EXPECT_EQ(at(plain, 100, 108), black);
    EXPECT_EQ(at(plain, 100, 109), white);
    // E7, the last key, ends on the right border.
    EXPECT_EQ(at(plain, 534, 100), white);
    EXPECT_EQ(at(plain, 536, 100), black);
    EXPECT_EQ(at(plain, 537, 100), white);
}

TEST_F(ChordPicture, MarksStaySharpAtOtherPixelRatios) {
    const std::vector<lessons::KeyOutline> marks = {
        lessons::keyOutline(music::KeyShape::notchRight, 8),
        lessons::keyOutline(music::KeyShape::blackKey, 45),
        lessons::keyOutline(music::KeyShape::notchBoth, 96 + 154)};
    const QImage one = keyboard(1, marks);
    const QImage two = keyboard(2, marks);
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(two.pixel(2 * x + dx, 2 * y + dy), one.pixel(x, y)) << x << "," << y;
    const QImage oneAndHalf = keyboard(1.5, marks);
    for (int y = 0; y < oneAndHalf.height(); ++y)
        for (int x = 0; x < oneAndHalf.width(); ++x) {
            const QColor c = at(oneAndHalf, x, y);
            ASSERT_TRUE(c == white || c == black || c == red) << x << "," << y;
        }
}

TEST(EarAndEyePicture, FillsItsBoxAndPaintsNothingOutside) {
    QImage image(85, 56, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        lessons::paintEarAndEye(painter, QRectF(QPointF(10, 10), lessons::earAndEyePictureSize));
    }
    const QRect box(10, 10, 65, 36);
    int left = 0;
    int right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ASSERT_TRUE(box.contains(x, y)) << x << "," << y;
            (x < box.center().x() ? left : right)++;
        }
    EXPECT_GT(left, 300);  // the ear
    EXPECT_GT(right, 300); // the eye
}
