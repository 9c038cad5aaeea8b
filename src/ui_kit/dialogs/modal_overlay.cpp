/*
 * A layer that covers a window with a painted barrier and keeps one panel on top of it until it
 * closes, without a nested event loop. The constructor parents the overlay to the window and
 * leaves it hidden. open() either shows it at once or marks it held while the window is covered,
 * and setWindowCovered() later hides or shows held overlays. done() hides it, gives focus back,
 * settles the shared Outcome and deletes the overlay later. The Outcome is held by shared_ptr, so
 * a result() task still reads the code after the overlay is gone.
 */
#include "ui_kit/dialogs/modal_overlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

#include <coroutine>

namespace {
// Space kept free around a dialog, as on a phone's screen edge.
constexpr int horizontalMargin = 16;
constexpr int verticalMargin = 24;
// Set on a window while a cover hides its overlays.
constexpr const char *modalOverlayCoveredProperty = "brantelWindowCovered";
} // namespace

// Shared by the overlay and by every coroutine started from result(), so the code outlives the
// overlay.
struct ModalOverlay::Outcome {
    bool done = false;
    int code = dismissed;
    std::coroutine_handle<> waiter;

    // The first call wins: once done() has settled the result, the call from the destructor
    // changes nothing.
    void finish(int result) {
        if (done)
            return;
        done = true;
        code = result;
        // std::exchange clears the waiter, so a handle is resumed at most once.
        if (std::coroutine_handle<> handle = std::exchange(waiter, {})) {
            // Resumed from the event loop, so the opener never runs inside the overlay's own
            // event handler or destructor.
            QMetaObject::invokeMethod(qApp, [handle] { handle.resume(); }, Qt::QueuedConnection);
        }
    }
};

struct ModalOverlay::OutcomeAwaiter {
    std::shared_ptr<Outcome> outcome;
    // When the overlay has already closed, co_await does not suspend and the code is returned at
    // once.
    bool await_ready() const noexcept { return outcome->done; }
    void await_suspend(std::coroutine_handle<> handle) { outcome->waiter = handle; }
    void await_resume() const noexcept {}
};

// Takes the shared_ptr by value, so the coroutine frame keeps the Outcome alive after the overlay
// is deleted.
QCoro::Task<int> ModalOverlay::awaitOutcome(std::shared_ptr<Outcome> outcome) {
    // A named awaiter: g++ 12 destroys a braced temporary awaiter twice.
    OutcomeAwaiter closed{outcome};
    co_await closed;
    co_return outcome->code;
}

int dialogWidth(int windowWidth, int minimum, int maximum) {
    // For example, a window 1000 wide with bounds [400, 560] gives 600, clamped to 560; a window
    // 500 wide gives 300, raised to 400.
    return qBound(minimum, int(windowWidth * 0.6), maximum);
}

// Parented to the window of context, not to context itself, so it can cover the whole window; the
// filter on the window keeps it sized when the window resizes.
ModalOverlay::ModalOverlay(QWidget *context, QWidget *panel, Placement placement, QColor barrier)
    : QWidget(context->window()), m_panel(panel), m_placement(placement), m_barrier(std::move(barrier)),
      m_outcome(std::make_shared<Outcome>()) {
    setObjectName(QStringLiteral("modalOverlay"));
    // Only the barrier colour painted in paintEvent forms the background.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_panel->setParent(this);
    parentWidget()->installEventFilter(this);
    hide();
}

// An overlay deleted without done(), for example with its window, still resumes its opener with
// dismissed.
ModalOverlay::~ModalOverlay() { m_outcome->finish(dismissed); }

void ModalOverlay::setPanelWidth(std::function<int(int)> width) {
    m_panelWidth = std::move(width);
    updatePanelGeometry();
}

void ModalOverlay::open(QWidget *focus) {
    // Remembered before the cover check, so focus returns to it on done() even for an overlay that
    // was held.
    m_previousFocus = QApplication::focusWidget();
    if (isWindowCovered(parentWidget())) {
        m_focusOnReturn = focus;
        m_heldByCover = true;
        return;
    }
    present(focus);
}

// The geometry is set before the panel is placed, because updatePanelGeometry measures from
// rect(); raise() puts it above overlays opened earlier.
void ModalOverlay::present(QWidget *focus) {
    setGeometry(parentWidget()->rect());
    updatePanelGeometry();
    show();
    raise();
    if (focus)
        focus->setFocus(Qt::PopupFocusReason);
    else
        focusNextPrevChild(true);
}

void ModalOverlay::holdForCover() {
    QWidget *focused = QApplication::focusWidget();
    // Only focus inside the panel is kept; otherwise the control remembered earlier by open()
    // stays.
    if (focused && m_panel->isAncestorOf(focused))
        m_focusOnReturn = focused;
    m_heldByCover = true;
    hide();
}

