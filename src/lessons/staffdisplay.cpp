// StaffDisplay: paints the great staff and moves the note and sign pictures along it.
#include "lessons/staffdisplay.h"

#include "lessons/frmgraphics.h"
#include "music/stafftable.h"
#include "platform/layout.h"

#include <QLabel>
#include <QPainter>

#include <functional>
#include <utility>

namespace lessons {

namespace {

using platform::twipsToPixels;

constexpr int staffWidthTwips = 7800;
constexpr int lowestNoteBottom = 2575 + 1650 + 125; // C2 with the large-font offset

constexpr int noteStartLeft = 1520;
constexpr int symbolStartLeft = 1340;
constexpr int advanceTwips = 75;
constexpr int wrapLeft = 6800;
constexpr int symbolDrop = 510; // from the note's top to the sign's, level with the head

constexpr int trebleClefLeft = 360;
constexpr int trebleClefTop = 600;
constexpr int bassClefLeft = 270;
constexpr int bassClefTop = 1920;

// Lines are painted at exact twips plus half a pixel, so one-pixel lines cover whole pixels.
constexpr double pixelCentre = 0.5;

struct StaffLine {
    int x1, y1, x2, y2;
    double width;           // pixels
    bool endsStaff = false; // the thick bar, flush with the staff's right end
};

constexpr double staffLineWidth = 1.0;
constexpr double barLineWidth = 1.0;
constexpr double finalBarWidth = 3.0;

// Line1 .. Line13 by number. The top treble line lies a line space (180) above Line2, where the
// note pictures and the bar lines expect it.
constexpr StaffLine staffLines[] = {
    {270, 900, 7650, 900, staffLineWidth},        // Line1, F5
    {270, 1080, 7650, 1080, staffLineWidth},      // Line2, D5
    {270, 1260, 7650, 1260, staffLineWidth},      // Line3, B4
    {270, 1620, 7650, 1620, staffLineWidth},      // Line4, E4
    {270, 1440, 7650, 1440, staffLineWidth},      // Line5, G4
    {270, 2700, 7650, 2700, staffLineWidth},      // Line6, B2
    {270, 2880, 7650, 2880, staffLineWidth},      // Line7, G2
    {270, 2520, 7650, 2520, staffLineWidth},      // Line8, D3
    {270, 2340, 7650, 2340, staffLineWidth},      // Line9, F3
    {270, 2160, 7650, 2160, staffLineWidth},      // Line10, A3
    {7650, 900, 7650, 2880, finalBarWidth, true}, // Line11
    {7560, 900, 7560, 2880, barLineWidth},        // Line12
    {270, 900, 270, 2880, barLineWidth},          // Line13, joins the staves
};

// A picture that sits at exact twips: the widget takes the nearest pixel and the painting the
// remainder, so pictures line up with the staff lines at any pixel ratio.
class StaffPicture : public QWidget {
  public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    StaffPicture(const QString& name, const QString& accessibleName, int widthTwips,
                 int heightTwips, Paint paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)), widthTwips_(widthTwips),
          heightTwips_(heightTwips) {
        setObjectName(name);
        setAccessibleName(accessibleName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void moveTo(int leftTwips, int topTwips) {
        leftTwips_ = leftTwips;
        topTwips_ = topTwips;
        setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips + StaffDisplay::originTwips),
                    twipsToPixels(widthTwips_), twipsToPixels(heightTwips_));
        update();
    }
    int leftTwips() const { return leftTwips_; }
    int topTwips() const { return topTwips_; }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double left = leftTwips_ / 15.0 + pixelCentre - x();
        const double top = (topTwips_ + StaffDisplay::originTwips) / 15.0 + pixelCentre - y();
        paint_(painter, QRectF(left, top, widthTwips_ / 15.0, heightTwips_ / 15.0));
    }

  private:
    Paint paint_;
    int widthTwips_;
    int heightTwips_;
    int leftTwips_ = 0;
    int topTwips_ = 0;
};

StaffPicture* picture(QWidget* widget) {
    return static_cast<StaffPicture*>(widget);
}

} // namespace

