/*
 * Tests two features driven by configuration: parsing absence request kinds from the
 * zr.zrwkp.awaytimecategories keys, and allowNewPlanoTimeProvider reading
 * zr.zrwkp.planotime.allownew from the loaded ConfigStore. Category values take the form id#name;
 * the vacations key yields the group holiday; the azk group comes from the azk key when it is
 * present, and from freetime otherwise.
 */
#include "data/awaytimes_providers.h"
#include "data/plano_time_providers.h"
#include "data/storage_providers.h"

#include "support/run_task.h"

#include <gtest/gtest.h>

namespace {

QList<AwayTimeRequestOption> optionsOf(QMap<QString, QString> entries) {
    return parseAwayTimeRequestOptions(ConfigStore(std::move(entries)));
}

TEST(FeatureConfigurationTest, AbsenceRequestKindsComeFromTheCategoryKeys) {
    const QList<AwayTimeRequestOption> options = optionsOf({
        {"zr.zrwkp.awaytimecategories.vacations", "1#Urlaub"},
        {"zr.zrwkp.awaytimecategories.azk", "3#Gleitzeit"},
        {"zr.zrwkp.awaytimecategories.freetime", "4#Freizeitausgleich"},
        {"zr.zrwkp.awaytimecategories.sickness", "5#Krankmeldung"},
    });
    // Three options, not four: with the azk key present, freetime is not used, and sickness is the
    // only kind sent with einreichen.
    const QList<AwayTimeRequestOption> expected{{"holiday", 1, "Urlaub", "beantragen"},
                                                {"azk", 3, "Gleitzeit", "beantragen"},
                                                {"sickness", 5, "Krankmeldung", "einreichen"}};
    EXPECT_EQ(options, expected);

    const QList<AwayTimeRequestOption> freetime =
        optionsOf({{"zr.zrwkp.awaytimecategories.freetime", "4#Ausgleich"}});
    ASSERT_EQ(freetime.size(), 1);
    EXPECT_EQ(freetime[0].group, "azk");
    EXPECT_EQ(freetime[0].categoryId, 4);

    // An azk key that is present but empty offers nothing, not the free-time categories.
    EXPECT_TRUE(optionsOf({{"zr.zrwkp.awaytimecategories.azk", ""},
                           {"zr.zrwkp.awaytimecategories.freetime", "4#Ausgleich"}})
                    .isEmpty());
    EXPECT_TRUE(optionsOf({}).isEmpty());
}

TEST(FeatureConfigurationTest, NewEntriesAreAllowedOnlyByTheLoadedConfiguration) {
    const std::pair<QMap<QString, QString>, bool> cases[] = {
        {{{"zr.zrwkp.planotime.allownew", "1"}}, true},
        {{{"zr.zrwkp.planotime.allownew", " TRUE "}}, true},
        {{{"zr.zrwkp.planotime.allownew", "0"}}, false},
        {{}, false},
    };
    for (const auto &[entries, allowed] : cases) {
        // A fresh container for each case, so no value is cached from the case before.
        ProviderContainer container;
        container.overrideWith(configStoreProvider, ConfigStore(entries));
        // The subscription keeps the provider alive while its future is awaited, so the
        // synchronous read after it sees the loaded store.
        const ProviderSubscription config = container.listen(configStoreProvider, [](const auto &) {});
        testing_support::runTask(container.read(configStoreProvider.future()));
        EXPECT_EQ(container.read(allowNewPlanoTimeProvider), allowed);
    }

    ProviderContainer failing;
    failing.overrideWith(configStoreProvider, [](Ref &) -> QCoro::Task<ConfigStore> {
        throw std::runtime_error("database unavailable");
        // The co_return makes the lambda a coroutine, so the exception is raised inside the task
        // rather than when the lambda is called.
        co_return ConfigStore();
    });
    // A store that fails to load reads as not allowed rather than as an error.
    EXPECT_FALSE(failing.read(allowNewPlanoTimeProvider));
}

} // namespace
