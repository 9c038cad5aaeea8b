// The data grid with 10,000 rows: building it and painting its first frame, one scroll step, and
// the longest turn of the UI thread while a user scrolls, drags the scroll bar and resizes the
// window across the table/card breakpoint. Times are the UI thread's own CPU time, so that other
// work on the machine does not count; the window is offscreen, painted with the app's theme.

#include "support/figures.h"

#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QScrollBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int rowCount = 10000;
// One notch of a mouse wheel: three single steps.
constexpr int wheelStep = 3 * 24;

qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void applyThemeOnce() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

QList<AppGridColumn> columns() {
    return {{QStringLiteral("Nr."), 1, 80},
            {QStringLiteral("Auftrag"), 3},
            {QStringLiteral("Kunde"), 3},
            {QStringLiteral("Termin"), 2},
            {QString(), 1, 28}};
}

AppGridRow::Cells cells(int row) {
    return {AppGridCell::Content(QStringLiteral("A-%1").arg(row)).setBold(),
            {QStringLiteral("Wartung Kältetechnik %1").arg(row), QStringLiteral("Techniker: M. Brandt")},
            {QStringLiteral("Müller Logistik GmbH"),
             QStringLiteral("Hafenstraße %1\n20457 Hamburg").arg(row % 90)},
            AppGridCell::Content(QStringLiteral("14.05.2025"), QStringLiteral("08:00"))
                .setLabels(QStringLiteral("Datum"), QStringLiteral("Uhrzeit")),
            {row % 5 == 0 ? QStringLiteral("!") : QString()}};
}

// A window with the grid, shown and painted once.
struct GridWindow {
    GridWindow() {
        window.resize(1000, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new AppDataGrid(columns());
        layout->addWidget(grid);
        grid->setRows(rowCount, cells);
        window.show();
        frame();
    }

    // What one frame costs: the posted work (layout requests) and a paint of the window.
    void frame() {
        QCoreApplication::processEvents();
        window.repaint();
    }

    QWidget window;
    AppDataGrid *grid;
};

void BM_Grid10kFirstPaint(benchmark::State &state) {
    applyThemeOnce();
    for (auto _ : state) {
        const qint64 start = threadCpuNs();
        GridWindow grid;
        state.SetIterationTime(double(threadCpuNs() - start) / 1e9);
        benchmark::DoNotOptimize(grid.grid->rowCount());
    }
}
BENCHMARK(BM_Grid10kFirstPaint)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Grid10kScrollStep(benchmark::State &state) {
    applyThemeOnce();
    GridWindow grid;
    QScrollBar *bar = grid.grid->view()->verticalScrollBar();
    for (auto _ : state) {
        const qint64 start = threadCpuNs();
        bar->setValue(bar->value() + wheelStep >= bar->maximum() ? 0 : bar->value() + wheelStep);
        grid.frame();
        state.SetIterationTime(double(threadCpuNs() - start) / 1e9);
    }
}
BENCHMARK(BM_Grid10kScrollStep)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Grid10kScrollAndResizeStall(benchmark::State &state) {
    applyThemeOnce();
    double longestMs = 0;
    for (auto _ : state) {
        GridWindow grid;
        QScrollBar *bar = grid.grid->view()->verticalScrollBar();
        qint64 longest = 0;
        const auto step = [&](const auto &change) {
            const qint64 start = threadCpuNs();
            change();
            grid.frame();
            longest = std::max(longest, threadCpuNs() - start);
        };
        for (int i = 0; i < 60; ++i)
            step([&] { bar->setValue(bar->value() + wheelStep); });
        // Dragging the thumb: large jumps to places never built.
        for (const int percent : {50, 90, 10, 100, 0, 70})
            step([&] { bar->setValue(bar->maximum() * percent / 100); });
        // Resizing by dragging the window's edge across the breakpoint and back.
        for (int width = 1000; width >= 600; width -= 25)
            step([&] { grid.window.resize(width, 720); });
        for (int i = 0; i < 30; ++i)
            step([&] { bar->setValue(bar->value() + wheelStep); });
        for (int width = 600; width <= 1000; width += 25)
            step([&] { grid.window.resize(width, 720); });
        longestMs = std::max(longestMs, double(longest) / 1e6);
    }
    state.counters["max_stall_ms"] = longestMs;
}
BENCHMARK(BM_Grid10kScrollAndResizeStall)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same resizes of a window without the grid: what resizing and painting a window costs here
// anyway, to read the grid's figure against.
void BM_EmptyWindowResizeStall(benchmark::State &state) {
    applyThemeOnce();
    double longestMs = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(1000, 720);
        window.show();
        QCoreApplication::processEvents();
        qint64 longest = 0;
        const auto resizeTo = [&](int width) {
            const qint64 start = threadCpuNs();
            window.resize(width, 720);
            QCoreApplication::processEvents();
            window.repaint();
            longest = std::max(longest, threadCpuNs() - start);
        };
        for (int width = 1000; width >= 600; width -= 25)
            resizeTo(width);
        for (int width = 600; width <= 1000; width += 25)
            resizeTo(width);
        longestMs = std::max(longestMs, double(longest) / 1e6);
    }
    state.counters["max_stall_ms"] = longestMs;
}
BENCHMARK(BM_EmptyWindowResizeStall)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("grid_10k_first_paint_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_Grid10kFirstPaint/iterations:20/manual_time");
});
BRANTEL_FIGURE("grid_10k_scroll_step_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_Grid10kScrollStep/iterations:400/manual_time");
});
BRANTEL_FIGURE("grid_10k_max_stall_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_Grid10kScrollAndResizeStall/iterations:3", "max_stall_ms");
});
BRANTEL_FIGURE("empty_window_resize_max_stall_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_EmptyWindowResizeStall/iterations:3", "max_stall_ms");
});
