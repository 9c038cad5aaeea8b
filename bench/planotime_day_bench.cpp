// The time-recording day with 5,000 entries of 50 employees: from the data's arrival to the first
// painted frame (wide), and the longest turn of the UI thread while the user switches the list
// tabs, scrolls, and the minute tick figures the running times anew. Times are the UI thread's
// own CPU time; the window is offscreen, painted with the app's theme.

#include "support/figures.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_entry_list.h"
#include "features/planotime/plano_time_tab.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int planoBenchEntries = 5000;
constexpr int planoBenchEmployees = 50;
// Each scroll step in the stall benchmark moves the vertical scroll bar by this many units.
constexpr int planoBenchWheelStep = 3 * 24;

// This is the thread CPU clock, the time the calling thread itself spends. Seconds are scaled by
// 1e9 in 64 bits so the nanosecond sum does not overflow.
qint64 planoBenchCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Applies the theme once per process, through the static local's one-time initializer.
void planoBenchTheme() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

// Builds a day in which entry fields cycle with the index: staff ids 1 to 50, job ids 100 to 139,
// and a description varying with i % 7.
ReportPersonsDetailList planoBenchDay() {
    ReportPersonsDetailList list;
    list.userId = 1;
    for (int i = 0; i < planoBenchEntries; ++i) {
        ReportPersonDetail entry;
        entry.guid = QStringLiteral("entry-%1").arg(i);
        entry.staffId = 1 + i % planoBenchEmployees;
        entry.staffName = QStringLiteral("Mitarbeiter %1").arg(entry.staffId);
        // Every tenth entry is a presence entry, 500 in all.
        entry.isPresence = i % 10 == 0;
        entry.jobId = 100 + i % 40;
        entry.jobNumber = QStringLiteral("A-2026-%1").arg(1000 + i % 40);
        entry.jobNumberTitle = entry.jobNumber + QStringLiteral(" - Wartung Druckluftanlage");
        entry.clientName = QStringLiteral("Stadtwerke Rheinau GmbH");
        entry.locationName = QStringLiteral("Klärwerk Rheinau-Süd");
        entry.personGroupCcmItemName = QStringLiteral("Instandhaltung");
        entry.description = QStringLiteral("Wartung Kompressor %1\nÖlwechsel").arg(i % 7);
        entry.detailType.key = QStringLiteral("work_time");
        entry.detailType.name = QStringLiteral("Arbeitszeit");
        entry.detailType.editorType = QStringLiteral(";editdatetime;");
        // The begin is given in minutes from 06:00 and ranges from 360 to 959. For example, i = 3
        // gives 21, so 381, written "06:21:00" and ending "07:21:00". The latest end hour is 16.
        const int begin = 6 * 60 + (i * 7) % (10 * 60);
        entry.employeeBegin = QStringLiteral("%1:%2:00").arg(begin / 60, 2, 10, QLatin1Char('0')).arg(begin % 60, 2, 10, QLatin1Char('0'));
        // i % 997 == 0 picks i = 0, 997, 1994, 2991, 3988 and 4985, six running entries, which get
        // no end time.
        entry.isRunning = i % 997 == 0;
        if (!entry.isRunning)
            entry.employeeEnd = QStringLiteral("%1:%2:00").arg(begin / 60 + 1, 2, 10, QLatin1Char('0')).arg(begin % 60, 2, 10, QLatin1Char('0'));
        list.details.append(entry);
    }
    return list;
}

// The container is declared before the window, so it is destroyed after the window and the tab
// built against it.
struct PlanoBenchWindow {
    explicit PlanoBenchWindow(const ReportPersonsDetailList &day) {
        // The lambda captures the day by value, so each window's provider hands out its own copy.
        // The overrides are set before the tab is constructed, which is when the tab can resolve
        // them.
        container.overrideWith(planoForSelectedDateProvider,
                               [day](Ref &) -> QCoro::Task<ReportPersonsDetailList> { co_return day; });
        container.overrideWith(allowNewPlanoTimeProvider, [](Ref &) { return true; });
        window.resize(1000, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new PlanoTimeTab(container);
        layout->addWidget(tab);
        window.show();
        frame();
    }

    // processEvents delivers the queued events, and repaint then paints synchronously, so every
    // timed step includes its frame.
    void frame() {
        QCoreApplication::processEvents();
        window.repaint();
    }

    ProviderContainer container;
    QWidget window;
    PlanoTimeTab *tab;
};

void BM_PlanoTimeDay5000FirstPaint(benchmark::State &state) {
    planoBenchTheme();
    const ReportPersonsDetailList day = planoBenchDay();
    for (auto _ : state) {
        const qint64 start = planoBenchCpuNs();
        // Constructing the window is the whole measured span: overrides, tab, show and first
        // frame. The window is destroyed after the time is taken.
        PlanoBenchWindow window(day);
        state.SetIterationTime(double(planoBenchCpuNs() - start) / 1e9);
        benchmark::DoNotOptimize(window.tab->showsDay());
    }
}
BENCHMARK(BM_PlanoTimeDay5000FirstPaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlanoTimeDay5000Stall(benchmark::State &state) {
    planoBenchTheme();
    const ReportPersonsDetailList day = planoBenchDay();
    double longestMs = 0;
    for (auto _ : state) {
        PlanoBenchWindow window(day);
        qint64 longest = 0;
        // Times one change plus its frame in thread CPU time and keeps the longest.
        const auto step = [&](const auto &change) {
            const qint64 start = planoBenchCpuNs();
            change();
            window.frame();
            longest = std::max(longest, planoBenchCpuNs() - start);
        };
        AppTabbedListPanel *lists = window.tab->lists();
        // Each round does, for both lists, a tab switch, 20 scroll steps and a jump to the middle,
        // followed by one tick. That makes 45 steps per round and 135 per iteration.
        for (int round = 0; round < 3; ++round) {
            for (PlanoEntryList *list : {window.tab->jobServices(), window.tab->attendance()}) {
                step([&] { lists->setCurrentIndex(list == window.tab->jobServices() ? 0 : 1); });
                QScrollBar *bar = list->grid()->view()->verticalScrollBar();
                for (int i = 0; i < 20; ++i)
                    step([&] { bar->setValue(bar->value() + planoBenchWheelStep); });
                step([&] { bar->setValue(bar->maximum() / 2); });
            }
            // The minute tick: the day figured anew from the loaded entries.
            QTimer *tick = window.tab->findChild<QTimer *>(QStringLiteral("planoMinuteTick"));
            // start(0) makes the timer fire on the next event pass, which processEvents runs.
            // Restarting at one minute keeps it from firing again during the later steps. This
            // step needs the tab to own a QTimer named planoMinuteTick.
            step([&] {
                tick->start(0);
                QCoreApplication::processEvents();
                tick->start(std::chrono::minutes(1));
            });
        }
        longestMs = std::max(longestMs, double(longest) / 1e6);
    }
    // Holds the worst value across all iterations. No manual time is set here, so the benchmark's
    // own time includes window setup, and the figure reads this counter instead.
    state.counters["max_stall_ms"] = longestMs;
}
BENCHMARK(BM_PlanoTimeDay5000Stall)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("planotime_day_5000_first_paint_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_PlanoTimeDay5000FirstPaint/iterations:10/manual_time");
});
// The run name carries no manual_time part because this benchmark does not use UseManualTime.
BRANTEL_FIGURE("planotime_day_5000_max_stall_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_PlanoTimeDay5000Stall/iterations:3", "max_stall_ms");
});
