// Start-up to the first painted frame, the app beside a minimal Qt Widgets program, each started
// as a fresh process several times in alternation (so that both meet the same machine load).

#include "support/figures.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

struct Launch {
    double milliseconds = 0;
    double peakRssMb = 0;
};

// Starts the probe and reads what it reports after its first frame.
Launch launch(const QString &program, const QString &dataHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A private app-data folder, no secure store and no server: nothing before the first frame
    // needs them, and nothing of the user's is touched.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("BRANTEL_API_HOST"), QStringLiteral("http://127.0.0.1:9"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("BRANTEL_ERROR_DSN"));
    process.setProcessEnvironment(environment);
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(program, {});
    if (!process.waitForFinished(60000))
        throw std::runtime_error("probe did not finish: " + program.toStdString());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    long long frameNs = 0;
    long long rssKb = 0;
    for (const QString &field : output.simplified().split(u' ')) {
        if (field.startsWith(QLatin1String("frame_ns=")))
            frameNs = field.mid(9).toLongLong();
        else if (field.startsWith(QLatin1String("rss_kb=")))
            rssKb = field.mid(7).toLongLong();
    }
    if (frameNs == 0)
        throw std::runtime_error("probe reported no frame: " + program.toStdString());
    const long long startedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(started).count();
    return {double(frameNs - startedNs) / 1e6, double(rssKb) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_FirstFrame(benchmark::State &state) {
    QTemporaryDir dataHome;
    const QString app = QStringLiteral(FIRST_FRAME_APP_PROBE);
    const QString minimal = QStringLiteral(FIRST_FRAME_MINIMAL_PROBE);
    // Once each unmeasured, so that both start from a warm file cache.
    launch(minimal, dataHome.path());
    launch(app, dataHome.path());
    std::vector<double> appTimes, minimalTimes;
    double appRss = 0, minimalRss = 0;
    for (auto _ : state) {
        const Launch baseline = launch(minimal, dataHome.path());
        const Launch measured = launch(app, dataHome.path());
        minimalTimes.push_back(baseline.milliseconds);
        appTimes.push_back(measured.milliseconds);
        minimalRss = std::max(minimalRss, baseline.peakRssMb);
        appRss = std::max(appRss, measured.peakRssMb);
        state.SetIterationTime(measured.milliseconds / 1000.0);
    }
    state.counters["app_ms"] = median(appTimes);
    state.counters["minimal_ms"] = median(minimalTimes);
    state.counters["app_rss_mb"] = appRss;
    state.counters["minimal_rss_mb"] = minimalRss;
}
BENCHMARK(BM_FirstFrame)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

const char *const run = "BM_FirstFrame/iterations:9/manual_time";

} // namespace

BRANTEL_FIGURE("first_frame_ms", "ms", [](const bench::Results &r) { return r.counter(run, "app_ms"); });
BRANTEL_FIGURE("minimal_qt_first_frame_ms", "ms",
               [](const bench::Results &r) { return r.counter(run, "minimal_ms"); });
BRANTEL_FIGURE("first_frame_vs_minimal", "ratio", [](const bench::Results &r) {
    const double minimal = r.counter(run, "minimal_ms");
    return minimal > 0 ? r.counter(run, "app_ms") / minimal : 0.0;
});
BRANTEL_FIGURE("peak_rss_mb", "MB", [](const bench::Results &r) { return r.counter(run, "app_rss_mb"); });
BRANTEL_FIGURE("minimal_qt_peak_rss_mb", "MB",
               [](const bench::Results &r) { return r.counter(run, "minimal_rss_mb"); });
