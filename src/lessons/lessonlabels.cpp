#include "lessons/lessonlabels.h"

#include <QLabel>

namespace lessons {

void showVerdict(QLabel* label, const Verdict& verdict) {
    if (verdict.text.empty()) {
        label->clear();
        return;
    }
    static const QColor colours[] = {QColor(0x1b, 0x7a, 0x3a), QColor(0x9a, 0x5b, 0x00),
                                     QColor(0xa3, 0x16, 0x16)};
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colours[static_cast<int>(verdict.kind)]);
    label->setPalette(palette);
    label->setText(QString::fromStdString(verdict.text));
}

void makeAnswerBox(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x1d, 0x24, 0x5c));
    label->setPalette(palette);
}

} // namespace lessons
