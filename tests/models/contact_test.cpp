/*
 * Tests the Contact model: reading and writing its XML, and the names, addresses, kinds and
 * reachability lists derived from its fields. It also covers newPerson and copyWith, plus
 * ContactList and ContactStatistics. Each is read from a literal through readXml, and buildInto
 * output is captured with writtenXml. The helpers build minimal organisations and persons so each
 * case varies only the fields under test.
 */
#include "models/contact.h"
#include "models/contact_list.h"
#include "models/contact_statistics.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

// Builds an organisation with only a name, legal form and city set, for the name cases.
Contact company(QString name, QString legalForm, QString city) {
    return {.contactType = "organisation",
            .companyName = std::move(name),
            .legalForm = std::move(legalForm),
            .city = std::move(city)};
}

// Builds a person whose parentFullName is fixed to 'Rheintal GmbH', so the parent suffix is
// predictable. The parent id and city default to empty.
Contact person(QString last, QString first, QString parentId = {}, QString city = {}) {
    return {.contactType = "person",
            .parentId = std::move(parentId),
            .parentFullName = "Rheintal GmbH",
            .firstName = std::move(first),
            .lastName = std::move(last),
            .city = std::move(city)};
}

// Sets every element Contact reads. The id carries surrounding spaces, and title and
// contactdivision nest their values one level down.
const char *const fullContact = R"(<contact>
    <id> 42 </id><guid>c-42</guid><parentguid>c-1</parentguid><contacttype>person</contacttype>
    <parent_id>1</parent_id><parent_fullname>Rheintal GmbH (Köln)</parent_fullname><contactname>Berg, Anna</contactname>
    <title><key>frau</key></title><firstname>Anna</firstname><lastname>Berg</lastname><companyname>C</companyname>
    <code>K1</code><legalform>GmbH</legalform><address_postal_street>Ring 1</address_postal_street>
    <address_postal_city>Köln</address_postal_city><address_postal_zipcode>50667</address_postal_zipcode>
    <address_postal_state>NRW</address_postal_state><address_postal_country>DE</address_postal_country>
    <phone_business1>1</phone_business1><phone_business2>2</phone_business2><phone_business_mobile>3</phone_business_mobile>
    <phone_business_fax>4</phone_business_fax><email1>a@x.de</email1><email2>b@x.de</email2>
    <workflowstatename>Kunde</workflowstatename><workflowstate>30</workflowstate><jobtitle>Einkauf</jobtitle>
    <contactdivision><id>7</id><name>Technik</name></contactdivision>
  </contact>)";

} // namespace

TEST(ContactTest, ReadsEveryFieldAndWritesThemBackInOrder) {
    // The padded ' 42 ' reads as 42. The title key and the division id and name come from their
    // nested child elements.
    const Contact contact = readXml<Contact>(fullContact);
    const Contact expected{.id = 42,
                           .guid = "c-42",
                           .parentGuid = "c-1",
                           .contactType = "person",
                           .parentId = "1",
                           .parentFullName = "Rheintal GmbH (Köln)",
                           .contactName = "Berg, Anna",
                           .firstName = "Anna",
                           .lastName = "Berg",
                           .companyName = "C",
                           .code = "K1",
                           .legalForm = "GmbH",
                           .street = "Ring 1",
                           .city = "Köln",
                           .zipCode = "50667",
                           .state = "NRW",
                           .country = "DE",
                           .phoneBusiness1 = "1",
                           .phoneBusiness2 = "2",
                           .phoneMobile = "3",
                           .phoneFax = "4",
                           .email1 = "a@x.de",
                           .email2 = "b@x.de",
                           .workflowStateName = "Kunde",
                           .workflowState = 30,
                           .jobTitle = "Einkauf",
                           .titleKey = "frau",
                           .divisionName = "Technik",
                           .divisionId = 7};
    EXPECT_EQ(contact, expected);

    // buildInto writes every field in a fixed order under <contact>. The id is written without the
    // spaces it was read with.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { contact.buildInto(xml); }),
              "<contact><id>42</id><guid>c-42</guid><parentguid>c-1</parentguid><contacttype>person</contacttype>"
              "<parent_id>1</parent_id><parent_fullname>Rheintal GmbH (Köln)</parent_fullname>"
              "<contactname>Berg, Anna</contactname><title><key>frau</key></title><firstname>Anna</firstname>"
              "<lastname>Berg</lastname><companyname>C</companyname><code>K1</code><legalform>GmbH</legalform>"
              "<address_postal_street>Ring 1</address_postal_street><address_postal_city>Köln</address_postal_city>"
              "<address_postal_zipcode>50667</address_postal_zipcode><address_postal_state>NRW"
              "</address_postal_state><address_postal_country>DE</address_postal_country>"
              "<phone_business1>1</phone_business1><phone_business2>2</phone_business2>"
              "<phone_business_mobile>3</phone_business_mobile><phone_business_fax>4</phone_business_fax>"
              "<email1>a@x.de</email1><email2>b@x.de</email2><workflowstatename>Kunde</workflowstatename>"
              "<workflowstate>30</workflowstate><jobtitle>Einkauf</jobtitle>"
              "<contactdivision><id>7</id><name>Technik</name></contactdivision></contact>");
}

