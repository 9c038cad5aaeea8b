/*
 * Gives translated labels for a contact's kind and for each phone number the contact reports as
 * given. Each number is paired with a label chosen by its ContactPhoneKind.
 */
#include "features/records/contact_texts.h"

#include <QCoreApplication>

namespace {

QString contactTextsPhoneLabel(ContactPhoneKind kind) {
    switch (kind) {
    case ContactPhoneKind::business:
        return QCoreApplication::translate("ContactTexts", "Business");
    case ContactPhoneKind::business2:
        return QCoreApplication::translate("ContactTexts", "Business 2");
    case ContactPhoneKind::mobile:
        // Mobile, and any value outside the listed enumerators, leaves the switch and gets the
        // "Mobile" label.
        break;
    }
    return QCoreApplication::translate("ContactTexts", "Mobile");
}

} // namespace

QString contactTypeName(const Contact &contact) {
    return contact.isOrganization() ? QCoreApplication::translate("ContactTexts", "Company contact")
                                    : QCoreApplication::translate("ContactTexts", "Personal contact");
}

QList<LabeledValue> phoneNumbers(const Contact &contact) {
    QList<LabeledValue> numbers;
    for (const ContactPhoneNumber &phone : contact.phoneNumbersGiven())
        numbers.append({contactTextsPhoneLabel(phone.kind), phone.number});
    return numbers;
}