StaffDisplay::StaffDisplay(const music::NoteTable& table, const int& staffNoteOffset,
                           QLabel* noteLabel, QWidget* parent)
    : QWidget(parent), table_(table), staffNoteOffset_(staffNoteOffset), noteLabel_(noteLabel) {
    auto* gClef = new StaffPicture(QStringLiteral("picGClef"), tr("treble clef"), 780, 1350,
                                   FrmGraphics::paintTrebleClef, this);
    gClef->moveTo(trebleClefLeft, trebleClefTop);
    picGClef = gClef;
    auto* bassClef = new StaffPicture(QStringLiteral("picBassClef"), tr("bass clef"), 750, 1650,
                                      FrmGraphics::paintBassClef, this);
    bassClef->moveTo(bassClefLeft, bassClefTop);
    picBassClef = bassClef;

    Image1 = new StaffPicture(
        QStringLiteral("Image1"), tr("note"), 750, 1650,
        [this](QPainter& painter, const QRectF& target) {
            FrmGraphics::paintNote(painter, target, glyph_);
        },
        this);
    picsymbol = new StaffPicture(
        QStringLiteral("picsymbol"), QString(), 300, 300,
        [this](QPainter& painter, const QRectF& target) {
            if (sign_ == Sign::sharp)
                FrmGraphics::paintSharp(painter, target);
            else if (sign_ == Sign::flat)
                FrmGraphics::paintFlat(painter, target);
        },
        this);
    noteLeft_ = noteStartLeft;
    symbolLeft_ = symbolStartLeft;
    symbolTop_ = symbolDrop;
    placePictures();
    resize(sizeHint());
}

QSize StaffDisplay::sizeHint() const {
    return QSize(twipsToPixels(staffWidthTwips), twipsToPixels(lowestNoteBottom + originTwips));
}

void StaffDisplay::drawNote(int key, bool showName, int inPlace) {
    if (!music::isTableIndex(key))
        return;
    const music::NoteRecord& note = table_[key];
    if (note.glyph >= music::cnoteGlyph && note.glyph <= music::eHighGlyph)
        glyph_ = note.glyph;
    // The wrap looks at the sign's place before this draw moves it.
    if (symbolLeft_ > wrapLeft)
        resetNotePosition();
    if (inPlace == 0) {
        noteTop_ = staffNoteOffset_ + note.staffTop;
        noteLeft_ += advanceTwips;
        symbolTop_ = note.staffTop + symbolDrop;
        symbolLeft_ += advanceTwips;
    }
    const char last = note.name.empty() ? '\0' : note.name.back();
    sign_ = last == '#' ? Sign::sharp : last == 'b' ? Sign::flat : Sign::none;
    if (noteLabel_)
        noteLabel_->setText(showName ? QString::fromStdString(note.name) : QString());
    shownNote_ = key;

    const int octave = (key + music::firstTableNote) / 12 - 1;
    Image1->setAccessibleName(QString::fromStdString(note.name) + QString::number(octave));
    picsymbol->setAccessibleName(sign_ == Sign::sharp  ? tr("sharp")
                                 : sign_ == Sign::flat ? tr("flat")
                                                       : QString());
    placePictures();
}

void StaffDisplay::resetNotePosition() {
    noteLeft_ = noteStartLeft;
    symbolLeft_ = symbolStartLeft;
    placePictures();
}

void StaffDisplay::placePictures() {
    picture(Image1)->moveTo(noteLeft_, noteTop_);
    picture(picsymbol)->moveTo(symbolLeft_, symbolTop_);
    Image1->setVisible(glyph_ != 0);
    picsymbol->setVisible(sign_ != Sign::none);
}

int StaffDisplay::noteLeft() const {
    return noteLeft_;
}
int StaffDisplay::noteTop() const {
    return noteTop_;
}
int StaffDisplay::symbolLeft() const {
    return symbolLeft_;
}
int StaffDisplay::symbolTop() const {
    return symbolTop_;
}
int StaffDisplay::noteGlyph() const {
    return glyph_;
}
bool StaffDisplay::symbolVisible() const {
    return sign_ != Sign::none;
}
bool StaffDisplay::symbolIsSharp() const {
    return sign_ == Sign::sharp;
}

void StaffDisplay::moveClefsDown(int trebleTwips, int bassTwips) {
    StaffPicture* gClef = picture(picGClef);
    gClef->moveTo(gClef->leftTwips(), gClef->topTwips() + trebleTwips);
    StaffPicture* bassClef = picture(picBassClef);
    bassClef->moveTo(bassClef->leftTwips(), bassClef->topTwips() + bassTwips);
}

void StaffDisplay::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    const auto px = [](int twips) { return twips / 15.0 + pixelCentre; };
    const auto py = [](int twips) { return (twips + originTwips) / 15.0 + pixelCentre; };
    // Staff lines run from the left bar line's left edge to the final bar's right edge.
    const double staffLeft = px(270) - barLineWidth / 2;
    const double staffRight = px(7650) + staffLineWidth / 2;
    for (const StaffLine& line : staffLines) {
        if (line.y1 == line.y2) {
            painter.drawRect(QRectF(QPointF(staffLeft, py(line.y1) - line.width / 2),
                                    QPointF(staffRight, py(line.y1) + line.width / 2)));
            continue;
        }
        const double top = py(line.y1) - staffLineWidth / 2;
        const double bottom = py(line.y2) + staffLineWidth / 2;
        const double right = line.endsStaff ? staffRight : px(line.x1) + line.width / 2;
        painter.drawRect(QRectF(QPointF(right - line.width, top), QPointF(right, bottom)));
    }
}

} // namespace lessons
