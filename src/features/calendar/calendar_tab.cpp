#include "features/calendar/calendar_tab.h"

#include "data/calendar_providers.h"
#include "features/calendar/appointment_day.h"
#include "features/calendar/appointment_opening.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/calendar/brantel_calendar.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/calendar/brantel_calendar_header.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_linear_progress.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_color_bar_row.h"
#include "ui_kit/support/debug_name.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// "09:00 – 10:30", the start alone without an end, nothing without a start.
QString calendarTileTime(const Activity &appointment) {
    const std::optional<QDateTime> start = appointment.date1Value();
    if (!start)
        return QString();
    QString time = start->toString(QStringLiteral("HH:mm"));
    if (const std::optional<QDateTime> end = appointment.date2Value())
        time += QStringLiteral(" \u2013 ") + end->toString(QStringLiteral("HH:mm"));
    return time;
}

} // namespace

CalendarTab::CalendarTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_controller(new BrantelCalendarController(Clock::now().date(), this, [] { return Clock::today(); })),
      m_header(new BrantelCalendarHeader(m_controller)), m_calendar(new BrantelCalendar(m_controller)),
      m_progress(new AppLinearProgress), m_failure(new AppText(QString(), AppTextVariant::light)),
      m_dayBody(new QWidget), m_dayRows(new QVBoxLayout(m_dayBody)), m_noEntries(new AppMessage) {
    setObjectName(QStringLiteral("CalendarTab"));
    DebugName::set(this, QStringLiteral("CalendarTab"));
    m_calendar->setMarkerTest([this](QDate day) { return m_days.contains(day); });
    m_failure->setObjectName(QStringLiteral("calendarFailure"));
    m_failure->hide();
    m_progress->hide();
    m_dayRows->setContentsMargins(0, 0, 0, 0);
    m_dayRows->setSpacing(0);
    m_dayRows->addWidget(m_noEntries);
    m_dayBox = new AppContainerWithTitle(QString(), m_dayBody, 0);
    m_dayBox->setObjectName(QStringLiteral("calendarDay"));

    auto *column = new QWidget;
    auto *items = new QVBoxLayout(column);
    items->setContentsMargins(16, 8, 16, 16);
    items->setSpacing(8);
    items->addWidget(m_calendar);
    items->addWidget(m_progress);
    items->addWidget(m_failure);
    items->addWidget(m_dayBox);
    items->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(scroll, 1);

    connect(m_controller, &BrantelCalendarController::changed, this, &CalendarTab::followController);
    // Before watching: the appointments are those of the month this tab shows.
    followController();
    m_container.watch(this, monthAppointmentsProvider,
                      [this](const AsyncValue<QList<Activity>> &value) { showAppointments(value); });
    retranslateWith(this, [this] {
        m_failure->setText(tr("Error retrieving data."));
        showDay();
    });
}

QDate CalendarTab::selectedDay() const {
    return m_controller->selectedDay().value_or(Clock::today());
}

bool CalendarTab::showsFailure() const {
    return !m_failure->isHidden();
}

void CalendarTab::reload() {
    m_container.invalidate(monthAppointmentsProvider);
}

void CalendarTab::followController() {
    const QDate month = m_controller->month();
    // Only a new month: writing the same one would load its appointments again.
    if (m_container.read(calendarMonthProvider) != month)
        m_container.read(calendarMonthProvider.notifier())->set(month);
    showDay();
}

void CalendarTab::showAppointments(const AsyncValue<QList<Activity>> &value) {
    m_loading = value.isLoading();
    const bool failed = !m_loading && value.hasError();
    m_days = m_loading || failed ? AppointmentDays() : AppointmentDays(value.value());
    m_progress->setVisible(m_loading);
    m_failure->setVisible(failed);
    m_calendar->update();
    showDay();
}

void CalendarTab::showDay() {
    const QDate day = selectedDay();
    m_dayBox->setTitle(ActiveLanguage::instance().locale().toString(day, tr("dddd, MMMM d, yyyy")));
    m_dayAppointments = m_days.on(day);

    m_noEntries->setText(tr("No entries available on this day"));
    m_noEntries->setVisible(m_dayAppointments.isEmpty());
    for (qsizetype i = 0; i < m_dayAppointments.size(); ++i) {
        const Activity &appointment = m_dayAppointments.at(i);
        const QString subject = appointment.subject.isEmpty() ? tr("(no subject)") : appointment.subject;
        if (i == m_tiles.size()) {
            auto *tile = new AppColorBarRow(QColor(), QString(), QString());
            m_tiles << tile;
            m_dayRows->addWidget(tile);
        }
        AppColorBarRow *tile = m_tiles.at(i);
        tile->setContent(appointment.activityCategory.color(), calendarTileTime(appointment), subject);
        tile->setOnTap([this, appointment] {
            startDetached(open(appointment), QStringLiteral("calendar/openAppointment"));
        });
        tile->show();
    }
    for (qsizetype i = m_dayAppointments.size(); i < m_tiles.size(); ++i)
        m_tiles.at(i)->hide();
}

QCoro::Task<> CalendarTab::open(Activity appointment) {
    const ObjectGuard guard(this);
    const bool saved = co_await openAppointment(this, m_container, std::move(appointment));
    if (guard && saved)
        m_container.invalidate(monthAppointmentsProvider);
}
