// The painted pictures: areas that text is drawn over, scaling, the icon and the picture widget.
#include "shell/painting/musicfont.h"
#include "shell/picturebox.h"
#include "shell/pictures.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using PaintFunction = std::function<void(QPainter&, const QRectF&)>;

QImage render(const PaintFunction& paint, QSizeF size, const QColor& background = Qt::transparent) {
    QImage image(size.toSize(), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// A control's rectangle in twips, in the coordinates of a picture placed at (left, top) twips.
QRect twipsOnPicture(int left, int top, int width, int height, int pictureLeft, int pictureTop) {
    return QRect((left - pictureLeft) / 15, (top - pictureTop) / 15, width / 15, height / 15);
}

int darkestIn(const QImage& image, const QRect& area) {
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

// Black text with a light-grey shadow is drawn over these areas, so they must stay light.
TEST(Pictures, MainMenuLabelAreasStayLightAndTheTitleEndsJustBeforeTheTrademark) {
    const QImage image = render(shell::paintTitlePicture, shell::titlePictureSize);
    // The picture sits at (-105, -45) twips in the window; each name is a face with its shadow.
    const QRect labels[] = {
        twipsOnPicture(2970, 2415, 2655, 405, -105, -45), // Chord Encylopedia
        twipsOnPicture(5505, 4005, 1950, 405, -105, -45), // Keyboard Basics
        twipsOnPicture(1455, 4095, 1950, 375, -105, -45), // Note Tutor
        twipsOnPicture(255, 5070, 2550, 330, -105, -45),  // Name That Note
    };
    for (const QRect& label : labels)
        EXPECT_GE(darkestIn(image, label), 200) << label.x() << "," << label.y();

    // The trademark label has a white background: the picture behind it is white too.
    const QRect trademark = twipsOnPicture(6600, 4590, 480, 315, -105, -45);
    EXPECT_GE(darkestIn(image, trademark), 250);
    // The title's ink reaches the mark (within a few pixels) but does not pass under it.
    const QRect beforeMark(trademark.left() - 8, trademark.top(), 8, 46);
    EXPECT_LT(darkestIn(image, beforeMark), 100);
    const QRect underMark(trademark.left(), trademark.top() - 10, 60, 60);
    EXPECT_GE(darkestIn(image, underMark), 250);
}

TEST(Pictures, SplashLeavesTheVersionAndInformationTextLightUnderATitle) {
    const QImage image = render(shell::paintSplashPicture, shell::splashPictureSize);
    EXPECT_GE(darkestIn(image, twipsOnPicture(1890, 3825, 3345, 420, -30, -30)), 230); // lblVersion
    EXPECT_GE(darkestIn(image, twipsOnPicture(1890, 4350, 3345, 700, -30, -30)), 230); // InfoBox
    // The title is large and dark in the middle of the picture.
    EXPECT_LT(darkestIn(image, QRect(150, 160, 200, 70)), 80);
}

// A picture painted at twice the size must be the same picture, not a larger canvas or text left
// at its design size.
TEST(Pictures, PaintOnlyIntoTheTargetAndScaleAsAWhole) {
    const std::pair<PaintFunction, QSizeF> pictures[] = {
        {shell::paintSplashPicture, shell::splashPictureSize},
        {shell::paintTitlePicture, shell::titlePictureSize},
        {shell::paintAboutPicture, shell::aboutPictureSize},
    };
    for (const auto& [paint, size] : pictures) {
        SCOPED_TRACE(size.width());
        // Offset into a larger transparent image: nothing lands outside the target.
        QImage canvas(size.toSize() * 2 + QSize(20, 20), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            paint(painter, QRectF(QPointF(10, 10), size * 2));
        }
        for (int x = 0; x < canvas.width(); ++x) {
            ASSERT_EQ(qAlpha(canvas.pixel(x, 8)), 0);
            ASSERT_EQ(qAlpha(canvas.pixel(x, canvas.height() - 9)), 0);
        }
        for (int y = 0; y < canvas.height(); ++y) {
            ASSERT_EQ(qAlpha(canvas.pixel(8, y)), 0);
            ASSERT_EQ(qAlpha(canvas.pixel(canvas.width() - 9, y)), 0);
        }

        const QImage large =
            canvas.copy(10, 10, int(size.width() * 2), int(size.height() * 2))
                .scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage design = render(paint, size);
        double difference = 0;
        for (int y = 0; y < design.height(); ++y)
            for (int x = 0; x < design.width(); ++x)
                difference += std::abs(qGray(design.pixel(x, y)) - qGray(large.pixel(x, y)));
        EXPECT_LT(difference / (design.width() * design.height()), 6.0);
    }
}

TEST(Pictures, ApplicationIconCoversSmallToLargeSizesWithTheEmblem) {
    const QIcon icon = shell::applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    // The emblem is a rounded tile: opaque in the middle, transparent in the very corner.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    ASSERT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(small.pixel(8, 8)), 255);
    EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
}

TEST(PictureBox, PaintsItsPictureOverItsRectAndReportsMovesWithoutAButton) {
    QRectF painted;
    shell::PictureBox box([&painted](QPainter&, const QRectF& target) { painted = target; },
                          "Klavorin title picture");
    box.resize(120, 90);
    EXPECT_EQ(box.accessibleName(), "Klavorin title picture");
    EXPECT_TRUE(box.hasMouseTracking());

    box.grab();
    EXPECT_EQ(painted, QRectF(0, 0, 120, 90));

    QSignalSpy moved(&box, &shell::PictureBox::mouseMoved);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), box.mapToGlobal(QPointF(30, 40)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    EXPECT_EQ(moved.count(), 1);
}

// fontconfig names the music font's file; a family it does not have gives no file rather than
// the substitute fontconfig would offer.
TEST(Pictures, MusicFontIsFoundByFamily) {
    EXPECT_TRUE(shell::painting::fontFileFor(QStringLiteral("Noto Music"))
                    .endsWith(QStringLiteral("NotoMusic-Regular.ttf")));
    EXPECT_TRUE(shell::painting::fontFileFor(QStringLiteral("No Such Family 7f3a")).isEmpty());
    EXPECT_TRUE(shell::painting::fontFileFor(QString()).isEmpty());
}
