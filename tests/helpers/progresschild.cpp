// Keeps answers in the progress file named on the command line, printing each one kept, until
// it has kept the number asked for or is killed.
#include "progress/progressstore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    progress::ProgressStore store(QString::fromLocal8Bit(argv[1]));
    store.report = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    const long answers = std::atol(argv[2]);
    for (long i = 0; i < answers; ++i) {
        progress::Answer answer;
        answer.answeredAtMs = QDateTime::currentMSecsSinceEpoch();
        answer.asked = static_cast<int>(i % 53);
        answer.keys = {static_cast<int>((i + 1) % 53), answer.asked};
        answer.seconds = static_cast<double>(i);
        if (!store.add(answer))
            return 1;
        std::printf("kept %ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
