#include "support/apptestbase.h"

#include "lessons/lessonwindows.h"

#include <QFile>

namespace testing_support {

AppTest::AppTest() : savedHome_(qgetenv("KLAVORIN_HOME")) {
    qputenv("KLAVORIN_HOME", folder.path().toLocal8Bit());
}

AppTest::~AppTest() {
    app.reset();
    qputenv("KLAVORIN_HOME", savedHome_);
}

shell::App& AppTest::makeApp() {
    app = std::make_unique<shell::App>(test.platform);
    lessons::registerLessonWindows(*app);
    return *app;
}

void AppTest::createFile(const QString& name, const QByteArray& content) {
    QFile file(programFile(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList AppTest::logLines() const {
    QFile file(programFile("kvlog.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    lines.removeAll(QString());
    return lines;
}

} // namespace testing_support
