#include "progress/progressstore.h"

#include "progress/csvexport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace progress {

namespace {

// SQLite's primary result codes that decide what happens to a file.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// Every column the store reads or writes: a file whose table lacks one is not ours.
constexpr const char* answerColumns[] = {"id",      "answered_at", "day",     "lesson",
                                         "setting", "notation",    "asked",   "keys",
                                         "guesses", "first_right", "seconds", "revealed"};

// Version 1: the answers and the day index.
const char* const version1[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " answered_at INTEGER NOT NULL," // UTC, ms since 1970
    " day INTEGER NOT NULL,"         // local date, Julian day number
    " lesson INTEGER NOT NULL,"
    " setting INTEGER NOT NULL,"
    " notation INTEGER NOT NULL,"
    " asked INTEGER NOT NULL,"
    " keys TEXT NOT NULL," // key indices judged, space separated, the right one last
    " guesses INTEGER NOT NULL,"
    " first_right INTEGER NOT NULL,"
    " seconds REAL NOT NULL,"
    " revealed INTEGER NOT NULL)",
    "CREATE INDEX answers_by_day ON answers (lesson, day)",
    "INSERT INTO schema_version VALUES (1)",
};
// Version 2: the figures of the days and of the keys read from indexes alone.
const char* const version2[] = {
    "DROP INDEX answers_by_day",
    "CREATE INDEX answers_by_day ON answers (lesson, day, seconds, first_right, guesses)",
    "CREATE INDEX answers_by_key ON answers (lesson, asked, first_right)",
    "UPDATE schema_version SET version = 2",
};

struct Migration {
    const char* const* statements;
    size_t count;
};
// migrations[v] brings a file of version v to v + 1; version 0 is an empty file.
const Migration migrations[] = {
    {version1, std::size(version1)},
    {version2, std::size(version2)},
};
static_assert(std::size(migrations) == ProgressStore::schemaVersion);

QString keysText(const std::vector<int>& keys) {
    QStringList parts;
    for (int key : keys)
        parts << QString::number(key);
    const QString text = parts.join(QLatin1Char(' '));
    return text.isNull() ? QStringLiteral("") : text; // a null text would bind as NULL
}

// SQLite opens a file whose header asks for a newer writer (byte 18 above 2) read-only: each
// answer would then fail to be written.
bool writableFormat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // a new file, or one SQLite itself reports on
    const QByteArray header = file.read(20);
    return header.size() < 20 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")) ||
           static_cast<unsigned char>(header[18]) <= 2;
}

} // namespace

struct ProgressStore::Queries {
    explicit Queries(const QSqlDatabase& db) : insert(db) {}
    QSqlQuery insert;
};

ProgressStore::ProgressStore(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("progress-%1").arg(reinterpret_cast<quintptr>(this))) {}

ProgressStore::~ProgressStore() {
    closeConnection();
}

void ProgressStore::moveTo(QString path) {
    closeConnection();
    path_ = std::move(path);
    setAside_.clear();
    state_ = State::closed;
    ++revision_;
}

void ProgressStore::closeConnection() {
    queries_.reset();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

ProgressStore::Outcome ProgressStore::classify(const QSqlError& error) const {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number)
        return Outcome::cannotWrite;
    if (code == sqliteCorrupt || code == sqliteNotADatabase)
        return Outcome::damaged;
    if (code == sqliteBusy || code == sqliteLocked)
        return Outcome::busy;
    return Outcome::cannotWrite;
}

ProgressStore::Outcome ProgressStore::tryOpen() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Outcome::cannotWrite;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Never wait for a lock on the user-interface thread: a held file is another copy's.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open())
        return classify(db.lastError());
    QSqlQuery query(db);
    // One process holds the file for as long as it runs, and no shared-memory file is used.
    if (!query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return classify(query.lastError());
    // A file is only read until it is known to be ours: another program's stays as it was.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return classify(query.lastError());
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return Outcome::damaged;
    int version = 0;
    const Outcome found = readVersion(version);
    if (found != Outcome::ok)
        return found;
    if (!writableFormat(path_))
        return Outcome::cannotWrite; // ours and whole, but not to be written: left as it is
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return classify(query.lastError());
    if (!query.next() ||
        query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive))
        return Outcome::cannotWrite;
    query.finish();
    // In WAL mode a committed answer survives the process being killed; only a power loss
    // can take the last ones.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return classify(query.lastError());
    const Outcome schema = migrate(version);
    if (schema != Outcome::ok)
        return schema;
    queries_ = std::make_unique<Queries>(db);
    if (!queries_->insert.prepare(QStringLiteral(
            "INSERT INTO answers (answered_at, day, lesson, setting, notation, asked, keys,"
            " guesses, first_right, seconds, revealed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return classify(queries_->insert.lastError());
    return Outcome::ok;
}

ProgressStore::Outcome ProgressStore::readVersion(int& version) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return classify(query.lastError());
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    version = 0;
    if (tables.isEmpty())
        return Outcome::ok;
    if (!tables.contains(QStringLiteral("schema_version")) ||
        !tables.contains(QStringLiteral("answers")))
        return Outcome::damaged; // another program's database
    if (!query.exec(QStringLiteral("PRAGMA table_info(answers)")))
        return classify(query.lastError());
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    for (const char* column : answerColumns)
        if (!columns.contains(QLatin1String(column)))
            return Outcome::damaged;
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next())
        return Outcome::damaged;
    bool number = false;
    version = query.value(0).toInt(&number);
    if (!number || version < 1)
        return Outcome::damaged;
    return version > schemaVersion ? Outcome::newer : Outcome::ok;
}

