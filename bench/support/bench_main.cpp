/*
 * Runs every registered Google Benchmark under a QApplication, collecting each successful run's
 * per-iteration time and user counters into Results instead of printing a table. After that it
 * evaluates every figure registered through addFigure and prints it as "name: value unit". Figures
 * are added by static initialisers before main starts, so all are present when printing begins,
 * and they print in the order they were registered.
 */
#include "figures.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace bench {

namespace {

struct Figure {
    std::string name;
    std::string unit;
    FigureFunction compute;
};

// The function-local static is constructed on first use, so addFigure calls from static
// initialisers in other files find it ready whatever their initialisation order.
std::vector<Figure> &figures() {
    static std::vector<Figure> all;
    return all;
}

// Keeps every run's result instead of printing a table, so that only the figures are printed.
class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CollectingReporter(Results &results) : m_results(results) {}

    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            // Failed runs are skipped, so their names stay absent and any figure reading them gets
            // 0.
            if (run.error_occurred)
                continue;
            Result result;
            // A zero iteration count is treated as 1 to avoid dividing by zero. For example, 10
            // iterations totalling 0.5 s give 5e7 ns each.
            const double iterations = run.iterations > 0 ? double(run.iterations) : 1.0;
            result.realTimeNsPerIteration = run.real_accumulated_time * 1e9 / iterations;
            for (const auto &[name, counter] : run.counters)
                result.counters[name] = counter.value;
            // A later run with the same name replaces the earlier one.
            m_results.add(run.run_name.str(), std::move(result));
        }
    }

private:
    Results &m_results;
};

} // namespace

double Results::milliseconds(const std::string &benchmark) const {
    const auto found = m_results.find(benchmark);
    return found == m_results.end() ? 0.0 : found->second.realTimeNsPerIteration / 1e6;
}

double Results::counter(const std::string &benchmark, const std::string &name) const {
    const auto found = m_results.find(benchmark);
    if (found == m_results.end())
        return 0.0;
    const auto value = found->second.counters.find(name);
    return value == found->second.counters.end() ? 0.0 : value->second;
}

bool addFigure(std::string name, std::string unit, FigureFunction compute) {
    figures().push_back({std::move(name), std::move(unit), std::move(compute)});
    return true;
}

} // namespace bench

int main(int argc, char **argv) {
    // Falls back to the offscreen platform unless one is set. This must happen before the
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Benchmark flags are parsed from the arguments the QApplication leaves behind.
    benchmark::Initialize(&argc, argv);
    bench::Results results;
    bench::CollectingReporter reporter(results);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto &figure : bench::figures())
        std::printf("%s: %.3f %s\n", figure.name.c_str(), figure.compute(results), figure.unit.c_str());
    benchmark::Shutdown();
    return 0;
}
