#pragma once

#include "window_geometry.h"

#include <windows.h>

#include <string>

// A top-level window that DPI-scales its geometry, keeps a minimum size, colours its frame and
// hosts one child window that fills its client area.
class Win32Window {
public:
    // The host's window class, registered while a window object lives.
    static constexpr const wchar_t *kClassName = L"BRANTEL_MOBILE_WINDOW";

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates the window, hidden, with origin and size in logical pixels scaled by the DPI of
    // the monitor nearest to the origin. False when creation or the on-create hook fails.
    bool create(const std::wstring &title, host::Point origin, host::Size size);

    // Shows the window normally, or maximised when so set.
    bool show();
    void setShowMaximized(bool maximized) { m_showMaximized = maximized; }

    // Runs the on-destroy hook and destroys the window.
    void destroy();

    // Makes content a child that fills the client area and has the focus.
    void setChildContent(HWND content);

    HWND handle() const { return m_window; }

    // Destroying the window then ends the message loop.
    void setQuitOnClose(bool quitOnClose) { m_quitOnClose = quitOnClose; }

    RECT clientArea() const;

protected:
    virtual LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool onCreate();
    virtual void onDestroy();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static Win32Window *fromHandle(HWND window);

    HWND m_window = nullptr;
    HWND m_childContent = nullptr;
    bool m_quitOnClose = false;
    bool m_showMaximized = false;
};
