/*
 * End-to-end tests of the activity detail page, driven through the real app against the simulator.
 * Each test logs in, opens the business cockpit, and reaches a page in one of two ways: through a
 * cockpit tab's buttons, or by pushing a page for an activity looked up by subject from the
 * activity service. It then types, clicks and saves like a user. Results are checked in three
 * places: the simulator's last SET_ZRWKP_ACTIVITY request, the snackbar, and the row titles of the
 * tabs' list cards. Fault switches on the simulator make a save or a list load fail or stall.
 */
#include "data/activity_providers.h"
#include "e2e/app_fixture.h"
#include "features/activities/activity_detail_page.h"
#include "features/activities/appointments_tasks_tab.h"
#include "features/activities/notes_tab.h"
#include "features/activities/start_create_activity.h"
#include "features/activities/whats_new_tab.h"
#include "infrastructure/utils/rich_text_codec.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_editor.h"
#include "ui_kit/rich_text/rich_text_input.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace app_testing {
namespace {

// The page's result as its opener receives it; none inside until the page closed.
QCoro::Task<> awaitActivityPage(Navigator *navigator, ActivityDetailPage *page, std::optional<std::optional<bool>> *result) {
    *result = co_await navigator->push<bool>(page);
}

// Shared steps of the tests; every test starts with logInAsKeller, since the other helpers need a
// running app showing the cockpit.
class ActivitiesTest : public AppFixture {
protected:
    // ASSERTs here only leave this helper, not the test, so a failed login shows up in the
    // caller's next check, such as its null-tab assertion.
    void logInAsKeller() {
        start();
        logInThroughTheForm("m.keller", false);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
    }

    // Selects the tab by its label key, then polls until a visible widget of type Tab exists; the
    // last visible one found wins. The waitUntil result is ignored, so on timeout this returns
    // null and the caller's ASSERT_NE reports it.
    template<typename Tab> Tab *openCockpitTab(const QString &key) {
        EXPECT_TRUE(openTab(key));
        Tab *tab = nullptr;
        waitUntil([&] {
            for (Tab *candidate : app->findChildren<Tab *>()) {
                if (candidate->isVisible())
                    tab = candidate;
            }
            return tab != nullptr;
        });
        return tab;
    }

    // Titles of all rows under the card in findChildren order; a subject stored twice appears
    // twice, which the count() == 1 check in the note test relies on.
    static QStringList rowTitles(const CockpitListCard *card) {
        QStringList titles;
        for (const AppListRow *row : card->findChildren<AppListRow *>())
            titles << row->content().title;
        return titles;
    }

    // Waits for the current page (cover or top of the stack) to be an ActivityDetailPage that has
    // finished loading. On timeout it returns whatever was last seen: null, or a page still
    // loading.
    ActivityDetailPage *openedPage() {
        ActivityDetailPage *page = nullptr;
        waitUntil([&] { return (page = current<ActivityDetailPage>()) != nullptr && !page->isLoading(); });
        return page;
    }

    // Opens the page as a list, the calendar or a contact does, with the activity the service gives.
    ActivityDetailPage *pushActivity(qint64 type, const QString &subject) {
        // Runs the service's list query synchronously through runTask, with the type number as the
        // only filter element and isAll set.
        const std::shared_ptr<ActivityService> service = app->container().read(activityServiceProvider);
        const ActivityList list = testing_support::runTask(service->getActivityList({int(type)}, {.isAll = true}));
        // Takes the first activity whose subject matches; returns null when none does.
        for (const Activity &activity : list.activities) {
            if (activity.subject == subject) {
                // The push is started detached, so this helper does not wait for the page's
                // result, only for the page to finish loading.
                startDetached(app->router().navigator().push<bool>(new ActivityDetailPage(app->container(), activity)),
                              QStringLiteral("test"));
                return openedPage();
            }
        }
        return nullptr;
    }
};

// A new note opens in editing mode without date fields. The first save's answer is lost once with
// status 500, so the page must stay editing and show the failure snackbar.
TEST_F(ActivitiesTest, ANoteFromTheNotesTabIsStoredOnceAndListed) {
    logInAsKeller();
    NotesTab *notes = openCockpitTab<NotesTab>(QStringLiteral("notes_nav"));
    ASSERT_NE(notes, nullptr);
    notes->newNoteButton()->click();
    ActivityDetailPage *page = openedPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isEditing());
    EXPECT_EQ(page->startDateField(), nullptr) << "a note has no dates";
    page->subjectInput()->setText(QStringLiteral("Ölstand prüfen"));
    page->plainTextInput()->setText(QStringLiteral("Kompressor 2"));