ProgressStore::Outcome ProgressStore::migrate(int version) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    if (version == schemaVersion)
        return Outcome::ok;
    if (!db.transaction())
        return classify(db.lastError());
    for (; version < schemaVersion; ++version) {
        const Migration& step = migrations[version];
        for (size_t i = 0; i < step.count; ++i) {
            if (!query.exec(QString::fromLatin1(step.statements[i]))) {
                const Outcome outcome = classify(query.lastError());
                db.rollback();
                return outcome == Outcome::busy ? outcome : Outcome::cannotWrite;
            }
        }
    }
    if (!db.commit())
        return classify(db.lastError());
    return Outcome::ok;
}

bool ProgressStore::setAsideDamaged() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path_, aside))
        return false;
    // A journal beside it belongs to the damaged file, not to the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = path_ + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    setAside_ = aside;
    return true;
}

void ProgressStore::turnOff(const QString& message) {
    closeConnection();
    state_ = State::off;
    if (report)
        report(message);
}

bool ProgressStore::open() {
    if (state_ != State::closed)
        return state_ == State::open;
    Outcome outcome = tryOpen();
    QString damagedNote;
    if (outcome == Outcome::damaged) {
        closeConnection();
        if (!setAsideDamaged()) {
            turnOff(QCoreApplication::translate(
                        "ProgressStore", "The progress file %1 is damaged and cannot be set aside. "
                                         "Answers are not kept until Klavorin starts again.")
                        .arg(path_));
            return false;
        }
        damagedNote = QCoreApplication::translate(
                          "ProgressStore", "The progress file %1 was damaged or not Klavorin's. It "
                                           "was kept as %2 and a new one started.")
                          .arg(path_, setAside_);
        outcome = tryOpen();
    }
    switch (outcome) {
    case Outcome::ok:
        state_ = State::open;
        if (!damagedNote.isEmpty() && report)
            report(damagedNote);
        return true;
    case Outcome::busy:
        turnOff(QCoreApplication::translate(
                    "ProgressStore", "The progress file %1 is in use by another copy of Klavorin. "
                                     "Answers of this session are not kept.")
                    .arg(path_));
        return false;
    case Outcome::newer:
        turnOff(QCoreApplication::translate(
                    "ProgressStore", "The progress file %1 was written by a newer Klavorin and is "
                                     "left as it is. Answers of this session are not kept.")
                    .arg(path_));
        return false;
    case Outcome::damaged:
    case Outcome::cannotWrite:
        break;
    }
    turnOff(QCoreApplication::translate(
                "ProgressStore", "Progress cannot be kept: %1 cannot be written. The lessons go on "
                                 "without it.")
                .arg(path_));
    return false;
}

bool ProgressStore::add(const Answer& answer) {
    if (!open())
        return false;
    QSqlQuery& insert = queries_->insert;
    const QDate day = QDateTime::fromMSecsSinceEpoch(answer.answeredAtMs).date();
    insert.bindValue(0, answer.answeredAtMs);
    insert.bindValue(1, day.toJulianDay());
    insert.bindValue(2, static_cast<int>(answer.lesson));
    insert.bindValue(3, answer.setting);
    insert.bindValue(4, answer.notation);
    insert.bindValue(5, answer.asked);
    insert.bindValue(6, keysText(answer.keys));
    insert.bindValue(7, answer.guesses());
    insert.bindValue(8, answer.firstRight ? 1 : 0);
    insert.bindValue(9, answer.seconds);
    insert.bindValue(10, static_cast<int>(answer.reveal));
    // Outside an explicit transaction each INSERT commits as one transaction of its own.
    if (insert.exec()) {
        ++revision_;
        return true;
    }
    turnOff(QCoreApplication::translate(
                "ProgressStore",
                "Progress cannot be kept: writing %1 failed (%2). The lessons go on "
                "without it.")
                .arg(path_, insert.lastError().text()));
    return false;
}

