#pragma once

// The contact values: the service, the search of the contacts list, and per contact its persons,
// activities (data/activity_providers.h), opportunities, offers and jobs. The per-contact
// families are kept while the app runs; the screens invalidate them after a change.

#include "data/activity_providers.h"
#include "data/search_query.h"
#include "infrastructure/services/contact_service.h"
#include "models/contact_list.h"
#include "models/job.h"
#include "models/opportunity.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QString>

#include <memory>

extern const Provider<std::shared_ptr<ContactService>> contactServiceProvider;

// The contacts list's search text.
using ContactQuery = SearchQuery;
extern const StateNotifierProvider<ContactQuery, QString> contactQueryProvider;

// The contacts matching the search; empty, without asking the server, while the search is blank.
// Dropped when unwatched.
extern const FutureProvider<ContactList> contactsProvider;

// Keyed by company GUID: its persons and sites.
extern const FutureProviderFamily<ContactList, QString> contactContactsProvider;
// Keyed by contact GUID.
extern const FutureProviderFamily<QList<Opportunity>, QString> contactOpportunitiesProvider;
extern const FutureProviderFamily<QList<Job>, QString> contactOffersProvider;
extern const FutureProviderFamily<QList<Job>, QString> contactJobsProvider;
