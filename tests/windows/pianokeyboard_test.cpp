// The on-screen piano keyboard: geometry and clipping, look, highlight, mouse and cursor.
#include "lessons/pianokeyboard.h"

#include "base/layout.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using lessons::PianoKeyboard;

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

// The part of key `k` that the frame shows, in coordinates inside the frame.
QRect shownPart(const PianoKeyboard& keyboard, int k) {
    return keyboard.key(k)->geometry() & QRect(QPoint(), keyboard.contentsRect().size());
}

// A keyboard placed in a shown window as the Note Tutor places it.
class PianoKeyboardMouse : public ::testing::Test {
  protected:
    PianoKeyboardMouse() {
        window.resize(560, 160);
        keyboard.setGeometry(base::twipsRect(270, 690, 7650, 1275));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // `at` is inside the frame (where the keys are laid out).
    QPoint inWindow(QPoint at) const { return keyboard.mapTo(&window, at + QPoint(1, 1)); }
    QPoint inWindow(int key, QPoint at) const { return keyboard.key(key)->mapTo(&window, at); }
    QPoint middleOf(int key) const { return inWindow(key, keyboard.key(key)->rect().center()); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(window.windowHandle(), button, modifiers, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(window.windowHandle(), button, modifiers, at);
    }
    void move(QPoint at) { QTest::mouseMove(window.windowHandle(), at); }

    static int index(const QSignalSpy& spy, int call) { return spy.at(call).at(0).toInt(); }

    QWidget window;
    PianoKeyboard keyboard{7650, &window};
    QSignalSpy downs{&keyboard, &PianoKeyboard::keyMouseDown};
    QSignalSpy ups{&keyboard, &PianoKeyboard::keyMouseUp};
    QSignalSpy moves{&keyboard, &PianoKeyboard::keyMouseMove};
};

} // namespace

TEST(PianoKeyboard, KeysStandAtTheirTwipPlacesInsideTheFrameBorder) {
    struct Row {
        int key, left, top, width, height;
    };
    const Row rows[] = {
        {0, 105, 105, 255, 1095},   {1, 240, 105, 165, 645},    {2, 330, 105, 255, 1095},
        {3, 480, 105, 165, 645},    {4, 570, 105, 255, 1095},   {5, 810, 105, 255, 1095},
        {6, 960, 105, 165, 645},    {11, 1530, 105, 255, 1095}, {12, 1770, 105, 255, 1095},
        {25, 3600, 105, 165, 645},  {34, 4800, 105, 165, 645},  {51, 7200, 105, 165, 645},
        {52, 7290, 105, 255, 1095}, {53, 7530, 90, 255, 855},   {54, 7680, 90, 165, 585},
        {64, 8970, 90, 255, 855},
    };
    PianoKeyboard keyboard(7650);
    EXPECT_EQ(keyboard.objectName(), "Panel3D3");
    EXPECT_EQ(keyboard.size(), QSize(510, 85));
    EXPECT_EQ(keyboard.contentsRect(), QRect(1, 1, 508, 83));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const QWidget* key = keyboard.key(row.key);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->geometry(), base::twipsRect(row.left, row.top, row.width, row.height));
        // The geometry counts from the inside of the frame, within its one-pixel border.
        EXPECT_EQ(key->mapTo(&keyboard, QPoint(0, 0)),
                  QPoint(1, 1) + base::twipsRect(row.left, row.top, 1, 1).topLeft());
    }
}

TEST(PianoKeyboard, FrameShowsKeysUpToE6WholeAndASliverOfF6) {
    for (const auto& [frameWidth, sliver] : {std::pair{7650, 6}, std::pair{7680, 8}}) {
        SCOPED_TRACE(frameWidth);
        PianoKeyboard keyboard(frameWidth);
        for (int k = 0; k <= 52; ++k)
            EXPECT_EQ(shownPart(keyboard, k), keyboard.key(k)->geometry()) << k;
        EXPECT_EQ(shownPart(keyboard, 53).width(), sliver);
        for (int k = 54; k < PianoKeyboard::keyCount; ++k)
            EXPECT_TRUE(shownPart(keyboard, k).isEmpty()) << k;
    }
}

