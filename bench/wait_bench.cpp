// CPU seconds per wall second while waitSeconds(1.8) waits, next to a plain sleep.
#include "support/testplatform.h"

#include "shell/app.h"

#include "platform/realbackends.h"

#include <QApplication>
#include <QTimer>

#include "cputime.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "report.h"

namespace {

template <typename F> double cpuPerWallSecond(F&& work) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    work();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) / wall;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    testing_support::TestPlatform test;
    test.platform.clock = platform::makeSteadyClock();
    shell::App app(test.platform);
    // A UI that redraws now and then, as a window with a blinking caret would.
    QTimer ui;
    ui.start(50);

    const double sleep =
        cpuPerWallSecond([] { std::this_thread::sleep_for(std::chrono::milliseconds(1800)); });
    const double wait = cpuPerWallSecond([&] { app.output.waitSeconds(1.8); });
    std::printf("waitSeconds(1.8): %.4f CPU s per wall s (target < 0.02)\n", wait);
    std::printf("plain sleep 1.8 s: %.4f CPU s per wall s (floor)\n", sleep);
    reportRow("waitSeconds(1.8) CPU", wait, "plain sleep", sleep, "CPU s/s");
    return 0;
}