    // The first answer is lost after the server stored the note; the retry must not store it twice.
    sim.faults().loseAnswer("demo", "SET_ZRWKP_ACTIVITY", 500, 1);
    page->saveButton()->click();
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen.: ")));
    ASSERT_TRUE(page->isEditing());
    // The guid of the first attempt; the retry must send this same guid, and the list must show
    // the subject exactly once.
    const std::string firstGuid = sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/guid");
    page->saveButton()->click();
    // The page leaving the top of the stack is the sign that the save succeeded and the page
    // closed.
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    EXPECT_EQ(sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/guid"), firstGuid);
    EXPECT_TRUE(waitUntil([&] {
        return rowTitles(notes->notesCard()).count(QStringLiteral("Ölstand prüfen")) == 1;
    })) << rowTitles(notes->notesCard()).join(QStringLiteral(", ")).toStdString();
}

TEST_F(ActivitiesTest, AnAppointmentEndingBeforeItsStartKeepsTheInputAndSavesOnceFixed) {
    logInAsKeller();
    AppointmentsTasksTab *tab = openCockpitTab<AppointmentsTasksTab>(QStringLiteral("appointments_and_tasks_title"));
    ASSERT_NE(tab, nullptr);
    tab->createButton()->click();
    QPushButton *newAppointment = nullptr;
    // The create button offers a choice; the appointment entry is looked up by object or
    // accessible name, and outside the page only a visible one counts.
    ASSERT_TRUE(waitUntil([&] { return (newAppointment = findIn<QPushButton>(QStringLiteral("Neuer Termin"))) != nullptr; }));
    newAppointment->click();
    ActivityDetailPage *page = openedPage();
    ASSERT_NE(page, nullptr);
    QTest::keyClicks(page->subjectInput(), QStringLiteral("Abnahme Halle 3"));
    // End 9:00 lies before start 10:00 on the same day, so the first save must be refused while
    // subject and end stay as entered.
    const QDate day = QDate::currentDate().addDays(2);
    page->setStart(QDateTime(day, QTime(10, 0)));
    page->setEnd(QDateTime(day, QTime(9, 0)));

    page->saveButton()->click();
    const QString message = waitForSnackbar();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Speichern fehlgeschlagen.: "))) << message.toStdString();
    EXPECT_TRUE(page->isEditing());
    EXPECT_EQ(page->subjectInput()->text(), QStringLiteral("Abnahme Halle 3"));
    EXPECT_EQ(page->end(), QDateTime(day, QTime(9, 0)));

    page->setEnd(QDateTime(day, QTime(11, 30)));
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    // The end goes out as date2 in ISO form with seconds: for a day D, D's ISO date followed by
    // T11:30:00.
    EXPECT_EQ(sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/date2"),
              day.toString(Qt::ISODate).toStdString() + "T11:30:00");
    EXPECT_TRUE(waitUntil([&] { return rowTitles(tab->appointmentsCard()).contains(QStringLiteral("Abnahme Halle 3")); }));
}

// Saving an e-mail without changes must send back its text exactly as received. Reopening it and
// making one word bold must then send a base64 MIME body.
TEST_F(ActivitiesTest, AnUntouchedEMailIsSentBackAsReceivedAndABoldWordBecomesStrong) {
    logInAsKeller();
    ActivityDetailPage *page = pushActivity(5, QStringLiteral("Terminbestätigung Wartung"));
    ASSERT_NE(page, nullptr);
    const QString received = page->activity().text;
    page->startEditing();
    ASSERT_TRUE(page->isEditing());
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    // text() turns the simulator's std::string into a QString so it can be compared with the
    // page's text.
    EXPECT_EQ(text(sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/text")), received);

    page = pushActivity(5, QStringLiteral("Terminbestätigung Wartung"));
    ASSERT_NE(page, nullptr);
    page->startEditing();
    RichTextEditingController *controller = page->richController();
    ASSERT_NE(controller, nullptr);
    // Selection covers the seven characters of the word; for example, a word at index 12 gives
    // {12, 19}.
    const int word = int(controller->text().indexOf(QStringLiteral("hiermit")));
    ASSERT_GE(word, 0);
    controller->setSelection({word, word + 7});
    controller->toggleBold();
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    const QString stored = text(sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/text"));
    EXPECT_TRUE(stored.contains(QStringLiteral("Content-Transfer-Encoding: base64"), Qt::CaseInsensitive));
    bool strong = false;
    // A run equal to the word alone exists only if the bold formatting split the text exactly at
    // the selection's edges.
    for (const FormatRun &run : mimeToRuns(stored))
        strong = strong || (run.text == QStringLiteral("hiermit") && run.style.bold);
    EXPECT_TRUE(strong);
}

TEST_F(ActivitiesTest, DelegatingHandsTheActivityToAnotherMember) {
    logInAsKeller();
    ActivityDetailPage *page = pushActivity(2, QStringLiteral("Wartung Kompressoren Klärwerk"));
    ASSERT_NE(page, nullptr);
    page->startEditing();
    page->delegateButton()->click();
    QPushButton *wagner = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wagner = findIn<QPushButton>(QStringLiteral("Sabine Wagner"))) != nullptr; }));
    // While the member sheet is open the delegate button is disabled, so a second sheet cannot be
    // opened on top.
    EXPECT_FALSE(page->delegateButton()->isEnabled()) << "one sheet at a time";
    wagner->click();
    // The owner changes on the page as soon as a member is picked, before saving; the saved
    // request must carry that member's display name.
    ASSERT_TRUE(waitUntil([&] { return page->owner().memberName == QStringLiteral("Sabine Wagner"); }));
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    EXPECT_EQ(text(sim.lastRequest("SET_ZRWKP_ACTIVITY")->text("activity/owner/displayname")),
              QStringLiteral("Sabine Wagner"));
}

