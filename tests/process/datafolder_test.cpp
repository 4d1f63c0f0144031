// Where recordings and the log are written: in place only for KLAVORIN_HOME and a build tree;
// any other program folder, writable or not, sends them to the user's data folder.
#include "shell/commandline.h"
#include "shell/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets or clears KLAVORIN_HOME for one scope.
class HomeVariable {
  public:
    explicit HomeVariable(const QString& value)
        : had_(qEnvironmentVariableIsSet("KLAVORIN_HOME")), old_(qgetenv("KLAVORIN_HOME")) {
        if (value.isNull())
            qunsetenv("KLAVORIN_HOME");
        else
            qputenv("KLAVORIN_HOME", value.toLocal8Bit());
    }
    ~HomeVariable() {
        if (had_)
            qputenv("KLAVORIN_HOME", old_);
        else
            qunsetenv("KLAVORIN_HOME");
    }

  private:
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(DataFolder, InPlaceOnlyForTheFolderKlavorinHomeNames) {
    QTemporaryDir named, other;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    struct Row {
        const char* what;
        QString home;          // null: unset
        QString programFolder; // writable in every row
        QString expected;
    };
    const Row rows[] = {
        {"named by KLAVORIN_HOME", named.path(), named.path(), named.path()},
        // A writable installed folder, as /usr/share/klavorin is to root.
        {"a writable folder of an installed copy", QString(), other.path(), userData},
        {"a folder other than the one named", named.path(), other.path(), userData},
        // The executable's own folder without the build tree's marker.
        {"the folder of an executable outside a build tree", QString(),
         QDir::cleanPath(QCoreApplication::applicationDirPath()), userData},
    };
    for (const Row& row : rows) {
        const HomeVariable home(row.home);
        EXPECT_EQ(shell::dataFolderFor(row.programFolder), row.expected) << row.what;
    }
}

TEST(DataFolder, HelpNamesIt) {
    const QString usage = shell::usageText("/opt/k", "/home/u/.local/share/k");
    EXPECT_TRUE(usage.contains("  data folder      /home/u/.local/share/k\n"));
}

// The build tree's program writes in place, with nothing telling it where it is.
TEST(DataFolder, TheBuildTreesProgramWritesInItsFolder) {
    QTemporaryDir home;
    QProcess klavorin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KLAVORIN_HOME");
    env.insert("HOME", home.path());
    klavorin.setProcessEnvironment(env);
    klavorin.start(KLAVORIN_EXE, {"--help"});
    ASSERT_TRUE(klavorin.waitForFinished(30000));
    const QString folder = QFileInfo(KLAVORIN_EXE).absolutePath();
    const QString usage = QString::fromLocal8Bit(klavorin.readAllStandardOutput());
    EXPECT_TRUE(usage.contains("  program folder   " + folder + "\n")) << usage.toStdString();
    EXPECT_TRUE(usage.contains("  data folder      " + folder + "\n")) << usage.toStdString();
}