TEST(ContactTest, MissingElementsGiveTheDefaults) {
    // A non-numeric workflowstate ('-') and an empty <title/> both leave the defaults, so the
    // result equals Contact{}. With an empty contact type the contact still counts as a person.
    const Contact empty = readXml<Contact>("<contact><workflowstate>-</workflowstate><title/></contact>");
    EXPECT_EQ(empty, Contact{});
    EXPECT_TRUE(empty.isPerson());
    // Even for an empty contact, every element is written. Blank strings become self-closing tags,
    // numbers become 0, and the nested title and contactdivision keep their structure.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { empty.buildInto(xml); }),
              "<contact><id>0</id><guid/><parentguid/><contacttype/><parent_id/><parent_fullname/><contactname/>"
              "<title><key/></title><firstname/><lastname/><companyname/><code/><legalform/>"
              "<address_postal_street/><address_postal_city/><address_postal_zipcode/><address_postal_state/>"
              "<address_postal_country/><phone_business1/><phone_business2/><phone_business_mobile/>"
              "<phone_business_fax/><email1/><email2/><workflowstatename/><workflowstate>0</workflowstate>"
              "<jobtitle/><contactdivision><id>0</id><name/></contactdivision></contact>");

    // Contacts are only taken from inside <contactlist>. An empty <contact/> still adds a default
    // entry, while a bare <contact> directly under <data> is not picked up.
    const auto list = readXml<ContactList>("<data><contactlist><contact><id>1</id></contact><contact/>"
                                           "</contactlist></data>");
    ASSERT_EQ(list.contacts.size(), 2);
    EXPECT_EQ(list.contacts[0].id, 1);
    EXPECT_TRUE(readXml<ContactList>("<data><contact/></data>").contacts.isEmpty());
}

TEST(ContactTest, Names) {
    struct Case {
        Contact contact;
        const char *fullName, *withoutCity, *withParent;
    };
    // Organisations read 'name legalform (city)'. The name is trimmed and a blank legal form or
    // city is left out, with no stray spaces. Persons read 'last, first', or just the one that is
    // set, and their city never shows. The parent suffix ' - Rheintal GmbH' appears only when both
    // parentId and city are non-blank.
    const Case cases[] = {
        {company("A", "B", "  C "), "A B (C)", "A B", "A B (C)"},
        {company("A", "B", " "), "A B", "A B", "A B"},
        {company("A", "", ""), "A", "A", "A"},
        {company(" A ", "", "C"), "A (C)", "A", "A (C)"},
        {person("", "Anna"), "Anna", "Anna", "Anna"},
        {person("Berg", ""), "Berg", "Berg", "Berg"},
        {person("Berg", "Anna"), "Berg, Anna", "Berg, Anna", "Berg, Anna"},
        {person("Berg", "Anna", "1", "Köln"), "Berg, Anna", "Berg, Anna", "Berg, Anna - Rheintal GmbH"},
        {person("Berg", "Anna", "1", "  "), "Berg, Anna", "Berg, Anna", "Berg, Anna"},
        {person("Berg", "Anna", "", "Köln"), "Berg, Anna", "Berg, Anna", "Berg, Anna"},
    };
    for (const Case &c : cases) {
        // Each message names the case's expected full name so a failing row can be found.
        EXPECT_EQ(c.contact.fullName(), QString::fromUtf8(c.fullName)) << c.fullName;
        EXPECT_EQ(c.contact.fullNameWithoutCity(), QString::fromUtf8(c.withoutCity)) << c.fullName;
        EXPECT_EQ(c.contact.fullNameWithParent(), QString::fromUtf8(c.withParent)) << c.fullName;
    }
}

