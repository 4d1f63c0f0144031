// Single instance through a local socket named after the application title, in the user's
// runtime folder.
#include "platform/realbackends.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {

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

class LocalSocketGuard final : public InstanceGuard {
  public:
    bool activateRunningInstance(const std::string& title) override {
        QLocalSocket socket;
        socket.connectToServer(socketPath(title));
        if (!socket.waitForConnected(1000))
            return false;
        socket.write("restore\n");
        socket.waitForBytesWritten(1000);
        // Wait until the running instance has taken the request.
        socket.waitForReadyRead(2000);
        socket.disconnectFromServer();
        return true;
    }

    void becomeRunningInstance(const std::string& title,
                               std::function<void()> onActivate) override {
        const QString name = socketPath(title);
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_->listen(name)) {
            // A socket left by a crashed instance: nobody answered, so take it over.
            QLocalServer::removeServer(name);
            server_->listen(name);
        }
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
        // Closing the server removes its socket.
        server_.reset();
        onActivate_ = nullptr;
    }

  private:
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onActivate_;
};

} // namespace

std::unique_ptr<InstanceGuard> makeLocalSocketGuard() {
    return std::make_unique<LocalSocketGuard>();
}

} // namespace platform
