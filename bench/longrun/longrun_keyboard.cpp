// The external keyboard of tools/longrun.sh: a JACK client of its own that plays middle C once a
// second into the port named on the command line until SIGTERM, then prints how many it sent.
#include "support/jackkeyboard.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DESTINATION-PORT\n", argv[0]);
        return 2;
    }
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    testing_support::JackKeyboard keys("klvlongkeys");
    if (!keys.isOpen() || !keys.connectTo(argv[1])) {
        std::fprintf(stderr, "cannot reach %s\n", argv[1]);
        return 1;
    }
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(200ms); // the connection takes effect in the next cycles
    long sent = 0;
    auto next = std::chrono::steady_clock::now();
    while (!stopRequested) {
        keys.send({0x90, 60, 100});
        std::this_thread::sleep_until(next + 500ms);
        keys.send({0x80, 60, 64});
        ++sent;
        next += 1s;
        std::this_thread::sleep_until(next);
    }
    std::this_thread::sleep_for(200ms); // the last note-off leaves in the next cycles
    std::printf("sent=%ld\n", sent);
    return 0;
}
