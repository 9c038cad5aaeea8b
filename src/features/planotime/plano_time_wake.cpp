/*
 * Keeps time-recording data fresh without user action. The provider creates one PlanoTimeWake,
 * which installs an application-wide event filter and starts a one-minute date check. Leaving a
 * window starts m_away; coming back after the limit, or restoring from minimized, calls reload().
 * reload() either handles a date change through checkDate() or only invalidates the data.
 * Disposing the provider removes the filter.
 */
#include "features/planotime/plano_time_wake.h"

#include "data/plano_time_providers.h"
#include "models/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <chrono>

namespace {

// Example: a window deactivated for 30 seconds and then activated does not reload; after 90
// seconds it does.
constexpr std::chrono::minutes planoWakeAwayLimit{1};

} // namespace

const Provider<std::shared_ptr<PlanoTimeWake>> planoTimeWakeProvider{
    "planoTimeWakeProvider", [](Ref &ref) {
        auto wake = std::make_shared<PlanoTimeWake>(ref.container());
        // The lambda holds a shared_ptr, so the object still exists when its filter is removed.
        ref.onDispose([wake] { QCoreApplication::instance()->removeEventFilter(wake.get()); });
        return wake;
    }};

PlanoTimeWake::PlanoTimeWake(ProviderContainer &container) : m_container(container), m_today(Clock::today()) {
    QCoreApplication::instance()->installEventFilter(this);
    m_dateCheck.setInterval(std::chrono::minutes(1));
    connect(&m_dateCheck, &QTimer::timeout, this, &PlanoTimeWake::checkDate);
    m_dateCheck.start();
}

void PlanoTimeWake::checkDate() {
    const QDate today = Clock::today();
    if (today == m_today)
        return;
    // The selected day moves only if it was the old today. For example, if the old today was
    // selected and the date rolls over, it moves to the new today, while a day picked by hand
    // stays.
    const std::shared_ptr<PlanoSelectedDate> selected = m_container.read(planoSelectedDateProvider.notifier());
    if (selected->state() == m_today)
        selected->set(today);
    // m_today is updated before the invalidation, so a later reload() sees no date change and only
    // invalidates.
    m_today = today;
    invalidatePlanoTimeData(m_container);
}

bool PlanoTimeWake::eventFilter(QObject *watched, QEvent *event) {
    const auto *window = qobject_cast<QWidget *>(watched);
    // The application filter sees events for every object; only top-level windows count here. The
    // filter always returns false, so no event is swallowed.
    if (!window || !window->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        m_away.start();
        break;
    case QEvent::WindowActivate:
        if (m_away.isValid() && std::chrono::milliseconds(m_away.elapsed()) >= planoWakeAwayLimit) {
            // Invalidating the timer after a reload prevents a second reload from the same
            // absence; m_away is invalid until the first deactivation.
            m_away.invalidate();
            reload();
        }
        break;
    case QEvent::WindowStateChange:
        // A restore from minimized reloads no matter how long the window was away.
        if (static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(Qt::WindowMinimized) &&
            !window->isMinimized()) {
            m_away.invalidate();
            reload();
        }
        break;
    default:
        break;
    }
    return false;
}

void PlanoTimeWake::reload() {
    // checkDate() already invalidates after moving the date, so each path invalidates exactly
    // once.
    if (Clock::today() != m_today)
        checkDate();
    else
        invalidatePlanoTimeData(m_container);
}
