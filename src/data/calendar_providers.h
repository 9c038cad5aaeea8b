#pragma once

// The home screen's calendar values: the month the calendar tab shows with its appointments,
// and today's assignments of the schedule card.

#include "infrastructure/services/calendar_service.h"
#include "models/activity.h"
#include "models/job.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>

#include <memory>

extern const Provider<std::shared_ptr<CalendarService>> calendarServiceProvider;

// The month the calendar tab shows, held as its first day; starts as the current month and lives
// as long as the container.
class CalendarMonth : public StateNotifier<QDate> {
public:
    CalendarMonth();
    // Stores the first day of the date's month.
    void set(QDate date);
};
extern const StateNotifierProvider<CalendarMonth, QDate> calendarMonthProvider;

// The appointments of the calendar month, from its first to its last day; reloaded when the
// month changes, dropped when unwatched.
extern const FutureProvider<QList<Activity>> monthAppointmentsProvider;

// Today's scheduled jobs for clients (no presence cost carriers, no internal jobs); dropped when
// unwatched.
extern const FutureProvider<QList<Job>> todaysScheduleProvider;
