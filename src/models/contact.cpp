/*
 * Maps the server's contact XML to and from Contact and derives the names, addresses, mail
 * addresses and phone numbers shown for it. fromXml and buildInto use the same element names, with
 * the title key and the division nested in their own elements. newPerson and copyWith build new
 * values from existing ones. The display getters branch on whether the contact type is
 * "organisation", trimming the parts and leaving out blank ones.
 */
#include "models/contact.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

#include <QStringList>

namespace {

// Trimmed after joining, so a blank zip leaves no stray space: "" and "Town" give "Town".
QString zipAndCity(const Contact &contact) {
    return (contact.zipCode + u' ' + contact.city).trimmed();
}

// Trimmed the same way: "Example" and "Ltd" give "Example Ltd", and "Example" with a blank legal
// form gives "Example".
QString nameAndLegalForm(const Contact &contact) {
    return (contact.companyName + u' ' + contact.legalForm).trimmed();
}

// Drops the values that hasText rejects; the values it keeps are stored trimmed.
void appendIfSet(QList<LabeledValue> &values, const QString &label, const QString &value) {
    if (hasText(value))
        values.append({label, value.trimmed()});
}

} // namespace

// The division element is looked up once, and both its name and its id come from it. A missing
// `title` or `contactdivision` child is an empty pugixml node.
Contact Contact::fromXml(const pugi::xml_node &node) {
    const pugi::xml_node division = node.child("contactdivision");
    return {
        .id = childInt64(node, "id"),
        .guid = childText(node, "guid"),
        .parentGuid = childText(node, "parentguid"),
        .contactType = childText(node, "contacttype"),
        .parentId = childText(node, "parent_id"),
        .parentFullName = childText(node, "parent_fullname"),
        .contactName = childText(node, "contactname"),
        .firstName = childText(node, "firstname"),
        .lastName = childText(node, "lastname"),
        .companyName = childText(node, "companyname"),
        .code = childText(node, "code"),
        .legalForm = childText(node, "legalform"),
        .street = childText(node, "address_postal_street"),
        .city = childText(node, "address_postal_city"),
        .zipCode = childText(node, "address_postal_zipcode"),
        .state = childText(node, "address_postal_state"),
        .country = childText(node, "address_postal_country"),
        .phoneBusiness1 = childText(node, "phone_business1"),
        .phoneBusiness2 = childText(node, "phone_business2"),
        .phoneMobile = childText(node, "phone_business_mobile"),
        .phoneFax = childText(node, "phone_business_fax"),
        .email1 = childText(node, "email1"),
        .email2 = childText(node, "email2"),
        .workflowStateName = childText(node, "workflowstatename"),
        .workflowState = childInt64(node, "workflowstate"),
        .jobTitle = childText(node, "jobtitle"),
        .titleKey = childText(node.child("title"), "key"),
        .divisionName = childText(division, "name"),
        .divisionId = childInt64(division, "id"),
    };
}

// Mirrors fromXml field for field, and nests the title key and the division the way fromXml
// expects them.
void Contact::buildInto(XmlBuilder &builder) const {
    builder.element("contact", [&] {
        builder.element("id", id);
        builder.element("guid", guid);
        builder.element("parentguid", parentGuid);
        builder.element("contacttype", contactType);
        builder.element("parent_id", parentId);
        builder.element("parent_fullname", parentFullName);
        builder.element("contactname", contactName);
        builder.element("title", [&] { builder.element("key", titleKey); });
        builder.element("firstname", firstName);
        builder.element("lastname", lastName);
        builder.element("companyname", companyName);
        builder.element("code", code);
        builder.element("legalform", legalForm);
        builder.element("address_postal_street", street);
        builder.element("address_postal_city", city);
        builder.element("address_postal_zipcode", zipCode);
        builder.element("address_postal_state", state);
        builder.element("address_postal_country", country);
        builder.element("phone_business1", phoneBusiness1);
        builder.element("phone_business2", phoneBusiness2);
        builder.element("phone_business_mobile", phoneMobile);
        builder.element("phone_business_fax", phoneFax);
        builder.element("email1", email1);
        builder.element("email2", email2);
        builder.element("workflowstatename", workflowStateName);
        builder.element("workflowstate", workflowState);
        builder.element("jobtitle", jobTitle);
        builder.element("contactdivision", [&] {
            builder.element("id", divisionId);
            builder.element("name", divisionName);
        });
    });
}

