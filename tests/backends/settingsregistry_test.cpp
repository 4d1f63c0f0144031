// The settings store on QSettings, on files in a temporary folder: the mapping of key paths to
// groups, the answers for absent values and bad names, and stores that cannot be read or written.
#include "platform/realbackends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace platform;

constexpr char key[] = "SOFTWARE\\Zentrova Inc.\\Klavorin";

class SettingsRegistryTest : public ::testing::Test {
  protected:
    std::string path(const char* name = "Klavorin.conf") const {
        return dir.filePath(name).toStdString();
    }
    // Parsed from a copy, so Qt's cache of the file cannot answer in its place.
    QSettings::Status statusOnDisk(const std::string& file) const {
        const QString copy = dir.filePath("copy.conf");
        QFile::remove(copy);
        QFile::copy(QString::fromStdString(file), copy);
        return QSettings(copy, QSettings::IniFormat).status();
    }
    static ino_t inode(const std::string& file) {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsRegistryTest, ValuesLiveInTheKeyPathAsNestedGroups) {
    const std::string file = path();
    const std::string name = "Port, \"A\" \xc3\xa9 \\ = ; #";
    {
        auto registry = makeSettingsRegistry(file);
        EXPECT_EQ(registry->readValue(key, "midiout"), "ERROR");
        EXPECT_EQ(registry->openRoot(0), registryOk);
        EXPECT_EQ(registry->createKey(key), registryOk);
        EXPECT_EQ(registry->writeValue(key, "midiout", name), registryOk);
        EXPECT_EQ(registry->writeValue(key, "instrument", "19"), registryOk);
        EXPECT_EQ(registry->writeValue(key, "midiin", ""), registryOk);
        EXPECT_EQ(registry->readValue(key, "midiout"), name);
        EXPECT_EQ(registry->readValue(key, "midiin"), "");
        EXPECT_EQ(registry->readValue(key, "absent"), "ERROR");
        EXPECT_EQ(registry->readValue("SOFTWARE\\Other", "midiout"), "ERROR");
    }
    EXPECT_EQ(statusOnDisk(file), QSettings::NoError);
    const QString copy = dir.filePath("copy.conf");
    QSettings onDisk(copy, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("SOFTWARE/Zentrova Inc./Klavorin/midiout").toString().toStdString(),
              name);
    EXPECT_EQ(onDisk.value("SOFTWARE/Zentrova Inc./Klavorin/instrument").toString(), "19");
}

TEST_F(SettingsRegistryTest, BadRootsAndNamesAreRefused) {
    auto registry = makeSettingsRegistry(path());
    EXPECT_EQ(registry->openRoot(1), registryErrBadRoot);
    for (const char* bad : {"", "SOFTWARE\\\\Klavorin", "SOFTWARE\\", "SOFTWARE/Klavorin"}) {
        EXPECT_EQ(registry->createKey(bad), registryErrBadName) << bad;
        EXPECT_EQ(registry->writeValue(bad, "midiout", "x"), registryErrBadName) << bad;
        EXPECT_EQ(registry->readValue(bad, "midiout"), "ERROR") << bad;
    }
    for (const char* bad : {"", "a/b", "a\\b"}) {
        EXPECT_EQ(registry->writeValue(key, bad, "x"), registryErrBadName) << bad;
        // Together with good names: none of them is written.
        EXPECT_EQ(registry->writeValues(key, {{"midiout", "x"}, {bad, "y"}}), registryErrBadName);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path())));
}

TEST_F(SettingsRegistryTest, WritesReplaceTheFileWholeRatherThanInPlace) {
    const std::string file = path();
    auto registry = makeSettingsRegistry(file);
    ASSERT_EQ(registry->writeValue(key, "midiout", "first"), registryOk);
    const ino_t before = inode(file);
    ASSERT_NE(before, 0u);
    ASSERT_EQ(registry->writeValue(key, "midiout", "second"), registryOk);
    EXPECT_NE(inode(file), before);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.conf.*"}, QDir::Files).isEmpty());
}

TEST_F(SettingsRegistryTest, UnusableStoresFailTheirOperationsAndReadAsAbsent) {
    // A folder where the file should be cannot be read; a file where its folder should be
    // cannot be written. Both hold for any user, root included.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Klavorin.conf"));
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Row {
        std::string file;
        int openRoot;
    };
    for (const Row& row :
         {Row{path(), registryErrAccess}, Row{path("blocker/Klavorin.conf"), registryOk}}) {
        auto registry = makeSettingsRegistry(row.file);
        EXPECT_EQ(registry->openRoot(0), row.openRoot) << row.file;
        EXPECT_EQ(registry->readValue(key, "midiout"), "ERROR") << row.file;
        EXPECT_NE(registry->createKey(key), registryOk) << row.file;
        EXPECT_NE(registry->writeValue(key, "midiout", "x"), registryOk) << row.file;
    }
}

