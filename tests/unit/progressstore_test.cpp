// The kept answers: the figures read back, the schema's upgrade, and what happens to damaged,
// foreign, newer, held and unwritable files.
#include "progress/csvexport.h"
#include "progress/progressstore.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using progress::Answer;
using progress::Lesson;
using progress::ProgressStore;
using progress::Reveal;

namespace {

const qint64 noonMs = QDateTime(QDate(2026, 12, 20), QTime(12, 0)).toMSecsSinceEpoch();
constexpr qint64 dayMs = 24LL * 3600 * 1000;

Answer answer(Lesson lesson, int asked, std::vector<int> keys, double seconds, qint64 at = noonMs,
              Reveal reveal = Reveal::none) {
    Answer a;
    a.answeredAtMs = at;
    a.lesson = lesson;
    a.asked = asked;
    a.keys = std::move(keys);
    a.firstRight = a.keys.size() == 1 && reveal == Reveal::none;
    a.seconds = seconds;
    a.reveal = reveal;
    return a;
}

class StoreTest : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(ProgressStore::fileName); }
    std::unique_ptr<ProgressStore> makeStore() {
        auto store = std::make_unique<ProgressStore>(path());
        store->report = [this](const QString& text) { reports << text; };
        return store;
    }
    // Runs statements on the file through a connection of its own.
    void runSql(const QString& file, const QStringList& statements) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& statement : statements)
                ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase("raw");
    }

    QTemporaryDir dir;
    QStringList reports;
};

} // namespace