// The id is -1, and every field not named here keeps its initializer. The parent's numeric id is
// stored as text, so id 42 gives "42". parentFullName is the parent's fullName at this moment,
// which includes the city bracket for an organisation.
Contact Contact::newPerson(const Contact &parent, QString guid) {
    return {
        .id = -1,
        .guid = std::move(guid),
        .parentGuid = parent.guid,
        .contactType = QStringLiteral("person"),
        .parentId = QString::number(parent.id),
        .parentFullName = parent.fullName(),
    };
}

// Only the ten name, job, mail and phone fields can change; addresses, parent, division and ids
// always come from this contact.
Contact Contact::copyWith(const ContactChanges &changes) const {
    Contact copy = *this;
    copy.companyName = changes.companyName.value_or(companyName);
    copy.email1 = changes.email1.value_or(email1);
    copy.email2 = changes.email2.value_or(email2);
    copy.firstName = changes.firstName.value_or(firstName);
    copy.jobTitle = changes.jobTitle.value_or(jobTitle);
    copy.lastName = changes.lastName.value_or(lastName);
    copy.phoneBusiness1 = changes.phoneBusiness1.value_or(phoneBusiness1);
    copy.phoneBusiness2 = changes.phoneBusiness2.value_or(phoneBusiness2);
    copy.phoneFax = changes.phoneFax.value_or(phoneFax);
    copy.phoneMobile = changes.phoneMobile.value_or(phoneMobile);
    return copy;
}

// Compared exactly, so "Organisation" or "organization" does not count as an organisation.
bool Contact::isOrganization() const {
    return contactType == QLatin1String("organisation");
}

// An organisation gives "Example Ltd (Town)", without the bracket when the city is blank. A person
// gives "Last, First" when both names are set, else whichever one is set, untrimmed.
QString Contact::fullName() const {
    if (isOrganization()) {
        const QString place = city.trimmed();
        const QString name = nameAndLegalForm(*this);
        return place.isEmpty() ? name : name + QStringLiteral(" (") + place + u')';
    }
    if (!lastName.isEmpty() && !firstName.isEmpty())
        return lastName + QStringLiteral(", ") + firstName;
    return lastName + firstName;
}

// For an organisation this drops the city bracket; for a person it is the same as fullName.
QString Contact::fullNameWithoutCity() const {
    return isOrganization() ? nameAndLegalForm(*this) : fullName();
}

// The parent's name is appended only when isPerson holds, a parent id is set and the city has
// text; otherwise this is the plain full name.
QString Contact::fullNameWithParent() const {
    if (isPerson() && !parentId.isEmpty() && hasText(city))
        return fullName() + QStringLiteral(" - ") + parentFullName;
    return fullName();
}

// One line with blank parts skipped: street "Main St 1", zip "12345" and city "Town", with no
// state or country, give "Main St 1, 12345 Town".
QString Contact::getAddress() const {
    QStringList parts;
    for (const QString &part : {street.trimmed(), zipAndCity(*this), state.trimmed(), country.trimmed()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

// True when any address part has text, because getAddress leaves blank parts out.
bool Contact::hasAddress() const {
    return hasText(getAddress());
}

// Up to three lines: the street, then zip and city, then state and country joined by ", " on a
// single line.
QString Contact::addressLines() const {
    QStringList lines;
    for (const QString &line : {street.trimmed(), zipAndCity(*this), joinTrimmed(state, country, u", ")}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(u'\n');
}

bool Contact::hasParent() const {
    return hasText(parentId);
}

bool Contact::hasDivision() const {
    return hasText(divisionName);
}

// An organisation shows its code, and a person shows the job title.
QString Contact::codeOrJobTitle() const {
    return isOrganization() ? code : jobTitle;
}

// The labels are fixed strings, not translated, and blank addresses are left out.
QList<LabeledValue> Contact::mailAddresses() const {
    QList<LabeledValue> addresses;
    appendIfSet(addresses, QStringLiteral("E-Mail"), email1);
    appendIfSet(addresses, QStringLiteral("E-Mail 2"), email2);
    return addresses;
}

// The fax number is never included. Kept numbers are trimmed and come in the order business,
// business 2, mobile.
QList<ContactPhoneNumber> Contact::phoneNumbersGiven() const {
    QList<ContactPhoneNumber> numbers;
    const std::pair<ContactPhoneKind, const QString &> phones[] = {
        {ContactPhoneKind::business, phoneBusiness1},
        {ContactPhoneKind::business2, phoneBusiness2},
        {ContactPhoneKind::mobile, phoneMobile},
    };
    for (const auto &[kind, number] : phones) {
        if (hasText(number))
            numbers.append({kind, number.trimmed()});
    }
    return numbers;
}
