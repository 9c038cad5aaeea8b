/*
 * Titles a month bar with the controller's shown month in the active language and passes its
 * arrows and its Today and Date buttons on to the controller. It listens to the controller's
 * changed signal to update the title, and it sets its labels through retranslateWith. The Date
 * button runs a detached coroutine that opens a date picker and selects the picked day only if the
 * header and the controller still exist afterwards.
 */
#include "ui_kit/calendar/brantel_calendar_header.h"

#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/pickers/date_time_pickers.h"

namespace {

// Years the picker reaches before and after the year of its starting day.
constexpr int pickerYears = 5;

} // namespace

BrantelCalendarHeader::BrantelCalendarHeader(BrantelCalendarController *controller, QWidget *parent)
    : AppDateBar(parent), m_today(new AppDateBarButton(QString())), m_date(new AppDateBarButton(QString())) {
    // The QPointer member becomes null when the controller is destroyed, so each action checks it
    // before use.
    setPreviousAction([this] {
        if (m_controller)
            m_controller->changeMonth(-1);
    });
    setNextAction([this] {
        if (m_controller)
            m_controller->changeMonth(1);
    });
    connect(m_today, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->goToday();
    });
    connect(m_date, &QPushButton::clicked, this,
            [this] { startDetached(pickDay(), QStringLiteral("BrantelCalendarHeader")); });
    addTrailing(m_today);
    addTrailing(m_date);
    setController(controller);
    // Labels and title are set through retranslateWith so they follow the active language.
    retranslateWith(this, [this] {
        m_today->setLabel(tr("Today"));
        m_date->setLabel(tr("Date"));
        refresh();
    });
}

void BrantelCalendarHeader::setController(BrantelCalendarController *controller) {
    // Drops the link to any previous controller so its changes no longer retitle this header; with
    // no controller the title is empty.
    disconnect(m_listening);
    m_controller = controller;
    if (controller)
        m_listening =
            connect(controller, &BrantelCalendarController::changed, this, &BrantelCalendarHeader::refresh);
    refresh();
}

QString BrantelCalendarHeader::monthTitle(QDate month) {
    return ActiveLanguage::instance().locale().toString(month, QStringLiteral("MMMM")) + QLatin1Char(' ') +
           QString::number(month.year());
}

void BrantelCalendarHeader::refresh() {
    setTitle(m_controller ? monthTitle(m_controller->month()) : QString());
}

QCoro::Task<> BrantelCalendarHeader::pickDay() {
    if (!m_controller)
        co_return;
    const ObjectGuard guard(this);
    const QDate initial = m_controller->selectedDay().value_or(m_controller->today());
    // A start day of 14 March 2025 gives a range from 1 January 2020 to 1 January 2030.
    const QDate first(initial.year() - pickerYears, 1, 1);
    const QDate last(initial.year() + pickerYears, 1, 1);
    const std::optional<QDate> picked = co_await pickDate(this, initial, first, last);
    // The await can outlive the header or the controller, so both are checked again afterwards; an
    // empty result selects nothing.
    if (guard && picked && m_controller)
        m_controller->select(*picked);
}
