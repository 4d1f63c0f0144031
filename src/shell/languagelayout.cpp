// One row per box that grows: a name on the main menu's picture keeps its place on the
// picture, so a box near the right edge grows to the left, one in the middle both ways. Both
// faces of a name (_0 and its shadow _1) grow alike.
#include "shell/languagelayout.h"

#include <array>

namespace shell {

namespace {

using platform::LayoutAllowance;

constexpr std::array<LayoutAllowance, 2> french{{
    {"frmTitle", "Label7_0", -195, 390}, // "Chord Encylopedia"
    {"frmTitle", "Label7_1", -195, 390},
}};

constexpr std::array<LayoutAllowance, 4> spanish{{
    {"frmTitle", "Label7_0", -100, 200},
    {"frmTitle", "Label7_1", -100, 200},
    {"frmTitle", "Label3_0", -345, 345}, // "Keyboard Basics"
    {"frmTitle", "Label3_1", -345, 345},
}};

constexpr std::array<LayoutAllowance, 6> italian{{
    {"frmTitle", "Label7_0", -210, 420},
    {"frmTitle", "Label7_1", -210, 420},
    {"frmTitle", "Label3_0", -45, 45},
    {"frmTitle", "Label3_1", -45, 45},
    {"frmTitle", "Label2_0", 0, 105}, // "Note Tutor"
    {"frmTitle", "Label2_1", 0, 105},
}};

constexpr std::array<LayoutAllowance, 2> german{{
    {"frmTitle", "Label3_0", -900, 900},
    {"frmTitle", "Label3_1", -900, 900},
}};

} // namespace

std::span<const LayoutAllowance> languageLayoutAllowances(const std::string& code) {
    if (code == "fr")
        return french;
    if (code == "es")
        return spanish;
    if (code == "it")
        return italian;
    if (code == "de")
        return german;
    return {};
}

} // namespace shell
