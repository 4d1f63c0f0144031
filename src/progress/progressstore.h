// The kept answers: one SQLite file, opened on first use, written one answer per transaction
// in WAL mode. A damaged or foreign file is set aside and a fresh one started; a file that
// cannot be written turns keeping off. Each problem is reported once through `report`.
#pragma once

#include "progress/answer.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QSqlError;

namespace progress {

// The answers of one practice day of a lesson.
struct DayFigures {
    QDate day;
    int answers = 0;
    int firstRight = 0;
    double averageGuesses = 0;
    double medianSeconds = 0;
    double firstRightShare() const { return answers ? double(firstRight) / answers : 0; }
};

constexpr int keyCount = 65;

// Per key index: how often its note was asked and how often it was missed at the first guess.
struct KeyFigures {
    std::array<int, keyCount> asked{};
    std::array<int, keyCount> missed{};
};

class ProgressStore {
  public:
    static constexpr int schemaVersion = 2;
    static constexpr const char* fileName = "progress.sqlite";

    explicit ProgressStore(QString path);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Closes the file; the next use opens the one at `path`.
    void moveTo(QString path);

    // Opens the file on first use; false while keeping is off.
    bool open();
    bool keeping() const { return state_ == State::open; }
    const QString& path() const { return path_; }
    // Where a damaged or foreign file was put aside, when it was.
    const QString& setAsidePath() const { return setAside_; }

    // Counts the changes: a reader whose figures are of this revision is up to date.
    int revision() const { return revision_; }

    // Keeps one answer in a transaction of its own; a failed write turns keeping off.
    bool add(const Answer& answer);
    qint64 count();
    std::vector<DayFigures> days(Lesson lesson);
    KeyFigures keys(Lesson lesson);
    // Per key index, the answers among the lesson's last `answers` not found at the first guess.
    std::array<int, keyCount> recentMisses(Lesson lesson, int answers);
    bool clear();
    // A header row, then one answer a line, oldest first, times in ISO 8601 (UTC).
    bool exportCsv(QIODevice& out);

    std::function<void(const QString&)> report;

  private:
    enum class State { closed, open, off };
    enum class Outcome { ok, damaged, busy, cannotWrite, newer };

    Outcome tryOpen();
    // The schema version of an empty file (0) or of ours; damaged for another program's.
    Outcome readVersion(int& version);
    Outcome migrate(int version);
    void closeConnection();
    bool setAsideDamaged();
    void turnOff(const QString& message);
    Outcome classify(const QSqlError& error) const;

    QString path_;
    QString connection_;
    QString setAside_;
    State state_ = State::closed;
    int revision_ = 0;
    struct Queries;
    std::unique_ptr<Queries> queries_;
};

} // namespace progress
