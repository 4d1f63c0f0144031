// The real instance guard: its socket and lock live in the user's runtime folder, a socket left
// by a crashed run does not stop the next one, and releasing the guard leaves nothing behind.
#include "platform/realbackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// The guard's sockets in `folder`.
QStringList guardSockets(const QString& folder) {
    return QDir(folder).entryList({"klavorin-*"}, QDir::System);
}

// Everything of the guard's in `folder`: sockets and lock files.
QStringList guardFiles(const QString& folder) {
    return QDir(folder).entryList({"klavorin-*"}, QDir::System | QDir::Files);
}

// A socket file nobody listens on, as a process killed while it ran leaves behind.
bool makeStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::strncpy(address.sun_path, bytes.constData(), sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Asks from another thread, as another process would, while this one answers.
bool activateFromElsewhere(platform::InstanceGuard& guard, const std::string& title) {
    std::atomic<bool> done = false;
    bool activated = false;
    std::thread asker([&] {
        activated = guard.activateRunningInstance(title);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    asker.join();
    return activated;
}

class RuntimeFolder {
  public:
    RuntimeFolder() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", saved_); }
    QTemporaryDir folder;

  private:
    QByteArray saved_;
};

} // namespace

TEST(InstanceGuard, TakesOverAStaleSocketAndLeavesNoneWhenReleased) {
    RuntimeFolder runtime;
    const std::string title = "Klavorin guard test";
    {
        auto guard = platform::makeLocalSocketGuard();
        guard->becomeRunningInstance(title, {});
        const QStringList sockets = guardSockets(runtime.folder.path());
        ASSERT_EQ(sockets.size(), 1) << "the socket is in the runtime folder";
        guard->releaseRunningInstance();
        EXPECT_TRUE(guardFiles(runtime.folder.path()).isEmpty());

        // As if that run had been killed: the file stays, nobody listens.
        ASSERT_TRUE(makeStaleSocket(runtime.folder.filePath(sockets[0])));
    }
    ASSERT_EQ(guardSockets(runtime.folder.path()).size(), 1);

    auto next = platform::makeLocalSocketGuard();
    EXPECT_FALSE(next->activateRunningInstance(title)) << "a stale socket is no running instance";
    int restored = 0;
    next->becomeRunningInstance(title, [&restored] { ++restored; });
    auto third = platform::makeLocalSocketGuard();
    EXPECT_TRUE(activateFromElsewhere(*third, title)) << "the new run took the socket over";
    EXPECT_EQ(restored, 1);
    next->releaseRunningInstance();
    EXPECT_TRUE(guardFiles(runtime.folder.path()).isEmpty());
    EXPECT_FALSE(third->activateRunningInstance(title)) << "released: the next start runs";
}

// A copy that lost the race for the guard neither listens nor, as it ends, removes the socket
// of the one that runs.
TEST(InstanceGuard, ALosingCopyLeavesTheRunningOnesSocketAlone) {
    RuntimeFolder runtime;
    const std::string title = "Klavorin guard test";
    auto running = platform::makeLocalSocketGuard();
    ASSERT_FALSE(running->activateRunningInstance(title));
    int restored = 0;
    running->becomeRunningInstance(title, [&restored] { ++restored; });

    auto losing = platform::makeLocalSocketGuard();
    losing->becomeRunningInstance(title, [] { ADD_FAILURE() << "the losing copy answered"; });
    losing->releaseRunningInstance();
    losing.reset();
    ASSERT_EQ(guardSockets(runtime.folder.path()).size(), 1);

    auto asking = platform::makeLocalSocketGuard();
    EXPECT_TRUE(activateFromElsewhere(*asking, title));
    EXPECT_EQ(restored, 1);
}

// Where no lock file can be made the guard works as a socket alone: the copy runs and answers.
TEST(InstanceGuard, WithoutALockFileTheCopyRunsAndAnswers) {
    RuntimeFolder runtime;
    const std::string title = "Klavorin guard test";
    auto first = platform::makeLocalSocketGuard();
    first->becomeRunningInstance(title, {});
    const QStringList sockets = guardSockets(runtime.folder.path());
    ASSERT_EQ(sockets.size(), 1);
    first->releaseRunningInstance();
    ASSERT_TRUE(QDir(runtime.folder.path()).mkdir(sockets[0] + ".lock"));

    auto running = platform::makeLocalSocketGuard();
    EXPECT_FALSE(running->activateRunningInstance(title));
    int restored = 0;
    running->becomeRunningInstance(title, [&restored] { ++restored; });
    auto asking = platform::makeLocalSocketGuard();
    EXPECT_TRUE(activateFromElsewhere(*asking, title));
    EXPECT_EQ(restored, 1);
}