TEST(PianoKeyboard, KeysStartWhiteOrBlackAndRaisedWithSpokenNames) {
    PianoKeyboard keyboard(7650);
    const int blackClasses[] = {1, 3, 6, 8, 10};
    for (int k = 0; k < PianoKeyboard::keyCount; ++k) {
        SCOPED_TRACE(k);
        const bool isBlack = std::find(std::begin(blackClasses), std::end(blackClasses), k % 12) !=
                             std::end(blackClasses);
        EXPECT_EQ(PianoKeyboard::isBlackKey(k), isBlack);
        EXPECT_EQ(keyboard.keyColour(k), isBlack ? black : white);
        EXPECT_FALSE(keyboard.keySunken(k));
        EXPECT_EQ(keyboard.findChild<QWidget*>(base::controlName("PanelWhite", k)),
                  keyboard.key(k));
    }
    const std::pair<int, const char*> names[] = {
        {0, "C 2"},       {1, "C sharp 2"}, {3, "E flat 2"}, {8, "A flat 2"}, {24, "C 4"},
        {34, "B flat 4"}, {53, "F 6"},      {59, "B 6"},     {64, "E 7"}};
    for (const auto& [k, name] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(keyboard.key(k))->text(QAccessible::Name),
                  name);
    EXPECT_EQ(keyboard.highlightedKey(), PianoKeyboard::noKey);
}

TEST(PianoKeyboard, HighlightMovesTheRedKeyAndRestoresThePreviousOne) {
    PianoKeyboard keyboard(7650);
    keyboard.highlightKey(2);
    keyboard.highlightKey(3);
    EXPECT_EQ(keyboard.keyColour(2), white);
    EXPECT_FALSE(keyboard.keySunken(2));
    EXPECT_EQ(keyboard.keyColour(3), red);
    EXPECT_TRUE(keyboard.keySunken(3));
    EXPECT_EQ(keyboard.savedKeyColour(), black);
    EXPECT_EQ(keyboard.highlightedKey(), 3);

    // Highlighting the red key again keeps its own colour as the one to give back.
    keyboard.highlightKey(3);
    EXPECT_EQ(keyboard.savedKeyColour(), black);

    keyboard.releaseHighlightedKey();
    EXPECT_EQ(keyboard.keyColour(3), black);
    EXPECT_FALSE(keyboard.keySunken(3));
    EXPECT_EQ(keyboard.highlightedKey(), 3);
    // The next highlight gives key 3 its colour once more, which changes nothing.
    keyboard.highlightKey(24);
    EXPECT_EQ(keyboard.keyColour(3), black);
    EXPECT_EQ(keyboard.keyColour(24), red);
    EXPECT_EQ(keyboard.savedKeyColour(), white);

    // After clearHighlightState nothing is given back: the window's load state.
    keyboard.clearHighlightState();
    keyboard.releaseHighlightedKey();
    EXPECT_EQ(keyboard.keyColour(24), red);
}

