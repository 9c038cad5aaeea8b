/*
 * Checks the names of a contact's kind and the labelled phone list built from the contact, in
 * German and English.
 */
#include "features/records/contact_texts.h"

#include "record_texts_fixture.h"

namespace {

class ContactTextsTest : public RecordTextsTest {};

TEST_F(ContactTextsTest, KindNames) {
    // Only the exact type "organisation" is a company.
    const Contact company{.contactType = "organisation"};
    const Contact person{.contactType = "Organisation"};
    use("en");
    EXPECT_EQ(contactTypeName(company), "Company contact");
    EXPECT_EQ(contactTypeName(person), "Personal contact");
    use("de");
    EXPECT_EQ(contactTypeName(company), "Firmenkontakt");
    EXPECT_EQ(contactTypeName(person), "Personenkontakt");
}

TEST_F(ContactTextsTest, PhoneNumbersWithTheirLabels) {
    // Blank numbers are left out and kept ones are trimmed. The fax number is not listed in either
    // case, even though it is set.
    const Contact some{.phoneBusiness1 = " 1 ", .phoneBusiness2 = " ", .phoneMobile = "3", .phoneFax = "4"};
    const Contact all{.phoneBusiness1 = "1", .phoneBusiness2 = "2", .phoneMobile = "3", .phoneFax = "4"};
    use("en");
    EXPECT_EQ(phoneNumbers(all),
              (QList<LabeledValue>{{"Business", "1"}, {"Business 2", "2"}, {"Mobile", "3"}}));
    EXPECT_EQ(phoneNumbers(some), (QList<LabeledValue>{{"Business", "1"}, {"Mobile", "3"}}));
    use("de");
    EXPECT_EQ(phoneNumbers(all),
              (QList<LabeledValue>{{"Geschäftlich", "1"}, {"Geschäftlich 2", "2"}, {"Mobil", "3"}}));
    // An empty contact gives no entries at all, not labels with empty values.
    EXPECT_EQ(phoneNumbers(Contact{}), QList<LabeledValue>{});
}

} // namespace
