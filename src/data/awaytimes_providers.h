#pragma once

// The absences values: the service, the absences per month, and the request kinds the
// configuration offers.

#include "data/config_store.h"
#include "infrastructure/services/awaytimes_service.h"
#include "models/away_time_list.h"
#include "models/away_time_request_option.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QList>

#include <memory>

extern const Provider<std::shared_ptr<AwaytimesService>> awaytimesServiceProvider;

// Keyed by a month's first day: the absences from 60 days before to 60 days after its 15th.
// Cached while the app runs; invalidate the family after a request was filed.
extern const FutureProviderFamily<AwayTimeList, QDate> awayTimesProvider;

// The request kinds of the configured categories: vacations, the working-time account (the
// free-time categories when no such key exists) and sickness.
QList<AwayTimeRequestOption> parseAwayTimeRequestOptions(const ConfigStore &config);
