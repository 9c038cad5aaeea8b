/*
 * Sets the window's frame attributes. Dark mode follows the user's app theme setting from the
 * registry, but only when host::immersiveDarkMode gives an answer; the caption and caption text
 * colours are set every time.
 */
#include "window_frame.h"

#include "frame_attribute.h"
#include "frame_colours.h"

#include <cstdint>
#include <optional>

namespace {

// Attributes of Windows 10 20H1 and Windows 11 that the mingw headers lack.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr DWORD kCaptionColor = 35;
constexpr DWORD kTextColor = 36;

// Reads the per-user AppsUseLightTheme DWORD. Any failure of RegGetValueW, such as a missing
// value, gives nullopt rather than a default.
std::optional<std::uint32_t> appsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER,
                                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

} // namespace

void applyFrameColours(HWND window) {
    // With no answer the dark-mode attribute is left untouched; the caption colours below are
    // still applied.
    if (const std::optional<bool> dark = host::immersiveDarkMode(appsUseLightTheme())) {
        const BOOL enable = *dark ? TRUE : FALSE;
        setFrameAttribute(window, kUseImmersiveDarkMode, &enable, sizeof enable);
    }
    const COLORREF caption = host::kCaptionColour;
    setFrameAttribute(window, kCaptionColor, &caption, sizeof caption);
    const COLORREF text = host::kCaptionTextColour;
    setFrameAttribute(window, kTextColor, &text, sizeof text);
}
