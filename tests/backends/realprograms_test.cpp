// The real program starter and system registry of this platform.
#include "platform/realbackends.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(RealProgramsTest, RunsThePathItselfNeverThroughAShell) {
    auto programs = platform::makeDetachedPrograms();
    QTemporaryDir dir;
    // Blanks and shell syntax in the name are part of the file name.
    const QString script = dir.filePath("sys info; touch pwned.sh");
    const QString marker = dir.filePath("ran");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho ran > \"$(dirname \"$0\")/ran\"\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(programs->startDetached(script.toStdString()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));

    EXPECT_FALSE(programs->startDetached(""));
    EXPECT_FALSE(programs->startDetached(dir.filePath("missing").toStdString()));
    EXPECT_FALSE(programs->startDetached("/bin/true; touch " + dir.filePath("x").toStdString()));
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
    EXPECT_FALSE(QFile::exists("pwned.sh"));
}

TEST(RealSystemRegistryTest, EveryLookUpFails) {
    auto registry = platform::makeAbsentSystemRegistry();
    platform::RegistryValue value{platform::registryNumber, {1, 2}};
    EXPECT_FALSE(registry->readValue(platform::RegistryRoot::LocalMachine,
                                     "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
    EXPECT_EQ(value.type, platform::registryNumber);
    EXPECT_EQ(value.data.size(), 2u);
}
