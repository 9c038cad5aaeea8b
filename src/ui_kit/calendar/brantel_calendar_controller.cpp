/*
 * Holds the shown month, kept as its first day, and an optional selected day. Each change emits
 * changed, so the header and the calendar redraw from the same state. Today comes from an injected
 * clock, so a caller can fix it.
 */
#include "ui_kit/calendar/brantel_calendar_controller.h"

BrantelCalendarController::BrantelCalendarController(QDate date, QObject *parent, Clock today)
    : QObject(parent), m_today(std::move(today)) {
    // An invalid date selects nothing, and the shown month then falls back to the clock's today.
    if (date.isValid())
        m_selected = date;
    m_month = firstOfMonth(date.isValid() ? date : m_today());
}

void BrantelCalendarController::changeMonth(int delta) {
    m_month = m_month.addMonths(delta);
    emit changed();
}

void BrantelCalendarController::select(QDate day) {
    if (!day.isValid())
        return;
    m_selected = day;
    // Only a day outside the shown month moves the view: selecting 3 June while May is shown
    // switches to June.
    if (day.year() != m_month.year() || day.month() != m_month.month())
        m_month = firstOfMonth(day);
    emit changed();
}

void BrantelCalendarController::goToday() {
    const QDate today = m_today();
    m_month = firstOfMonth(today);
    m_selected = today;
    emit changed();
}
