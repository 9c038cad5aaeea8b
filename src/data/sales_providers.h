#pragma once

// The sales values: the two services, all opportunities, and the sales lists of jobs and offers
// with their search texts. The opportunity page invalidates opportunitiesProvider after a save.

#include "data/search_query.h"
#include "infrastructure/services/offer_template_service.h"
#include "infrastructure/services/sales_service.h"
#include "models/job.h"
#include "models/opportunity.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QString>

#include <memory>

extern const Provider<std::shared_ptr<SalesService>> salesServiceProvider;
extern const Provider<std::shared_ptr<OfferTemplateService>> offerTemplateServiceProvider;

// Dropped when unwatched.
extern const FutureProvider<QList<Opportunity>> opportunitiesProvider;

extern const StateNotifierProvider<SearchQuery, QString> salesJobsQueryProvider;
extern const StateNotifierProvider<SearchQuery, QString> salesOffersQueryProvider;
// The jobs and offers matching their search; empty, without asking the server, while the search
// is blank. Dropped when unwatched.
extern const FutureProvider<QList<Job>> salesJobsProvider;
extern const FutureProvider<QList<Job>> salesOffersProvider;
