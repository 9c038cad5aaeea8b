#pragma once

// A shown, active top-level window for widget tests, and helpers to reach the overlay that a
// dialog opened on it.

#include "ui_kit/dialogs/modal_overlay.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace ui_kit_testing {

class TestWindow : public QWidget {
public:
    explicit TestWindow(int width = 800, int height = 600) {
        resize(width, height);
        show();
        activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(this);
    }
};

// Lets posted layout requests run, as the event loop would before the next frame.
inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The overlay that is open on the window, if any.
inline ModalOverlay *openOverlay(const QWidget &window) {
    for (ModalOverlay *overlay : window.findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly)) {
        if (overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

template<typename T>
T *inOverlay(const QWidget &window) {
    ModalOverlay *overlay = openOverlay(window);
    return overlay ? overlay->findChild<T *>() : nullptr;
}

} // namespace ui_kit_testing
