// Every picture of every window is drawn at the screen's pixel ratio. Run at QT_SCALE_FACTOR
// 1, 1.5 and 2: a window's grab holds clearly more fine detail in each picture than the same
// window drawn at ratio 1 and scaled up smoothly, and pixmaps have the pixels the ratio needs.
#include "support/lessontestbase.h"

#include "lessons/frmchord.h"
#include "lessons/frmnamenote.h"
#include "lessons/frmnotetutor.h"
#include "lessons/pianokeyboard.h"
#include "lessons/staffdisplay.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmsplash.h"
#include "shell/frmtitle.h"
#include "shell/picturebox.h"

#include "sound/frmsetup.h"

#include "music/chords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using testing_support::LessonTest;

namespace {

// Fine detail: the summed absolute Laplacian of the luminance inside `area`.
double detail(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect().adjusted(1, 1, -1, -1));
    auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            sum += std::abs(4 * grey(x, y) - grey(x - 1, y) - grey(x + 1, y) - grey(x, y - 1) -
                            grey(x, y + 1));
    return sum;
}

// Pictures held as pixmaps (labels, button icons) have pixels enough for the ratio.
void expectPixmapsAtRatio(QWidget& window, qreal ratio) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap();
        if (!label->isVisible() || pixmap.isNull())
            continue;
        EXPECT_GE(pixmap.devicePixelRatio(), ratio) << label->objectName().toStdString();
        EXPECT_GE(pixmap.width(), qFloor(label->contentsRect().width() * ratio))
            << label->objectName().toStdString();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->icon().isNull())
            continue;
        const QPixmap pixmap = button->icon().pixmap(button->iconSize(), ratio);
        EXPECT_GE(pixmap.width(), qFloor(button->iconSize().width() * ratio))
            << button->objectName().toStdString();
    }
}

// The pictures of a window: what a screen reader calls a graphic, the staves, the keyboards.
QList<QWidget*> pictures(QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const bool painted =
            w->inherits("lessons::StaffWidget") || w->inherits("lessons::StaffDisplay") ||
            w->inherits("lessons::PianoKeyboard") || w->inherits("lessons::ChordKeysPicture");
        if ((face && face->role() == QAccessible::Graphic) || painted)
            found << w;
    }
    return found;
}

class CrispPictures : public LessonTest {
  protected:
    // Activation hides Orvin: show him once it is over.
    static void showAndActivate(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
    }

    void expectCrisp(QWidget& window, const char* name) {
        SCOPED_TRACE(name);
        window.show();
        QCoreApplication::processEvents();
        const qreal ratio = window.devicePixelRatioF();
        const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage coarse(window.size(), QImage::Format_RGB32);
        coarse.fill(window.palette().color(QPalette::Window));
        window.render(&coarse);
        const QImage scaledUp =
            coarse.scaled(grabbed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        const QList<QWidget*> found = pictures(window);
        EXPECT_FALSE(found.isEmpty());
        for (QWidget* picture : found) {
            const QRect inWindow(picture->mapTo(&window, QPoint()), picture->size());
            const QRectF inDevice(QPointF(inWindow.topLeft()) * ratio,
                                  QSizeF(inWindow.size()) * ratio);
            const double sharp = detail(grabbed, inDevice.toRect());
            const double blurred = detail(scaledUp, inDevice.toRect());
            const std::string which = picture->objectName().toStdString();

            // At ratio 1 the grab is the drawing itself; above it, a picture drawn at ratio 1
            // and scaled holds no more detail than the scaled window (a factor near 1), while
            // one drawn at the screen's ratio holds clearly more.
            if (ratio == 1)
                EXPECT_EQ(grabbed.copy(inWindow), coarse.copy(inWindow)) << which;
            else
                EXPECT_GE(sharp, 1.15 * blurred) << which << " at " << ratio;
        }
        expectPixmapsAtRatio(window, ratio);
        window.hide();
    }
};

} // namespace

TEST_F(CrispPictures, EveryWindowAtTheScreensRatio) {
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), expected);
    makeLessonApp(true);
    openOutput();

    expectCrisp(app->frmTitle(), "frmTitle");
    expectCrisp(app->frmSplash(), "frmSplash");
    shell::FrmAboutProduct& about = app->frmAboutProduct();
    about.show();
    about.Form_Activate();
    expectCrisp(about, "frmAboutProduct");

    auto* tutor = qobject_cast<lessons::FrmNoteTutor*>(app->lessonWindow(shell::noteTutorCode));
    ASSERT_NE(tutor, nullptr);
    tutor->PanelWhite_MouseDown(30, lessons::leftButton, 0, 0, 0); // F#4: note, sharp, red key
    tutor->PanelWhite_MouseUp(30, lessons::leftButton, 0, 0, 0);
    showAndActivate(*tutor);
    tutor->imgOrvin->show();
    expectCrisp(*tutor, "frmNoteTutor");

    auto* nameNote = qobject_cast<lessons::FrmNameNote*>(app->lessonWindow(shell::nameNoteCode));
    ASSERT_NE(nameNote, nullptr);
    showAndActivate(*nameNote);
    nameNote->imgOrvin->show();
    expectCrisp(*nameNote, "frmNameNote");

    music::buildChordTable(app->state.chordTables);
    auto* chord = qobject_cast<lessons::FrmChord*>(app->lessonWindow(shell::chordCode));
    ASSERT_NE(chord, nullptr);
    chord->show();
    chord->Form_Activate();
    expectCrisp(*chord, "frmChord");

    QWidget* keyboardBasics = app->lessonWindow(shell::keyboardCode);
    ASSERT_NE(keyboardBasics, nullptr);
    showAndActivate(*keyboardBasics);
    expectCrisp(*keyboardBasics, "frmKeyboard");
}
