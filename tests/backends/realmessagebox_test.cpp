// The real message boxes are centred on the window they belong to, active or not, and on the
// screen when no window of the program is in view.
#include "platform/realbackends.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Shows a box and returns the centre it had, and its owner, once it was up.
struct Shown {
    QPoint centre;
    QWidget* owner = nullptr;
};

Shown showBox() {
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                shown.centre = box->frameGeometry().center();
                shown.owner = box->parentWidget();
                box->accept();
            }
        }
    });
    platform::makeQtMessageBoxes()->show("Text", "Caption", base::MessageIcon::Exclamation);
    return shown;
}

void expectNear(QPoint actual, QPoint expected) {
    EXPECT_LE((actual - expected).manhattanLength(), 4)
        << "centre at " << actual.x() << "," << actual.y() << ", expected " << expected.x() << ","
        << expected.y();
}

TEST(RealMessageBoxes, CentredOnTheWindowInViewEvenWhenNoneIsActive) {
    QWidget window;
    window.setGeometry(40, 60, 500, 400);
    window.show();
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "never activated");
        QApplication::setActiveWindow(active ? &window : nullptr);
        const Shown shown = showBox();
        EXPECT_EQ(shown.owner, &window);
        expectNear(shown.centre, window.frameGeometry().center());
    }
    window.hide();
    const Shown alone = showBox();
    EXPECT_EQ(alone.owner, nullptr);
    expectNear(alone.centre, QGuiApplication::primaryScreen()->availableGeometry().center());
}

} // namespace
