/*
 * Builds the window's content once the window exists. It restores the saved placement, creates the
 * engine's view sized to the client area, and shows the window only from the engine's next-frame
 * callback. Every top-level message is offered to the engine before the window's own handling, and
 * the placement is saved when the window is destroyed.
 */
#include "main_window.h"

#include "window_memory.h"

#include <utility>

MainWindow::MainWindow(host::EngineProject project) : m_project(std::move(project)) {}

bool MainWindow::onCreate() {
    if (!Win32Window::onCreate())
        return false;
    setShowMaximized(restoreWindowPlacement(handle()));

    const RECT frame = clientArea();
    m_viewController = ViewController::create(handle(), frame.right - frame.left, frame.bottom - frame.top, m_project);
    if (!m_viewController)
        return false;
    m_viewController->registerPlugins();
    setChildContent(m_viewController->view());

    // show() runs from the engine's frame callback, so the window appears only after the view has
    // a frame to paint.
    m_viewController->setNextFrameCallback([this] { show(); });
    // An idle app would otherwise never draw the frame that shows the window.
    m_viewController->forceRedraw();
    return true;
}

void MainWindow::onDestroy() { m_viewController.reset(); }

LRESULT MainWindow::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (m_viewController) {
        if (const std::optional<LRESULT> result =
                m_viewController->handleTopLevelWindowMessage(window, message, wparam, lparam))
            return *result;
    }

    switch (message) {
    case WM_DESTROY:
        rememberWindowPlacement(window);
        break;

    case WM_FONTCHANGE:
        if (m_viewController)
            m_viewController->reloadSystemFonts();
        break;

    case WM_SIZE: {
        // The app locks itself when it goes to the background; its view cannot see that.
        const bool minimized = wparam == SIZE_MINIMIZED;
        // Only changes are passed on, so repeated WM_SIZE messages while minimised or restored
        // reach the engine once. m_minimized starts false, so the first minimise sends true.
        if (m_viewController && minimized != m_minimized)
            m_viewController->setWindowMinimized(minimized);
        m_minimized = minimized;
        break;
    }
    }
    return Win32Window::messageHandler(window, message, wparam, lparam);
}
