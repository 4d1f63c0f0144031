// The on-screen piano keyboard: key geometry, painted key panels, mouse presses and the
// red highlight.
#include "lessons/pianokeyboard.h"
#include "shell/shownnotenames.h"

#include "music/spokennames.h"

#include "base/layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lessons {

namespace {

const QColor whiteFill(255, 255, 255);
const QColor blackFill(0, 0, 0);
const QColor highlightFill(255, 0, 0);
const QColor keyBedColour(40, 40, 40);
const QColor keyOutline(30, 30, 30);

constexpr int frameHeightTwips = 1275;
// Keys from here on sit in the part of the strip that lies beyond the frame.
constexpr int firstOuterKey = 53;

// Place of each pitch class among the seven white keys of its octave (black keys: the white
// key to their left).
constexpr int whitePlace[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

int whiteLeftTwips(int whiteIndex) {
    return whiteIndex == 0 ? 105 : 90 + 240 * whiteIndex;
}

int whiteIndexOf(int key) {
    return key / 12 * 7 + whitePlace[key % 12];
}

QRect keyRectTwips(int key) {
    const bool outer = key >= firstOuterKey;
    const int top = outer ? 90 : 105;
    if (PianoKeyboard::isBlackKey(key))
        return QRect(whiteLeftTwips(whiteIndexOf(key + 1)) - 90, top, 165, outer ? 585 : 645);
    return QRect(whiteLeftTwips(whiteIndexOf(key)), top, 255, outer ? 855 : 1095);
}

// Modifiers that make a key press a shortcut or an accelerator rather than a note.
constexpr Qt::KeyboardModifiers shortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The typed keys of one and a half octaves: white keys on the home row, black keys above.
struct TypedKey {
    Qt::Key key;
    int offset;
};
constexpr TypedKey typedKeys[] = {
    {Qt::Key_A, 0},          {Qt::Key_W, 1},      {Qt::Key_S, 2},           {Qt::Key_E, 3},
    {Qt::Key_D, 4},          {Qt::Key_F, 5},      {Qt::Key_T, 6},           {Qt::Key_G, 7},
    {Qt::Key_Y, 8},          {Qt::Key_H, 9},      {Qt::Key_U, 10},          {Qt::Key_J, 11},
    {Qt::Key_K, 12},         {Qt::Key_O, 13},     {Qt::Key_L, 14},          {Qt::Key_P, 15},
    {Qt::Key_Semicolon, 16}, {Qt::Key_Colon, 16}, {Qt::Key_Apostrophe, 17}, {Qt::Key_QuoteDbl, 17},
};
// Typed keys reach up to the last key that can be played, E6.
constexpr int highestTypedKey = 52;

QPoint pixelAt(QPointF pos) {
    return QPoint(qFloor(pos.x()), qFloor(pos.y()));
}

int toTwips(qreal pixels) {
    return base::pixelsToTwips(pixels);
}

QColor mix(const QColor& from, const QColor& to, qreal amount) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
                            from.greenF() + (to.greenF() - from.greenF()) * amount,
                            from.blueF() + (to.blueF() - from.blueF()) * amount);
}

// A hand with the index finger pointing up; its tip is the hot spot (12, 1). Logical 32 x 32.
void paintKeyCursor(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill); // the parts overlap; their union is the outline
    // Edges on half pixels, so that one-pixel lines stay sharp at ratio 1.
    hand.addRoundedRect(QRectF(9.5, 0.5, 5, 20), 2.5, 2.5); // index finger
    hand.addRoundedRect(QRectF(14.5, 11.5, 4, 10), 2, 2);
    hand.addRoundedRect(QRectF(18.5, 12.5, 4, 9), 2, 2);
    hand.addRoundedRect(QRectF(22.5, 13.5, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(9.5, 16.5, 17, 10.5), 3, 3); // palm
    QPainterPath thumbLine;
    thumbLine.moveTo(11.5, 23);
    thumbLine.lineTo(5.5, 16.5);
    QPainterPathStroker thumb;
    thumb.setWidth(4.6);
    thumb.setCapStyle(Qt::RoundCap);
    hand.addPath(thumb.createStroke(thumbLine));
    hand = hand.simplified();

    const QPen outline(QColor(0, 0, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(hand);
    // Creases between the curled fingers.
    for (qreal x : {14.5, 18.5, 22.5})
        p.drawLine(QPointF(x, 17.5), QPointF(x, 21));
    // Cuff.
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(11.5, 26.5, 15, 4.5), 1, 1);
}

} // namespace

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return leftButton;
    case Qt::RightButton:
        return rightButton;
    case Qt::MiddleButton:
        return middleButton;
    default:
        return 0;
    }
}

int buttonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? leftButton : 0) |
           (buttons & Qt::RightButton ? rightButton : 0) |
           (buttons & Qt::MiddleButton ? middleButton : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? shiftMask : 0) |
           (modifiers & Qt::ControlModifier ? ctrlMask : 0) |
           (modifiers & Qt::AltModifier ? altMask : 0);
}

// One key: a fill colour and a raised or sunken bevel; mouse events go to the keyboard.
class KeyPanel : public QWidget {
  public:
    KeyPanel(PianoKeyboard* keyboard, QWidget* parent, const QColor& fill)
        : QWidget(parent), keyboard_(keyboard), fill_(fill) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    QColor fill() const { return fill_; }
    bool sunken() const { return sunken_; }
    void setLook(const QColor& fill, bool sunken) {
        if (fill == fill_ && sunken == sunken_)
            return;
        fill_ = fill;
        const bool sunkenChanged = sunken != sunken_;
        sunken_ = sunken;
        update();
        if (sunkenChanged)
            announceState();
    }
    PianoKeyboard* keyboard() const { return keyboard_; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { keyboard_->onKeyPress(event); }
    // A quick second click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { keyboard_->onKeyPress(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { keyboard_->onKeyRelease(event); }
    void mouseMoveEvent(QMouseEvent* event) override { keyboard_->onKeyMove(event); }

  private:
    void announceState();

    PianoKeyboard* keyboard_;
    QColor fill_;
    bool sunken_ = false;
    int index_ = 0;
};

// What a screen reader knows of a key: a button named by its note ("C sharp 4"), pressed
// while it is sunken, that its press action plays.
class KeyAccessible : public QAccessibleWidget {
  public:
    explicit KeyAccessible(KeyPanel* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = shell::spokenNoteName(key()->index() + PianoKeyboard::firstNote);
        //: A key held down, as a screen reader names it: "C sharp 4, pressed"
        return key()->sunken()
                   ? QCoreApplication::translate("PianoKeyboard", "%1, pressed").arg(name)
                   : name;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = key()->sunken();
        return s;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            key()->keyboard()->pressByAction(key()->index());
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    KeyPanel* key() const { return static_cast<KeyPanel*>(widget()); }
};

QAccessibleInterface* keyAccessibleFactory(const QString&, QObject* object) {
    // KeyPanel has no meta-object of its own, so the class name says nothing.
    if (auto* key = dynamic_cast<KeyPanel*>(object))
        return new KeyAccessible(key);
    // A group of keys; as a plain frame a reader would call it a window ("frame").
    if (auto* keyboard = qobject_cast<PianoKeyboard*>(object))
        return new QAccessibleWidget(keyboard, QAccessible::Grouping);
    return nullptr;
}

void KeyPanel::announceState() {
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent state(this, changed);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void KeyPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Work in device pixels so every edge is a whole number of them at any ratio.
    const qreal ratio = p.device()->devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
    const int w = qRound(width() * ratio);
    const int h = qRound(height() * ratio);
    const int edge = std::max(1, qRound(ratio));

    const QColor light = mix(fill_, QColor(255, 255, 255), 0.55);
    // A fill too dark to shade further gets a lifted edge for its shadow side instead.
    const QColor dark = fill_.lightness() < 64 ? mix(fill_, QColor(255, 255, 255), 0.25)
                                               : mix(fill_, QColor(0, 0, 0), 0.35);
    const QColor& topLeft = sunken_ ? dark : light;
    const QColor& bottomRight = sunken_ ? light : dark;

    p.fillRect(0, 0, w, h, keyOutline);
    const QRect inner(edge, 0, w - 2 * edge, h - edge); // the top runs under the key bed
    p.fillRect(inner, fill_);
    // Bevel: one edge on top and left, a deeper one along the front of the key.
    const int front = 2 * edge;
    p.fillRect(inner.left(), inner.top(), inner.width(), edge, topLeft);
    p.fillRect(inner.left(), inner.top(), edge, inner.height(), topLeft);
    p.fillRect(inner.right() + 1 - edge, inner.top() + edge, edge, inner.height() - edge,
               bottomRight);
    p.fillRect(inner.left() + edge, inner.bottom() + 1 - front, inner.width() - edge, front,
               bottomRight);
}

PianoKeyboard::PianoKeyboard(int frameWidthTwips, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3D3"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(keyAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(tr("Piano keyboard"));
    describeTypedKeys();
    resize(base::twipsToPixels(frameWidthTwips), base::twipsToPixels(frameHeightTwips));

    // The keys are laid out inside the border; this child clips them to it.
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("keyStrip"));
    strip_->setAutoFillBackground(true);
    QPalette bed = strip_->palette();
    bed.setColor(QPalette::Window, keyBedColour);
    strip_->setPalette(bed);
    strip_->setGeometry(contentsRect());

