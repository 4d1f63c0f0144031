// Single instance through a lock file and a local socket named after the application title, in
// the user's runtime folder. The lock decides which copy runs; the socket carries the request to
// restore. Only the copy holding the lock creates or removes the socket.
#include "platform/realbackends.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a new copy keeps trying to reach the copy holding the lock, which listens right
// after it took it.
constexpr int reachRunningMilliseconds = 10000;
constexpr int retryMilliseconds = 20;

// XDG_RUNTIME_DIR, private to the user and emptied at logout; the temporary folder without it.
// Read directly: Qt's own look-up warns on the terminal when it is unset.
QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    if (!runtime.isEmpty() && info.isDir() && info.isWritable())
        return runtime;
    return QDir::tempPath();
}

// One socket per user and title; hashed so that blanks and long titles make a valid name.
QString socketPath(const std::string& title) {
    const QByteArray key = QByteArray::fromStdString(title) + '|' + QDir::homePath().toUtf8();
    return runtimeFolder() + QStringLiteral("/klavorin-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

QByteArray lockPathOf(const QString& socket) {
    return QFile::encodeName(socket + QStringLiteral(".lock"));
}

constexpr int lockHeldElsewhere = -1;
constexpr int lockUnavailable = -2; // the file cannot be made: no guard to be had

// The lock file at `path`, locked by this process, or one of the two codes above. The holder
// removes the file as it lets go, so a lock taken on a file no longer at the path does not
// count.
int tryLock(const QByteArray& path) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return lockUnavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? lockHeldElsewhere : lockUnavailable;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return lockHeldElsewhere;
}

bool askToRestore(const QString& socketName) {
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("restore\n");
    socket.waitForBytesWritten(1000);
    // Wait until the running instance has taken the request.
    socket.waitForReadyRead(2000);
    socket.disconnectFromServer();
    return true;
}

class LocalSocketGuard final : public InstanceGuard {
  public:
    ~LocalSocketGuard() override { releaseRunningInstance(); }

    bool activateRunningInstance(const std::string& title) override {
        const QString name = socketPath(title);
        const QByteArray lock = lockPathOf(name);
        for (int waited = 0; waited < reachRunningMilliseconds; waited += retryMilliseconds) {
            if (holdLock(lock))
                return false;
            if (askToRestore(name))
                return true;
            if (lockFd_ == lockUnavailable)
                return false; // without a lock, as without a guard: this copy runs
            // The holder has not listened yet, or is letting go.
            QThread::msleep(retryMilliseconds);
        }
        return true; // a copy holds the lock and runs on without answering
    }

    void becomeRunningInstance(const std::string& title,
                               std::function<void()> onActivate) override {
        const QString name = socketPath(title);
        if (holdLock(lockPathOf(name)))
            QLocalServer::removeServer(name); // held: a socket there is one of a killed copy
        else if (lockFd_ != lockUnavailable)
            return;
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        server_->listen(name);
        onActivate_ = std::move(onActivate);
        QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
            while (QLocalSocket* peer = server_->nextPendingConnection()) {
                QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                    if (!peer->readAll().contains("restore"))
                        return;
                    if (onActivate_)
                        onActivate_();
                    peer->write("ok\n");
                });
            }
        });
    }

    void releaseRunningInstance() override {
        // Closing the server removes its socket, while the lock still keeps others off it.
        server_.reset();
        onActivate_ = nullptr;
        if (lockFd_ >= 0) {
            ::unlink(lockPath_.constData());
            ::close(lockFd_);
            lockFd_ = -1;
        }
    }

  private:
    // Whether this guard holds the lock at `path`; lockFd_ tells why not.
    bool holdLock(const QByteArray& path) {
        if (lockFd_ >= 0)
            return lockPath_ == path;
        lockFd_ = tryLock(path);
        lockPath_ = path;
        return lockFd_ >= 0;
    }

    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onActivate_;
    int lockFd_ = -1;
    QByteArray lockPath_;
};

} // namespace

std::unique_ptr<InstanceGuard> makeLocalSocketGuard() {
    return std::make_unique<LocalSocketGuard>();
}

} // namespace platform
