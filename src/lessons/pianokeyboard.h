// The on-screen piano keyboard: 65 key panels (PanelWhite_0 .. PanelWhite_64) inside the
// frame Panel3D3, laid out in twips; keys past the frame's right edge are clipped by it.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFrame>

#include <array>

class QKeyEvent;
class QMouseEvent;

namespace lessons {

class KeyPanel;

// Mouse buttons and shift state as the key handlers receive them.
constexpr int leftButton = 1;
constexpr int rightButton = 2;
constexpr int middleButton = 4;
constexpr int shiftMask = 1;
constexpr int ctrlMask = 2;
constexpr int altMask = 4;

// One Qt button as the handlers number it; 0 for any other button.
int buttonCode(Qt::MouseButton button);
// The held buttons as a sum of the codes above.
int buttonMask(Qt::MouseButtons buttons);
int shiftState(Qt::KeyboardModifiers modifiers);

class PianoKeyboard : public QFrame {
    Q_OBJECT
  public:
    static constexpr int keyCount = 65;
    static constexpr int noKey = 99;
    static constexpr int firstNote = 36; // the note of key 0

    // The frame is frameWidthTwips x 1275 twips (7650 in the Note Tutor, 7680 in Name That Note).
    explicit PianoKeyboard(int frameWidthTwips, QWidget* parent = nullptr);

    static bool isBlackKey(int index);
    static bool isKeyIndex(int index) { return index >= 0 && index < keyCount; }

    // The key panel; nullptr outside 0..64.
    QWidget* key(int index) const;
    QColor keyColour(int index) const;
    // True while the key shows a sunken bevel.
    bool keySunken(int index) const;

    // Fills key `index` with `colour`, raised (ignored outside 0..64); for keyboards that show
    // a figure per key rather than a highlight.
    void setKeyColour(int index, const QColor& colour);

    // Moves the red highlight to key `index` (ignored outside 0..64).
    void highlightKey(int index);
    // Gives the highlighted key back its colour and raised bevel; highlightedKey keeps its value.
    void releaseHighlightedKey();
    int highlightedKey() const {
        return heldHighlight_ != noKey ? heldHighlight_ : highlightedKey_;
    }
    QColor savedKeyColour() const { return savedKeyColour_; }
    // As when the window loads: no key highlighted yet.
    void clearHighlightState();
    // While held, the highlight's moves and releases wait for the release of the hold, which
    // repaints only the keys whose look the run of them changed.
    void holdHighlight(bool held);

    // The computer keyboard plays while the keyboard has the focus: A S D F G H J K L ; ' are
    // the white keys from C of the base octave up to F above it, W E T Y U O P the black keys
    // between them, Z and X move the base octave down and up. A key press and release act as
    // a left-button press and release on the key.
    static constexpr int lowestBaseOctave = 0;  // C2
    static constexpr int highestBaseOctave = 4; // C6
    // The octave of the A key, counted from key 0 (C2); 2 starts on Middle C.
    int baseOctave() const { return baseOctave_; }
    void setBaseOctave(int octave);
    // Key index offset from the base octave's C for a Qt key; -1 when the key plays nothing.
    static int offsetOfTypedKey(int qtKey);

    // A press and release of the key, as an assistive technology's press action asks.
    void pressByAction(int index);

    // The program's own key cursor (32 x 32, hot spot at 12, 1).
    static QCursor keyCursor();
    void setKeyCursor(int index);
    void setKeyCursorOnAllKeys();

  signals:
    // Every mouse button presses; a press is reported once, and the release of its button
    // wherever it goes up, for the key pressed. Other buttons pressed while that button is held
    // are ignored. Moves name the key under the pointer. button: leftButton/rightButton/
    // middleButton (the held buttons' mask for moves); shift: the masks above; x, y: the
    // pointer in the key, in twips.
    void keyMouseDown(int index, int button, int shift, int x, int y);
    void keyMouseUp(int index, int button, int shift, int x, int y);
    void keyMouseMove(int index, int button, int shift, int x, int y);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class KeyPanel;

    // The key drawn topmost at `pos` (inside the frame), or noKey.
    int keyAt(QPoint pos) const;
    void onKeyPress(QMouseEvent* event);
    void onKeyRelease(QMouseEvent* event);
    void onKeyMove(QMouseEvent* event);
    void describeTypedKeys();
    void showHeldHighlight();
    // Ends the press a typed key started, as its release would.
    void releaseTypedKey(Qt::KeyboardModifiers modifiers);

    QWidget* strip_ = nullptr; // the inside of the frame; it clips the keys
    std::array<KeyPanel*, keyCount> keys_{};
    int highlightedKey_ = noKey;
    QColor savedKeyColour_;
    bool held_ = false;
    int heldHighlight_ = noKey; // the key the run moved the highlight to last
    bool heldRelease_ = false;  // released after that
    // The key and button of the press in progress.
    int pressedKey_ = noKey;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    int baseOctave_ = 2;
    // The key a computer key holds down, and that computer key.
    int typedKey_ = noKey;
    int typedQtKey_ = 0;
};

} // namespace lessons
