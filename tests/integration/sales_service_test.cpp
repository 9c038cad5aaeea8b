/*
 * Checks the sales and offer template services directly over the fixture's client, by the fields
 * the simulator received and the lists the services give back. A fault answered with code 200
 * gives an empty result. Any other code surfaces as a PlanoCloudException carrying that code, read
 * through refusalCode, with 0 for an empty code.
 */
#include "records_fixture.h"
#include "refusal.h"

#include "infrastructure/services/contact_service.h"
#include "infrastructure/services/offer_template_service.h"
#include "infrastructure/services/sales_service.h"

#include <QUuid>

#include <algorithm>

namespace records_testing {
namespace {

class SalesServiceTest : public RecordsFixture {
protected:
    static QString newGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

    // The company with that name and one of its persons.
    std::pair<Contact, Contact> companyAndPerson(const QString &search) {
        ContactService contacts{api};
        ContactListOptions options;
        options.filter = search;
        for (const Contact &company : runTask(contacts.getContactList(options)).contacts) {
            if (!company.isOrganization())
                continue;
            ContactListOptions persons;
            persons.parentContactGuid = company.guid;
            persons.onlyPersons = 1;
            const QList<Contact> staff = runTask(contacts.getContactList(persons)).contacts;
            if (!staff.isEmpty())
                return {company, staff.first()};
        }
        throw std::runtime_error("no company with persons for " + search.toStdString());
    }

