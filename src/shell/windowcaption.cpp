#include "shell/windowcaption.h"

#include "shell/lessonrow.h"
#include "shell/product.h"

#include <QCoreApplication>

namespace shell {

QString windowCaption(const LessonRow* lesson) {
    QString caption = QString::fromUtf8(productTitle);
    if (lesson && lesson->caption)
        caption += QStringLiteral(" : ") + QCoreApplication::translate("Lessons", lesson->caption);
    return caption;
}

} // namespace shell
