/*
 * Shows the month calendar marking days with appointments and the selected day's appointments as
 * tiles below. Controller changes write the month into calendarMonthProvider; the watched
 * monthAppointmentsProvider delivers values to showAppointments, which sorts them into days off
 * the UI thread. showDays stores the days and calls showDay, which fills tiles in batches through
 * fillTiles. m_arrival drops sorts made for older values and m_dayFill drops batches for a day no
 * longer shown.
 */
#include "features/calendar/calendar_tab.h"

#include "data/calendar_providers.h"
#include "features/calendar/appointment_day.h"
#include "features/calendar/appointment_opening.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "platform/async/future.h"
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
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Tiles made in one turn of the event loop.
constexpr qsizetype calendarTileBatch = 24;

} // namespace

CalendarTab::CalendarTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_controller(new BrantelCalendarController(Clock::now().date(), this, [] { return Clock::today(); })),
      m_header(new BrantelCalendarHeader(m_controller)), m_calendar(new BrantelCalendar(m_controller)),
      m_progress(new AppLinearProgress), m_failure(new AppText(QString(), AppTextVariant::light)),
      m_dayBody(new QWidget), m_dayRows(new QVBoxLayout(m_dayBody)), m_noEntries(new AppMessage) {
    setObjectName(QStringLiteral("CalendarTab"));
    DebugName::set(this, QStringLiteral("CalendarTab"));
    // A day is marked when at least one appointment starts on it.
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
    // The watch is tied to this tab and hands every value, loading and failed ones included, to
    // showAppointments.
    m_container.watch(this, monthAppointmentsProvider,
                      [this](const AsyncValue<QList<Activity>> &value) { showAppointments(value); });
    retranslateWith(this, [this] {
        m_failure->setText(tr("Error retrieving data."));
        showDay();
    });
}

// Falls back to today when nothing is selected.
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
    // Every value advances the counter, so a sort still running for an earlier list is dropped
    // when this one arrives.
    const quint64 arrival = ++m_arrival;
    if (value.isLoading() || value.hasError()) {
        // Loading shows the progress line and a settled error the failure text, both with no
        // marked days.
        showDays(AppointmentDays(), value.isLoading(), !value.isLoading());
        return;
    }
    // Reading the dates of a full month takes longer than a frame: they are sorted into days off
    // the UI thread while the progress line shows.
    m_loading = true;
    m_progress->setVisible(true);
    startDetached(sortIntoDays(value.value(), arrival), QStringLiteral("calendar/sortIntoDays"));
}

QCoro::Task<> CalendarTab::sortIntoDays(QList<Activity> appointments, quint64 arrival) {
    const ObjectGuard guard(this);
    // The job and its task are named locals: GCC 12 can destroy a temporary of an awaited
    // expression twice, which here released the month's list under its provider.
    auto job = [appointments = std::move(appointments)] { return AppointmentDays(appointments); };
    QCoro::Task<AppointmentDays> sorting = runConcurrent(std::move(job));
    AppointmentDays days = co_await sorting;
    // Shown only if the tab still exists and no newer value arrived meanwhile.
    if (guard && arrival == m_arrival)
        showDays(std::move(days), false, false);
}

void CalendarTab::showDays(AppointmentDays days, bool loading, bool failed) {
    m_days = std::move(days);
    m_loading = loading;
    m_progress->setVisible(loading);
    m_failure->setVisible(failed);
    m_calendar->update();
    showDay();
}

void CalendarTab::showDay() {
    const QDate day = selectedDay();
    // The title format is translated as a whole and rendered in the active language's locale.
    m_dayBox->setTitle(ActiveLanguage::instance().locale().toString(day, tr("dddd, MMMM d, yyyy")));
    m_dayAppointments = m_days.on(day);
    m_dayTimes = m_days.timesOn(day);
    m_noEntries->setText(tr("No entries available on this day"));
    m_noEntries->setVisible(m_dayAppointments.isEmpty());
    // Tiles beyond the new day's count are hidden, not destroyed, for reuse.
    for (qsizetype i = m_dayAppointments.size(); i < m_tiles.size(); ++i)
        m_tiles.at(i)->hide();
    m_tilesFilled = 0;
    // Filling restarts from the first tile, and the counter voids any batch still queued for the
    // previous day.
    ++m_dayFill;
    fillTiles();
}

void CalendarTab::fillTiles() {
    // A tile is a widget, and a busy day holds hundreds: the missing ones are made a batch per
    // turn of the event loop, so that choosing the day never stalls the window.
    qsizetype made = 0;
    while (m_tilesFilled < m_dayAppointments.size()) {
        const qsizetype i = m_tilesFilled;
        // Existing tiles are refilled at once; only new ones count toward a batch. Example: 60
        // appointments and no tiles give batches of 24, 24 and 12.
        if (i == m_tiles.size()) {
            if (made == calendarTileBatch) {
                const quint64 fill = m_dayFill;
                // The queued batch continues only if no other filling started since.
                QTimer::singleShot(0, this, [this, fill] {
                    if (fill == m_dayFill)
                        fillTiles();
                });
                return;
            }
            auto *tile = new AppColorBarRow(QColor(), QString(), QString());
            m_tiles << tile;
            m_dayRows->addWidget(tile);
            ++made;
        }
        const Activity &appointment = m_dayAppointments.at(i);
        const QString subject = appointment.subject.isEmpty() ? tr("(no subject)") : appointment.subject;
        AppColorBarRow *tile = m_tiles.at(i);
        tile->setContent(appointment.activityCategory.color(), m_dayTimes.at(i), subject);
        // The tile keeps its own copy of the appointment for the tap.
        tile->setOnTap([this, appointment] {
            startDetached(open(appointment), QStringLiteral("calendar/openAppointment"));
        });
        tile->show();
        ++m_tilesFilled;
    }
}

QCoro::Task<> CalendarTab::open(Activity appointment) {
    const ObjectGuard guard(this);
    const bool saved = co_await openAppointment(this, m_container, std::move(appointment));
    // The month is loaded again only when the page saved something and the tab still exists.
    if (guard && saved)
        m_container.invalidate(monthAppointmentsProvider);
}
