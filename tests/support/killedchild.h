// A child process killed with SIGKILL once it has printed a number of lines.
#pragma once

#include <QByteArray>

class QProcess;

namespace testing_support {

// Reads the running child's output until it holds `lines` lines (or a minute passes), kills the
// child with SIGKILL and waits for its end; the output, with what came before the end.
// `killed` tells whether the kill was sent and the child ended by it.
QByteArray killAfterLines(QProcess& child, int lines, bool& killed);

} // namespace testing_support
