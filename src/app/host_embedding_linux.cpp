/*
 * Implements the host-embedding calls for Linux, where the view is an ordinary Qt widget. The
 * host's parent pointer is taken as a QWidget, and the view's own address serves as its handle.
 * Frames and font reloads only schedule a repaint. The front, hide and close calls act on the
 * view's top-level window. Host messages are never handled here.
 */
#include "app/host_embedding.h"

#include "app/brantel_app.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

// The user's close of the Qt host's window (from the window system) happens only where the app
// agrees; a close from the program itself always does.
class HostCloseFilter : public QObject {
public:
    HostCloseFilter(BrantelApp &app, QObject *parent) : QObject(parent), m_app(&app) {}

    // Only a spontaneous close, the kind the window system sends, is swallowed; a close() from
    // code is not spontaneous and passes. Returning true stops the event before the window sees
    // it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close && event->spontaneous() && m_app && !m_app->hostWindowCloseRequested()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // QPointer reads null once the app is destroyed, so from then on every close passes.
    QPointer<BrantelApp> m_app;
};

} // namespace

// The cast assumes the host passed a QWidget; a null parent stays null.
QWidget *hostParentWidget(void *parentWindow) { return static_cast<QWidget *>(parentWindow); }

void embedInHost(QWidget &view, void *, int width, int height) {
    view.resize(width, height);
    QWidget *window = view.window();
    // The filter is installed only when the view sits inside another window. Parenting the filter
    // to that window ties its lifetime to the window's.
    if (auto *app = qobject_cast<BrantelApp *>(&view); app && window != &view)
        window->installEventFilter(new HostCloseFilter(*app, window));
}

void *hostViewHandle(QWidget &view) { return &view; }

void drawFrame(QWidget &view) { view.update(); }

// Always false: no host message is handled on this platform.
bool handleHostMessage(QWidget &, void *, std::uint32_t, std::uintptr_t, std::intptr_t, std::intptr_t *) {
    return false;
}

void reloadSystemFonts(QWidget &view) { view.update(); }

void bringHostWindowToFront(QWidget &view) {
    QWidget *window = view.window();
    // Clearing the minimized flag restores the window before it is shown and raised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void hideHostWindow(QWidget &view) { view.window()->hide(); }

void closeHostWindow(QWidget &view) { view.window()->close(); }
