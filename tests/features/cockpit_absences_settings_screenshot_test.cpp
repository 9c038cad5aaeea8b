/*
 * Renders the absences tab, an absence request page, the documents tab, a follow-up detail page,
 * the follow-up card and the settings screen from fixed provider data, and saves each one as a
 * screenshot. This happens once in German and once in English. The test is skipped unless
 * screenshots are wanted. The clock is pinned and every provider is overridden before any screen
 * is built. Each screen is then created inside the language loop, after the language is set, so it
 * picks up that language's texts.
 */
#include "data/awaytimes_providers.h"
#include "data/followup_providers.h"
#include "features/awaytimes/away_time_request_page.h"
#include "features/awaytimes/awaytimes_tab.h"
#include "features/followups/documents_tab.h"
#include "features/followups/followup_detail_page.h"
#include "features/followups/followup_widget.h"
#include "features/lock/lock_fixture.h"
#include "features/settings/app_storage_info.h"
#include "features/settings/settings_screen.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "ui_kit/lists/cockpit_list_card.h"

#include "support/save_screen.h"

#include <gtest/gtest.h>

namespace {

using feature_testing::waitUntil;

// Builds one follow-up entry in which only the name, type key, state key and file extension vary;
// owner, comment and date are the same for every item. The guid reuses the name, so the names
// passed in must differ to keep the guids distinct.
FollowUpItem screenshotFollowup(const char *name, const char *type, const char *state, const char *extension) {
    FollowUpItem item;
    item.guid = QString::fromUtf8(name);
    item.followUpTypeKey = QString::fromLatin1(type);
    item.followUpStateKey = QString::fromLatin1(state);
    item.name = QString::fromUtf8(name);
    item.extension = QString::fromLatin1(extension);
    item.owner = QStringLiteral("Lena Braun");
    item.comment = QStringLiteral("Bitte bis Monatsende lesen und unterschreiben.");
    item.date = QStringLiteral("2025-05-12T08:00:00");
    return item;
}

// The absences, documents, follow-up and settings screens with fixed data, in both languages.
TEST(CockpitAbsencesSettingsScreenshot, AbsencesDocumentsFollowUpsAndSettings) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // Pins the clock to 14 May 2025, 9:00. That is the day of the sick-note entry below, so
    // screens that read the current date look the same on every run.
    const Clock::Fixed now(QDateTime(QDate(2025, 5, 14), QTime(9, 0)));
    shell_testing::ShellContainer shell;
    shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, true, true));
    // Ignores the requested date and always answers with the same month: vacation from 5 to 9 May,
    // a sick note on 14 May, and flexitime on 20 May. The last one is written as a date-time
    // string, so the list mixes both date forms.
    shell.container.overrideWith(awayTimesProvider, [](Ref &, QDate) -> QCoro::Task<AwayTimeList> {
        AwayTimeList list{.awayTimes = {}, .workaccountLast = 23.5, .sicknessThisYear = 4, .vacationRestThisYear = 17.5,
                          .workaccountLastDate = QStringLiteral("11.05.2025")};
        // The day is zero-padded to two digits, so 5 becomes "2025-05-05".
        for (int day : {5, 6, 7, 8, 9})
            list.awayTimes << AwayTime{QStringLiteral("2025-05-%1").arg(day, 2, 10, QLatin1Char('0')), 0x4CAF50,
                                       QStringLiteral("Urlaub")};
        list.awayTimes << AwayTime{QStringLiteral("2025-05-14"), 0xE53935, QStringLiteral("Krankmeldung")};
        list.awayTimes << AwayTime{QStringLiteral("2025-05-20T00:00:00"), 0xFFB300, QStringLiteral("Gleitzeit (AZK)")};
        co_return list;
    });
    const QList<FollowUpItem> items{
        screenshotFollowup("Arbeitsschutzunterweisung", "fileshare", "waitingsignature", "pdf"),
        screenshotFollowup("Betriebsanweisung Druckluftanlagen", "fileshare", "waitingread", "pdf"),
        screenshotFollowup("Neue Reisekostenrichtlinie", "activity", "waitingread", ""),
        screenshotFollowup("Hygieneplan RLT", "fileshare", "read", "pdf"),
    };
    // One provider lambda serves both the follow-up list and the documents list. It captures the
    // four items by value, so both screens and the detail page below show the same entries.
    const auto followups = [items](Ref &) -> QCoro::Task<FollowUpItemList> { co_return FollowUpItemList{items}; };
    shell.container.overrideWith(followupListProvider, followups);
    shell.container.overrideWith(documentsProvider, followups);
    // The biometric service sits on the fake check from the lock fixture, so the settings screen
    // is built without a platform check.
    shell.container.overrideWith(biometricServiceProvider,
                                 std::make_shared<BiometricService>(std::make_shared<lock_testing::FakeBiometricCheck>()));
    // Storage location, database file and app version are fixed so the settings screen's texts do
    // not depend on the machine running the test.
    shell.container.overrideWith(appStorageInfoProvider, [](Ref &) -> QCoro::Task<AppStorageInfo> {
        co_return AppStorageInfo{QStringLiteral("https://demo.planocloud.example/portal"),
                                 QStringLiteral("/home/keller/.local/share/Halvorn IT-Solutions/Brantel Mobile Vavuvizud"),
                                 QStringLiteral("brantel_mobile.sqlite")};
    });
    shell.container.overrideWith(appVersionProvider, QStringLiteral("9.0.11 (Build 52)"));

    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        // The language must be set before each screen is constructed, because the screens are
        // rebuilt on every pass rather than reused.
        ActiveLanguage::instance().set(language);
        AwaytimesTab absences(shell.container);
        // The screenshot is taken only after loading has finished; otherwise the loading state
        // would be captured. If loading never finishes, the assertion ends the whole test.
        ASSERT_TRUE(waitUntil([&] { return !absences.isLoading(); }));
        testing_support::saveScreen(&absences, QStringLiteral("absences"));

        // The request page loads nothing, so it is shot right away. Its end date is set to 16 May,
        // two days after the pinned today.
        AwayTimeRequestPage request(shell.container, {QStringLiteral("holiday"), 1, QStringLiteral("Urlaub"),
                                                      QStringLiteral("beantragen")});
        request.setEnd(QDate(2025, 5, 16));
        testing_support::saveScreen(&request, QStringLiteral("absence_request"));

        DocumentsTab documents(shell.container);
        // The documents tab is considered ready once its card shows at least one item, rather than
        // when a loading flag clears.
        ASSERT_TRUE(waitUntil([&] { return !documents.card()->shownItems().isEmpty(); }));
        testing_support::saveScreen(&documents, QStringLiteral("documents"));

        // Shows the first item, the document that is waiting for a signature.
        FollowupDetailPage detail(shell.container, items.first());
        testing_support::saveScreen(&detail, QStringLiteral("document_detail"));

        FollowupWidget card(shell.container);
        ASSERT_TRUE(waitUntil([&] { return !card.isLoading(); }));
        testing_support::saveScreen(&card, QStringLiteral("followup_card"));

        SettingsScreen settings(shell.container);
        testing_support::saveScreen(&settings, QStringLiteral("settings"));
    }
    // Restores German so later tests in the same process start from the default language.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
