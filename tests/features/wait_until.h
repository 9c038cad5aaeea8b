#pragma once

// Widget tests wait for what the event loop brings (awaited storage, dialogs opening) without
// fixed sleeps.

#include "ui_kit/dialogs/modal_overlay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace feature_testing {

inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The dialog open on the window, if any.
inline ModalOverlay *openDialog(const QWidget &window) {
    for (ModalOverlay *overlay : window.findChildren<ModalOverlay *>()) {
        if (overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

// Every text the dialog shows, joined by new lines.
inline QString dialogText(const ModalOverlay &overlay) {
    QStringList texts;
    for (const QLabel *label : overlay.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace feature_testing
