/*
 * Tests the activity tabs built on list cards: appointments and tasks, what's new, and notes. Each
 * test overrides the providers it needs and waits until the cards have rows or a placeholder. The
 * tests cover how cards share height, the clock and date shown, navigation to the calendar,
 * failures kept inside one card, reload, search, and the company welcome.
 */
#include "data/activity_providers.h"
#include "features/activities/appointments_tasks_tab.h"
#include "features/activities/notes_tab.h"
#include "features/activities/whats_new_tab.h"
#include "features/home/home_initial_tab_provider.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "models/clock.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/cockpit_list_card.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

Activity tabActivity(qint64 type, const QString &subject, const QString &text = {}) {
    Activity activity;
    activity.activityType.key = type;
    activity.subject = subject;
    activity.text = text;
    // The subject doubles as guid, so each row stays distinct.
    activity.guid = subject;
    return activity;
}

// Collects the titles of rows visible within the card, so rows hidden by a filter are left out.
QStringList tabRowTitles(CockpitListCard *card) {
    QStringList titles;
    for (const AppListRow *row : card->findChildren<AppListRow *>()) {
        if (row->isVisibleTo(card))
            titles << row->content().title;
    }
    return titles;
}

TEST(AppointmentsTasksTabTest, SplitsByTypeAndOnlyCardsWithRowsShareTheHeight) {
    shell_testing::ShellContainer shell;
    // Only tasks (type 3) are given, so the appointments card stays empty while the tasks card
    // gets two rows.
    shell.container.overrideWith(appointmentsTasksProvider,
                                 ActivityList{{tabActivity(3, QStringLiteral("Call back")),
                                               tabActivity(3, QStringLiteral("Send report"))}});
    AppointmentsTasksTab tab(shell.container);
    tab.resize(600, 800);
    tab.show();
    ASSERT_TRUE(feature_testing::waitUntil([&] { return tab.tasksCard()->shownItems().size() == 2; }));
    // Processes pending events so the layout has placed the cards before their heights are
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(tab.appointmentsCard()->placeholderText(), QStringLiteral("Keine Termine oder Aufgaben."));
    EXPECT_LT(tab.appointmentsCard()->height(), 200) << "an empty card keeps its natural height";
    EXPECT_GT(tab.tasksCard()->height(), 400) << "a card with rows takes the room";
}

TEST(AppointmentsTasksTabTest, ClockFollowsNowWhenShownAndCalendarGoesHomeToItsTab) {
    shell_testing::ShellContainer shell;
    shell.container.overrideWith(appointmentsTasksProvider, ActivityList{});
    // Emplacing a new fixed time replaces the one before; the tab is hidden and shown again so
    // that the time is read anew on show.
    std::optional<Clock::Fixed> fixed;
    fixed.emplace(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    AppointmentsTasksTab tab(shell.container);
    tab.show();
    EXPECT_EQ(tab.clockText(), QStringLiteral("09:07"));
    EXPECT_EQ(tab.dateText(), QStringLiteral("Dienstag, 5. März 2024"));
    tab.hide();
    fixed.emplace(QDateTime(QDate(2024, 3, 6), QTime(17, 45)));
    tab.show();
    EXPECT_EQ(tab.clockText(), QStringLiteral("17:45"));

    // The calendar button stores the calendar as home's initial tab and navigates to the root
    // route.
    tab.calendarButton()->click();
    EXPECT_EQ(shell.container.read(homeInitialTabProvider), homeCalendarTab);
    EXPECT_EQ(shell.navigation->calls, QStringList{QStringLiteral("go /")});
}

TEST(ActivityCardsTest, FailuresShowInTheirCardOnlyAndF5LoadsAgain) {
    shell_testing::ShellContainer shell;
    int calls = 0;
    // The counter is captured by reference: the first load throws and the second returns one
    // announcement, so the error shows first and the reload then succeeds.
    shell.container.overrideWith(announcementsProvider, [&calls](Ref &) -> QCoro::Task<ActivityList> {
        if (++calls == 1)
            throw std::runtime_error("down");
        co_return ActivityList{{tabActivity(12, QStringLiteral("Betriebsversammlung"))}};
    });
    shell.container.overrideWith(socialProvider,
                                 ActivityList{{tabActivity(8, QString(), QStringLiteral("\n\nKaffee ist wieder da"))}});
    WhatsNewTab tab(shell.container);
    tab.show();
    ASSERT_TRUE(feature_testing::waitUntil([&] { return !tab.announcementsCard()->placeholderText().isEmpty(); }));
    EXPECT_EQ(tab.announcementsCard()->placeholderText(), QStringLiteral("Konnte nicht geladen werden."));
    // The failing announcements leave the social card untouched.
    EXPECT_EQ(tabRowTitles(tab.socialCard()), QStringList{QStringLiteral("Kaffee ist wieder da")});

    // Search is shown before the query is set.
    tab.socialCard()->setSearchShown(true);
    tab.socialCard()->setQuery(QStringLiteral("kaffee"));
    EXPECT_EQ(tab.socialCard()->shownItems().size(), 1) << "a social message is found by its title";

    // Reload calls the announcements provider a second time, which now succeeds.
    tab.reload();
    ASSERT_TRUE(feature_testing::waitUntil([&] { return tab.announcementsCard()->shownItems().size() == 1; }));
}

TEST(WhatsNewTabTest, WelcomesOnlyAUserWithACompany) {
    shell_testing::ShellContainer shell;
    shell.container.overrideWith(announcementsProvider, ActivityList{});
    shell.container.overrideWith(socialProvider, ActivityList{});
    shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, true, true));
    WhatsNewTab tab(shell.container);
    tab.show();
    EXPECT_FALSE(tab.welcomeRow()->isVisible());
    // Logging in again updates the already built tab without recreating it.
    CurrentUser withCompany = shell_testing::user(QStringLiteral("Markus Keller"), true, true, true,
                                                  QStringLiteral("Stadtwerke Rheinau"));
    // Logo text that decodes to no picture hides the logo while the welcome row stays.
    withCompany.clientCompanyLogo = QStringLiteral("no picture");
    shell.logIn(withCompany);
    EXPECT_TRUE(tab.welcomeRow()->isVisible());
    EXPECT_FALSE(tab.logo()->isVisible()) << "data that is no picture shows nothing";
}

TEST(NotesTabTest, ListsNotesOrSaysThereAreNone) {
    shell_testing::ShellContainer shell;
    shell.container.overrideWith(notesProvider, ActivityList{});
    NotesTab tab(shell.container);
    tab.show();
    ASSERT_TRUE(feature_testing::waitUntil([&] { return !tab.notesCard()->placeholderText().isEmpty(); }));
    // An empty list shows the placeholder instead of rows.
    EXPECT_EQ(tab.notesCard()->placeholderText(), QStringLiteral("Keine Notizen."));
    EXPECT_EQ(tab.newNoteButton()->toolTip(), QStringLiteral("Neue Notiz"));
}

} // namespace