    for (int k = 0; k < keyCount; ++k) {
        auto* key = new KeyPanel(this, strip_, isBlackKey(k) ? blackFill : whiteFill);
        key->setObjectName(base::controlName("PanelWhite", k));
        key->setIndex(k);
        const QRect t = keyRectTwips(k);
        key->setGeometry(base::twipsRect(t.x(), t.y(), t.width(), t.height()));
        keys_[k] = key;
    }
    // Each white key lies over its left neighbour and every black key over the white keys;
    // keyAt follows the same order.
    for (int k = 0; k < keyCount; ++k)
        if (isBlackKey(k))
            keys_[k]->raise();
}

bool PianoKeyboard::isBlackKey(int index) {
    if (!isKeyIndex(index))
        return false;
    const int pitchClass = index % 12;
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 ||
           pitchClass == 10;
}

QWidget* PianoKeyboard::key(int index) const {
    return isKeyIndex(index) ? keys_[index] : nullptr;
}

QColor PianoKeyboard::keyColour(int index) const {
    return isKeyIndex(index) ? keys_[index]->fill() : QColor();
}

bool PianoKeyboard::keySunken(int index) const {
    return isKeyIndex(index) && keys_[index]->sunken();
}

void PianoKeyboard::setKeyColour(int index, const QColor& colour) {
    showHeldHighlight();
    if (isKeyIndex(index))
        keys_[index]->setLook(colour, false);
}

void PianoKeyboard::highlightKey(int index) {
    if (!isKeyIndex(index))
        return;
    if (held_) {
        heldHighlight_ = index;
        heldRelease_ = false;
        return;
    }
    releaseHighlightedKey();
    savedKeyColour_ = keys_[index]->fill();
    keys_[index]->setLook(highlightFill, true);
    highlightedKey_ = index;
}

void PianoKeyboard::releaseHighlightedKey() {
    if (held_)
        heldRelease_ = true;
    else if (isKeyIndex(highlightedKey_))
        keys_[highlightedKey_]->setLook(savedKeyColour_, false);
}

void PianoKeyboard::clearHighlightState() {
    showHeldHighlight();
    highlightedKey_ = noKey;
}

void PianoKeyboard::holdHighlight(bool held) {
    if (!held)
        showHeldHighlight();
    held_ = held;
}

// A run of moves and releases ends as its last move and a release after it would leave it.
void PianoKeyboard::showHeldHighlight() {
    const bool held = std::exchange(held_, false);
    const int moved = std::exchange(heldHighlight_, noKey);
    if (moved != noKey)
        highlightKey(moved);
    if (std::exchange(heldRelease_, false))
        releaseHighlightedKey();
    held_ = held;
}

QCursor PianoKeyboard::keyCursor() {
    // Painted at the screens' pixel ratio: platforms that ignore a pixmap's ratio then still
    // get a 32 x 32 picture with its hot spot on the finger tip.
    const qreal ratio = std::max<qreal>(1, std::ceil(qGuiApp->devicePixelRatio()));
    static qreal cachedRatio = 0;
    static QCursor cached;
    if (ratio != cachedRatio) {
        QPixmap picture(QSize(32, 32) * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        paintKeyCursor(p);
        p.end();
        cached = QCursor(picture, 12, 1);
        cachedRatio = ratio;
    }
    return cached;
}

void PianoKeyboard::setKeyCursor(int index) {
    if (isKeyIndex(index))
        keys_[index]->setCursor(keyCursor());
}

void PianoKeyboard::setKeyCursorOnAllKeys() {
    const QCursor cursor = keyCursor();
    for (KeyPanel* key : keys_)
        key->setCursor(cursor);
}

void PianoKeyboard::setBaseOctave(int octave) {
    baseOctave_ = std::clamp(octave, lowestBaseOctave, highestBaseOctave);
    describeTypedKeys();
}

void PianoKeyboard::describeTypedKeys() {
    const QString from = shell::spokenNoteName(baseOctave_ * 12 + firstNote);
    setAccessibleDescription(
        tr("Letter keys A to apostrophe play from %1, W to P the black keys; Z and X change "
           "the octave")
            .arg(from));
}

void PianoKeyboard::pressByAction(int index) {
    if (!isKeyIndex(index) || pressedKey_ != noKey || typedKey_ != noKey)
        return;
    emit keyMouseDown(index, leftButton, 0, 0, 0);
    emit keyMouseUp(index, leftButton, 0, 0, 0);
}

int PianoKeyboard::offsetOfTypedKey(int qtKey) {
    for (const TypedKey& typed : typedKeys)
        if (typed.key == qtKey)
            return typed.offset;
    return -1;
}

bool PianoKeyboard::event(QEvent* event) {
    // A typed note wins over a one-letter shortcut; shortcuts with Ctrl or Alt keep working.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool octaveKey = key->key() == Qt::Key_Z || key->key() == Qt::Key_X;
        if (!(key->modifiers() & shortcutModifiers) &&
            (octaveKey || offsetOfTypedKey(key->key()) >= 0)) {
            event->accept();
            return true;
        }
    }
    return QFrame::event(event);
}

void PianoKeyboard::keyPressEvent(QKeyEvent* event) {
    const int offset = offsetOfTypedKey(event->key());
    const bool octaveKey = event->key() == Qt::Key_Z || event->key() == Qt::Key_X;
    if ((event->modifiers() & shortcutModifiers) || (offset < 0 && !octaveKey)) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return; // a held key is one press
    if (octaveKey) {
        setBaseOctave(baseOctave_ + (event->key() == Qt::Key_Z ? -1 : 1));
        return;
    }
    const int k = baseOctave_ * 12 + offset;
    // One press at a time, as with the mouse: a held mouse button keeps its press, a new
    // typed key ends the press of the one typed before.
    if (k > highestTypedKey || pressedKey_ != noKey)
        return;
    releaseTypedKey(event->modifiers());
    typedKey_ = k;
    typedQtKey_ = event->key();
    emit keyMouseDown(k, leftButton, shiftState(event->modifiers()), 0, 0);
}

void PianoKeyboard::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || typedKey_ == noKey ||
        offsetOfTypedKey(event->key()) != offsetOfTypedKey(typedQtKey_)) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    event->accept();
    releaseTypedKey(event->modifiers());
}

