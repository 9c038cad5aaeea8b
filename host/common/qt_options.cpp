#include "qt_options.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

// Options of QGuiApplication, QApplication and the platform plug-ins that take the next argument
// as their value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "geometry", "icon",               "title",         "session",  "style",           "stylesheet",  "display",
    "name"};

// Options that stand alone, or are only read in the "-option=value" form.
constexpr std::array<std::string_view, 6> kQtSwitches{"reverse", "widgetcount",  "nograb",
                                                      "dograb",  "testability", "qmljsdebugger"};

bool qtOptionIsOneOf(std::string_view name, const auto &names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::size_t qtOptionLength(std::string_view argument) {
    if (!argument.starts_with('-'))
        return 0;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = argument.substr(0, equals);
        return qtOptionIsOneOf(name, kQtOptionsWithValue) || qtOptionIsOneOf(name, kQtSwitches) ? 1 : 0;
    }
    if (qtOptionIsOneOf(argument, kQtOptionsWithValue))
        return 2;
    return qtOptionIsOneOf(argument, kQtSwitches) ? 1 : 0;
}

} // namespace host