// A held run of moves and releases leaves every key, the red one and the colour to give back
// as the same run does unheld; only the repaints are fewer.
TEST(PianoKeyboard, AHeldRunOfHighlightsEndsAsTheRunUnheld) {
    constexpr int release = -1;
    const std::vector<std::vector<int>> runs = {
        {3},
        {release},
        {3, release},
        {3, 5},
        {5, release, 7},
        {3, 3},
        {4, release, release},
        {3, release, 3},
    };
    for (const std::vector<int>& run : runs) {
        PianoKeyboard unheld(7650), held(7650);
        for (PianoKeyboard* keyboard : {&unheld, &held})
            keyboard->highlightKey(3); // a red key before the run
        const auto apply = [&run](PianoKeyboard& keyboard) {
            for (int step : run) {
                if (step == release)
                    keyboard.releaseHighlightedKey();
                else
                    keyboard.highlightKey(step);
            }
        };
        apply(unheld);
        held.holdHighlight(true);
        apply(held);
        EXPECT_EQ(held.highlightedKey(), unheld.highlightedKey()) << "while held";
        held.holdHighlight(false);
        SCOPED_TRACE(::testing::PrintToString(run));
        EXPECT_EQ(held.highlightedKey(), unheld.highlightedKey());
        EXPECT_EQ(held.savedKeyColour(), unheld.savedKeyColour());
        for (int k = 0; k < PianoKeyboard::keyCount; ++k) {
            EXPECT_EQ(held.keyColour(k), unheld.keyColour(k)) << k;
            EXPECT_EQ(held.keySunken(k), unheld.keySunken(k)) << k;
        }
    }
}

TEST(PianoKeyboard, IndicesOutsideTheKeysAreIgnored) {
    PianoKeyboard keyboard(7650);
    keyboard.highlightKey(5);
    for (int bad : {-1, 65, 99, -32768, 32767}) {
        SCOPED_TRACE(bad);
        keyboard.highlightKey(bad);
        keyboard.setKeyCursor(bad);
        EXPECT_EQ(keyboard.key(bad), nullptr);
        EXPECT_FALSE(keyboard.keyColour(bad).isValid());
        EXPECT_FALSE(keyboard.keySunken(bad));
        EXPECT_FALSE(PianoKeyboard::isBlackKey(bad));
    }
    EXPECT_EQ(keyboard.highlightedKey(), 5);
    EXPECT_EQ(keyboard.keyColour(5), red);
}

TEST(PianoKeyboard, KeyCursorIsOurHandWithItsTipAtTheHotSpot) {
    const QCursor cursor = PianoKeyboard::keyCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1));
    const QPixmap picture = cursor.pixmap();
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Ink just below the hot spot, nothing beside the finger tip.
    EXPECT_GT(qAlpha(image.pixel(QPoint(12, 2) * ratio)), 200);
    EXPECT_EQ(qAlpha(image.pixel(QPoint(3, 2) * ratio)), 0);

    PianoKeyboard keyboard(7650);
    keyboard.setKeyCursor(3);
    EXPECT_EQ(keyboard.key(3)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(keyboard.key(4)->cursor().shape(), Qt::ArrowCursor);
    keyboard.setKeyCursorOnAllKeys();
    for (int k = 0; k < PianoKeyboard::keyCount; ++k)
        EXPECT_EQ(keyboard.key(k)->cursor().hotSpot(), QPoint(12, 1)) << k;
}

// What is painted: each key's fill and bevel, and nothing of the keys over the frame's border.
TEST(PianoKeyboard, PaintsFillsAndBevelsAtAnyPixelRatio) {
    PianoKeyboard keyboard(7650);
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage image(keyboard.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        const auto at = [&](int key, QPoint inKey) {
            return QColor(image.pixel(keyboard.key(key)->mapTo(&keyboard, inKey) * ratio));
        };
        keyboard.highlightKey(24);
        keyboard.render(&image);
        EXPECT_EQ(at(24, QPoint(8, 60)), red);
        EXPECT_EQ(at(25, QPoint(8, 30)), black); // where D4 would cover it
        EXPECT_EQ(at(26, QPoint(8, 60)), white);
        // Raised: the front edge of a white key is shaded; sunken: its left edge is.
        EXPECT_LT(at(26, QPoint(8, 72)).lightness(), 230);
        EXPECT_LT(at(24, QPoint(1, 60)).red(), 230);

        // Key 53's sliver ends at the border, which stays the frame's.
        keyboard.highlightKey(53);
        keyboard.render(&image);
        EXPECT_EQ(at(53, QPoint(3, 40)), red);
        EXPECT_NE(QColor(image.pixel(QPoint(509, 40) * ratio)), red);
    }
}

