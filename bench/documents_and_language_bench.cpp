// One typed character in the documents tab's search over 5,000 documents, and the language
// chosen in the settings while the business section lies below with all its tabs built. Times
// are the UI thread's own CPU time up to the next painted frame, so that other work on the
// machine does not count; the window is offscreen, painted with the app's theme.

#include "support/figures.h"

#include "data/awaytimes_providers.h"
#include "data/followup_providers.h"
#include "data/session_providers.h"
#include "data/storage_providers.h"
#include "features/followups/documents_tab.h"
#include "features/login/auth_controller.h"
#include "features/settings/settings_language_box.h"
#include "features/settings/settings_screen.h"
#include "features/shell/app_section.h"
#include "features/shell/section_screen.h"
#include "features/shell/tab_strip.h"
#include "infrastructure/storage/in_memory_secure_storage.h"
#include "infrastructure/storage/secure_store_provider.h"
#include "l10n/l10n.h"
#include "observability/sentry_service_provider.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStackedLayout>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int documentCount = 5000;

// Reads the CPU time used by the calling thread only, joining seconds and nanoseconds: 2 s and 5
// ns give 2000000005.
qint64 documentsThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The static initializer runs once per process, so both benchmarks share one theme application.
void documentsApplyThemeOnce() {
    static const bool applied = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(applied);
}

// Processes events in slices of up to 5 ms until done() holds or the deadline passes; the default
// is 10 s. A timeout returns just like success, so the caller cannot tell them apart.
void documentsSettle(const std::function<bool()> &done, int timeoutMs = 10000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A container of its own, with the lists served from memory and nothing that reaches a server.
struct BenchContainer {
    // Each provider that would touch disk, keychain, error reporting or login is replaced: the
    // database lives in the temporary folder, and secrets stay in memory.
    BenchContainer() {
        container.overrideWith(appDatabaseProvider, std::make_shared<AppDatabase>(folder.filePath(
                                                        QString::fromLatin1(AppDatabase::fileName))));
        container.overrideWith(secureStoreProvider,
                               std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>()));
        container.overrideWith(sentryServiceProvider, std::make_shared<SentryService>(SentryOptions{}));
        container.overrideWith(authControllerProvider, [](Ref &ref) {
            return std::make_shared<AuthController>(ref.read(loginServiceProvider), ref.read(sentryServiceProvider),
                                                    nullptr);
        });
        // Each call builds a fresh list of 5000 PDF entries. Every third entry is "waitingread"
        // and the rest are "read".
        const auto documents = [](Ref &) -> QCoro::Task<FollowUpItemList> {
            FollowUpItemList list;
            for (int i = 0; i < documentCount; ++i) {
                FollowUpItem item;
                item.guid = QString::number(i);
                item.followUpTypeKey = QStringLiteral("fileshare");
                item.followUpStateKey = i % 3 == 0 ? QStringLiteral("waitingread") : QStringLiteral("read");
                item.name = QStringLiteral("Prüfbericht %1 Halle %2").arg(i).arg(i % 17);
                item.extension = QStringLiteral("pdf");
                list.items << item;
            }
            co_return list;
        };
        container.overrideWith(documentsProvider, documents);
        // The same generator serves both providers, so the documents tab and the follow-up list
        // each get their own 5000 items.
        container.overrideWith(followupListProvider, documents);
        container.overrideWith(awayTimesProvider, [](Ref &, QDate) -> QCoro::Task<AwayTimeList> {
            co_return AwayTimeList{};
        });
    }

    // Members are destroyed in reverse order, so the container, which holds the database, goes
    // before the temporary folder is removed.
    QTemporaryDir folder;
    ProviderContainer container;
};

void BM_Documents5kSearchKeystroke(benchmark::State &state) {
    documentsApplyThemeOnce();
    BenchContainer bench;
    QWidget window;
    window.resize(1280, 800);
    auto *tab = new DocumentsTab(bench.container, &window);
    tab->setGeometry(window.rect());
    window.show();
    // Waits until all 5000 documents are shown, so the search starts from a full list.
    documentsSettle([&] { return tab->card()->shownItems().size() == documentCount; });
    tab->card()->setSearchShown(true);
    window.repaint();
    int typed = 0;
    for (auto _ : state) {
        // The query is cleared and the window painted before the clock starts, so each timed
        // keystroke narrows the complete list.
        tab->card()->setQuery(QString());
        window.repaint();
        // The query cycles through single digits; typed = 10 gives "0".
        const QString query = QString::number(++typed % 10);
        const qint64 start = documentsThreadCpuNs();
        tab->card()->setQuery(query);
        window.repaint();
        // Manual time records only this thread's CPU time from the keystroke to the painted frame.
        state.SetIterationTime(double(documentsThreadCpuNs() - start) / 1e9);
    }
}
BENCHMARK(BM_Documents5kSearchKeystroke)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LanguageSwitchOverBusinessSection(benchmark::State &state) {
    documentsApplyThemeOnce();
    // German is set before any screen is built, so the timed switch to English changes every
    // label.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    BenchContainer bench;
    QWidget window;
    window.resize(1280, 800);
    auto *layout = new QStackedLayout(&window);
    layout->setStackingMode(QStackedLayout::StackAll);
    const AppSection *business = sectionAt(QStringLiteral("/business"));
    auto *section = new SectionScreen(bench.container, *business);
    auto *settings = new SettingsScreen(bench.container);
    layout->addWidget(section);
    layout->addWidget(settings);
    window.show();
    QTabBar *tabs = section->tabStrip()->tabBar();
    // Every tab is opened so that it is built before the measurement.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the tab build and its lists arrive (or fail: nothing here answers for the others).
        documentsSettle([] { return false; }, 300);
    }
    // With StackAll the business section stays shown beneath the settings, so its built tabs take
    // part in each repaint.
    layout->setCurrentWidget(settings);
    window.repaint();
    SettingsLanguageEntry *german = settings->languageBox()->entry(QStringLiteral("de"));
    SettingsLanguageEntry *english = settings->languageBox()->entry(QStringLiteral("en"));
    for (auto _ : state) {
        // This untimed switch back to German puts each iteration in the same starting state before
        // the clock starts.
        german->click();
        QCoreApplication::processEvents();
        ActiveLanguage::instance().set(QStringLiteral("de"));
        window.repaint();
        const qint64 start = documentsThreadCpuNs();
        // The click and the explicit set are both inside the timed span, together with the repaint
        // that follows.
        english->click();
        ActiveLanguage::instance().set(QStringLiteral("en"));
        window.repaint();
        state.SetIterationTime(double(documentsThreadCpuNs() - start) / 1e9);
    }
    // Resets the language to German once the loop ends.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}
BENCHMARK(BM_LanguageSwitchOverBusinessSection)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The run names carry "/manual_time", so the figures read the thread CPU times set above.
BRANTEL_FIGURE("documents_5k_search_keystroke_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_Documents5kSearchKeystroke/iterations:100/manual_time");
});
BRANTEL_FIGURE("language_switch_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_LanguageSwitchOverBusinessSection/iterations:20/manual_time");
});
