/*
 * Measures the rich text editor on a message read from an HTML email into format runs. It times
 * three things: filling a controller and editor up to the first painted frame, the longest
 * UI-thread turn while typing, and reading the runs back to compare them. Times come from the UI
 * thread's own clock. Each benchmark stores a median or maximum in a counter, which the figures at
 * the end read by run name.
 */
#include "support/figures.h"
#include "support/html_email.h"
#include "support/thread_time.h"

#include "infrastructure/utils/rich_text_codec.h"
#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_editor.h"
#include "ui_kit/rich_text/rich_text_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Converted once on first use and shared by all three benchmarks.
const QList<FormatRun> &richEditorRuns() {
    static const QList<FormatRun> runs = mimeToRuns(bench::htmlEmail());
    return runs;
}

// A key as the keyboard sends it: press and release, handled at once.
void richEditorKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    // sendEvent delivers synchronously, so the key is handled before this returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// nth_element puts the middle value in place without a full sort. With four values it picks index
// 2, the third smallest.
double richEditorMedian(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Filling a controller and an editor with the message, up to the editor's first painted frame.
void BM_richEditorFill(benchmark::State &state) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // The timed span covers loading the runs, building the editor, showing it and rendering it
        // with grab.
        const double start = bench::threadMilliseconds();
        RichTextEditingController controller;
        controller.fromRuns(richEditorRuns());
        RichTextEditor editor(&controller);
        editor.resize(900, 700);
        editor.show();
        benchmark::DoNotOptimize(editor.grab());
        milliseconds.push_back(bench::threadMilliseconds() - start);
    }
    state.counters["median_ms"] = richEditorMedian(milliseconds);
}
BENCHMARK(BM_richEditorFill)->Unit(benchmark::kMillisecond);

// The longest turn of the UI thread over 20 typed characters and a bold toggle (what Ctrl+B
// runs), each followed by the repaint it causes.
void BM_richEditorKeystroke(benchmark::State &state) {
    RichTextEditingController controller;
    controller.fromRuns(richEditorRuns());
    RichTextEditor editor(&controller);
    editor.resize(900, 700);
    editor.show();
    QApplication::processEvents();
    editor.input()->setFocus();
    QTextCursor cursor = editor.input()->textCursor();
    // The cursor is placed halfway through the text so the typing lands mid-document.
    cursor.setPosition(int(controller.text().size() / 2));
    editor.input()->setTextCursor(cursor);
    double longest = 0;
    for (auto _ : state) {
        // 21 steps: step 10 toggles bold and the others type "a", giving 20 characters.
        for (int i = 0; i < 21; ++i) {
            const double start = bench::threadMilliseconds();
            if (i == 10)
                controller.toggleBold();
            else
                richEditorKey(editor.input(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::processEvents();
            editor.input()->viewport()->repaint();
            // The longest turn is kept across all iterations, so the counter holds the worst step
            // of the whole run.
            longest = std::max(longest, bench::threadMilliseconds() - start);
        }
    }
    state.counters["max_ms"] = longest;
}
BENCHMARK(BM_richEditorKeystroke)->Unit(benchmark::kMillisecond);

// Reading the runs back out of the editor and comparing them with the loaded ones, as a save does.
void BM_richEditorRuns(benchmark::State &state) {
    RichTextEditingController controller;
    controller.fromRuns(richEditorRuns());
    // The snapshot is taken once, and each iteration reads the runs again and compares them with
    // it.
    const QList<FormatRun> loaded = controller.runs();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double start = bench::threadMilliseconds();
        benchmark::DoNotOptimize(runsEqual(controller.runs(), loaded));
        milliseconds.push_back(bench::threadMilliseconds() - start);
    }
    state.counters["median_ms"] = richEditorMedian(milliseconds);
}
BENCHMARK(BM_richEditorRuns)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("rich_editor_fill_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_richEditorFill", "median_ms"); });
BRANTEL_FIGURE("rich_editor_keystroke_1mb_max_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_richEditorKeystroke", "max_ms"); });
BRANTEL_FIGURE("rich_editor_runs_1mb_ms", "ms",
               [](const bench::Results &results) { return results.counter("BM_richEditorRuns", "median_ms"); });
