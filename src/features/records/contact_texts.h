#pragma once

// The texts of CRM contacts in the user's language.

#include "models/contact.h"

#include <QList>
#include <QString>

// "Company contact" or "Personal contact".
QString contactTypeName(const Contact &contact);
// The business and mobile numbers that are set, with their labels; not the fax.
QList<LabeledValue> phoneNumbers(const Contact &contact);
