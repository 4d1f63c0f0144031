#include "platform/realbackends.h"

#include <QTimer>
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
