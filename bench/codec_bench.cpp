/*
 * Times two rich-text codec operations on one generated HTML email, decoding it into format runs
 * and writing edited runs back into it. message builds the email once and both benchmarks share
 * it. measureMedian brackets each iteration with bench::threadMilliseconds readings, keeps every
 * sample, and stores the middle one and the email's UTF-8 size as counters. The figures then read
 * those counters by benchmark name.
 */
#include "support/figures.h"

#include "infrastructure/utils/rich_text_codec.h"
#include "support/html_email.h"
#include "support/thread_time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// A function-local static, so the email is generated on the first call only and every later call
// returns the same object.
const QString &message() {
    static const QString email = bench::htmlEmail();
    return email;
}

// Google Benchmark reports means; the figures are medians of the individual iterations.
template <typename Operation>
void measureMedian(benchmark::State &state, Operation operation) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double start = bench::threadMilliseconds();
        operation();
        milliseconds.push_back(bench::threadMilliseconds() - start);
    }
    // nth_element moves the middle sample into place without a full sort. With 7 samples, index 3
    // is the fourth smallest; with an even count the upper of the two middle values is taken.
    std::nth_element(milliseconds.begin(), milliseconds.begin() + qsizetype(milliseconds.size() / 2), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["message_bytes"] = double(message().toUtf8().size());
}

void BM_mimeToRuns(benchmark::State &state) {
    const QString &email = message();
    measureMedian(state, [&] { benchmark::DoNotOptimize(mimeToRuns(email)); });
}
BENCHMARK(BM_mimeToRuns)->Unit(benchmark::kMillisecond);

void BM_mimeWithReplacedRuns(benchmark::State &state) {
    const QString &email = message();
    QList<FormatRun> runs = mimeToRuns(email);
    // Flipping the first run's bold flag makes the runs differ from what the email decodes to, so
    // the replacement has a change to write.
    runs.first().style.bold = !runs.first().style.bold;
    measureMedian(state, [&] { benchmark::DoNotOptimize(mimeWithReplacedRuns(email, runs, RunAlign::justify)); });
}
BENCHMARK(BM_mimeWithReplacedRuns)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("codec_mime_to_runs_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_mimeToRuns", "median_ms"); });
BRANTEL_FIGURE("codec_replace_runs_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_mimeWithReplacedRuns", "median_ms"); });
