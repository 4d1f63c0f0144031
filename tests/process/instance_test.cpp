// Two real processes: the second finds the first, asks it to restore its window and ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentFor(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KLAVORIN_HOME", home.path());
    // A private runtime folder keeps this test's instances apart from a user's own.
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("TMPDIR", home.path());
    env.insert("HOME", home.path());
    return env;
}

bool waitForLogLine(const QString& path, const QByteArray& line, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(line))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

TEST(SingleInstance, SecondProcessEndsAtOnceAndTheFirstRunsOn) {
    QTemporaryDir home;
    const QString log = home.filePath("kvlog.txt");
    QFile(log).open(QIODevice::WriteOnly);

    QProcess first;
    first.setProcessEnvironment(environmentFor(home));
    first.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForLogLine(log, "fonts.", 30000)) << "first instance did not start";
    QThread::msleep(500); // it listens right after measuring the display

    QProcess second;
    second.setProcessEnvironment(environmentFor(home));
    second.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(10000);
}

// A run killed outright leaves its socket; the next start still becomes the one instance.
TEST(SingleInstance, AKilledRunDoesNotStopTheNextStart) {
    QTemporaryDir home;
    const QString log = home.filePath("kvlog.txt");
    auto start = [&](QProcess& process) {
        QFile(log).open(QIODevice::WriteOnly | QIODevice::Truncate);
        process.setProcessEnvironment(environmentFor(home));
        process.start(KLAVORIN_EXE, {});
        return process.waitForStarted(10000) && waitForLogLine(log, "fonts.", 30000);
    };
    auto sockets = [&] { return QDir(home.path()).entryList({"klavorin-*"}, QDir::System); };

    QProcess killed;
    ASSERT_TRUE(start(killed));
    QThread::msleep(500); // it listens right after measuring the display
    ASSERT_EQ(sockets().size(), 1) << "the socket is in the runtime folder";
    killed.kill(); // SIGKILL: nothing of the program runs any more
    killed.waitForFinished(10000);
    ASSERT_EQ(sockets().size(), 1);

    QProcess next;
    ASSERT_TRUE(start(next));
    QThread::msleep(1000);
    EXPECT_EQ(next.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(environmentFor(home));
    second.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(second.waitForFinished(20000)) << "a second instance ends at once";
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_EQ(sockets().size(), 1);

    next.kill();
    next.waitForFinished(10000);
}

// On a machine without sound the terminal gets one line naming each audio output tried and
// why it failed; with sound, nothing. Never the libraries' own lines or Qt's runtime warning.
TEST(Terminal, QuietExceptForOneLineWhenTheSynthesiserCannotSound) {
    QTemporaryDir home;
    const QString log = home.filePath("kvlog.txt");
    QFile(log).open(QIODevice::WriteOnly);
    QProcessEnvironment env = environmentFor(home);
    env.remove("XDG_RUNTIME_DIR");
    QProcess run;
    run.setProcessEnvironment(env);
    run.setReadChannel(QProcess::StandardError);
    run.start(KLAVORIN_EXE, {});
    ASSERT_TRUE(run.waitForStarted(10000));
    // The sound devices are listed once the synthesiser starts or says why it cannot.
    QByteArray errors;
    auto logHas = [&log](const QByteArray& text) {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
    };
    for (int waited = 0;
         waited < 30000 && !errors.contains("synthesiser cannot sound") && !logHas("Device Opened");
         waited += 100) {
        run.waitForReadyRead(100);
        errors += run.readAllStandardError();
    }
    QThread::msleep(500);
    run.kill();
    run.waitForFinished(10000);
    errors += run.readAllStandardError();

    const QStringList lines = QString::fromLocal8Bit(errors)
                                  .split('\n', Qt::SkipEmptyParts)
                                  .filter(QRegularExpression("^(?!This plugin does not support)"));
    const QStringList silent = lines.filter("the built-in synthesiser cannot sound");
    EXPECT_LE(silent.size(), 1);
    EXPECT_EQ(lines.size(), silent.size()) << lines.join('\n').toStdString();
    if (!silent.isEmpty()) {
        // The theme's message blames its file; the line says why it really failed.
        EXPECT_TRUE(silent[0].contains("the opening theme has nothing to play through (message "
                                       "1013, the file itself is fine)"))
            << silent[0].toStdString();
    }
    if (!silent.isEmpty() && silent[0].contains("no audio output starts")) {
        for (const char* output : {"pipewire (", "pulseaudio (", "jack (", "alsa ("})
            EXPECT_TRUE(silent[0].contains(output)) << output;
    }
}
