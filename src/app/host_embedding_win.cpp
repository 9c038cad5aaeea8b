#include "app/host_embedding.h"

#include "app/brantel_app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
// Qt's platform headers are not written for -Wpedantic.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#include <qpa/qplatformfontdatabase.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <windows.h>

namespace {

HWND viewWindow(QWidget &view) { return reinterpret_cast<HWND>(view.winId()); }

HWND hostWindow(QWidget &view) { return GetAncestor(viewWindow(view), GA_ROOT); }

} // namespace

QWidget *hostParentWidget(void *) { return nullptr; }

void embedInHost(QWidget &view, void *parentWindow, int width, int height) {
    // Qt's Windows platform creates a window with this property as a child of the host's window,
    // so the view never exists as a top-level window; style and parent are set as well, so that
    // it is a child whatever Qt made of it.
    const auto parent = static_cast<HWND>(parentWindow);
    view.setWindowFlags(Qt::FramelessWindowHint);
    view.setProperty("_q_embedded_native_parent_handle", QVariant::fromValue(WId(parent)));
    const HWND handle = viewWindow(view);
    SetWindowLongPtrW(handle, GWL_STYLE, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    SetParent(handle, parent);
    QEvent embedding(QEvent::EmbeddingControl);
    QCoreApplication::sendEvent(&view, &embedding);
    SetWindowPos(handle, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    view.show();
}

void *hostViewHandle(QWidget &view) { return viewWindow(view); }

void drawFrame(QWidget &view) {
    // A window that is not on the screen receives no paint message; rendering the view paints
    // every widget of the current page, which is what the host waits for.
    if (IsWindowVisible(viewWindow(view)))
        view.update();
    else
        view.grab();
}

bool handleHostMessage(QWidget &view, void *, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam,
                       std::intptr_t *result) {
    switch (message) {
    // Windows sends these only to top-level windows; Qt follows theme, colours, settings and
    // screens through them, so the view gets a copy. The host still handles them itself.
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
        SendMessageW(viewWindow(view), message, WPARAM(wparam), LPARAM(lparam));
        break;
    // The user's close (the title bar's button, Alt+F4, the taskbar) comes as this command; a bare
    // WM_CLOSE from another program (taskkill, an installer) or from the app itself ends the
    // program without asking.
    case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) != SC_CLOSE)
            break;
        if (auto *app = qobject_cast<BrantelApp *>(&view); app && !app->hostWindowCloseRequested()) {
            *result = 0;
            return true;
        }
        break;
    }
    return false;
}

void reloadSystemFonts(QWidget &view) {
    QPlatformFontDatabase::repopulateFontDatabase();
    view.update();
}

void bringHostWindowToFront(QWidget &view) {
    const HWND window = hostWindow(view);
    if (!window)
        return;
    if (!IsWindowVisible(window))
        ShowWindow(window, SW_SHOW);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

void hideHostWindow(QWidget &view) {
    if (const HWND window = hostWindow(view))
        ShowWindow(window, SW_HIDE);
}

void closeHostWindow(QWidget &view) {
    // Posted: the host destroys the engine when its window goes, which must not happen inside
    // the engine's own call.
    if (const HWND window = hostWindow(view))
        PostMessageW(window, WM_CLOSE, 0, 0);
}
