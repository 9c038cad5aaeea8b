#pragma once

// The home screen's calendar values: the month the calendar tab shows and today's assignments
// of the schedule card.

#include "models/job.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>

// The month the calendar tab shows, held as its first day; starts as the current month and lives
// as long as the container.
class CalendarMonth : public StateNotifier<QDate> {
public:
    CalendarMonth();
    // Stores the first day of the date's month.
    void set(QDate date);
};
extern const StateNotifierProvider<CalendarMonth, QDate> calendarMonthProvider;

// Today's scheduled jobs for clients (no presence cost carriers, no internal jobs); dropped when
// unwatched.
extern const FutureProvider<QList<Job>> todaysScheduleProvider;