void ModalOverlay::setWindowCovered(QWidget *window, bool covered) {
    // The property is set before the loop, so overlays opened while covered see it in open() and
    // stay held.
    window->setProperty(modalOverlayCoveredProperty, covered);
    for (ModalOverlay *overlay : window->findChildren<ModalOverlay *>(Qt::FindDirectChildrenOnly)) {
        // A finished overlay is only waiting for deleteLater and must not be shown again.
        if (overlay->m_outcome->done)
            continue;
        // An overlay created but never opened is neither visible nor held, so a cover leaves it
        // hidden.
        if (covered && overlay->isVisible()) {
            overlay->holdForCover();
        } else if (!covered && overlay->m_heldByCover) {
            overlay->m_heldByCover = false;
            overlay->present(overlay->m_focusOnReturn);
        }
    }
}

bool ModalOverlay::isWindowCovered(const QWidget *window) {
    return window->property(modalOverlayCoveredProperty).toBool();
}

void ModalOverlay::done(int code) {
    if (m_outcome->done)
        return;
    // Order matters: focus goes back before finish() queues the opener, so the opener finds focus
    // already restored; deleteLater keeps this object alive while finished is emitted.
    hide();
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    m_previousFocus = nullptr;
    m_outcome->finish(code);
    emit finished(code);
    deleteLater();
}

QCoro::Task<int> ModalOverlay::result() const { return awaitOutcome(m_outcome); }

void ModalOverlay::updatePanelGeometry() {
    const QRect area = rect();
    // Without a width function a window 400 wide gives a panel 368 wide.
    const int width = m_panelWidth ? m_panelWidth(area.width()) : area.width() - 2 * horizontalMargin;
    // A centred panel keeps 24 above and below; a bottom panel keeps 24 only above.
    const int available = qMin(m_maximumPanelHeight, area.height() - (m_placement == Placement::center ? 2 * verticalMargin : verticalMargin));
    const QLayout *layout = m_panel->layout();
    const int wanted = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : m_panel->sizeHint().height();
    // For example, a centred panel wanting 700 in a window 600 high gets 552; qMax keeps the
    // height from going negative in a very small window.
    const int height = qMax(0, qMin(wanted, available));
    const int x = area.x() + (area.width() - width) / 2;
    // A bottom panel ends on the overlay's last row: a height of 600 and a panel 200 high give y
    // 400.
    const int y = m_placement == Placement::center ? area.y() + (area.height() - height) / 2 : area.bottom() + 1 - height;
    m_panel->setGeometry(x, y, width, height);
    // When the overlay itself held the keyboard because the panel had no control yet, focus moves
    // into the panel now that its content may be laid out.
    if (QApplication::focusWidget() == this)
        focusNextPrevChild(true);
}

bool ModalOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        updatePanelGeometry();
    }
    // The window's events are only watched, never consumed.
    return QWidget::eventFilter(watched, event);
}

void ModalOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_barrier);
}

void ModalOverlay::mousePressEvent(QMouseEvent *event) {
    // Accepted, so the press never reaches widgets under the barrier; a press on the panel's own
    // area that no child takes keeps the overlay open.
    event->accept();
    if (!m_panel->geometry().contains(event->position().toPoint()))
        dismiss();
}

void ModalOverlay::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        dismiss();
        event->accept();
        return;
    // Return and Enter arrive here only when the focused control left them unaccepted.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_defaultButton && m_defaultButton->isEnabled())
            m_defaultButton->click();
        event->accept();
        return;
    default:
        // Nothing below the overlay may see the keys meant for the dialog.
        event->accept();
    }
}

bool ModalOverlay::focusNextPrevChild(bool next) {
    // Tab walks the panel's controls round and round, never out into the covered page.
    QWidget *current = QApplication::focusWidget();
    // Starting from the panel when focus is outside the overlay lets Tab enter the panel at its
    // first control.
    if (!current || !isAncestorOf(current))
        current = m_panel;
    QWidget *candidate = current;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != current && isFocusCandidate(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != current);
    // A panel whose controls have not arrived yet holds the keyboard itself (Escape still
    // closes it) until its content is laid out.
    if (!isFocusCandidate(current))
        setFocus(Qt::OtherFocusReason);
    // Always true, so Qt never moves focus on its own out of the overlay.
    return true;
}

bool ModalOverlay::isFocusCandidate(const QWidget *widget) const {
    // isVisibleTo(this) checks visibility within the overlay only, so controls count before the
    // overlay itself is shown.
    return m_panel->isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled()
           && (widget->focusPolicy() & Qt::TabFocus);
}
