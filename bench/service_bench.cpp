// The service screens with large data: a search over 10,000 jobs of the day until the grid shows
// the matches, and the first paint of a report with 1,000 work parts. Times are the UI thread's
// own CPU time; the windows are offscreen, painted with the app's theme.

#include "support/figures.h"

#include "data/service_providers.h"
#include "features/service/report_part_list.h"
#include "features/service/service_jobs_tab.h"
#include "platform/providers/providers.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// 10,000 jobs: the job list reserves this many and builds this many, and the search benchmark
// works on all of them.
constexpr int serviceBenchJobs = 10000;
constexpr int serviceBenchParts = 1000;

// Reads this thread's CPU clock in nanoseconds as seconds times 1e9 plus the nanosecond part, so
// time that other threads or processes spend is not counted. For example, 2 s and 500 ns give
// 2,000,000,500.
qint64 serviceBenchCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The static initialiser applies the theme once per process. Later calls only read the flag, which
// DoNotOptimize keeps in use.
void serviceBenchTheme() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

QList<Job> serviceBenchJobList() {
    QList<Job> jobs;
    jobs.reserve(serviceBenchJobs);
    for (int i = 0; i < serviceBenchJobs; ++i) {
        Job job;
        job.id = i + 1;
        // The number is zero-padded to five digits: i = 999 gives "A-2025-00999". Titles cycle
        // through 40 halls, clients through 300 and locations through 12, so many jobs share each
        // text.
        job.jobNumber = QStringLiteral("A-2025-%1").arg(i, 5, 10, QLatin1Char('0'));
        job.jobTitle = QStringLiteral("Wartung Kälteanlage Halle %1").arg(i % 40);
        job.clientName = QStringLiteral("Müller Logistik %1 GmbH").arg(i % 300);
        job.locationName = QStringLiteral("Werk %1").arg(i % 12);
        job.timeReadable = QStringLiteral("08:00 – 12:00");
        // Every third job, where i % 3 == 0, is marked "0" and the rest "1".
        job.scheduled = i % 3 == 0 ? QStringLiteral("0") : QStringLiteral("1");
        jobs.append(job);
    }
    return jobs;
}

// Handles the events left queued before painting synchronously, so a measured frame holds both the
// work the click started and one full paint.
void serviceFrame(QWidget &window) {
    QCoreApplication::processEvents();
    window.repaint();
}

void BM_ServiceJobs10kSearch(benchmark::State &state) {
    serviceBenchTheme();
    ProviderContainer container;
    container.overrideWith(serviceJobsProvider, serviceBenchJobList());
    QWidget window;
    window.resize(1000, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tab = new ServiceJobsTab(container);
    layout->addWidget(tab);
    window.show();
    serviceFrame(window);
    // The four texts are used in turn, next % 4, so over 40 iterations each is searched 10 times,
    // and the empty one comes after every third.
    const QStringList searches{QStringLiteral("halle 17"), QStringLiteral("logistik 42"), QStringLiteral("a-2025-0999"),
                               QString()};
    int next = 0;
    for (auto _ : state) {
        // The text is set before the clock starts, so only the click and the frame it causes are
        // timed.
        tab->searchRow()->lineEdit()->setText(searches.at(next++ % searches.size()));
        const qint64 start = serviceBenchCpuNs();
        tab->searchRow()->searchButton()->click();
        serviceFrame(window);
        state.SetIterationTime(double(serviceBenchCpuNs() - start) / 1e9);
        benchmark::DoNotOptimize(tab->shownJobs().size());
    }
}
BENCHMARK(BM_ServiceJobs10kSearch)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The parts are built once, outside the loop, so the timing covers widget creation, filling,
// showing and the first paint, not the data.
void BM_ServiceReport1000PartsFirstPaint(benchmark::State &state) {
    serviceBenchTheme();
    QList<ReportPart> parts;
    for (int i = 0; i < serviceBenchParts; ++i) {
        ReportPart part;
        part.partNumber1 = QStringLiteral("GT-%1").arg(4700 + i);
        part.description = QStringLiteral("Getriebegehäuse Aluguss");
        // Checked counts run 20 to 26, every fourth part has one failure, and only even parts get
        // start and end times, so half show empty times.
        part.countChecked = 20 + i % 7;
        part.countOk = 18;
        part.countFailed = i % 4 == 0 ? 1 : 0;
        if (i % 2 == 0) {
            part.dateStart = QStringLiteral("07:15");
            part.dateEnd = QStringLiteral("09:40");
        }
        parts.append(part);
    }
    for (auto _ : state) {
        // The clock starts before the window exists, and the time is taken before the window
        // leaves scope, so its destruction is not counted.
        const qint64 start = serviceBenchCpuNs();
        QWidget window;
        window.resize(1000, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *list = new ReportPartList;
        layout->addWidget(list);
        list->showParts(parts);
        window.show();
        serviceFrame(window);
        state.SetIterationTime(double(serviceBenchCpuNs() - start) / 1e9);
        benchmark::DoNotOptimize(list->count());
    }
}
BENCHMARK(BM_ServiceReport1000PartsFirstPaint)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The key must match the run name Google Benchmark builds from Iterations(40) and UseManualTime.
// Any mismatch makes the figure read 0.
BRANTEL_FIGURE("service_jobs_10k_search_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_ServiceJobs10kSearch/iterations:40/manual_time");
});
BRANTEL_FIGURE("service_report_1000_parts_first_paint_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_ServiceReport1000PartsFirstPaint/iterations:20/manual_time");
});
