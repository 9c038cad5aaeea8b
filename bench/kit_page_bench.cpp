// What the theme costs a page: 500 kit widgets of ten kinds (texts, buttons, fields, dropdowns,
// check boxes, cards, tool buttons) built, polished by the style, laid out, shown and painted
// once, then the window resized across its width. Times are the UI thread's own CPU time.

#include "support/figures.h"
#include "support/thread_time.h"

#include "ui_kit/components/app_card.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_input_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/theme/brantel_theme.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 500 widgets in 5 columns fill 100 grid rows. Index i lands at row i / 5 and column i % 5, so
// widget 23 sits at row 4, column 3.
constexpr int kitPageWidgetCount = 500;
constexpr int kitPageColumns = 5;

// The static local's initializer runs only on the first call, so the theme is built and applied to
// the application once per process, before either benchmark's timed loop. Later calls do nothing.
void kitPageApplyThemeOnce() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

// The kind cycles with index % 10, so index 23 gives 3, a secondary button, and index 9 falls to
// the default tool button. The caller takes ownership of the returned widget.
QWidget *kitPageWidget(int index) {
    const QString label = QStringLiteral("Eintrag %1").arg(index);
    switch (index % 10) {
    case 0:
        return new AppText(label);
    case 1:
        return new AppText(label, AppTextVariant::light);
    case 2:
        return new AppPrimaryButton(label);
    case 3:
        return new AppSecondaryButton(label);
    case 4:
        return new AppFormTextField(appFieldDecoration(label));
    case 5:
        return new AppDropdown(label);
    case 6:
        return new QCheckBox(label);
    case 7:
        return new AppInputField(label, MaterialIcons::person);
    case 8:
        return new AppCard(new AppText(label));
    default: {
        auto *button = new QToolButton;
        button->setText(label);
        setToolButtonLook(button, ToolButtonLook::link);
        return button;
    }
    }
}

// The grid is installed on the page, so every added widget is reparented to the page and deleted
// with it when the unique_ptr goes.
std::unique_ptr<QWidget> kitPage() {
    auto page = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(page.get());
    for (int i = 0; i < kitPageWidgetCount; ++i)
        grid->addWidget(kitPageWidget(i), i / kitPageColumns, i % kitPageColumns);
    return page;
}

void BM_KitPageBuildAndPaint(benchmark::State &state) {
    kitPageApplyThemeOnce();
    for (auto _ : state) {
        // The start is read before building, so construction, polish, layout and paint are all
        // timed. The page is destroyed at the end of the body, after the time is recorded, so
        // teardown is not counted.
        const double start = bench::threadMilliseconds();
        std::unique_ptr<QWidget> page = kitPage();
        page->resize(1280, 800);
        page->show();
        // Delivers the pending show, polish and layout events. grab then renders the whole page
        // into a pixmap, which forces the paint.
        QApplication::processEvents();
        benchmark::DoNotOptimize(page->grab());
        // Milliseconds divided by 1e3 gives seconds, the unit SetIterationTime takes.
        state.SetIterationTime((bench::threadMilliseconds() - start) / 1e3);
    }
}
BENCHMARK(BM_KitPageBuildAndPaint)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KitPageResize(benchmark::State &state) {
    kitPageApplyThemeOnce();
    // The page is built, shown and painted once outside the loop, so only the resizes are timed.
    std::unique_ptr<QWidget> page = kitPage();
    page->resize(1280, 800);
    page->show();
    QApplication::processEvents();
    int width = 1280;
    for (auto _ : state) {
        // Alternating widths makes every iteration a real change: first 1280 to 1100, then back.
        // Ten iterations give five shrinks and five grows.
        width = width == 1280 ? 1100 : 1280;
        const double start = bench::threadMilliseconds();
        page->resize(width, 800);
        QApplication::processEvents();
        benchmark::DoNotOptimize(page->grab());
        state.SetIterationTime((bench::threadMilliseconds() - start) / 1e3);
    }
}
BENCHMARK(BM_KitPageResize)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The run name must match what Google Benchmark builds from Iterations(5) and UseManualTime, so
// changing either setting changes the name this lookup needs.
BRANTEL_FIGURE("widget_polish_style_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_KitPageBuildAndPaint/iterations:5/manual_time");
});
BRANTEL_FIGURE("kit_page_500_resize_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_KitPageResize/iterations:10/manual_time");
});
