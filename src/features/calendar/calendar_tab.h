#pragma once

// The home page's calendar: the month calendar marking the days on which appointments start,
// and the selected day's appointments below it. The tab owns its calendar controller and writes
// the shown month into calendarMonthProvider (also when it opens, so that a tab opened again
// loads the month it shows); the month's appointments come from monthAppointmentsProvider.
// F5 loads them again.

#include "features/calendar/appointment_day.h"
#include "models/activity.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class AppColorBarRow;
class AppContainerWithTitle;
class AppLinearProgress;
class AppMessage;
class AppText;
class BrantelCalendar;
class BrantelCalendarController;
class BrantelCalendarHeader;
class QVBoxLayout;

class CalendarTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit CalendarTab(ProviderContainer &container, QWidget *parent = nullptr);

    BrantelCalendarController *controller() const { return m_controller; }
    BrantelCalendar *calendar() const { return m_calendar; }
    // The selected day, or today when none is selected.
    QDate selectedDay() const;
    // The appointments of the selected day as listed, earliest first.
    const QList<Activity> &dayAppointments() const { return m_dayAppointments; }
    bool isMarked(QDate day) const { return m_days.contains(day); }
    bool isLoading() const { return m_loading; }
    bool showsFailure() const;
    AppContainerWithTitle *dayBox() const { return m_dayBox; }

    void reload() override;

private:
    void followController();
    void showAppointments(const AsyncValue<QList<Activity>> &value);
    QCoro::Task<> sortIntoDays(QList<Activity> appointments, quint64 arrival);
    void showDays(AppointmentDays days, bool loading, bool failed);
    void showDay();
    void fillTiles();
    QCoro::Task<> open(Activity appointment);

    ProviderContainer &m_container;
    BrantelCalendarController *m_controller;
    BrantelCalendarHeader *m_header;
    BrantelCalendar *m_calendar;
    AppLinearProgress *m_progress;
    AppText *m_failure;
    AppContainerWithTitle *m_dayBox;
    QWidget *m_dayBody;
    QVBoxLayout *m_dayRows;
    AppMessage *m_noEntries;
    // Filled again for each day; those beyond the day's entries are hidden.
    QList<AppColorBarRow *> m_tiles;
    AppointmentDays m_days;
    QList<Activity> m_dayAppointments;
    QStringList m_dayTimes;
    // How many of the day's tiles hold their appointment, and which filling of tiles is current.
    qsizetype m_tilesFilled = 0;
    quint64 m_dayFill = 0;
    bool m_loading = false;
    // Counts the values that arrived, so that days sorted for an older one are dropped.
    quint64 m_arrival = 0;
};
