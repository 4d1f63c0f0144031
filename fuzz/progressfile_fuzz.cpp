// Fuzzes the opening of a kept-progress file: any bytes must open without a crash or a hang,
// either as kept answers or, set aside, as a fresh file; a store that opens keeps an answer and
// reads its figures back.
#include "fuzzfile.h"

#include "progress/progressstore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "progressfile_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv); // the SQL driver is a plugin
    QDir folder(QString::fromStdString(fuzzing::scratchFolder()));
    for (const QString& file : folder.entryList(QDir::Files))
        folder.remove(file); // companions and files set aside by the last input
    const std::string path = fuzzing::writeFile("progress.sqlite", data, size);
    progress::ProgressStore store(QString::fromStdString(path));
    int reports = 0;
    store.report = [&](const QString&) { ++reports; };
    if (!store.open()) {
        if (reports != 1)
            std::abort(); // keeping off is said once
        return 0;
    }
    if (reports > 1)
        std::abort();
    const qint64 before = store.count();
    progress::Answer answer;
    answer.asked = 30;
    answer.keys = {31, 30};
    if (!store.add(answer) || store.count() != before + 1)
        std::abort();
    for (const progress::Lesson lesson :
         {progress::Lesson::nameNote, progress::Lesson::noteTutor}) {
        store.days(lesson);
        store.keys(lesson);
        store.recentMisses(lesson, 200);
    }
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    if (!store.exportCsv(csv))
        std::abort();
    return 0;
}
