/*
 * Provides the absences service and a per-month family of absence lists, and reads the away-time
 * request kinds from the configuration store.
 */
#include "data/awaytimes_providers.h"

#include "data/session_providers.h"

const Provider<std::shared_ptr<AwaytimesService>> awaytimesServiceProvider{
    "awaytimesServiceProvider",
    [](Ref &ref) { return std::make_shared<AwaytimesService>(ref.watch(apiClientProvider)); }};

const FutureProviderFamily<AwayTimeList, QDate> awayTimesProvider{
    "awayTimesProvider", [](Ref &ref, QDate month) -> QCoro::Task<AwayTimeList> {
        const std::shared_ptr<AwaytimesService> service = ref.watch(awaytimesServiceProvider);
        // Any date in the month is reduced to its 15th, so a key on the 1st and a key on the 31st
        // both send that month's 15th.
        auto reading = service->getAwayTimeList(QDate(month.year(), month.month(), 15));
        co_return co_await reading;
    }};

QList<AwayTimeRequestOption> parseAwayTimeRequestOptions(const ConfigStore &config) {
    // The azk key falls back to the freetime key's value; when neither key exists, getString's
    // default applies.
    const QString azk =
        config.getString(QStringLiteral("zr.zrwkp.awaytimecategories.azk"),
                         config.getString(QStringLiteral("zr.zrwkp.awaytimecategories.freetime")));
    return parseAwayTimeRequestOptions(
        config.getString(QStringLiteral("zr.zrwkp.awaytimecategories.vacations")), azk,
        config.getString(QStringLiteral("zr.zrwkp.awaytimecategories.sickness")));
}
