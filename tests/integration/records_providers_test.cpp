/*
 * Checks the providers behind the activity, contact, sales and calendar screens against the
 * simulator, by what they fetch and what they send. Each test reads providers from its own
 * container, whose API client is the fixture's logged-in one. It then reads the last request of a
 * wire name by field path and counts requests of that name. A provider is kept alive by a watch
 * or, in a family keyed by guid, per key; its value is fetched again after an invalidation or a
 * change of the query or month it reads.
 */
#include "records_fixture.h"

#include "data/activity_providers.h"
#include "data/calendar_providers.h"
#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "data/session_providers.h"

#include <QUuid>

#include <algorithm>

namespace records_testing {
namespace {

// The providers of the activity, contact, sales and calendar screens, over the fixture's
// logged-in client.
class RecordsProvidersTest : public RecordsFixture {
protected:
    // Done before any read, so every provider that depends on apiClientProvider gets the fixture's
    // client and its token.
    RecordsProvidersTest() { container.overrideWith(apiClientProvider, api); }

    // Keeps a value that is dropped when unwatched alive, as a screen would.
    template<typename Source> ProviderSubscription watched(const Source &source) {
        // The listener ignores every value; what matters is the returned subscription, which keeps
        // the provider's value alive for as long as the test holds it.
        return container.listen(source, [](const auto &) {});
    }

    template<typename T> T settled(const FutureProvider<T> &provider) {
        return runTask(container.read(provider.future()));
    }

    // Counted since the last clear of received requests, and the fixture clears after its own
    // login, so a test sees only its own traffic.
    int sentCount(const std::string &requestType) const { return sim.requestCount(requestType); }

    // Two contacts that activities regard.
    QStringList regardedContacts() {
        QStringList guids;
        const ActivityList all = runTask(container.read(activityServiceProvider)->getActivityList({}, {.isAll = true}));
        for (const Activity &activity : all.activities) {
            for (const ActivityMember &member : activity.regardings) {
                if (member.objectType == "contact" && !guids.contains(member.objectGuid))
                    guids.append(member.objectGuid);
            }
        }
        if (guids.size() < 2)
            throw std::runtime_error("fewer than two contacts with activities");
        return guids.mid(0, 2);
    }

