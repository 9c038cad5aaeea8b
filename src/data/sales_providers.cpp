/*
 * Sales providers. The two services are built on the app-wide API client. opportunitiesProvider
 * and the two search lists are future providers marked autoDispose. salesList builds the body of
 * both lists from a search-query provider and a SalesService member-function pointer, so the job
 * and offer lists differ only in which query they watch and which method they call.
 */
#include "data/sales_providers.h"

#include "data/session_providers.h"

namespace {

using SalesListCall = QCoro::Task<QList<Job>> (SalesService::*)(QString) const;

// The body of a sales list: `call` with the trimmed search of `query`, nothing while it is blank.
auto salesList(const StateNotifierProvider<SearchQuery, QString> &query, SalesListCall call) {
    // `query` is captured by reference; the callers below pass namespace-scope providers, which
    // exist for the whole program.
    return [&query, call](Ref &ref) -> QCoro::Task<QList<Job>> {
        // Example: "  ab " searches for "ab"; "   " gives an empty list without reading the
        // service.
        const QString search = ref.watch(query).trimmed();
        if (search.isEmpty())
            co_return QList<Job>{};
        const std::shared_ptr<SalesService> service = ref.watch(salesServiceProvider);
        // Calls the chosen SalesService method through the pointer; `service` stays in the
        // coroutine frame for the await.
        auto reading = ((*service).*call)(search);
        co_return co_await reading;
    };
}

} // namespace

// A new service on the client that apiClientProvider supplies.
const Provider<std::shared_ptr<SalesService>> salesServiceProvider{
    "salesServiceProvider",
    [](Ref &ref) { return std::make_shared<SalesService>(ref.watch(apiClientProvider)); }};

const Provider<std::shared_ptr<OfferTemplateService>> offerTemplateServiceProvider{
    "offerTemplateServiceProvider",
    [](Ref &ref) { return std::make_shared<OfferTemplateService>(ref.watch(apiClientProvider)); }};

const FutureProvider<QList<Opportunity>> opportunitiesProvider{
    "opportunitiesProvider", autoDispose, [](Ref &ref) -> QCoro::Task<QList<Opportunity>> {
        const std::shared_ptr<SalesService> service = ref.watch(salesServiceProvider);
        // The service reference is held across the await in the coroutine frame.
        auto reading = service->getOpportunityList();
        co_return co_await reading;
    }};

const StateNotifierProvider<SearchQuery, QString> salesJobsQueryProvider{
    "salesJobsQueryProvider", [](Ref &) { return std::make_shared<SearchQuery>(); }};

const StateNotifierProvider<SearchQuery, QString> salesOffersQueryProvider{
    "salesOffersQueryProvider", [](Ref &) { return std::make_shared<SearchQuery>(); }};

// The query providers are defined above; salesList only stores their address.
const FutureProvider<QList<Job>> salesJobsProvider{
    "salesJobsProvider", autoDispose, salesList(salesJobsQueryProvider, &SalesService::getJobList4Sales)};

const FutureProvider<QList<Job>> salesOffersProvider{
    "salesOffersProvider", autoDispose, salesList(salesOffersQueryProvider, &SalesService::getOfferList4Sales)};
