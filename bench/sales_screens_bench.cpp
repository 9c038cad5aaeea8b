// The opportunities tab searching 10,000 opportunities, from the submitted term until the rows
// are painted, and the offer wizard removing one of 300 positions until it is painted again.
// Times are the UI thread's own CPU time, so that other work on the machine does not count; the
// window is offscreen, painted with the app's theme.

#include "support/figures.h"
#include "support/thread_time.h"

#include "data/sales_providers.h"
#include "data/session_providers.h"
#include "features/sales/offer_wizard_page.h"
#include "features/sales/opportunities_tab.h"
#include "features/sales/sales_filter_header.h"
#include "infrastructure/network/api_client.h"
#include "navigation/navigator.h"
#include "platform/http/http_client.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int salesBenchOpportunities = 10000;
constexpr int salesBenchPositions = 300;

void salesBenchTheme() {
    static const bool themed = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(themed);
}

void salesBenchWaitFor(const std::function<bool()> &done) {
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QList<Opportunity> salesBenchOpportunityList() {
    QList<Opportunity> list;
    list.reserve(salesBenchOpportunities);
    for (int i = 0; i < salesBenchOpportunities; ++i) {
        list.append({.guid = QStringLiteral("vk-%1").arg(i),
                     .id = i + 1,
                     .number = QStringLiteral("VK-%1").arg(100000 + i),
                     .subject = QStringLiteral("Anfrage %1").arg(i),
                     .description = QStringLiteral("Wartungsvertrag Halle %1").arg(i % 40),
                     .clientName = i % 3 == 0 ? QStringLiteral("Stadtwerke Nord") : QStringLiteral("Kessler GmbH"),
                     .workflowStateName = QStringLiteral("offen"),
                     .workflowState = 1});
    }
    return list;
}

// Submit to painted rows; a blank search in between lets the list go, so that every search
// loads it again as the first one after opening the tab does.
void BM_Opportunities10kSearch(benchmark::State &state) {
    salesBenchTheme();
    ProviderContainer container;
    const QList<Opportunity> opportunities = salesBenchOpportunityList();
    container.overrideWith(opportunitiesProvider,
                           [opportunities](Ref &) -> QCoro::Task<QList<Opportunity>> { co_return opportunities; });
    QWidget window;
    window.resize(1000, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tab = new OpportunitiesTab(container);
    layout->addWidget(tab);
    window.show();
    QCoreApplication::processEvents();
    AppSearchRow *search = tab->filter()->searchRow();
    double longestMs = 0;
    for (auto _ : state) {
        search->setText(QString());
        search->searchButton()->click();
        QCoreApplication::processEvents();
        const double start = bench::threadMilliseconds();
        search->setText(QStringLiteral("stadtwerke"));
        search->searchButton()->click();
        salesBenchWaitFor([tab] { return tab->showsRows(); });
        window.repaint();
        const double spent = bench::threadMilliseconds() - start;
        longestMs = std::max(longestMs, spent);
        state.SetIterationTime(spent / 1e3);
    }
    state.counters["longest_ms"] = longestMs;
}
BENCHMARK(BM_Opportunities10kSearch)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Answers the template list with one template of 300 positions and the person list empty.
class SalesBenchPortal : public HttpClient {
public:
    QCoro::Task<HttpResponse> post(QUrl, QByteArray body, HttpHeaders) override {
        QByteArray data = "<contactlist></contactlist>";
        if (body.contains("OFFERTEMPLATES4SALES")) {
            data = "<offertemplatelist><offertemplate><offertemplatetitle>Wartung</offertemplatetitle><jobpositions>";
            for (int i = 0; i < salesBenchPositions; ++i)
                data += "<jobposition><guid>p-" + QByteArray::number(i) + "</guid><name>Position " +
                        QByteArray::number(i) + "</name><articlenr>A-" + QByteArray::number(i) +
                        "</articlenr><value1>" + QByteArray::number(10 + i) + ".50</value1></jobposition>";
            data += "</jobpositions></offertemplate></offertemplatelist>";
        }
        co_return HttpResponse{200, {},
                               "<response><response_code>200</response_code><response_message></response_message><data>" +
                                   data + "</data></response>"};
    }
    QCoro::Task<HttpResponse> get(QUrl, HttpQuery, HttpHeaders) override { co_return HttpResponse{404, {}, {}}; }
};

// One removal from the middle of 300 positions until the form is painted again; every
// iteration starts from a wizard of 300.
void BM_OfferWizard300Remove(benchmark::State &state) {
    salesBenchTheme();
    double longestMs = 0;
    for (auto _ : state) {
        ProviderContainer container;
        auto portal = std::make_shared<SalesBenchPortal>();
        container.overrideWith(apiClientProvider, [portal](Ref &ref) {
            auto session = ref.read(appSessionProvider);
            session->portalUrl = QStringLiteral("https://portal.example/p");
            return std::make_shared<ApiClient>(session, portal);
        });
        QWidget window;
        window.resize(1000, 800);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *wizard = new OfferWizardPage(container, Contact{.guid = QStringLiteral("c-1")});
        layout->addWidget(wizard);
        window.show();
        salesBenchWaitFor([wizard] { return wizard->positionRows().size() == salesBenchPositions; });
        // What building the form left queued (polish, layout) is done before the removal counts.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        window.repaint();
        const double start = bench::threadMilliseconds();
        wizard->removePosition(salesBenchPositions / 2);
        QCoreApplication::processEvents();
        window.repaint();
        const double spent = bench::threadMilliseconds() - start;
        longestMs = std::max(longestMs, spent);
        state.SetIterationTime(spent / 1e3);
    }
    state.counters["longest_ms"] = longestMs;
}
BENCHMARK(BM_OfferWizard300Remove)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("opportunities_10k_search_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_Opportunities10kSearch/iterations:10/manual_time", "longest_ms");
});
BRANTEL_FIGURE("offer_wizard_300_remove_ms", "ms", [](const bench::Results &r) {
    return r.counter("BM_OfferWizard300Remove/iterations:5/manual_time", "longest_ms");
});
