#include "support/killedchild.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace testing_support {

QByteArray killAfterLines(QProcess& child, int lines, bool& killed) {
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (output.count('\n') < lines && child.state() == QProcess::Running &&
           !waited.hasExpired(60000))
        if (child.waitForReadyRead(1000))
            output += child.readAllStandardOutput();
    killed = ::kill(static_cast<pid_t>(child.processId()), SIGKILL) == 0 &&
             child.waitForFinished(10000) && child.exitStatus() == QProcess::CrashExit;
    output += child.readAllStandardOutput();
    return output;
}

} // namespace testing_support