TEST_F(ActivitiesTest, FailingListsSayItInTheirCardAndF5LoadsThemAgain) {
    struct Case {
        const char *name;
        std::function<void(planocloud::FaultSwitches &)> fault;
    };
    // These faults lack the count argument that answerFaults passes; each loop pass removes them
    // with clear() before the recovery reload.
    const QList<Case> cases{
        {"refusal", [](planocloud::FaultSwitches &f) { f.failRequest("demo", "GET_ZRWKP_ACTIVITIES", "500", "kaputt"); }},
        {"http 500", [](planocloud::FaultSwitches &f) { f.httpStatus("demo", "GET_ZRWKP_ACTIVITIES", 500); }},
        {"malformed", [](planocloud::FaultSwitches &f) { f.malformedXml("demo", "GET_ZRWKP_ACTIVITIES"); }},
    };
    logInAsKeller();
    WhatsNewTab *news = openCockpitTab<WhatsNewTab>(QStringLiteral("whats_new_nav"));
    ASSERT_NE(news, nullptr);
    // For each fault, both cards must show the failure placeholder after a reload, and the
    // announcement list must come back after clearing and reloading again.
    for (const Case &c : cases) {
        c.fault(sim.faults());
        news->reload();
        EXPECT_TRUE(waitUntil([&] {
            return news->announcementsCard()->placeholderText() == QStringLiteral("Konnte nicht geladen werden.") &&
                   news->socialCard()->placeholderText() == QStringLiteral("Konnte nicht geladen werden.");
        })) << c.name;
        sim.faults().clear();
        news->reload();
        EXPECT_TRUE(waitUntil([&] { return rowTitles(news->announcementsCard()).contains(QStringLiteral("Neue Servicezeiten")); }))
            << c.name;
    }
}

