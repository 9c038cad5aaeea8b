// The calendar tab with 5,000 appointments in its month: the longest turn of the UI thread while
// the month's list arrives and is shown, the user selects each day of the month and moves
// between months (each move loads a month of 5,000 again). Times are the UI thread's own CPU time; the window is
// offscreen, painted with the app's theme.

#include "support/figures.h"

#include "data/calendar_providers.h"
#include "models/clock.h"
#include "features/calendar/calendar_tab.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QHash>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int calendarBenchAppointments = 5000;

qint64 calendarThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QList<Activity> calendarBenchMonth(QDate month) {
    QList<Activity> appointments;
    appointments.reserve(calendarBenchAppointments);
    for (int i = 0; i < calendarBenchAppointments; ++i) {
        const QDateTime start(month.addDays(i % month.daysInMonth()), QTime(6 + i % 14, (i * 7) % 60));
        Activity appointment;
        appointment.activityType.key = 2;
        appointment.date1 = start.toString(Qt::ISODate);
        appointment.date2 = start.addSecs(3600).toString(Qt::ISODate);
        appointment.subject = QStringLiteral("Termin %1").arg(i);
        appointment.activityCategory.colorInternal = (i * 0x2F1B3) & 0xFFFFFF;
        appointments.append(appointment);
    }
    return appointments;
}

void BM_CalendarTab5000AppointmentsStall(benchmark::State &state) {
    static const bool themed = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(themed);
    double longestMs = 0;
    for (auto _ : state) {
        ProviderContainer container;
        // The lists arrive read, as the service hands them over from its worker.
        QHash<QDate, QList<Activity>> months;
        const QDate thisMonth = QDate(Clock::today().year(), Clock::today().month(), 1);
        for (int delta = -1; delta <= 2; ++delta)
            months.insert(thisMonth.addMonths(delta), calendarBenchMonth(thisMonth.addMonths(delta)));
        container.overrideWith(monthAppointmentsProvider, [months](Ref &ref) -> QCoro::Task<QList<Activity>> {
            const QDate month = ref.watch(calendarMonthProvider);
            co_return months.value(month);
        });
        QWidget window;
        window.resize(1000, 800);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        qint64 longest = 0;
        const auto step = [&](const auto &change) {
            const qint64 start = calendarThreadCpuNs();
            change();
            QCoreApplication::processEvents();
            window.repaint();
            longest = std::max(longest, calendarThreadCpuNs() - start);
        };
        CalendarTab *tab = nullptr;
        step([&] {
            tab = new CalendarTab(container);
            layout->addWidget(tab);
            window.show();
        });
        // The days are sorted off the UI thread; the turns that show them count as well.
        const auto settle = [&] {
            while (tab->isLoading())
                step([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
        };
        settle();
        const QDate month = tab->controller()->month();
        for (int day = 0; day < month.daysInMonth(); ++day)
            step([&] { tab->controller()->select(month.addDays(day)); });
        for (const int delta : {1, 1, -1, -1, -1}) {
            step([&] { tab->controller()->changeMonth(delta); });
            settle();
        }
        longestMs = std::max(longestMs, double(longest) / 1e6);
    }
    state.counters["max_stall_ms"] = longestMs;
}
BENCHMARK(BM_CalendarTab5000AppointmentsStall)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("calendar_tab_5000_appointments_max_stall_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_CalendarTab5000AppointmentsStall/iterations:3", "max_stall_ms");
});