void PianoKeyboard::releaseTypedKey(Qt::KeyboardModifiers modifiers) {
    if (typedKey_ == noKey)
        return;
    const int k = typedKey_;
    typedKey_ = noKey;
    typedQtKey_ = 0;
    emit keyMouseUp(k, leftButton, shiftState(modifiers), 0, 0);
}

void PianoKeyboard::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void PianoKeyboard::focusOutEvent(QFocusEvent* event) {
    // The release of a key typed here would go to another widget.
    releaseTypedKey(Qt::NoModifier);
    QFrame::focusOutEvent(event);
    update();
}

void PianoKeyboard::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // The frame's line turns the highlight colour while typed keys play.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 0));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PianoKeyboard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    strip_->setGeometry(contentsRect());
}

int PianoKeyboard::keyAt(QPoint pos) const {
    if (!strip_->rect().contains(pos))
        return noKey;
    for (int k = keyCount - 1; k >= 0; --k)
        if (isBlackKey(k) && keys_[k]->geometry().contains(pos))
            return k;
    for (int k = keyCount - 1; k >= 0; --k)
        if (!isBlackKey(k) && keys_[k]->geometry().contains(pos))
            return k;
    return noKey;
}

// The key is found by position, so a press reaches the key that is drawn at the pointer
// whichever key panel the event was delivered to.
void PianoKeyboard::onKeyPress(QMouseEvent* event) {
    const int code = buttonCode(event->button());
    if (code == 0)
        return;
    // Another button is held: its press is in progress. A press whose own button went up
    // unseen (the grab ended elsewhere) is over.
    if (pressedKey_ != noKey && event->button() != pressedButton_ &&
        event->buttons().testFlag(pressedButton_))
        return;
    const QPointF global = event->globalPosition();
    const int k = keyAt(pixelAt(strip_->mapFromGlobal(global)));
    if (k == noKey)
        return;
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    releaseTypedKey(event->modifiers());
    pressedKey_ = k;
    pressedButton_ = event->button();
    const QPointF local = keys_[k]->mapFromGlobal(global);
    emit keyMouseDown(k, code, shiftState(event->modifiers()), toTwips(local.x()),
                      toTwips(local.y()));
}

void PianoKeyboard::onKeyRelease(QMouseEvent* event) {
    if (pressedKey_ == noKey || event->button() != pressedButton_)
        return;
    const int k = pressedKey_;
    pressedKey_ = noKey;
    pressedButton_ = Qt::NoButton;
    const QPointF local = keys_[k]->mapFromGlobal(event->globalPosition());
    emit keyMouseUp(k, buttonCode(event->button()), shiftState(event->modifiers()),
                    toTwips(local.x()), toTwips(local.y()));
}

void PianoKeyboard::onKeyMove(QMouseEvent* event) {
    const QPointF global = event->globalPosition();
    const int k = keyAt(pixelAt(strip_->mapFromGlobal(global)));
    if (k == noKey)
        return;
    const QPointF local = keys_[k]->mapFromGlobal(global);
    emit keyMouseMove(k, buttonMask(event->buttons()), shiftState(event->modifiers()),
                      toTwips(local.x()), toTwips(local.y()));
}

} // namespace lessons