TEST(ContactTest, Addresses) {
    struct Case {
        Contact contact;
        const char *address, *lines;
    };
    // getAddress joins the non-blank parts with ', ', putting the zip code and city together with
    // a space. addressLines puts the street, 'zip city' and 'state, country' on separate lines.
    // Every part is trimmed, so an address of only spaces yields the empty string.
    const Case cases[] = {
        {{.street = " Ring 1 ", .city = "Köln", .zipCode = "50667", .state = "NRW", .country = "DE"},
         "Ring 1, 50667 Köln, NRW, DE", "Ring 1\n50667 Köln\nNRW, DE"},
        {{.city = "Köln", .country = " DE "}, "Köln, DE", "Köln\nDE"},
        {{.zipCode = "50667", .state = "NRW"}, "50667, NRW", "50667\nNRW"},
        {{.street = "  ", .city = " "}, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.contact.getAddress(), QString::fromUtf8(c.address)) << c.address;
        EXPECT_EQ(c.contact.addressLines(), QString::fromUtf8(c.lines)) << c.address;
        // hasAddress is expected to be true exactly when the joined address is non-empty.
        EXPECT_EQ(c.contact.hasAddress(), *c.address != 0) << c.address;
    }
}

TEST(ContactTest, KindDivisionParentAndReachability) {
    const Contact firm = company("A", "", "");
    EXPECT_TRUE(firm.isOrganization());
    // The kind match is case-sensitive, so 'Organisation' is not an organisation.
    EXPECT_FALSE((Contact{.contactType = "Organisation"}).isOrganization());
    // codeOrJobTitle picks the code for organisations and the job title for persons, even when
    // both are set.
    EXPECT_EQ((Contact{.contactType = "organisation", .code = "K1", .jobTitle = "J"}).codeOrJobTitle(), "K1");
    EXPECT_EQ((Contact{.contactType = "person", .code = "K1", .jobTitle = "J"}).codeOrJobTitle(), "J");
    EXPECT_TRUE((Contact{.contactType = "person"}).isPerson());
    // Whitespace-only parent ids and division names count as absent.
    EXPECT_FALSE((Contact{.parentId = " "}).hasParent());
    EXPECT_TRUE((Contact{.parentId = "1"}).hasParent());
    EXPECT_FALSE((Contact{.divisionName = " "}).hasDivision());
    EXPECT_TRUE((Contact{.divisionName = "Technik"}).hasDivision());

    // Blank phones and mails are skipped and the given ones are trimmed. The fax number is left
    // out of phoneNumbersGiven even when it is set.
    const Contact reachable{.phoneBusiness1 = " 1 ",
                            .phoneBusiness2 = " ",
                            .phoneMobile = "3",
                            .phoneFax = "4",
                            .email1 = "",
                            .email2 = " b@x.de "};
    // Each address keeps the label of its slot, so a lone second address is still labelled 'E-Mail
    // 2'.
    EXPECT_EQ(reachable.mailAddresses(), (QList<LabeledValue>{{"E-Mail 2", "b@x.de"}}));
    EXPECT_EQ(reachable.phoneNumbersGiven(), (QList<ContactPhoneNumber>{{ContactPhoneKind::business, "1"},
                                                                        {ContactPhoneKind::mobile, "3"}}));
    EXPECT_EQ(readXml<Contact>(fullContact).phoneNumbersGiven(),
              (QList<ContactPhoneNumber>{{ContactPhoneKind::business, "1"},
                                         {ContactPhoneKind::business2, "2"},
                                         {ContactPhoneKind::mobile, "3"}}));
    EXPECT_EQ(readXml<Contact>(fullContact).mailAddresses(),
              (QList<LabeledValue>{{"E-Mail", "a@x.de"}, {"E-Mail 2", "b@x.de"}}));
}