    // Declared in the derived class, so it is built after the fixture's server and client and
    // destroyed before them.
    ProviderContainer container;
};

// Each cockpit list sends GET_ZRWKP_ACTIVITIES with its own types, isall, top and
// listfilter/state; for socialProvider that is two types with key 8 first, isall 1, top 20 and
// state 0. The activity categories cost one request of their own.
TEST_F(RecordsProvidersTest, CockpitListsAskForTheirTypesAndFilters) {
    struct Case {
        const FutureProvider<ActivityList> *provider;
        std::string firstType;
        int types;
        std::string isAll, top, state;
    };
    const Case cases[] = {
        {&notesProvider, "1", 1, "0", "0", "0"},
        {&appointmentsTasksProvider, "2", 2, "0", "0", "1"},
        {&announcementsProvider, "11", 2, "0", "0", "2"},
        {&socialProvider, "8", 2, "1", "20", "0"},
    };
    // The subscription is dropped at the end of each iteration and each list is read once, so
    // sent() finds the request of the list just settled.
    for (const Case &c : cases) {
        const ProviderSubscription list = watched(*c.provider);
        settled(*c.provider);
        const planocloud::ReceivedRequest request = sent("GET_ZRWKP_ACTIVITIES");
        EXPECT_EQ(request.count("activitytypes", "activitytype"), c.types) << c.firstType;
        EXPECT_EQ(request.text("activitytypes/activitytype/key"), c.firstType);
        EXPECT_EQ(request.text("isall"), c.isAll) << c.firstType;
        EXPECT_EQ(request.text("top"), c.top) << c.firstType;
        EXPECT_EQ(request.text("listfilter/state"), c.state) << c.firstType;
    }
    const ProviderSubscription categories = watched(activityCategoriesProvider);
    EXPECT_FALSE(settled(activityCategoriesProvider).categories.isEmpty());
    EXPECT_EQ(sentCount("GET_ZRWKP_ACTIVITYCATEGORYLIST"), 1);
}

// The family keeps one value per contact guid even without a watcher: two guids cost two requests,
// reading the first again costs none, and after the whole family is invalidated each guid is
// fetched anew, four requests in all.
TEST_F(RecordsProvidersTest, ContactActivitiesPerContactAndAfterASave) {
    const QStringList contacts = regardedContacts();
    // Drops the request made by regardedContacts so the counts below start at zero.
    sim.clearReceivedRequests();
    const ActivityList first = runTask(container.read(contactActivitiesProvider(contacts[0]).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES4OBJECT", "objectguid"), contacts[0]);
    runTask(container.read(contactActivitiesProvider(contacts[1]).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES4OBJECT", "objectguid"), contacts[1]);
    EXPECT_EQ(sentCount("GET_ZRWKP_ACTIVITIES4OBJECT"), 2);

    // Kept without a watcher, and per contact.
    runTask(container.read(contactActivitiesProvider(contacts[0]).future()));
    EXPECT_EQ(sentCount("GET_ZRWKP_ACTIVITIES4OBJECT"), 2);

    // A note of type 1 regarding only the first contact, so only that contact's list should grow
    // by one.
    const Activity note{.guid = QUuid::createUuid().toString(QUuid::WithoutBraces),
                        .activityType = {1},
                        .subject = QStringLiteral("Neu"),
                        .regardings = {{.objectType = "contact", .objectGuid = contacts[0]}}};
    runTask(container.read(activityServiceProvider)->setActivity(note));
    // Invalidates the family as a whole, not one guid, which is why the second contact is fetched
    // again too.
    container.invalidate(contactActivitiesProvider);
    const ActivityList after = runTask(container.read(contactActivitiesProvider(contacts[0]).future()));
    runTask(container.read(contactActivitiesProvider(contacts[1]).future()));
    EXPECT_EQ(sentCount("GET_ZRWKP_ACTIVITIES4OBJECT"), 4);
    EXPECT_EQ(after.activities.size(), first.activities.size() + 1);
    EXPECT_TRUE(std::any_of(after.activities.begin(), after.activities.end(),
                            [&](const Activity &activity) { return activity.guid == note.guid; }));
}

// An empty or blank query gives an empty list without any request; a query with text is sent
// trimmed, while the query provider keeps what was typed.
TEST_F(RecordsProvidersTest, TheContactSearchAsksOnlyForAText) {
    const ProviderSubscription list = watched(contactsProvider);
    EXPECT_TRUE(settled(contactsProvider).contacts.isEmpty());
    container.read(contactQueryProvider.notifier())->set(QStringLiteral("   "));
    EXPECT_TRUE(settled(contactsProvider).contacts.isEmpty());
    EXPECT_EQ(sentCount("GET_ZRWKP_CONTACTLIST"), 0);

    container.read(contactQueryProvider.notifier())->set(QStringLiteral("  Kessler "));
    EXPECT_FALSE(settled(contactsProvider).contacts.isEmpty());
    EXPECT_EQ(sentText("GET_ZRWKP_CONTACTLIST", "filter"), "Kessler");
    // The stored query keeps its spaces; the trimming applies only to the request.
    EXPECT_EQ(container.read(contactQueryProvider), "  Kessler ");
}

// Finds a company by search, then checks that each per-contact family sends its guid under that
// family's field name and that a saved opportunity shows only once the family is invalidated.
TEST_F(RecordsProvidersTest, AContactsPersonsOpportunitiesOffersAndJobs) {
    container.read(contactQueryProvider.notifier())->set(QStringLiteral("Kessler"));
    const ProviderSubscription list = watched(contactsProvider);
    const QList<Contact> found = settled(contactsProvider).contacts;
    const auto company = std::find_if(found.begin(), found.end(), [](const Contact &c) { return c.isOrganization(); });
    ASSERT_NE(company, found.end());
    const QString guid = company->guid;

    const ContactList persons = runTask(container.read(contactContactsProvider(guid).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_CONTACTLIST", "parentcontactguid"), guid);
    EXPECT_EQ(sentText("GET_ZRWKP_CONTACTLIST", "onlypersons"), "0");
    EXPECT_FALSE(persons.contacts.isEmpty());

    runTask(container.read(contactOpportunitiesProvider(guid).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_OPPORTUNITIES4OBJECT", "contactguid"), guid);

    const QList<Job> offers = runTask(container.read(contactOffersProvider(guid).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4OBJECT", "jobtype"), "offer");
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4OBJECT", "clientguid"), guid);
    EXPECT_TRUE(std::all_of(offers.begin(), offers.end(), [](const Job &job) { return job.isOffer(); }));
    runTask(container.read(contactJobsProvider(guid).future()));
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4OBJECT", "jobtype"), "job");
    // Two requests: offers and jobs share the wire name but are fetched and kept apart, told apart
    // by jobtype.
    EXPECT_EQ(sentCount("GET_ZRWKP_JOBS4OBJECT"), 2);

    // A new opportunity shows once the family is invalidated.
    const int before = int(runTask(container.read(contactOpportunitiesProvider(guid).future())).size());
    const Opportunity created = Opportunity::newFor(guid, QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                    QStringLiteral("Aktive Verkaufschance"))
                                    .copyWith({.subject = "Neue Halle"});
    ASSERT_TRUE(runTask(container.read(salesServiceProvider)->setOpportunity(created)));
    // Still the kept value: the save alone leaves the family untouched.
    EXPECT_EQ(runTask(container.read(contactOpportunitiesProvider(guid).future())).size(), before);
    container.invalidate(contactOpportunitiesProvider);
    EXPECT_EQ(runTask(container.read(contactOpportunitiesProvider(guid).future())).size(), before + 1);
}

// Jobs and offers each read a query of their own; a blank query, tabs included, gives an empty
// list without a request, and a query with text is sent trimmed along with the list's jobtype.
TEST_F(RecordsProvidersTest, SalesListsFollowTheirSearch) {
    const ProviderSubscription jobs = watched(salesJobsProvider);
    const ProviderSubscription offers = watched(salesOffersProvider);
    EXPECT_TRUE(settled(salesJobsProvider).isEmpty());
    container.read(salesOffersQueryProvider.notifier())->set(QStringLiteral(" \t "));
    EXPECT_TRUE(settled(salesOffersProvider).isEmpty());
    EXPECT_EQ(sentCount("GET_ZRWKP_JOBS4SALES"), 0);

    container.read(salesJobsQueryProvider.notifier())->set(QStringLiteral(" Kessler  "));
    EXPECT_FALSE(settled(salesJobsProvider).isEmpty());
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4SALES", "jobtype"), "job");
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4SALES", "filter"), "Kessler");
    // The offers list has a search of its own.
    EXPECT_TRUE(settled(salesOffersProvider).isEmpty());
    // Still one request: setting the jobs query made the offers list send nothing.
    EXPECT_EQ(sentCount("GET_ZRWKP_JOBS4SALES"), 1);

    container.read(salesOffersQueryProvider.notifier())->set(QStringLiteral("Kessler"));
    const QList<Job> found = settled(salesOffersProvider);
    EXPECT_EQ(sentText("GET_ZRWKP_JOBS4SALES", "jobtype"), "offer");
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const Job &job) { return job.isOffer(); }));
}

// The whole opportunity list is fetched once, once more after the save and invalidation, and then
// holds one more entry.
TEST_F(RecordsProvidersTest, AllOpportunitiesReloadAfterASave) {
    const ProviderSubscription list = watched(opportunitiesProvider);
    const QList<Opportunity> before = settled(opportunitiesProvider);
    ASSERT_FALSE(before.isEmpty());
    const Opportunity created =
        Opportunity::newFor(before.first().contactGuid, QUuid::createUuid().toString(QUuid::WithoutBraces),
                            QStringLiteral("Aktive Verkaufschance"))
            .copyWith({.subject = "Wartungsvertrag"});
    ASSERT_TRUE(runTask(container.read(salesServiceProvider)->setOpportunity(created)));
    container.invalidate(opportunitiesProvider);
    EXPECT_EQ(settled(opportunitiesProvider).size(), before.size() + 1);
    EXPECT_EQ(sentCount("GET_ZRWKP_OPPORTUNITYLIST"), 2);
    EXPECT_FALSE(runTask(container.read(offerTemplateServiceProvider)->getOfferTemplateList()).templates.isEmpty());
}

// The month's appointments are asked for with type 2 and isall 1, from the first to the last day
// of the month the calendar holds.
TEST_F(RecordsProvidersTest, TheCalendarMonthsAppointments) {
    const ProviderSubscription appointments = watched(monthAppointmentsProvider);
    const QList<Activity> current = settled(monthAppointmentsProvider);
    const QDate month = container.read(calendarMonthProvider);
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "startdate"), month.toString(Qt::ISODate));
    // The last day is the first of the next month less one: 2024-02-01 gives 2024-03-01, then
    // 2024-02-29.
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "enddate"), month.addMonths(1).addDays(-1).toString(Qt::ISODate));
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "isall"), "1");
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "activitytypes/activitytype/key"), "2");
    EXPECT_FALSE(current.isEmpty());

    // A day in mid-February still makes the request cover the whole month, leap day included.
    container.read(calendarMonthProvider.notifier())->set(QDate(2024, 2, 17));
    settled(monthAppointmentsProvider);
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "startdate"), "2024-02-01");
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "enddate"), "2024-02-29");
    EXPECT_EQ(sentCount("GET_ZRWKP_ACTIVITIES"), 2);
}

} // namespace
} // namespace records_testing
