/*
 * Saves and restores the window's normal frame and maximised state as one text value under a
 * per-user registry key. rememberWindowPlacement reads GetWindowPlacement, shifts its rectangle by
 * the primary monitor's work-area offset and stores host::placementText. restoreWindowPlacement
 * reads that text back and passes it to host::restoredPlacement, along with each monitor's work
 * area, the DPI-scaled default place and size, and the minimum tracking size. It then moves the
 * window to the result.
 */
#include "window_memory.h"

#include "dpi.h"
#include "window_geometry.h"
#include "window_placement.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Halvorn IT-Solutions\\Brantel Mobile Vavuvizud";
constexpr wchar_t kPlacementValue[] = L"WindowPlacement";

// Callback for EnumDisplayMonitors; data is the vector being filled. A monitor whose info cannot
// be read is skipped, and returning TRUE keeps the enumeration going.
BOOL CALLBACK collectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto &areas = *reinterpret_cast<std::vector<host::Rect> *>(data);
        const RECT &work = info.rcWork;
        // Edges become origin and size, e.g. a work area from left 0 to right 1920 gives width
        // 1920.
        const host::Rect area{work.left, work.top, work.right - work.left, work.bottom - work.top};
        // The primary monitor first.
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            areas.insert(areas.begin(), area);
        else
            areas.push_back(area);
    }
    return TRUE;
}

std::vector<host::Rect> monitorWorkAreas() {
    std::vector<host::Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, &collectWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// GetWindowPlacement speaks in coordinates relative to the primary monitor's work area.
POINT workspaceOffset() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info))
        return POINT{0, 0};
    // Where the work area sits inside the primary monitor, e.g. a 40-pixel taskbar at the top
    // gives {0, 40}. Adding this turns workspace coordinates into screen coordinates. It falls
    // back to no offset when the monitor info cannot be read.
    return POINT{info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
}

std::optional<host::WindowPlacement> savedPlacement() {
    wchar_t text[64] = {};
    // One character less than the buffer, so the zero-filled last element always ends the loop
    // below.
    DWORD size = sizeof text - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kPlacementValue, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // The stored form is digits and commas only; anything else fails to read below.
    std::string narrow;
    for (const wchar_t *character = text; *character; ++character)
        narrow += *character < 128 ? static_cast<char>(*character) : '?';
    return host::placementFromText(narrow);
}

} // namespace

bool restoreWindowPlacement(HWND window) {
    const std::optional<host::WindowPlacement> saved = savedPlacement();
    // Without one the window keeps the first place and size it was created with.
    if (!saved)
        return false;
    // dpiForWindow may give 0. The default place and size then scale at host::kBaseDpi, while
    // minimumTrackingSize receives the 0 as it is.
    const unsigned dpi = dpiForWindow(window);
    const host::WindowPlacement placement = host::restoredPlacement(
        saved, monitorWorkAreas(), host::scaleToDpi(host::kInitialOrigin, dpi ? dpi : host::kBaseDpi),
        host::scaleToDpi(host::kInitialSize, dpi ? dpi : host::kBaseDpi), host::minimumTrackingSize(dpi));
    const host::Rect &frame = placement.frame;
    // Only moves and sizes the window; the maximised state goes back to the caller, which shows
    // the window accordingly.
    SetWindowPos(window, nullptr, frame.x, frame.y, frame.width, frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
    return placement.maximized;
}

void rememberWindowPlacement(HWND window) {
    WINDOWPLACEMENT current{};
    current.length = sizeof current;
    if (!GetWindowPlacement(window, &current))
        return;
    const POINT offset = workspaceOffset();
    const RECT &normal = current.rcNormalPosition;
    // A minimised window counts as maximised only when it would restore to maximised, so it comes
    // back maximised next time.
    const bool maximized =
        IsZoomed(window) || (IsIconic(window) && (current.flags & WPF_RESTORETOMAXIMIZED) != 0);
    // rcNormalPosition is the restored frame even while the window is maximised or minimised, so
    // the stored size is always the normal one.
    const std::string text = host::placementText(
        {{normal.left + offset.x, normal.top + offset.y, normal.right - normal.left, normal.bottom - normal.top},
         maximized});
    HKEY key = nullptr;
    // Creates the key on the first save. If that fails, the placement is silently not stored.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    // Each char widens to one wchar_t. The byte count passed below includes the terminating zero.
    const std::wstring wide(text.begin(), text.end());
    RegSetValueExW(key, kPlacementValue, 0, REG_SZ, reinterpret_cast<const BYTE *>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}
