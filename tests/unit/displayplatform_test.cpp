// The window-system plugin chosen from the environment, before any QApplication exists.
#include "platform/displayplatform.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or unsets a variable for the scope, and puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(DisplayPlatform, XWaylandOrX11FirstWhereThereIsOneAndTheUsersChoiceAlways) {
    struct Case {
        std::optional<QByteArray> chosen, display, wayland;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        // A Wayland desktop with XWayland: X11 first, native Wayland as the fallback.
        {std::nullopt, QByteArray(":0"), QByteArray("wayland-0"), QByteArray("xcb;wayland")},
        {std::nullopt, QByteArray(":0"), std::nullopt, QByteArray("xcb;wayland")},
        // No X11 display: Qt's own choice.
        {std::nullopt, std::nullopt, QByteArray("wayland-0"), std::nullopt},
        {std::nullopt, QByteArray(""), QByteArray("wayland-0"), std::nullopt},
        // The user's choice stands.
        {QByteArray("wayland"), QByteArray(":0"), QByteArray("wayland-0"), QByteArray("wayland")},
    };
    for (const Case& c : cases) {
        const ScopedVariable chosen("QT_QPA_PLATFORM", c.chosen);
        const ScopedVariable display("DISPLAY", c.display);
        const ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
        platform::chooseDisplayPlatform();
        const std::optional<QByteArray> now =
            qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                ? std::optional<QByteArray>(qgetenv("QT_QPA_PLATFORM"))
                : std::nullopt;
        EXPECT_EQ(now, c.expected) << "DISPLAY=" << c.display.value_or("(unset)").constData();
    }
}

} // namespace
