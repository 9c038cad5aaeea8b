/*
 * Defines the contact providers: a service built on the shared API client, a search-driven contact
 * list, and keyed families that fetch the persons, opportunities, offers and jobs of one contact.
 * Every body follows the same path: it watches its service, builds the request from the key or the
 * search text, and co_awaits the service's task, handing the result back as the provider's value.
 * Offers and jobs share one generated body that differs only in the job type text passed to the
 * job service.
 */
#include "data/contact_providers.h"

#include "data/sales_providers.h"
#include "data/service_providers.h"
#include "data/session_providers.h"

namespace {

// The body of a contact's job or offer list.
auto jobsOfContact(QString jobType) {
    // The type is moved into the capture, so each returned lambda owns its own copy; the contact
    // GUID is moved on into the request.
    return [jobType = std::move(jobType)](Ref &ref, QString contactGuid) -> QCoro::Task<QList<Job>> {
        const std::shared_ptr<JobService> service = ref.watch(jobServiceProvider);
        auto reading = service->getJobList4Object(jobType, std::move(contactGuid));
        co_return co_await reading;
    };
}

} // namespace

const Provider<std::shared_ptr<ContactService>> contactServiceProvider{
    "contactServiceProvider",
    [](Ref &ref) { return std::make_shared<ContactService>(ref.watch(apiClientProvider)); }};

const StateNotifierProvider<ContactQuery, QString> contactQueryProvider{
    "contactQueryProvider", [](Ref &) { return std::make_shared<ContactQuery>(); }};

const FutureProvider<ContactList> contactsProvider{
    "contactsProvider", autoDispose, [](Ref &ref) -> QCoro::Task<ContactList> {
        // Trimmed first, so a search of only spaces counts as blank and yields an empty list
        // without a server call.
        const QString search = ref.watch(contactQueryProvider).trimmed();
        if (search.isEmpty())
            co_return ContactList{};
        const std::shared_ptr<ContactService> service = ref.watch(contactServiceProvider);
        // Only the filter is set; every other option keeps its default.
        ContactListOptions options;
        options.filter = search;
        auto reading = service->getContactList(std::move(options));
        co_return co_await reading;
    }};

const FutureProviderFamily<ContactList, QString> contactContactsProvider{
    "contactContactsProvider", [](Ref &ref, QString companyGuid) -> QCoro::Task<ContactList> {
        const std::shared_ptr<ContactService> service = ref.watch(contactServiceProvider);
        ContactListOptions options;
        // Here the key fills the parent GUID rather than the filter, so the list holds the entries
        // under that company instead of a text search.
        options.parentContactGuid = std::move(companyGuid);
        auto reading = service->getContactList(std::move(options));
        co_return co_await reading;
    }};

const FutureProviderFamily<QList<Opportunity>, QString> contactOpportunitiesProvider{
    "contactOpportunitiesProvider", [](Ref &ref, QString contactGuid) -> QCoro::Task<QList<Opportunity>> {
        const std::shared_ptr<SalesService> service = ref.watch(salesServiceProvider);
        auto reading = service->getOpportunityList4Object(std::move(contactGuid));
        co_return co_await reading;
    }};

const FutureProviderFamily<QList<Job>, QString> contactOffersProvider{"contactOffersProvider",
                                                                      jobsOfContact(QStringLiteral("offer"))};

const FutureProviderFamily<QList<Job>, QString> contactJobsProvider{"contactJobsProvider",
                                                                    jobsOfContact(QStringLiteral("job"))};