// The save's answer is held back 500 ms and then fails with HTTP 500, both only once. This keeps
// the page saving long enough to check the disabled input right after the click.
TEST_F(ActivitiesTest, ASlowSaveBlocksTheInputAFailedOneKeepsItAndASavedOneRefreshesTheNews) {
    logInAsKeller();
    WhatsNewTab *news = openCockpitTab<WhatsNewTab>(QStringLiteral("whats_new_nav"));
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rowTitles(news->announcementsCard()).contains(QStringLiteral("Neue Servicezeiten")); }));
    ActivityDetailPage *page = pushActivity(12, QStringLiteral("Neue Servicezeiten"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->editButton(), nullptr);
    // The edit button shows only for the user's own announcement.
    ASSERT_TRUE(page->editButton()->isVisible()) << "the user's own announcement";
    page->startEditing();
    page->subjectInput()->setText(QStringLiteral("Neue Servicezeiten ab Montag"));
    sim.faults().delay("demo", "SET_ZRWKP_ACTIVITY", std::chrono::milliseconds(500), 1);
    sim.faults().httpStatus("demo", "SET_ZRWKP_ACTIVITY", 500, 1);
    page->saveButton()->click();
    EXPECT_TRUE(page->isSaving());
    EXPECT_FALSE(page->subjectInput()->isEnabled());
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen.: ")));
    EXPECT_TRUE(page->isEditing());
    EXPECT_TRUE(page->subjectInput()->isEnabled());
    EXPECT_EQ(page->subjectInput()->text(), QStringLiteral("Neue Servicezeiten ab Montag"));

    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] {
        return rowTitles(news->announcementsCard()).contains(QStringLiteral("Neue Servicezeiten ab Montag"));
    })) << "the announcements list shows the new subject";
}

TEST_F(ActivitiesTest, CancellingANewActivityClosesWithFalseAndAnExistingOneShowsItsStoredValues) {
    logInAsKeller();
    // Outer optional stays empty until the page closes; the inner one is the value the page was
    // popped with.
    std::optional<std::optional<bool>> result;
    auto *fresh = new ActivityDetailPage(app->container(), newActivity(ActivityTypeKey::task, std::nullopt, QDateTime::currentDateTime()));
    startDetached(awaitActivityPage(&app->router().navigator(), fresh, &result), QStringLiteral("test"));
    ASSERT_EQ(openedPage(), fresh);
    fresh->subjectInput()->setText(QStringLiteral("Verworfen"));
    fresh->cancelButton()->click();
    QPushButton *yes = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (yes = findIn<QPushButton>(QStringLiteral("Ja"))) != nullptr; }));
    yes->click();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    // Discarding a new activity after the confirmation closes the page with false and sends no
    // save request at all.
    EXPECT_EQ(*result, std::optional<bool>(false));
    EXPECT_FALSE(sim.lastRequest("SET_ZRWKP_ACTIVITY").has_value());

    ActivityDetailPage *page = pushActivity(1, QStringLiteral("Zugangscode Klärwerk"));
    ASSERT_NE(page, nullptr);
    page->startEditing();
    page->subjectInput()->setText(QStringLiteral("Geändert"));
    page->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return (yes = findIn<QPushButton>(QStringLiteral("Ja"))) != nullptr; }));
    yes->click();
    // For an existing activity, confirming the cancel only ends editing; the page stays on top.
    // Editing again shows the stored subject, not the discarded one.
    ASSERT_TRUE(waitUntil([&] { return !page->isEditing(); }));
    EXPECT_EQ(current<ActivityDetailPage>(), page);
    page->startEditing();
    EXPECT_EQ(page->subjectInput()->text(), QStringLiteral("Zugangscode Klärwerk"));
}

TEST_F(ActivitiesTest, TheNoteOnlyTheOwnersNameTiesToTheUserCanBeEdited) {
    logInAsKeller();
    ActivityDetailPage *page = pushActivity(1, QStringLiteral("Rückfrage Schichtplan"));
    ASSERT_NE(page, nullptr);
    // The owner's objectId is 0, so only the owner's name can tie the note to the user; the edit
    // button must still show.
    EXPECT_EQ(page->activity().owner.objectId, 0);
    EXPECT_TRUE(page->editButton()->isVisible());
}

} // namespace
} // namespace app_testing
