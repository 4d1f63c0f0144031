// The fluidsynth program beside Klavorin in a benchmark, fed the same notes: its shell reads a
// pipe of ours, and "quit" ends it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

namespace bench {

class FluidsynthProgram {
  public:
    // False when the program is not installed or does not start.
    bool start(const QStringList& arguments) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
        if (program.isEmpty())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        return process_.waitForStarted(5000);
    }
    ~FluidsynthProgram() { stop(); }

    // One line to its shell.
    void say(const char* line) {
        process_.write(line);
        process_.waitForBytesWritten(1000);
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        say("quit\n");
        process_.closeWriteChannel();
        if (process_.waitForFinished(3000))
            return;
        process_.terminate();
        if (!process_.waitForFinished(2000))
            process_.kill();
        process_.waitForFinished(1000);
    }

  private:
    QProcess process_;
};

} // namespace bench