TEST_F(SettingsRegistryTest, DamagedFileReadsAsAbsentAndIsKeptAsideAtTheFirstAccess) {
    const std::string file = path();
    const QByteArray damaged = "[SOFTWARE\nZentrova%20Inc.\\Klavorin\\midiout=Port B\n";
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    auto registry = makeSettingsRegistry(file);
    EXPECT_EQ(registry->readValue(key, "midiout"), "ERROR");
    EXPECT_EQ(registry->openRoot(0), registryOk);
    EXPECT_EQ(registry->createKey(key), registryOk);
    EXPECT_EQ(registry->writeValue(key, "midiout", "MS MIDI Mapper"), registryOk);
    EXPECT_EQ(registry->readValue(key, "midiout"), "MS MIDI Mapper");
    EXPECT_EQ(statusOnDisk(file), QSettings::NoError);

    QFile kept(QString::fromStdString(file) + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}

// Tens of megabytes would hold up the window at every read and save; a file far larger than
// any the program writes is set aside before it is read, both as a named file and as the
// user's own settings.
TEST_F(SettingsRegistryTest, AFileFarLargerThanAnyTheProgramWritesIsKeptAsideUnread) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    const QString native =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Zentrova Inc.", "Klavorin")
            .fileName();
    QByteArray large = "[SOFTWARE]\nZentrova%20Inc.\\Klavorin\\midiout=Port B\n[Other]\n";
    for (int i = 0; large.size() < 2 * 1024 * 1024; ++i)
        large += "value" + QByteArray::number(i) + "=" + QByteArray(60, 'x') + "\n";

    for (const std::string& file : {path(), std::string()}) {
        const QString onDisk = file.empty() ? native : QString::fromStdString(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(onDisk).absolutePath()));
        QFile f(onDisk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(large);
        f.close();

        auto registry = makeSettingsRegistry(file);
        EXPECT_EQ(registry->readValue(key, "midiout"), "ERROR") << file;
        EXPECT_EQ(QFileInfo(onDisk + ".damaged").size(), large.size()) << file;
        EXPECT_EQ(registry->writeValues(key, {{"midiout", "Port A"}, {"instrument", "19"}}),
                  registryOk);
        EXPECT_EQ(registry->readValue(key, "instrument"), "19");
        EXPECT_LT(QFileInfo(onDisk).size(), 1024) << file;
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

// Qt decodes "@Variant(...)" with QDataStream, and a damaged one can ask for gigabytes.
TEST_F(SettingsRegistryTest, StreamedValuesMakeTheFileDamagedButEscapedTextsDoNot) {
    const QByteArray huge = "@Variant(\\0\\0\\0\\v`x4\\0-\\0\\SSSSSSSSSSSSSSSSSSSSSSSS0\\x5)";
    struct Row {
        QByteArray value;
        bool damaged;
    };
    for (const Row& row :
         {Row{huge, true}, Row{"\\x40" + huge.mid(1), true}, Row{"\"" + huge + "\"", true},
          Row{"a, " + huge, true}, Row{"@DateTime(\\0\\0\\0\\x10)", true}, Row{"@" + huge, false},
          Row{"Port " + huge, false}}) {
        const std::string file = path();
        QFile::remove(QString::fromStdString(file) + ".damaged");
        {
            QFile f(QString::fromStdString(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[SOFTWARE]\nZentrova%20Inc.\\Klavorin\\midiout=" + row.value +
                    "\nZentrova%20Inc.\\Klavorin\\midiin=In\n");
        }
        auto registry = makeSettingsRegistry(file);
        EXPECT_EQ(registry->readValue(key, "midiin"), row.damaged ? "ERROR" : "In")
            << row.value.constData();
        EXPECT_EQ(QFile::exists(QString::fromStdString(file) + ".damaged"), row.damaged)
            << row.value.constData();
    }
}

// A run killed while locking for a write leaves an empty lock file, which Qt honours for 30 s.
TEST_F(SettingsRegistryTest, AnEmptyLockLeftByAKilledRunIsRemovedAtTheFirstAccess) {
    const std::string file = path();
    const QString lock = QString::fromStdString(file) + ".lock";
    QFile(lock).open(QIODevice::WriteOnly);
    auto registry = makeSettingsRegistry(file);
    EXPECT_EQ(registry->readValue(key, "midiout"), "ERROR");
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(registry->writeValue(key, "midiout", "Port A"), registryOk);
    EXPECT_EQ(registry->readValue(key, "midiout"), "Port A");
}
