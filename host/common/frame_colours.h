#pragma once

#include <cstdint>
#include <optional>

namespace host {

// A Windows COLORREF: red in the lowest byte.
constexpr std::uint32_t colorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red | (green << 8) | (static_cast<std::uint32_t>(blue) << 16);
}

inline constexpr std::uint32_t kCaptionColour = colorRef(247, 177, 91);
inline constexpr std::uint32_t kCaptionTextColour = colorRef(255, 255, 255);
static_assert(kCaptionColour == 0x005BB1F7);

// Whether the frame's immersive dark mode is to be turned on, from the user's
// "AppsUseLightTheme" setting; nothing (leave the frame as it is) when the setting could not
// be read.
constexpr std::optional<bool> immersiveDarkMode(std::optional<std::uint32_t> appsUseLightTheme) {
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

} // namespace host