TEST_F(PianoKeyboardMouse, EveryButtonPressesWithItsCodeShiftAndTwipPosition) {
    struct Row {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int code, shift;
    };
    const Row rows[] = {
        {Qt::LeftButton, Qt::NoModifier, lessons::leftButton, 0},
        {Qt::RightButton, Qt::ShiftModifier, lessons::rightButton, lessons::shiftMask},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, lessons::middleButton,
         lessons::ctrlMask | lessons::altMask},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        downs.clear();
        ups.clear();
        press(inWindow(26, QPoint(5, 50)), row.button, row.modifiers);
        release(inWindow(26, QPoint(5, 50)), row.button, row.modifiers);
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(downs.at(0), (QVariantList{26, row.code, row.shift, 75, 750}));
        ASSERT_EQ(ups.size(), 1);
        EXPECT_EQ(ups.at(0), (QVariantList{26, row.code, row.shift, 75, 750}));
    }
}

TEST_F(PianoKeyboardMouse, SlidingPressesNothingAndTheReleaseComesWhereverTheButtonGoesUp) {
    const QPoint outside = keyboard.mapTo(&window, QPoint(200, 100));
    for (const QPoint& upAt : {middleOf(29), outside}) {
        downs.clear();
        ups.clear();
        moves.clear();
        press(middleOf(28));
        move(middleOf(29));
        move(upAt);
        release(upAt);
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(index(downs, 0), 28);
        ASSERT_EQ(ups.size(), 1);
        EXPECT_EQ(index(ups, 0), 28);
    }
    // Moves name the key under the pointer and the held buttons.
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last().mid(0, 2), (QVariantList{29, lessons::leftButton}));
}

TEST_F(PianoKeyboardMouse, APressGoesToTheKeyDrawnOnTop) {
    const std::pair<QPoint, int> rows[] = {
        {QPoint(18, 20), 1},   // black C# over C and D
        {QPoint(18, 60), 0},   // C below the black key
        {QPoint(22, 60), 2},   // the overlap of C and D
        {QPoint(502, 40), 53}, // F6 lies over E6
        {QPoint(507, 40), 53}, // the last column inside the frame
        {QPoint(502, 75), 52}, // E6 below the short F6
    };
    for (const auto& [at, key] : rows) {
        SCOPED_TRACE(key);
        downs.clear();
        press(inWindow(at));
        release(inWindow(at));
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(index(downs, 0), key);
    }
    // The frame's border and the bed above the keys press nothing.
    downs.clear();
    ups.clear();
    press(keyboard.mapTo(&window, QPoint(509, 40)));
    release(keyboard.mapTo(&window, QPoint(509, 40)));
    press(inWindow(QPoint(100, 2)));
    release(inWindow(QPoint(100, 2)));
    EXPECT_TRUE(downs.isEmpty());
    EXPECT_TRUE(ups.isEmpty());
}

TEST_F(PianoKeyboardMouse, ButtonsPressedDuringAPressAreIgnoredAndDoubleClicksPressTwice) {
    press(middleOf(26));
    press(middleOf(28), Qt::RightButton);
    release(middleOf(28), Qt::RightButton);
    release(middleOf(28));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(index(downs, 0), 26);
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups.at(0).mid(0, 2), (QVariantList{26, lessons::leftButton}));

    downs.clear();
    ups.clear();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, middleOf(30));
    EXPECT_EQ(downs.size(), 2);
    EXPECT_EQ(ups.size(), 2);
}

// A press whose release never arrived (the grab ended elsewhere) must not block the next one.
TEST_F(PianoKeyboardMouse, APressWithALostReleaseDoesNotBlockTheNext) {
    for (int k : {30, 32}) {
        QWidget* key = keyboard.key(k);
        const QPointF at = key->rect().center();
        QMouseEvent pressEvent(QEvent::MouseButtonPress, at, key->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(key, &pressEvent);
    }
    ASSERT_EQ(downs.size(), 2);
    EXPECT_EQ(index(downs, 1), 32);
}
