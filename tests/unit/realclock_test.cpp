#include "platform/realbackends.h"

#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>

// The real clock's wait must last at least the time asked and keep handling events.
TEST(RealClock, WaitEndsAfterTheTimeAndKeepsWindowsAlive) {
    auto clock = platform::makeSteadyClock();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    const double start = clock->seconds();
    const double end = start + 0.3;
    for (double now = clock->seconds(); end > now; now = clock->seconds())
        clock->processEventsFor(end - now);
    EXPECT_GE(clock->seconds() - start, 0.3);
    EXPECT_GE(ticks, 3);
}

// The theme's wait: a window asked to repaint does so while the clock sleeps.
TEST(RealClock, SleepWhilePaintingKeepsWindowsPainted) {
    struct Counting : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(50, 50);
    window.show();
    auto clock = platform::makeSteadyClock();
    clock->sleepWhilePainting(50);
    const int before = window.paints;
    window.update();
    const double start = clock->seconds();
    clock->sleepWhilePainting(200);
    EXPECT_GE(clock->seconds() - start, 0.2);
    EXPECT_GT(window.paints, before);
}

TEST(RealRandom, ValuesLieInTheUnitIntervalAndReseedsDiffer) {
    auto random = platform::makeTwisterRandom();
    for (int i = 0; i < 1000; ++i) {
        const double v = random->next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    random->reseed();
    const double a = random->next();
    random->reseed();
    EXPECT_NE(a, random->next());
}
