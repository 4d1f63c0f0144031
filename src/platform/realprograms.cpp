// Starting other programs with QProcess, detached and without a shell.
#include "platform/realbackends.h"

#include <QProcess>
#include <QString>

namespace platform {

namespace {

class DetachedPrograms final : public Programs {
  public:
    bool startDetached(const std::string& path) override {
        if (path.empty())
            return false;
        return QProcess::startDetached(QString::fromStdString(path), QStringList());
    }
};

} // namespace

std::unique_ptr<Programs> makeDetachedPrograms() {
    return std::make_unique<DetachedPrograms>();
}

} // namespace platform
