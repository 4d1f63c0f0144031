// Kept progress at scale: the time to keep one answer, the Progress window's opening with
// 100,000 answers stored, and the file's size for them.
#include "report.h"

#include "support/testplatform.h"

#include "lessons/lessonwindows.h"
#include "lessons/progress/frmprogress.h"

#include "shell/app.h"

#include "music/notetable.h"
#include "progress/progressstore.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int storedAnswers = 100000;
constexpr int timedInserts = 3000;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

progress::Answer generated(std::mt19937& random, qint64 at) {
    progress::Answer a;
    a.answeredAtMs = at;
    a.lesson = random() % 2 ? progress::Lesson::nameNote : progress::Lesson::noteTutor;
    a.asked = static_cast<int>(random() % 53);
    const int wrong = static_cast<int>(random() % 4 == 0 ? 1 + random() % 3 : 0);
    for (int i = 0; i < wrong; ++i)
        a.keys.push_back(static_cast<int>(random() % 53));
    a.keys.push_back(a.asked);
    a.firstRight = wrong == 0;
    a.seconds = 0.5 + static_cast<double>(random() % 8000) / 1000;
    return a;
}

// Milliseconds of each insert: through the store into its file, or into a bare in-memory table.
std::vector<double> timeStoreInserts(const QString& path) {
    progress::ProgressStore store(path);
    std::mt19937 random(1);
    std::vector<double> times;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < timedInserts; ++i) {
        const progress::Answer answer = generated(random, now + i);
        QElapsedTimer timer;
        timer.start();
        store.add(answer);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

std::vector<double> timeMemoryInserts() {
    std::vector<double> times;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "memory");
        db.setDatabaseName(":memory:");
        db.open();
        QSqlQuery query(db);
        query.exec(
            "CREATE TABLE answers (id INTEGER PRIMARY KEY, a INTEGER, b INTEGER, c INTEGER,"
            " d INTEGER, e INTEGER, f INTEGER, g TEXT, h INTEGER, i INTEGER, j REAL, k INTEGER)");
        query.prepare("INSERT INTO answers (a, b, c, d, e, f, g, h, i, j, k)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int n = 0; n < timedInserts; ++n) {
            QElapsedTimer timer;
            timer.start();
            for (int v = 0; v < 11; ++v)
                query.bindValue(v, v == 6 ? QVariant(QStringLiteral("12 30")) : QVariant(n + v));
            query.exec();
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    QSqlDatabase::removeDatabase("memory");
    return times;
}

// Fills the file with answers over a year, in one transaction.
void fill(const QString& path, int answers) {
    progress::ProgressStore(path).open(); // the schema
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        db.transaction();
        query.prepare("INSERT INTO answers (answered_at, day, lesson, setting, notation, asked,"
                      " keys, guesses, first_right, seconds, revealed)"
                      " VALUES (?, ?, ?, 0, 1, ?, ?, ?, ?, ?, 0)");
        std::mt19937 random(2);
        const qint64 start = QDateTime::currentMSecsSinceEpoch() - 365LL * 24 * 3600 * 1000;
        for (int i = 0; i < answers; ++i) {
            const qint64 at = start + static_cast<qint64>(i) * (365LL * 24 * 3600 * 1000 / answers);
            const progress::Answer a = generated(random, at);
            QStringList keys;
            for (int key : a.keys)
                keys << QString::number(key);
            query.bindValue(0, at);
            query.bindValue(1, QDateTime::fromMSecsSinceEpoch(at).date().toJulianDay());
            query.bindValue(2, static_cast<int>(a.lesson));
            query.bindValue(3, a.asked);
            query.bindValue(4, keys.join(' '));
            query.bindValue(5, a.guesses());
            query.bindValue(6, a.firstRight ? 1 : 0);
            query.bindValue(7, a.seconds);
            query.exec();
        }
        db.commit();
        query.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    QSqlDatabase::removeDatabase("fill");
}

// Milliseconds from asking for the window to its first paint, in an App whose folder is `home`.
double openWindow(const QString& home, double& openMs) {
    qputenv("KLAVORIN_HOME", home.toLocal8Bit());
    testing_support::TestPlatform test;
    shell::App app(test.platform);
    lessons::registerLessonWindows(app);
    music::buildNoteNames(app.state.noteTable, app.state.notation);
    QElapsedTimer timer;
    timer.start();
    app.progress.open();
    openMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (qEnvironmentVariableIsSet("PROGRESS_BENCH_PARTS")) {
        for (auto lesson : {progress::Lesson::nameNote, progress::Lesson::noteTutor}) {
            timer.start();
            app.progress.days(lesson);
            const double days = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            timer.start();
            app.progress.keys(lesson);
            std::printf("days %.1f ms, keys %.1f ms\n", days,
                        static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    timer.start();
    QWidget* window = app.lessonWindow(shell::progressCode);
    window->show();
    window->repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    window->close();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir dir;

    const auto stored = timeStoreInserts(dir.filePath("inserts.sqlite"));
    const auto memory = timeMemoryInserts();
    std::printf("insert: median %.3f ms, p99 %.3f ms (in-memory table %.4f / %.4f ms)\n",
                percentile(stored, 0.5), percentile(stored, 0.99), percentile(memory, 0.5),
                percentile(memory, 0.99));
    reportRow("keeping one answer, median", percentile(stored, 0.5), "limit", 1, "ms");
    reportRow("keeping one answer, p99", percentile(stored, 0.99), "limit", 5, "ms");
    reportRow("keeping one answer, median, against a bare in-memory insert",
              percentile(stored, 0.5), "in-memory insert", percentile(memory, 0.5), "ms");

    QTemporaryDir empty, full;
    const QString fullPath = full.filePath(progress::ProgressStore::fileName);
    fill(fullPath, storedAnswers);
    const double megabytes = static_cast<double>(QFileInfo(fullPath).size()) / (1024.0 * 1024.0);
    // The first opening of a run also opens the file and checks it.
    std::vector<double> emptyTimes, fullTimes, fullOpens;
    for (int run = 0; run < 3; ++run) {
        double openMs = 0;
        emptyTimes.push_back(openWindow(empty.path(), openMs));
        const double windowMs = openWindow(full.path(), openMs);
        fullTimes.push_back(windowMs);
        fullOpens.push_back(openMs + windowMs);
    }
    const double emptyMs = percentile(emptyTimes, 0.5), fullMs = percentile(fullTimes, 0.5);
    const double coldMs = percentile(fullOpens, 0.5);
    std::printf("Progress window: %.1f ms with %d answers (%.1f ms with the file's opening), %.1f "
                "ms with none; file %.2f MB\n",
                fullMs, storedAnswers, coldMs, emptyMs, megabytes);
    reportRow("Progress window opened, 100,000 answers, file opened first (median of 3)", coldMs,
              "limit", 100, "ms");
    reportRow("Progress window opened, 100,000 answers, file open", fullMs, "no answers", emptyMs,
              "ms");
    reportRow("progress.sqlite with 100,000 answers", megabytes, "limit", 10, "MB");
    return 0;
}
