/*
 * Renders the activity tabs and the detail page in each language and saves them as images for a
 * look by eye. The test is skipped unless a screens directory is configured. Every provider is
 * overridden with fixed activities, so no data is fetched. For each language it saves the three
 * tabs, then an e-mail and an appointment each in read view and in edit view.
 */
#include "data/activity_providers.h"
#include "features/activities/activity_detail_page.h"
#include "features/activities/appointments_tasks_tab.h"
#include "features/activities/notes_tab.h"
#include "features/activities/whats_new_tab.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"

#include "support/save_screen.h"

#include <gtest/gtest.h>

namespace {

// The subject doubles as guid, and every activity shares the creation time, owner (user 17) and
// category 1, so the images differ only in type, text and dates.
Activity screenActivity(qint64 type, const QString &subject, const QString &text, const QString &date1 = {},
                        const QString &date2 = {}) {
    Activity activity;
    activity.guid = subject;
    activity.activityType.key = type;
    activity.subject = subject;
    activity.text = text;
    activity.date1 = date1;
    activity.date2 = date2;
    activity.dateCreated = QStringLiteral("2024-03-01T08:15:00");
    activity.owner.objectType = QStringLiteral("user");
    activity.owner.objectId = 17;
    activity.owner.memberName = QStringLiteral("Markus Keller");
    activity.activityCategory.id = 1;
    activity.activityCategory.name = QStringLiteral("Kundentermin");
    return activity;
}

// A multipart message with a plain and an HTML part, the HTML holding styles and an entity, for
// the rich e-mail view of type 5.
const QString screenEmail = QStringLiteral(
    "Content-Type: multipart/alternative; boundary=\"b1\"\r\n\r\n--b1\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
    "Sehr geehrter Herr Keller,\r\nwir bestätigen den Termin.\r\n--b1\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
    "<p style=\"text-align:center\"><span style=\"font-size:16pt;color:#c62828\"><b>Terminbestätigung</b></span></p>"
    "<p>Sehr geehrter Herr Keller,</p><p>wir best&auml;tigen den Termin am <b>12.03.2024</b>.</p>\r\n--b1--\r\n");

TEST(ActivityScreenshot, TabsAndPage) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    shell_testing::ShellContainer shell;
    shell.logIn(shell_testing::user(QStringLiteral("Markus Keller"), true, true, true, QStringLiteral("Stadtwerke Rheinau")));
    const Activity appointment = screenActivity(2, QStringLiteral("Abstimmung Prüfumfang GT-4711"), QStringLiteral("Teilnehmer: Frau Roth"),
                                                QStringLiteral("2024-03-05T14:00:00"), QStringLiteral("2024-03-05T15:00:00"));
    const Activity task = screenActivity(3, QStringLiteral("Prüfbericht an Kessler senden"), QString(),
                                         QStringLiteral("2024-03-04T09:00:00"), QStringLiteral("2024-03-06T17:00:00"));
    const Activity note = screenActivity(1, QStringLiteral("Zugangscode Klärwerk"),
                                         QStringLiteral("Neuer Code für das Rolltor: 4711#.\nSchlüssel beim Pförtner."));
    const Activity email = screenActivity(5, QStringLiteral("Terminbestätigung Wartung"), screenEmail);
    shell.container.overrideWith(appointmentsTasksProvider, ActivityList{{appointment, task}});
    shell.container.overrideWith(notesProvider, ActivityList{{note}});
    shell.container.overrideWith(announcementsProvider, ActivityList{{email}});
    shell.container.overrideWith(socialProvider, ActivityList{{screenActivity(8, QString(), QStringLiteral("Die Kaffeemaschine ist repariert"))}});
    // An empty category list keeps the edit view free of categories.
    shell.container.overrideWith(activityCategoriesProvider, ActivityCategoryList{});
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        // The language is set before the widgets are built, so each one renders in it.
        ActiveLanguage::instance().set(language);
        {
            WhatsNewTab tab(shell.container);
            testing_support::saveScreen(&tab, QStringLiteral("activities_whats_new"));
        }
        {
            AppointmentsTasksTab tab(shell.container);
            testing_support::saveScreen(&tab, QStringLiteral("activities_appointments"));
        }
        {
            NotesTab tab(shell.container);
            testing_support::saveScreen(&tab, QStringLiteral("activities_notes"));
        }
        for (const Activity &shown : {email, appointment}) {
            // Type 5 is the e-mail and gives the "rich" image names; the appointment gives
            // "plain".
            const QString kind = shown.activityType.key == 5 ? QStringLiteral("rich") : QStringLiteral("plain");
            ActivityDetailPage page(shell.container, shown);
            // The image is taken only after loading, so it shows filled fields.
            feature_testing::waitUntil([&] { return !page.isLoading(); });
            testing_support::saveScreen(&page, QStringLiteral("activity_read_") + kind);
            page.startEditing();
            testing_support::saveScreen(&page, QStringLiteral("activity_edit_") + kind);
        }
    }
    // The active language is shared across tests, so it is set back to "de", which the other tests
    // expect.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