TEST_F(StoreTest, DaysKeysAndRecentMissesReadBackWhatWasKept) {
    auto store = makeStore();
    // Day 1: three Name That Note answers, one found at once; day 2: two Note Tutor answers.
    ASSERT_TRUE(store->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    ASSERT_TRUE(store->add(answer(Lesson::nameNote, 30, {31, 29, 30}, 4.0)));
    ASSERT_TRUE(store->add(answer(Lesson::nameNote, 40, {41, 40}, 9.0)));
    ASSERT_TRUE(store->add(answer(Lesson::noteTutor, 24, {24}, 1.0, noonMs + dayMs)));
    ASSERT_TRUE(store->add(answer(Lesson::noteTutor, 25, {25}, 3.0, noonMs + dayMs)));
    ASSERT_TRUE(store->add(answer(Lesson::noteTutor, 26, {27, 26}, 8.0, noonMs + dayMs)));
    ASSERT_TRUE(store->add(answer(Lesson::noteTutor, 26, {26}, 10.0, noonMs + dayMs)));
    EXPECT_EQ(store->count(), 7);

    const auto nameDays = store->days(Lesson::nameNote);
    ASSERT_EQ(nameDays.size(), 1u);
    EXPECT_EQ(nameDays[0].day, QDate(2026, 12, 20));
    EXPECT_EQ(nameDays[0].answers, 3);
    EXPECT_EQ(nameDays[0].firstRight, 1);
    EXPECT_DOUBLE_EQ(nameDays[0].averageGuesses, 2.0);
    EXPECT_DOUBLE_EQ(nameDays[0].medianSeconds, 4.0); // odd count: the middle one
    const auto tutorDays = store->days(Lesson::noteTutor);
    ASSERT_EQ(tutorDays.size(), 1u);
    EXPECT_EQ(tutorDays[0].day, QDate(2026, 12, 21));
    EXPECT_DOUBLE_EQ(tutorDays[0].medianSeconds, 5.5); // even count: the mean of 3 and 8
    EXPECT_DOUBLE_EQ(tutorDays[0].firstRightShare(), 0.75);

    const progress::KeyFigures keys = store->keys(Lesson::nameNote);
    EXPECT_EQ(keys.asked[30], 2);
    EXPECT_EQ(keys.missed[30], 1);
    EXPECT_EQ(keys.asked[40], 1);
    EXPECT_EQ(keys.missed[40], 1);
    EXPECT_EQ(keys.asked[24], 0); // another lesson's

    // Only the last answers count: of the last two Name That Note answers both were missed.
    auto misses = store->recentMisses(Lesson::nameNote, 2);
    EXPECT_EQ(misses[30], 1);
    EXPECT_EQ(misses[40], 1);
    misses = store->recentMisses(Lesson::nameNote, 1);
    EXPECT_EQ(misses[30], 0);
    EXPECT_EQ(misses[40], 1);

    ASSERT_TRUE(store->clear());
    EXPECT_EQ(store->count(), 0);
    EXPECT_TRUE(store->days(Lesson::nameNote).empty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(StoreTest, AnswersLastAcrossRunsAndTheFileIsInWalMode) {
    makeStore()->add(answer(Lesson::nameNote, 30, {30}, 2.0));
    auto store = makeStore();
    EXPECT_EQ(store->count(), 1);
    store.reset();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec("PRAGMA journal_mode"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "wal");
    ASSERT_TRUE(query.exec("SELECT version FROM schema_version"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), ProgressStore::schemaVersion);
    query.finish();
    db.close();
    db = {};
    QSqlDatabase::removeDatabase("check");
}

TEST_F(StoreTest, AVersionOneFileIsUpgradedWithItsAnswers) {
    runSql(path(), {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
                    "CREATE TABLE answers (id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL,"
                    " day INTEGER NOT NULL, lesson INTEGER NOT NULL, setting INTEGER NOT NULL,"
                    " notation INTEGER NOT NULL, asked INTEGER NOT NULL, keys TEXT NOT NULL,"
                    " guesses INTEGER NOT NULL, first_right INTEGER NOT NULL,"
                    " seconds REAL NOT NULL, revealed INTEGER NOT NULL)",
                    "CREATE INDEX answers_by_day ON answers (lesson, day)",
                    "INSERT INTO schema_version VALUES (1)",
                    "INSERT INTO answers VALUES (1, 0, 2461000, 5, 0, 1, 33, '33', 1, 1, 1.5, 0)"});
    auto store = makeStore();
    ASSERT_TRUE(store->open());
    EXPECT_TRUE(store->setAsidePath().isEmpty());
    EXPECT_EQ(store->count(), 1);
    EXPECT_EQ(store->keys(Lesson::nameNote).asked[33], 1);
    ASSERT_TRUE(store->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    store.reset();
    runSql(path(), {"SELECT 1 FROM schema_version WHERE version = 2",
                    "SELECT 1 FROM sqlite_master WHERE name = 'answers_by_key'"});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(StoreTest, DamagedOrForeignFilesAreSetAsideOnceAndAFreshFileStarts) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const std::vector<Case> cases = {
        {"text", [&](const QString& f) { write(f, "answered_at,lesson\n1,2\n"); }},
        {"random bytes", [&](const QString& f) { write(f, QByteArray(5000, '\x9c')); }},
        {"a SQLite header and nothing after it",
         [&](const QString& f) {
             write(f, QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xff'));
         }},
        {"another program's database",
         [&](const QString& f) {
             runSql(f, {"CREATE TABLE notes (id INTEGER)", "INSERT INTO notes VALUES (1)"});
         }},
        {"a version that is no number",
         [&](const QString& f) {
             runSql(f, {"CREATE TABLE schema_version (version TEXT)",
                        "CREATE TABLE answers (id INTEGER)",
                        "INSERT INTO schema_version VALUES ('x')"});
         }},
        {"an answers table without a column the store reads",
         [&](const QString& f) {
             runSql(f, {"CREATE TABLE schema_version (version INTEGER)",
                        "INSERT INTO schema_version VALUES (2)",
                        "CREATE TABLE answers (xd INTEGER PRIMARY KEY, answered_at INTEGER,"
                        " day INTEGER, lesson INTEGER, setting INTEGER, notation INTEGER,"
                        " asked INTEGER, keys TEXT, guesses INTEGER, first_right INTEGER,"
                        " seconds REAL, revealed INTEGER)"});
         }},
        {"pages overwritten",
         [&](const QString& f) {
             {
                 ProgressStore good(f);
                 for (int i = 0; i < 300; ++i)
                     good.add(answer(Lesson::nameNote, i % 53, {i % 53}, 1.0));
             }
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4096 + 100); // into the table's pages, past the header page
             file.write(QByteArray(3 * 4096, '\x5a'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        reports.clear();
        c.make(path());
        const QByteArray before = [&] {
            QFile f(path());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto store = makeStore();
        ASSERT_TRUE(store->open());
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(store->setAsidePath()));
        QFile aside(store->setAsidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), before); // kept as it was
        EXPECT_EQ(store->count(), 0);
        EXPECT_TRUE(store->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
        EXPECT_EQ(store->count(), 1);
        EXPECT_EQ(reports.size(), 1);
    }
}

TEST_F(StoreTest, AnEmptyFileIsAFreshStoreAndANewerOneIsLeftAlone) {
    QFile(path()).open(QIODevice::WriteOnly);
    EXPECT_TRUE(makeStore()->open());
    EXPECT_TRUE(reports.isEmpty());

    runSql(path(), {"UPDATE schema_version SET version = 99"});
    auto store = makeStore();
    EXPECT_FALSE(store->open());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("newer"));
    EXPECT_FALSE(store->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(store->setAsidePath().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({"*damaged*"}).size(), 0);
}

TEST_F(StoreTest, AFileThatAsksForANewerWriterIsLeftAloneWithOneMessage) {
    makeStore()->add(answer(Lesson::nameNote, 30, {30}, 2.0));
    QByteArray bytes;
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(18); // the header's write version: SQLite opens it read-only
        file.write("\x31", 1);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    auto store = makeStore();
    EXPECT_FALSE(store->open());
    EXPECT_EQ(reports.size(), 1);
    EXPECT_FALSE(store->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    EXPECT_EQ(reports.size(), 1);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenTurnsKeepingOffWithOneMessage) {
    // A file where the folder should be: no one, not even root, can create the store there.
    QFile(dir.filePath("folder")).open(QIODevice::WriteOnly);
    ProgressStore store(dir.filePath("folder/progress.sqlite"));
    store.report = [this](const QString& text) { reports << text; };
    EXPECT_FALSE(store.add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    EXPECT_FALSE(store.add(answer(Lesson::nameNote, 31, {31}, 2.0)));
    EXPECT_FALSE(store.keeping());
    EXPECT_EQ(store.count(), 0);
    EXPECT_TRUE(store.days(Lesson::nameNote).empty());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("cannot be written"));
}

TEST_F(StoreTest, ASecondStoreOnTheSameFileNeverWritesIt) {
    auto first = makeStore();
    ASSERT_TRUE(first->add(answer(Lesson::nameNote, 30, {30}, 2.0)));
    auto second = makeStore();
    EXPECT_FALSE(second->add(answer(Lesson::nameNote, 31, {31}, 2.0)));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("another copy"));
    EXPECT_TRUE(second->setAsidePath().isEmpty()); // held, not damaged
    EXPECT_TRUE(first->add(answer(Lesson::nameNote, 32, {32}, 2.0)));
    EXPECT_EQ(first->count(), 2);
}

TEST_F(StoreTest, ExportWritesAHeaderAndOneAnswerALineWithIsoTimes) {
    auto store = makeStore();
    Answer a = answer(Lesson::noteTutor, 30, {27, 30}, 3.25, 1766232000123LL, Reveal::guessTimer);
    a.setting = 1;
    a.notation = 2;
    ASSERT_TRUE(store->add(a));
    ASSERT_TRUE(store->add(answer(Lesson::nameNote, 24, {24}, 1.0, 1766232060000LL)));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(store->exportCsv(out));
    const QStringList lines = QString::fromUtf8(out.data()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "answered_at,lesson,setting,notation,asked,keys,guesses,"
                        "first_guess_right,seconds,revealed");
    EXPECT_EQ(lines[1], "2025-12-20T12:00:00.123Z,Note Tutor,Bass,Solfeggio,F#4,Eb4 F#4,2,0,3.250,"
                        "guess timer");
    EXPECT_EQ(lines[2], "2025-12-20T12:01:00.000Z,Name That Note,Middle C and Higher,Standard,C4,"
                        "C4,1,1,1.000,");
}

TEST(KeyNoteName, LetterNamesWithTheirOctave) {
    EXPECT_EQ(progress::keyNoteName(0), "C2");
    EXPECT_EQ(progress::keyNoteName(24), "C4");
    EXPECT_EQ(progress::keyNoteName(35), "B4");
    EXPECT_EQ(progress::keyNoteName(52), "E6");
}
