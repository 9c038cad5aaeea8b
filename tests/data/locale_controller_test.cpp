/*
 * Tests followLocaleChoice and localeProvider with one database file shared by successive AppRun
 * objects, each standing for one start of the app. Without a stored choice, the active language
 * follows a supported system locale; fr-FR leaves it at de, while en-GB gives en. A choice set
 * through the notifier switches ActiveLanguage at once, is stored as app.locale, and wins over the
 * system on the next run. TearDown puts de back because ActiveLanguage is a process-wide
 * singleton.
 */
#include "data/locale_controller.h"

#include "data/storage_providers.h"
#include "l10n/l10n.h"
#include "l10n/navigation_texts.h"
#include "support/run_task.h"
#include "support/temp_folder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// One run of the app: its own container over the database file in the folder.
class AppRun {
public:
    explicit AppRun(const QString &databaseFile) {
        // The override points this run at the test's file instead of the default location.
        container.overrideWith(appDatabaseProvider, std::make_shared<AppDatabase>(databaseFile));
    }

    // Waits until the stored choice had time to arrive.
    LocaleChoice settledChoice() {
        auto database = container.read(appDatabaseProvider);
        // Awaiting a read on the same database lets earlier queued work finish, and processEvents
        // lets pending results reach the providers before the choice is read.
        testing_support::runTask(database->getConfig(QStringLiteral("app.locale")));
        QCoreApplication::processEvents();
        return container.read(localeProvider);
    }

    ProviderContainer container;
    // Passed to followLocaleChoice as owner; it lives and dies with the run.
    QObject owner;
};

class LocaleControllerTest : public testing::Test {
protected:
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }

    testing_support::TempFolder folder;
    QString databaseFile = folder.filePath(QStringLiteral("brantel_mobile.sqlite"));
};

TEST_F(LocaleControllerTest, WithoutAChoiceFollowsTheSystem) {
    {
        AppRun run(databaseFile);
        EXPECT_EQ(run.settledChoice(), std::nullopt);
        followLocaleChoice(run.container, &run.owner, {QStringLiteral("fr-FR")});
        EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("de"));
    }
    {
        AppRun run(databaseFile);
        followLocaleChoice(run.container, &run.owner, {QStringLiteral("en-GB"), QStringLiteral("en")});
        EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("en"));
    }
}

TEST_F(LocaleControllerTest, TheChoiceSwitchesAtOnceAndSurvivesARestart) {
    {
        AppRun run(databaseFile);
        run.settledChoice();
        followLocaleChoice(run.container, &run.owner, {QStringLiteral("de-DE")});
        ASSERT_EQ(ActiveLanguage::instance().code(), QStringLiteral("de"));
        auto stored = run.container.read(localeProvider.notifier())->set(QLocale(QStringLiteral("en_GB")));
        // The text is checked before the stored task is awaited, so the switch does not wait for
        // the write.
        EXPECT_EQ(navigationText(u"settings"), QStringLiteral("Settings"));
        testing_support::runTask(std::move(stored));
    }
    // Reset to de, so the second run can reach en only through the stored choice.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    {
        AppRun run(databaseFile);
        followLocaleChoice(run.container, &run.owner, {QStringLiteral("fr-FR")});
        EXPECT_EQ(run.settledChoice(), QLocale(QStringLiteral("en")));
        EXPECT_EQ(ActiveLanguage::instance().code(), QStringLiteral("en"));
        EXPECT_EQ(testing_support::runTask(run.container.read(appDatabaseProvider)->getConfig(QStringLiteral("app.locale"))),
                  QStringLiteral("en"));
    }
}

TEST_F(LocaleControllerTest, AChoiceMadeWhileLoadingIsNotOverwritten) {
    {
        AppRun run(databaseFile);
        testing_support::runTask(run.container.read(appDatabaseProvider)->setConfig(QStringLiteral("app.locale"), QStringLiteral("de")));
    }
    AppRun run(databaseFile);
    // The choice is set while the stored de may still be loading; the later load must not replace
    // it.
    auto stored = run.container.read(localeProvider.notifier())->set(QLocale(QStringLiteral("en")));
    testing_support::runTask(std::move(stored));
    EXPECT_EQ(run.settledChoice(), QLocale(QStringLiteral("en")));
}

} // namespace
