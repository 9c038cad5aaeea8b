/*
 * Opens the start gate, after loading the bundled fonts, on the view's first paint or after one
 * second, whichever comes first. The paint path removes the filter and posts the start. The timer
 * fires regardless, and startRest ignores whichever call arrives once the gate is open.
 */
#include "app/first_frame_start.h"

#include "platform/startup/start_gate.h"
#include "ui_kit/theme/bundled_fonts.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int firstFrameStartLatestMs = 1000;

} // namespace

FirstFrameStart::FirstFrameStart(QWidget &view, std::shared_ptr<StartGate> gate)
    : QObject(&view), m_gate(std::move(gate)) {
    view.installEventFilter(this);
    // Fallback for a view that is never painted, such as a window started hidden: 1000 ms after
    // construction.
    QTimer::singleShot(firstFrameStartLatestMs, this, [this] { startRest(); });
}

bool FirstFrameStart::eventFilter(QObject *watched, QEvent *event) {
    // m_scheduled stops a second paint, delivered before the filter is removed, from scheduling
    // again.
    if (event->type() == QEvent::Paint && !m_scheduled) {
        m_scheduled = true;
        watched->removeEventFilter(this);
        // Posted, so that the frame is finished before the rest begins.
        QTimer::singleShot(0, this, [this] { startRest(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameStart::startRest() {
    if (m_gate->isOpen())
        return;
    loadBundledFonts();
    m_gate->open();
}