TEST(ContactTest, NewPersonAndCopies) {
    Contact parent = readXml<Contact>(fullContact);
    // With the company name changed to 'Rheintal', the parent's fullName() is 'Rheintal GmbH
    // (Köln)', which is also the parentFullName the new person must carry.
    parent.contactType = "organisation";
    parent.companyName = "Rheintal";
    // The new person gets id -1, the given guid, and the parent's guid and id as text. Every other
    // field is left at its default.
    const Contact created = Contact::newPerson(parent, "p-new");
    EXPECT_EQ(created, (Contact{.id = -1,
                                .guid = "p-new",
                                .parentGuid = "c-42",
                                .contactType = "person",
                                .parentId = "42",
                                .parentFullName = "Rheintal GmbH (Köln)"}));

    const Contact original = readXml<Contact>(fullContact);
    // An empty patch changes nothing.
    EXPECT_EQ(original.copyWith({}), original);
    Contact expected = original;
    expected.companyName = "n";
    expected.email1 = "e1";
    expected.email2 = "";
    expected.firstName = "f";
    expected.jobTitle = "j";
    expected.lastName = "l";
    expected.phoneBusiness1 = "p1";
    expected.phoneBusiness2 = "p2";
    expected.phoneFax = "pf";
    expected.phoneMobile = "pm";
    // Each field given in the patch replaces the original. An empty string, as for email2, clears
    // the value instead of keeping it.
    EXPECT_EQ(original.copyWith({.companyName = "n",
                                 .email1 = "e1",
                                 .email2 = "",
                                 .firstName = "f",
                                 .jobTitle = "j",
                                 .lastName = "l",
                                 .phoneBusiness1 = "p1",
                                 .phoneBusiness2 = "p2",
                                 .phoneFax = "pf",
                                 .phoneMobile = "pm"}),
              expected);
}

TEST(ContactStatisticsTest, ReadsCountsAndRevenues) {
    // ContactStatistics reads its counts and revenues from <data>.
    const auto statistics = readXml<ContactStatistics>(R"(<data>
        <contactguid>c-1</contactguid><sales_openjobs> 3 </sales_openjobs><sales_openoffers>2</sales_openoffers>
        <sales_openopportunities>x</sales_openopportunities><opos>1.234,56</opos><creditline>5</creditline>
        <revenues>
          <revenue><typekey>quarter</typekey><date>2025-04-01T00:00:00+02:00</date><value>1234,5</value></revenue>
          <revenue><typekey>year</typekey><date>2025</date><value>1.234,56</value></revenue>
          <revenue><typekey>total</typekey><date/><value> 99.5 </value></revenue>
        </revenues></data>)");
    // Counts are trimmed (' 3 ' gives 3), and a non-numeric count ('x') gives 0.
    EXPECT_EQ(statistics.salesOpenJobs, 3);
    EXPECT_EQ(statistics.salesOpenOffers, 2);
    EXPECT_EQ(statistics.salesOpenOpportunities, 0);
    ASSERT_EQ(statistics.revenues.size(), 3);
    const ContactStatisticsRevenue &quarter = statistics.revenues[0];
    EXPECT_EQ(quarter.typeKey, "quarter");
    // '1234,5' reads with a comma decimal point as 1234.5.
    EXPECT_DOUBLE_EQ(quarter.value, 1234.5);
    // The day as the server wrote it, not moved into local time.
    ASSERT_TRUE(quarter.dateValue().has_value());
    EXPECT_EQ(quarter.dateValue()->date(), QDate(2025, 4, 1));
    EXPECT_EQ(quarter.dateValue()->time(), QTime(0, 0));
    // '1.234,56' is not accepted as a number and gives 0. A bare year '2025' gives no date.
    EXPECT_DOUBLE_EQ(statistics.revenues[1].value, 0);
    EXPECT_FALSE(statistics.revenues[1].dateValue().has_value());
    EXPECT_DOUBLE_EQ(statistics.revenues[2].value, 99.5);

    const auto empty = readXml<ContactStatistics>("<data/>");
    EXPECT_EQ(empty.salesOpenJobs + empty.salesOpenOffers + empty.salesOpenOpportunities, 0);
    EXPECT_TRUE(empty.revenues.isEmpty());
}
