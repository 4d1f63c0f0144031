// The About window: its texts, the System Info routes, the pointer rules and the modal show.
#include "support/apptestbase.h"

#include "shell/frmaboutproduct.h"
#include "shell/frmtitle.h"
#include "shell/menuwindow.h"
#include "shell/startup.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::RegistryRoot;
using platform::RegistryValue;
using testing_support::AppTest;

namespace {

const std::string sysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string applicationTitle = "Klavorin for Windows Version 3.02";
const std::string searchText = "Klavorin for Windows cannot find the Microsoft utility used to "
                               "check system information, your registry indicates ";

RegistryValue bytes(std::uint32_t type, std::initializer_list<int> data) {
    RegistryValue value{type, {}};
    for (int b : data)
        value.data.push_back(static_cast<unsigned char>(b));
    return value;
}

class FrmAboutProductTest : public AppTest {
  protected:
    shell::FrmAboutProduct& about() {
        if (!app) {
            makeApp();
            app->applicationTitle = QString::fromStdString(applicationTitle);
            shell::fillAboutWindow(*app);
        }
        return app->frmAboutProduct();
    }
    void setValue(const std::string& key, const std::string& name, const RegistryValue& value) {
        test.systemRegistry->values[{RegistryRoot::LocalMachine, key, name}] = value;
    }

    // Runs `whileShown` once the modal window is up, then presses its OK button.
    void whileModal(const std::function<void()>& whileShown) {
        QTimer::singleShot(0, [this, whileShown] {
            whileShown();
            QTest::mouseClick(about().butAboutOK, Qt::LeftButton);
        });
    }
};

// A lesson window's shared menus, without the lesson itself.
class BareLessonWindow : public shell::MenuWindow {
  public:
    explicit BareLessonWindow(shell::App& app) : MenuWindow(app, shell::chordCode) {}
};

} // namespace

TEST_F(FrmAboutProductTest, StartUpLoadsItHiddenWithCaptionTitleAndVersion) {
    makeApp();
    ASSERT_TRUE(shell::startUp(*app));
    ASSERT_TRUE(app->aboutLoaded());
    auto& w = app->frmAboutProduct();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.windowTitle(), "About Klavorin for Windows");
    EXPECT_EQ(w.findChild<QLabel*>("lblProductTitle")->text(), "Klavorin for Windows");
    EXPECT_EQ(w.findChild<QLabel*>("lblVersionInfo")->text(), "Version 3.02");
    EXPECT_EQ(w.findChild<QPushButton*>("butAboutOK")->text(), "OK");
    EXPECT_EQ(w.findChild<QPushButton*>("butSysInfo")->text(), "&System Info...");
    EXPECT_TRUE(w.butAboutOK->isDefault());
    EXPECT_EQ(w.findChild<QLabel*>("Image1")->accessibleName(), "Klavorin emblem");
}

