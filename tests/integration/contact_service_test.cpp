/*
 * Checks ContactService against the simulated server. It covers searching contacts by text, parent
 * or guid, storing and changing a new person, the sales right needed to save, and a company's
 * sales statistics. Each test reads back the sent request's elements, then compares what the
 * service returns. Injected faults show that a code-200 answer without content gives empty results
 * and that error codes arrive as refusals.
 */
#include "records_fixture.h"
#include "refusal.h"

#include "infrastructure/services/contact_service.h"

#include <QUuid>

#include <algorithm>

namespace records_testing {
namespace {

class ContactServiceTest : public RecordsFixture {
protected:
    // Searches with the given text and returns the first organization, skipping persons. It throws
    // when none matches, so the test stops with a clear message.
    Contact company(const QString &search) {
        ContactListOptions options;
        options.filter = search;
        for (const Contact &contact : runTask(contacts.getContactList(options)).contacts) {
            if (contact.isOrganization())
                return contact;
        }
        throw std::runtime_error("no company found for " + search.toStdString());
    }

    ContactService contacts{api};
};

TEST_F(ContactServiceTest, SearchingAndListingContacts) {
    ContactListOptions search;
    search.filter = QStringLiteral("Kessler");
    const ContactList found = runTask(contacts.getContactList(search));
    planocloud::ReceivedRequest request = sent("GET_ZRWKP_CONTACTLIST");
    // Options left unset are sent as empty elements, and onlypersons as "0".
    EXPECT_EQ(request.text("contactguids"), "");
    EXPECT_EQ(request.text("filter"), "Kessler");
    EXPECT_EQ(request.text("parentcontactguid"), "");
    EXPECT_EQ(request.text("onlypersons"), "0");
    ASSERT_FALSE(found.contacts.isEmpty());
    const Contact kessler = company(QStringLiteral("Kessler"));
    // An organization's full name adds the city in parentheses after the company name.
    EXPECT_EQ(kessler.fullName(), "Kessler Automotive AG (Offenburg)");
    EXPECT_TRUE(kessler.hasAddress());

    ContactListOptions persons;
    persons.parentContactGuid = kessler.guid;
    // With a parent guid and onlyPersons set to 1, only persons whose parentGuid is the company
    // come back.
    persons.onlyPersons = 1;
    const ContactList staff = runTask(contacts.getContactList(persons));
    request = sent("GET_ZRWKP_CONTACTLIST");
    EXPECT_EQ(text(request.text("parentcontactguid")), kessler.guid);
    EXPECT_EQ(request.text("onlypersons"), "1");
    ASSERT_FALSE(staff.contacts.isEmpty());
    for (const Contact &person : staff.contacts) {
        EXPECT_TRUE(person.isPerson());
        EXPECT_EQ(person.parentGuid, kessler.guid);
        EXPECT_TRUE(person.hasParent());
    }

    ContactListOptions one;
    // A single guid in contactGuids returns exactly that contact, equal to the one in the staff
    // list.
    one.contactGuids = staff.contacts.first().guid;
    const ContactList single = runTask(contacts.getContactList(one));
    EXPECT_EQ(sentText("GET_ZRWKP_CONTACTLIST", "contactguids"), one.contactGuids);
    ASSERT_EQ(single.contacts.size(), 1);
    EXPECT_EQ(single.contacts.first(), staff.contacts.first());

    sim.faults().failRequest("demo", "GET_ZRWKP_CONTACTLIST", "200", "", 1);
    EXPECT_TRUE(runTask(contacts.getContactList(search)).contacts.isEmpty());
    sim.faults().failRequest("demo", "GET_ZRWKP_CONTACTLIST", "500", "Fehler", 1);
    EXPECT_EQ(refusalCode(contacts.getContactList(search)), 500);
}

TEST_F(ContactServiceTest, ANewPersonIsStoredAndChanged) {
    const Contact kessler = company(QStringLiteral("Kessler"));
    // newPerson ties the person to the company by guid and numeric id. The fresh UUID gives each
    // stored person a new guid.
    const Contact person = Contact::newPerson(kessler, QUuid::createUuid().toString(QUuid::WithoutBraces))
                               .copyWith({.email1 = "a.berg@example.com", .firstName = "Anna", .lastName = "Berg"});
    runTask(contacts.setContact(person));
    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_CONTACT");
    // A person not yet stored is sent with id -1. title/key and contactdivision/name are present
    // even though neither is set.
    EXPECT_EQ(request.text("contact/id"), "-1");
    EXPECT_EQ(text(request.text("contact/guid")), person.guid);
    EXPECT_EQ(text(request.text("contact/parentguid")), kessler.guid);
    EXPECT_EQ(request.text("contact/contacttype"), "person");
    EXPECT_EQ(text(request.text("contact/parent_id")), QString::number(kessler.id));
    EXPECT_TRUE(request.has("contact/title/key"));
    EXPECT_TRUE(request.has("contact/contactdivision/name"));

    ContactListOptions one;
    one.contactGuids = person.guid;
    const QList<Contact> stored = runTask(contacts.getContactList(one)).contacts;
    ASSERT_EQ(stored.size(), 1);
    // The server assigns a positive id, and a person's full name reads "last, first".
    EXPECT_GT(stored.first().id, 0);
    EXPECT_EQ(stored.first().fullName(), "Berg, Anna");
    EXPECT_EQ(stored.first().email1, "a.berg@example.com");
    EXPECT_EQ(stored.first().parentGuid, kessler.guid);

    // Reading back by the same guid option returns the new job title and phone, so this save
    // changed the stored contact.
    runTask(contacts.setContact(stored.first().copyWith({.jobTitle = "Einkauf", .phoneMobile = "0170 1"})));
    const Contact changed = runTask(contacts.getContactList(one)).contacts.value(0);
    // With a job title set, codeOrJobTitle returns that title.
    EXPECT_EQ(changed.codeOrJobTitle(), "Einkauf");
    EXPECT_EQ(changed.phoneMobile, "0170 1");

    // A person without a name is refused and nothing is stored.
    const Contact nameless = Contact::newPerson(kessler, QUuid::createUuid().toString(QUuid::WithoutBraces));
    EXPECT_EQ(refusalCode(contacts.setContact(nameless)), 400);
    one.contactGuids = nameless.guid;
    // Searching for the refused guid finds nothing.
    EXPECT_TRUE(runTask(contacts.getContactList(one)).contacts.isEmpty());
}

TEST_F(ContactServiceTest, SavingNeedsTheSalesRight) {
    const Contact kessler = company(QStringLiteral("Kessler"));
    // Switches to another user. The save below is refused with 403, and the company name read
    // afterwards is unchanged.
    logIn("l.braun");
    const auto refusal = refusalOf(contacts.setContact(kessler.copyWith({.companyName = "Umbenannt"})));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code(), 403);
    EXPECT_EQ(company(QStringLiteral("Kessler")).companyName, "Kessler Automotive");
}

TEST_F(ContactServiceTest, SalesStatistics) {
    const Contact kessler = company(QStringLiteral("Kessler"));
    // Statistics are requested by the company's guid.
    const ContactStatistics statistics = runTask(contacts.getContactSalesStatistics(kessler.guid));
    EXPECT_EQ(sentText("GET_ZRWKP_CONTACTSALESSTATISTICS", "contactguid"), kessler.guid);
    ASSERT_FALSE(statistics.revenues.isEmpty());
    // The server writes decimal commas.
    EXPECT_TRUE(std::any_of(statistics.revenues.begin(), statistics.revenues.end(),
                            [](const ContactStatisticsRevenue &revenue) { return revenue.value != 0; }));
    for (const ContactStatisticsRevenue &revenue : statistics.revenues)
        EXPECT_TRUE(revenue.typeKey == "quarter" || revenue.typeKey == "year" || revenue.typeKey == "total");

    // An unknown guid is refused with 404.
    EXPECT_EQ(refusalCode(contacts.getContactSalesStatistics(QStringLiteral("unbekannt"))), 404);
    sim.faults().failRequest("demo", "GET_ZRWKP_CONTACTSALESSTATISTICS", "200", "", 1);
    const ContactStatistics empty = runTask(contacts.getContactSalesStatistics(kessler.guid));
    // An empty answer gives zero open jobs, offers and opportunities, and no revenue rows.
    EXPECT_EQ(empty.salesOpenJobs + empty.salesOpenOffers + empty.salesOpenOpportunities, 0);
    EXPECT_TRUE(empty.revenues.isEmpty());
}

} // namespace
} // namespace records_testing