qint64 ProgressStore::count() {
    if (!open())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM answers")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

std::vector<DayFigures> ProgressStore::days(Lesson lesson) {
    std::vector<DayFigures> result;
    if (!open())
        return result;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral(
        "SELECT day, COUNT(*), SUM(first_right), AVG(guesses) FROM answers WHERE lesson = ?"
        " GROUP BY day ORDER BY day"));
    query.addBindValue(static_cast<int>(lesson));
    if (!query.exec())
        return result;
    while (query.next()) {
        DayFigures day;
        day.day = QDate::fromJulianDay(query.value(0).toLongLong());
        day.answers = query.value(1).toInt();
        day.firstRight = query.value(2).toInt();
        day.averageGuesses = query.value(3).toDouble();
        result.push_back(day);
    }
    // The median of each day: the middle answer, or the mean of the middle two, read from
    // the day index, which holds each day's seconds in order.
    query.prepare(
        QStringLiteral("SELECT AVG(seconds) FROM (SELECT seconds FROM answers"
                       " WHERE lesson = ? AND day = ? ORDER BY seconds LIMIT ? OFFSET ?)"));
    for (DayFigures& day : result) {
        query.bindValue(0, static_cast<int>(lesson));
        query.bindValue(1, day.day.toJulianDay());
        query.bindValue(2, 2 - day.answers % 2);
        query.bindValue(3, (day.answers - 1) / 2);
        if (query.exec() && query.next())
            day.medianSeconds = query.value(0).toDouble();
    }
    return result;
}

KeyFigures ProgressStore::keys(Lesson lesson) {
    KeyFigures figures;
    if (!open())
        return figures;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT asked, COUNT(*), SUM(1 - first_right) FROM answers"
                                 " WHERE lesson = ? GROUP BY asked"));
    query.addBindValue(static_cast<int>(lesson));
    if (!query.exec())
        return figures;
    while (query.next()) {
        const int key = query.value(0).toInt();
        if (key < 0 || key >= keyCount)
            continue;
        figures.asked[key] = query.value(1).toInt();
        figures.missed[key] = query.value(2).toInt();
    }
    return figures;
}

std::array<int, keyCount> ProgressStore::recentMisses(Lesson lesson, int answers) {
    std::array<int, keyCount> misses{};
    if (!open())
        return misses;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(
        QStringLiteral("SELECT asked FROM (SELECT asked, first_right FROM answers WHERE lesson = ?"
                       " ORDER BY id DESC LIMIT ?) WHERE first_right = 0"));
    query.addBindValue(static_cast<int>(lesson));
    query.addBindValue(answers);
    if (!query.exec())
        return misses;
    while (query.next()) {
        const int key = query.value(0).toInt();
        if (key >= 0 && key < keyCount)
            ++misses[key];
    }
    return misses;
}

bool ProgressStore::clear() {
    if (!open())
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("DELETE FROM answers"))) {
        turnOff(QCoreApplication::translate("ProgressStore",
                                            "Progress cannot be cleared: writing %1 failed (%2).")
                    .arg(path_, query.lastError().text()));
        return false;
    }
    query.exec(QStringLiteral("VACUUM")); // gives the space back; the answers are gone anyway
    ++revision_;
    return true;
}

bool ProgressStore::exportCsv(QIODevice& out) {
    if (!open())
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT answered_at, lesson, setting, notation, asked, keys, guesses, first_right,"
            " seconds, revealed FROM answers ORDER BY id")))
        return false;
    if (!writeCsvHeader(out))
        return false;
    while (query.next()) {
        Answer answer;
        answer.answeredAtMs = query.value(0).toLongLong();
        answer.lesson = static_cast<Lesson>(query.value(1).toInt());
        answer.setting = query.value(2).toInt();
        answer.notation = query.value(3).toInt();
        answer.asked = query.value(4).toInt();
        for (const QString& key :
             query.value(5).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            answer.keys.push_back(key.toInt());
        answer.firstRight = query.value(7).toInt() != 0;
        answer.seconds = query.value(8).toDouble();
        answer.reveal = static_cast<Reveal>(query.value(9).toInt());
        if (!writeCsvLine(out, answer))
            return false;
    }
    return true;
}

} // namespace progress
