#pragma once

// The tabs below the contact card: a company has persons, activities, opportunities, offers and
// jobs; a person only activities; a contact the server has not stored yet none. Each tab loads
// its list when it is first shown and opens the page of a row.

#include "models/contact.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QString>

class ContactRecordsView;

enum class ContactTabKind { persons, activities, opportunities, offers, jobs };

QList<ContactTabKind> contactTabsOf(const Contact &contact);
QString contactTabLabel(ContactTabKind kind);

ContactRecordsView *buildContactTab(ProviderContainer &container, ContactTabKind kind, const Contact &contact);
