/*
 * Tells the DPI of a point or a window by trying the newest means first and falling back one step
 * at a time: per-window DPI, then the effective DPI of the nearest monitor, then the screen's DPI,
 * and last host::kBaseDpi. user32 functions that older Windows lacks are looked up once by name
 * and skipped when absent.
 */
#include "dpi.h"

#include "window_geometry.h"

#include <shellscalingapi.h>

namespace {

// A function of user32 that older versions of Windows lack; null there.
template<typename Function>
Function user32Function(const char *name) {
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Cast through the generic function pointer type, so the cast to the real signature gives no
    // warning. A function that is missing stays null.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

unsigned systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A screen query that gives 0 or less falls back to the base DPI.
    return dpi > 0 ? static_cast<unsigned>(dpi) : host::kBaseDpi;
}

unsigned dpiForMonitor(HMONITOR monitor) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor && SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX > 0)
        return dpiX;
    return systemDpi();
}

} // namespace

unsigned dpiForMonitorNearest(POINT point) { return dpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)); }

unsigned dpiForWindow(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow)
        return getDpiForWindow(window);
    return dpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void enableNonClientDpiScaling(HWND window) {
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI *)(HWND);
    static const auto enable = user32Function<EnableNonClientDpiScalingFunction>("EnableNonClientDpiScaling");
    if (enable)
        enable(window);
}
