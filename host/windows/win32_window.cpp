/*
 * Owns one top-level window of a class shared by all instances: the class is registered on the
 * first create and unregistered when destroy runs with no instance left. windowProc finds the
 * object through GWLP_USERDATA, set on WM_NCCREATE from the pointer passed to CreateWindowW, and
 * hands every later message to messageHandler. onCreate and onDestroy are hooks around creation
 * and teardown.
 */
#include "win32_window.h"

#include "dpi.h"
#include "resources/resource.h"
#include "window_frame.h"

namespace {

// The class is registered for the first window and unregistered with the last.
int liveWindows = 0;
// Lets later creates skip RegisterClassW; stays false after a failed registration, so the next
// create tries again.
bool classRegistered = false;

void registerWindowClassOnce(WNDPROC windowProc) {
    if (classRegistered)
        return;
    WNDCLASSW windowClass{};
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = Win32Window::kClassName;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.lpfnWndProc = windowProc;
    classRegistered = RegisterClassW(&windowClass) != 0;
}

void unregisterWindowClass() {
    UnregisterClassW(Win32Window::kClassName, GetModuleHandleW(nullptr));
    classRegistered = false;
}

} // namespace

// Counts instances, not open windows, so the class stays registered while any Win32Window object
// exists.
Win32Window::Win32Window() { ++liveWindows; }

// Decremented before destroy so that the last instance's destroy sees zero and unregisters the
// class.
Win32Window::~Win32Window() {
    --liveWindows;
    destroy();
}

// Destroys any earlier window first; origin and size are scaled to the DPI of the monitor nearest
// the origin before CreateWindowW.
bool Win32Window::create(const std::wstring &title, host::Point origin, host::Size size) {
    destroy();
    registerWindowClassOnce(&Win32Window::windowProc);

    const unsigned dpi = dpiForMonitorNearest(POINT{origin.x, origin.y});
    const host::Point physicalOrigin = host::scaleToDpi(origin, dpi);
    const host::Size physicalSize = host::scaleToDpi(size, dpi);
    HWND window = CreateWindowW(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, physicalOrigin.x, physicalOrigin.y,
                                physicalSize.width, physicalSize.height, nullptr, nullptr, GetModuleHandleW(nullptr),
                                this);
    if (!window)
        return false;
    // Sets the frame colours once the handle exists and before onCreate, whose result becomes
    // create's result.
    applyFrameColours(window);
    return onCreate();
}

bool Win32Window::show() { return ShowWindow(m_window, m_showMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL); }

// DestroyWindow sends WM_DESTROY, whose handler clears m_window and calls destroy again; that
// nested call finds no handle, so the window is destroyed once.
void Win32Window::destroy() {
    onDestroy();
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (liveWindows == 0)
        unregisterWindowClass();
}

void Win32Window::setChildContent(HWND content) {
    m_childContent = content;
    // Reparents the content, sizes it to the whole client area and gives it the focus; WM_SIZE
    // keeps the size matched afterwards.
    SetParent(content, m_window);
    const RECT frame = clientArea();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_childContent);
}

RECT Win32Window::clientArea() const {
    RECT frame{};
    GetClientRect(m_window, &frame);
    return frame;
}

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->m_window = window;
    } else if (Win32Window *self = fromHandle(window)) {
        return self->messageHandler(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

Win32Window *Win32Window::fromHandle(HWND window) {
    return reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT Win32Window::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
    case WM_DESTROY:
        // The handle is already being destroyed here, so m_window is cleared before destroy to
        // keep it from calling DestroyWindow.
        m_window = nullptr;
        destroy();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;

    case WM_SIZE:
        if (m_childContent) {
            const RECT frame = clientArea();
            MoveWindow(m_childContent, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                       TRUE);
        }
        return 0;

    case WM_ACTIVATE:
        if (m_childContent)
            SetFocus(m_childContent);
        return 0;

    case WM_GETMINMAXINFO: {
        // The minimum tracking size is computed for the window's current DPI.
        const host::Size minimum = host::minimumTrackingSize(dpiForWindow(window));
        auto *info = reinterpret_cast<MINMAXINFO *>(lparam);
        info->ptMinTrackSize = POINT{minimum.width, minimum.height};
        return 0;
    }

    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        // Moves and resizes to the rectangle the system suggests for the new DPI.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyFrameColours(window);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32Window::onCreate() { return true; }

void Win32Window::onDestroy() {}
