// A fresh App on the test platform, with a program folder of its own.
#pragma once

#include "support/testplatform.h"

#include "shell/app.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class AppTest : public ::testing::Test {
  protected:
    AppTest();
    ~AppTest() override;

    // Builds the App; call after setting up the doubles and files.
    shell::App& makeApp();
    QString programFile(const QString& name) const { return folder.filePath(name); }
    void createFile(const QString& name, const QByteArray& content = {});
    // The lines written to the program folder's log file, without their CR LF ends.
    QStringList logLines() const;

    QTemporaryDir folder;
    TestPlatform test;
    std::unique_ptr<shell::App> app;

  private:
    QByteArray savedHome_;
};

} // namespace testing_support
