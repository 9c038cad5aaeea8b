#pragma once

#include <array>
#include <string_view>

namespace host {

// The native plug-ins the host registers with the engine, in this order, each under its own
// registrar; the plug-in carries the registrar's name. The error reporter's registrar is
// requested but nothing is registered with it.
struct PluginRegistration {
    std::string_view registrarName;
    bool registersPlugin;
};

inline constexpr std::array<PluginRegistration, 5> kPluginRegistrations{{
    {"SecureStoragePlugin", true},
    {"BiometricCheckPlugin", true},
    {"ErrorReporterPlugin", false},
    {"SharePlugin", true},
    {"UrlLauncherPlugin", true},
}};

} // namespace host
