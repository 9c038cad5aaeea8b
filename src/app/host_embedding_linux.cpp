#include "app/host_embedding.h"

QWidget *hostParentWidget(void *parentWindow) { return static_cast<QWidget *>(parentWindow); }

void embedInHost(QWidget &view, void *, int width, int height) { view.resize(width, height); }

void *hostViewHandle(QWidget &view) { return &view; }

void drawFrame(QWidget &view) { view.update(); }

bool handleHostMessage(QWidget &, void *, std::uint32_t, std::uintptr_t, std::intptr_t, std::intptr_t *) {
    return false;
}

void reloadSystemFonts(QWidget &view) { view.update(); }

void bringHostWindowToFront(QWidget &view) {
    QWidget *window = view.window();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