TEST_F(FrmAboutProductTest, SystemInfoStartsTheRegisteredProgramOrSaysWhyNot) {
    QTemporaryDir withProgram, withoutProgram;
    QFile program(withProgram.filePath("MSINFO32.EXE"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    QDir(withoutProgram.path()).mkdir("MSINFO32.EXE.d");
    const std::string folder = withProgram.path().toStdString();
    const std::string emptyFolder = withoutProgram.path().toStdString();

    struct Case {
        const char* name;
        std::optional<RegistryValue> path, location;
        bool startWorks;
        std::vector<std::string> started;
        std::string message; // empty: no message
    };
    auto text = [](const std::string& s) {
        RegistryValue v{platform::registryString, {s.begin(), s.end()}};
        v.data.push_back(0);
        return v;
    };
    const Case cases[] = {
        {"path registered", text("/opt/si/msinfo32"), text(folder), true, {"/opt/si/msinfo32"}, ""},
        {"path that cannot start", text("/opt/si/msinfo32"), {}, false, {"/opt/si/msinfo32"}, ""},
        {"path of another type", bytes(3, {1, 2}), text(folder), true, {}, ""},
        {"folder holding the program", {}, text(folder), true, {folder + "/MSINFO32.EXE"}, ""},
        {"folder without the program",
         {},
         text(emptyFolder),
         true,
         {},
         searchText + "the utility should be at the following location: " + emptyFolder},
        {"empty folder", {}, text(""), true, {}, searchText + "that msinfo.exe is not installed."},
        {"nothing registered", {}, {}, true, {}, searchText + "that msinfo.exe is not installed."},
    };

    auto& w = about();
    w.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.systemRegistry->values.clear();
        test.programs->started.clear();
        test.programs->result = c.startWorks;
        test.messageBoxes->boxes.clear();
        if (c.path)
            setValue(sysInfoKey, "PATH", *c.path);
        if (c.location)
            setValue(locationKey, "MSINFO", *c.location);

        QTest::mouseClick(w.butSysInfo, Qt::LeftButton);

        EXPECT_EQ(test.programs->started, c.started);
        if (c.message.empty()) {
            EXPECT_TRUE(test.messageBoxes->boxes.empty());
        } else {
            ASSERT_EQ(test.messageBoxes->boxes.size(), 1u);
            EXPECT_EQ(test.messageBoxes->boxes[0].text, c.message);
            EXPECT_EQ(test.messageBoxes->boxes[0].caption, applicationTitle);
            EXPECT_EQ(test.messageBoxes->boxes[0].icon, base::MessageIcon::None);
        }
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(FrmAboutProductTest, GetKeyValueGivesTextAndDecimalNumbers) {
    struct Case {
        const char* name;
        std::optional<RegistryValue> value;
        bool result;
        QString keyVal;
    };
    const Case cases[] = {
        {"text with its NUL", bytes(1, {'C', ':', '\\', 'x', 0}), true, "C:\\x"},
        {"text without NUL", bytes(1, {'a', 'b'}), true, "ab"},
        {"text ends at an inner NUL", bytes(1, {'/', 'b', 0, '-', 'x', 0}), true, "/b"},
        {"empty text", bytes(1, {}), true, ""},
        {"number", bytes(4, {0x0A, 0x01, 0x00, 0x00}), true, "266"},
        {"largest number", bytes(4, {0xFF, 0xFF, 0xFF, 0xFF}), true, "4294967295"},
        {"high byte only", bytes(4, {0x00, 0x00, 0x00, 0x01}), true, "16777216"},
        {"short number", bytes(4, {0x2A, 0x00}), true, "42"},
        {"other type", bytes(3, {1, 2, 3}), true, "unchanged"},
        {"missing", {}, false, ""},
    };
    auto& w = about();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.systemRegistry->values.clear();
        if (c.value)
            setValue("K", "V", *c.value);
        QString keyVal = "unchanged";
        EXPECT_EQ(w.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", keyVal), c.result);
        EXPECT_EQ(keyVal, c.keyVal);
    }

    // The value is read into a buffer of 1024 bytes; a longer one fails to read.
    RegistryValue full{platform::registryString, std::vector<unsigned char>(1024, 'a')};
    setValue("K", "V", full);
    QString keyVal;
    EXPECT_TRUE(w.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", keyVal));
    EXPECT_EQ(keyVal.size(), 1024);
    full.data.push_back(0);
    setValue("K", "V", full);
    EXPECT_FALSE(w.GetKeyValue(RegistryRoot::LocalMachine, "K", "V", keyVal));
    EXPECT_TRUE(keyVal.isEmpty());
}

TEST_F(FrmAboutProductTest, OkShowsTheHourglassAndHidesReopeningRestoresThePointer) {
    auto& w = about();
    EXPECT_TRUE(w.Image1->pixmap().isNull()); // loaded, not yet activated
    w.Form_Activate();
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    w.butAboutOK_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    w.Image1->clear();
    w.show();
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(w.Image1->pixmap().isNull());
}

TEST_F(FrmAboutProductTest, LessonMenuShowsItModallyUnderTheHourglass) {
    auto& w = about();
    BareLessonWindow lesson(*app);
    lesson.show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool checked = false;
        whileModal([&] {
            checked = true;
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &w);
            EXPECT_EQ(lesson.cursor().shape(), Qt::WaitCursor);
            // The window opens with the default pointer, also after OK left the hourglass.
            EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
            EXPECT_FALSE(w.Image1->pixmap().isNull());
        });
        lesson.menus().item("mnu_about")->trigger();
        EXPECT_TRUE(checked);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(lesson.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(FrmAboutProductTest, MainMenuShowsItWithoutTheHourglass) {
    auto& w = about();
    auto& title = app->frmTitle();
    title.show();
    bool checked = false;
    whileModal([&] {
        checked = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &w);
        EXPECT_EQ(title.cursor().shape(), Qt::ArrowCursor);
    });
    title.menus().item("mnu_about")->trigger();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(w.isVisible());
}