    // Built over the fixture's client, which the base class has already created and logged in.
    SalesService sales{api};
    OfferTemplateService templates{api};
};

// A contact's own opportunity list holds only that contact's; a new one goes out with id 0 and
// workflow state 0 and comes back with an id, a number and the state's name.
TEST_F(SalesServiceTest, OpportunitiesAreListedAndSaved) {
    const QList<Opportunity> all = runTask(sales.getOpportunityList());
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_OPPORTUNITYLIST"), 1);
    ASSERT_FALSE(all.isEmpty());
    const QString contact = all.first().contactGuid;

    const QList<Opportunity> own = runTask(sales.getOpportunityList4Object(contact));
    EXPECT_EQ(sentText("GET_ZRWKP_OPPORTUNITIES4OBJECT", "contactguid"), contact);
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(std::all_of(own.begin(), own.end(),
                            [&](const Opportunity &opportunity) { return opportunity.contactGuid == contact; }));

    const Opportunity created = Opportunity::newFor(contact, newGuid(), QStringLiteral("Aktive Verkaufschance"))
                                    .copyWith({.description = "Zwei Hallen", .subject = "Dachsanierung"});
    EXPECT_TRUE(runTask(sales.setOpportunity(created)));
    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_OPPORTUNITY");
    EXPECT_EQ(text(request.text("opportunity/guid")), created.guid);
    EXPECT_EQ(request.text("opportunity/id"), "0");
    EXPECT_EQ(request.text("opportunity/subject"), "Dachsanierung");
    EXPECT_EQ(request.text("opportunity/workflowstate"), "0");

    const QList<Opportunity> after = runTask(sales.getOpportunityList4Object(contact));
    const auto stored = std::find_if(after.begin(), after.end(),
                                     [&](const Opportunity &opportunity) { return opportunity.guid == created.guid; });
    ASSERT_NE(stored, after.end());
    EXPECT_GT(stored->id, 0);
    EXPECT_FALSE(stored->number.isEmpty());
    EXPECT_EQ(stored->description, "Zwei Hallen");
    EXPECT_EQ(stored->workflowStateName, "Aktive Verkaufschance");

    // A refusal is an answer, not a failure.
    EXPECT_FALSE(runTask(sales.setOpportunity(created.copyWith({.subject = " "}))));
    // A 200 fault gives an empty list, a 503 one a refusal with code 503.
    sim.faults().failRequest("demo", "GET_ZRWKP_OPPORTUNITYLIST", "200", "", 1);
    EXPECT_TRUE(runTask(sales.getOpportunityList()).isEmpty());
    sim.faults().failRequest("demo", "GET_ZRWKP_OPPORTUNITIES4OBJECT", "503", "Wartung", 1);
    EXPECT_EQ(refusalCode(sales.getOpportunityList4Object(contact)), 503);
}

// Jobs and offers share one wire name, told apart by jobtype; an empty filter is still sent as a
// field.
TEST_F(SalesServiceTest, SalesListsOfJobsAndOffers) {
    const QList<Job> jobs = runTask(sales.getJobList4Sales(QString()));
    planocloud::ReceivedRequest request = sent("GET_ZRWKP_JOBS4SALES");
    EXPECT_EQ(request.text("jobtype"), "job");
    EXPECT_TRUE(request.has("filter"));
    ASSERT_FALSE(jobs.isEmpty());
    EXPECT_TRUE(std::none_of(jobs.begin(), jobs.end(), [](const Job &job) { return job.isOffer(); }));

    const QList<Job> offers = runTask(sales.getOfferList4Sales(QStringLiteral("Kessler")));
    request = sent("GET_ZRWKP_JOBS4SALES");
    EXPECT_EQ(request.text("jobtype"), "offer");
    EXPECT_EQ(request.text("filter"), "Kessler");
    ASSERT_FALSE(offers.isEmpty());
    EXPECT_TRUE(std::all_of(offers.begin(), offers.end(), [](const Job &job) { return job.isOffer(); }));

    sim.faults().failRequest("demo", "GET_ZRWKP_JOBS4SALES", "200", "", 1);
    EXPECT_TRUE(runTask(sales.getJobList4Sales(QString())).isEmpty());
    // An empty response code is read as refusal code 0.
    sim.faults().failRequest("demo", "GET_ZRWKP_JOBS4SALES", "", "", 1);
    EXPECT_EQ(refusalCode(sales.getOfferList4Sales(QString())), 0);
}

// An offer request built from a template position is sent with the client, an empty person field
// when none is set, targettype OFFER_GENERAL and the position's value as given.
TEST_F(SalesServiceTest, AFrameworkOfferIsRequestedFromATemplate) {
    const OfferTemplateList list = runTask(templates.getOfferTemplateList());
    EXPECT_TRUE(sent("GET_ZRWKP_OFFERTEMPLATES4SALES").has("filtertitle"));
    EXPECT_EQ(sentText("GET_ZRWKP_OFFERTEMPLATES4SALES", "filtertitle"), "");
    ASSERT_FALSE(list.templates.isEmpty());
    const OfferTemplate &chosen = list.templates.first();
    ASSERT_FALSE(chosen.jobPositions.isEmpty());

    const auto [company, person] = companyAndPerson(QStringLiteral("Kessler"));
    // The guid prefix makes the title unique, so the later search by it finds exactly the one
    // offer created here.
    const QString title = QStringLiteral("Rahmenangebot ") + newGuid().left(8);
    const OfferRequest offer{.guid = newGuid(),
                             .clientGuid = company.guid,
                             .title = title,
                             .jobPositions = {chosen.jobPositions.first().copyWithValue1("99,50")}};
    runTask(templates.setOfferRequest(offer));
    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_OFFERREQUEST");
    EXPECT_EQ(text(request.text("offerrequest/guid")), offer.guid);
    EXPECT_EQ(text(request.text("offerrequest/clientguid")), company.guid);
    EXPECT_TRUE(request.has("offerrequest/clientpersonguid"));
    EXPECT_EQ(request.text("offerrequest/clientpersonguid"), "");
    EXPECT_EQ(text(request.text("offerrequest/offerrequesttitle")), title);
    EXPECT_EQ(request.text("offerrequest/targettype"), "OFFER_GENERAL");
    EXPECT_EQ(request.count("offerrequest/jobpositions", "jobposition"), 1);
    EXPECT_EQ(request.text("offerrequest/jobpositions/jobposition/value1"), "99,50");

    const QList<Job> created = runTask(SalesService(api).getOfferList4Sales(title));
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.first().clientGuid, company.guid);

    OfferRequest withPerson = offer;
    withPerson.guid = newGuid();
    withPerson.clientPersonGuid = person.guid;
    runTask(templates.setOfferRequest(withPerson));
    EXPECT_EQ(sentText("SET_ZRWKP_OFFERREQUEST", "offerrequest/clientpersonguid"), person.guid);

    OfferRequest empty = offer;
    empty.guid = newGuid();
    empty.jobPositions.clear();
    // Without positions the request is refused with 400.
    EXPECT_EQ(refusalCode(templates.setOfferRequest(empty)), 400);
    sim.faults().failRequest("demo", "GET_ZRWKP_OFFERTEMPLATES4SALES", "200", "", 1);
    EXPECT_TRUE(runTask(templates.getOfferTemplateList()).templates.isEmpty());
    sim.faults().failRequest("demo", "GET_ZRWKP_OFFERTEMPLATES4SALES", "500", "Fehler", 1);
    EXPECT_EQ(refusalCode(templates.getOfferTemplateList()), 500);
}

} // namespace
} // namespace records_testing
