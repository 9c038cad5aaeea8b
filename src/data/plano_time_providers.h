#pragma once

// The time-recording values the screens watch: the service, today's entries, the selected day
// and its entries, the overview's week and its rows, and whether new entries may be added.

#include "infrastructure/services/plano_time_service.h"
#include "models/report_persons_day_list.h"
#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QDate>

#include <memory>

extern const Provider<std::shared_ptr<PlanoTimeService>> planoTimeServiceProvider;

// Today's entries; dropped when unwatched.
extern const FutureProvider<ReportPersonsDetailList> todaysPlanoTimeProvider;

// The day the time-recording view shows; starts as today.
class PlanoSelectedDate : public StateNotifier<QDate> {
public:
    PlanoSelectedDate();
    void set(QDate date) { setState(date); }
};
extern const StateNotifierProvider<PlanoSelectedDate, QDate> planoSelectedDateProvider;

// The selected day's entries; reloaded when the day changes, dropped when unwatched.
extern const FutureProvider<ReportPersonsDetailList> planoForSelectedDateProvider;

// A day of the week the working-time overview shows; starts as today.
class WorktimeWeek : public StateNotifier<QDate> {
public:
    WorktimeWeek();
    void set(QDate date) { setState(date); }
    // Moves the day by whole weeks, back for a negative count.
    void shiftWeeks(int weeks) { setState(state().addDays(7 * qint64(weeks))); }
};
extern const StateNotifierProvider<WorktimeWeek, QDate> worktimeWeekProvider;

// The job-time rows of that week; reloaded when the week changes, dropped when unwatched.
extern const FutureProvider<ReportPersonsDayList> worktimePersonsProvider;

// New entries may be added ("zr.zrwkp.planotime.allownew"); false until the configuration is
// loaded.
extern const Provider<bool> allowNewPlanoTimeProvider;

// Reloads every time-recording list (today, the selected day, the week) after a change.
void invalidatePlanoTimeData(ProviderContainer &container);
