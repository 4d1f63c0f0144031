// Test entry: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <gmock/gmock.h>

#include <execinfo.h>
#include <unistd.h>

#include <csignal>

// Sanitizer builds report crashes themselves.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define KLAVORIN_TEST_STACK_ON_CRASH 1
#endif

namespace {

#ifdef KLAVORIN_TEST_STACK_ON_CRASH
// A crash prints the stack of the thread it happened on, so that a rare one can be traced from
// the test log alone; then the signal takes its course.
void printStackAndDie(int signal) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    const char header[] = "\n*** fatal signal; stack of the crashing thread:\n";
    (void)!write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef KLAVORIN_TEST_STACK_ON_CRASH
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE})
        std::signal(signal, printStackAndDie);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
