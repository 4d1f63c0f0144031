// Steady clock and event-processing waits on the Qt event loop.
#include "platform/realbackends.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

namespace {

class SteadyClock final : public Clock {
  public:
    double seconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    void processEventsFor(double maxSeconds) override {
        if (maxSeconds <= 0) {
            QCoreApplication::processEvents();
            return;
        }
        // A nested loop that sleeps until an event arrives or the time is up: no spinning.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(std::ceil(maxSeconds * 1000.0)));
        loop.exec();
    }

    void sleepMilliseconds(int ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void sleepWhilePainting(int ms) override {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

std::unique_ptr<Clock> makeSteadyClock() {
    return std::make_unique<SteadyClock>();
}

} // namespace platform
