/*
 * Drives the home page's calendar tab and schedule card through the running app against the
 * simulator. CalendarFlow logs in through the form, opens the calendar tab and waits until its
 * month has loaded. The tests then compare the controller's month and selected day, the day's
 * appointments and markers, and the simulator's count of activity requests. They cover a month
 * change through the grid, editing an appointment through its detail page, failed loads and their
 * retry, a tab rebuilt after leaving home, and the schedule card's link to the service section
 * depending on the service right. A last test saves screenshots in both languages when a target
 * folder is set.
 */
#include "app_fixture.h"

#include "data/calendar_providers.h"
#include "features/activities/activity_detail_page.h"
#include "features/calendar/calendar_tab.h"
#include "features/calendar/schedule_widget.h"
#include "features/home/dashboard_view.h"
#include "features/home/startseite_screen.h"
#include "ui_kit/calendar/brantel_calendar.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/app_color_bar_row.h"

#include "support/save_screen.h"

#include <algorithm>

namespace {

class CalendarFlow : public app_testing::AppFixture {
protected:
    // Starts the app and logs in without keeping credentials. The ASSERT only leaves this helper,
    // so callers still go on after a failure here.
    void logIn(const std::string &user = "m.keller") {
        start();
        logInThroughTheForm(user, false);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
    }

    // The calendar tab of the home page, once its month's appointments have come.
    CalendarTab *openCalendar() {
        // If openTab fails the result is nullptr, which each caller asserts against.
        if (!openTab(QStringLiteral("calendar")))
            return nullptr;
        CalendarTab *tab = nullptr;
        // The wait's result is not checked; on a time-out the last lookup is returned as it is,
        // which may be null.
        waitUntil([&] {
            tab = findIn<CalendarTab>(QStringLiteral("CalendarTab"));
            return tab && tab->isVisible();
        });
        settled(tab);
        return tab;
    }

    // False for a null tab, or when loading does not end within waitUntil's default limit.
    bool settled(CalendarTab *tab) {
        return tab && waitUntil([&] { return !tab->isLoading(); });
    }

    // The month held by the app's provider, to compare with what the controller shows.
    QDate shownMonth() { return app->container().read(calendarMonthProvider); }

    static QStringList subjects(const QList<Activity> &appointments) {
        QStringList result;
        for (const Activity &appointment : appointments)
            result << appointment.subject;
        return result;
    }
};

TEST_F(CalendarFlow, TheLastDaysLateAppointmentIsMarkedAndAGridDayOfANeighbouringMonthLoadsThatMonth) {
    logIn();
    CalendarTab *tab = openCalendar();
    ASSERT_NE(tab, nullptr);
    const QDate month = tab->controller()->month();
    // The tab opens on the first day of the current month.
    EXPECT_EQ(month, QDate(Clock::today().year(), Clock::today().month(), 1));
    EXPECT_EQ(shownMonth(), month);
    EXPECT_FALSE(tab->showsFailure());

    // The month's last day: for a 30-day month, addMonths(1) gives the next month's first day, and
    // addDays(-1) steps back to day 30.
    const QDate last = month.addMonths(1).addDays(-1);
    EXPECT_TRUE(tab->isMarked(last)) << "23:30 on the last day belongs to that day";
    tab->controller()->select(last);
    EXPECT_TRUE(subjects(tab->dayAppointments()).contains(QStringLiteral("Nachtinspektion Lüftung OP-Trakt")));

    tab->controller()->select(Clock::today());
    const QList<Activity> today = tab->dayAppointments();
    // Today's appointments must be ordered by their date1Value.
    EXPECT_TRUE(std::is_sorted(today.cbegin(), today.cend(), [](const Activity &a, const Activity &b) {
        return *a.date1Value() < *b.date1Value();
    }));
    // The day box is titled with the full date written in the active locale.
    EXPECT_EQ(tab->dayBox()->title(), ActiveLanguage::instance().locale().toString(Clock::today(),
                                                                                QStringLiteral("dddd, d. MMMM yyyy")));

    // From the next month back to the last day through the grid: a click on its cell where the
    // next month's grid shows it, else the arrow key from the next month's first day.
    const QDate next = month.addMonths(1);
    // Selecting a day of the next month moves the controller there and triggers that month's load.
    tab->controller()->select(next);
    ASSERT_TRUE(settled(tab));
    EXPECT_FALSE(tab->isMarked(last));
    // Requests counted so far, so that exactly one more load can be checked for the way back.
    const int loads = sim.requestCount("GET_ZRWKP_ACTIVITIES");
    // indexOf gives -1 when the next month's grid does not include the last day.
    const qsizetype cell = BrantelCalendar::gridDays(next).indexOf(last);
    if (cell >= 0) {
        QTest::mouseClick(tab->calendar(), Qt::LeftButton, {}, tab->calendar()->cellRect(int(cell)).center());
    } else {
        tab->calendar()->setFocus();
        // Left from the selected first day of the next month lands on the day before it.
        QTest::keyClick(tab->calendar(), Qt::Key_Left);
    }
    EXPECT_EQ(tab->controller()->selectedDay(), last);
    // The app's month follows the selection back without another call to changeMonth.
    EXPECT_EQ(shownMonth(), month);
    ASSERT_TRUE(settled(tab));
    // Going back costs exactly one more load of the month.
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_ACTIVITIES"), loads + 1);
    EXPECT_TRUE(tab->isMarked(last));
    EXPECT_TRUE(subjects(tab->dayAppointments()).contains(QStringLiteral("Nachtinspektion Lüftung OP-Trakt")));
}

TEST_F(CalendarFlow, AnAppointmentEditedThroughItsPageShowsInTheReloadedMonth) {
    logIn();
    CalendarTab *tab = openCalendar();
    ASSERT_NE(tab, nullptr);
    const QDate month = tab->controller()->month();
    // The first appointment of the month that the user may edit.
    ActivityDetailPage *page = nullptr;
    QDate day;
    // Days are tried in order, and each day's tiles one by one, until an opened page offers
    // editing.
    for (int offset = 0; offset < month.daysInMonth() && !page; ++offset) {
        day = month.addDays(offset);
        tab->controller()->select(day);
        for (int i = 0; i < tab->dayAppointments().size() && !page; ++i) {
            // Only visible tiles count, so the list matches the day's appointments index for
            // index.
            QList<AppColorBarRow *> tiles;
            for (AppColorBarRow *tile : tab->dayBox()->findChildren<AppColorBarRow *>())
                if (tile->isVisible())
                    tiles << tile;
            ASSERT_EQ(tiles.size(), tab->dayAppointments().size());
            QTest::mouseClick(tiles.at(i), Qt::LeftButton);
            // A click on a tile opens the appointment's detail page.
            ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() != nullptr; }));
            ActivityDetailPage *opened = current<ActivityDetailPage>();
            ASSERT_TRUE(waitUntil([&] { return !opened->isLoading(); }));
            if (opened->editButton()->isVisible()) {
                page = opened;
            } else {
                // A page without an edit button is discarded, and the search goes on from the
                // calendar.
                opened->discard();
                ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
            }
        }
    }
    ASSERT_NE(page, nullptr) << "the seed has an appointment of the user in this month";
    page->editButton()->click();
    ASSERT_TRUE(page->isEditing());
    const QString subject = QStringLiteral("Im Kalender geändert");
    page->subjectInput()->setText(subject);
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() == nullptr; }));
    // The new subject shows once the calendar has fetched the month again.
    ASSERT_TRUE(waitUntil([&] { return subjects(tab->dayAppointments()).contains(subject); }));
    // The tab keeps both the selected day and the month through the edit.
    EXPECT_EQ(tab->selectedDay(), day);
    EXPECT_EQ(tab->controller()->month(), month);
}

TEST_F(CalendarFlow, AFailedLoadShowsTheGreyLineWithoutMarkersAndTheNextMonthChangeTriesAgain) {
    logIn();
    CalendarTab *tab = openCalendar();
    ASSERT_NE(tab, nullptr);
    const QDate last = tab->controller()->month().addMonths(1).addDays(-1);
    tab->controller()->select(last);

    // One kind of failure each: a refusal by the server, an HTTP error, and a body that is not
    // valid XML.
    const std::vector<std::pair<const char *, std::function<void()>>> faults{
        {"refusal", [&] { sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITIES", "500", "Fehler"); }},
        {"HTTP 500", [&] { sim.faults().httpStatus("demo", "GET_ZRWKP_ACTIVITIES", 500); }},
        {"malformed", [&] { sim.faults().malformedXml("demo", "GET_ZRWKP_ACTIVITIES"); }},
    };
    for (const auto &[name, fault] : faults) {
        SCOPED_TRACE(name);
        fault();
        // Going forward and back returns to the same month, which makes the tab load it again
        // while the fault is active.
        tab->controller()->changeMonth(1);
        tab->controller()->changeMonth(-1);
        ASSERT_TRUE(settled(tab));
        EXPECT_TRUE(tab->showsFailure());
        EXPECT_FALSE(tab->isMarked(last));
        // A failed load leaves no appointments for the selected day.
        EXPECT_TRUE(tab->dayAppointments().isEmpty());

        // With the faults removed, the same round trip must load the month normally.
        sim.faults().clear();
        tab->controller()->changeMonth(1);
        tab->controller()->changeMonth(-1);
        ASSERT_TRUE(settled(tab));
        EXPECT_FALSE(tab->showsFailure());
        EXPECT_TRUE(tab->isMarked(last));
    }
}

TEST_F(CalendarFlow, ATabOpenedAgainShowsTheCurrentMonthWithItsOwnAppointments) {
    logIn();
    CalendarTab *tab = openCalendar();
    ASSERT_NE(tab, nullptr);
    const QDate current = tab->controller()->month();
    // Two months ahead, so the provider's month differs from the current one.
    tab->controller()->changeMonth(2);
    ASSERT_TRUE(settled(tab));
    ASSERT_EQ(shownMonth(), current.addMonths(2));

    // Leaving home for another section and coming back builds a new calendar tab.
    ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
    ASSERT_TRUE(openSection(QStringLiteral("home")));
    CalendarTab *again = openCalendar();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, tab);
    // The new tab starts on the current month, and so does the app's provider, even after the
    // earlier move.
    EXPECT_EQ(again->controller()->month(), current);
    EXPECT_EQ(shownMonth(), current);
    EXPECT_TRUE(again->isMarked(current.addMonths(1).addDays(-1)));
}

TEST_F(CalendarFlow, TodaysAssignmentsLeadToTheServiceSectionOnlyWithTheServiceRight) {
    for (const bool service : {true, false}) {
        SCOPED_TRACE(service);
        // The service flag is the third of the rights set for the user.
        sim.admin().setRights("demo", "m.keller", {true, true, service});
        logIn();
        auto *card = findIn<ScheduleWidget>(QStringLiteral("scheduleCard"));
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !card->rows().isEmpty(); })) << card->message().toStdString();
        EXPECT_EQ(card->box()->title(), QStringLiteral("Heutige Einsätze"));
        ASSERT_EQ(card->rows().size(), 2);
        AppGridRow *row = card->rows().first();
        // A row takes focus only when the service right lets it lead anywhere.
        EXPECT_EQ(row->focusPolicy() != Qt::NoFocus, service);

        QTest::mouseClick(row, Qt::LeftButton);
        if (service) {
            EXPECT_TRUE(reaches(QStringLiteral("/service")));
            EXPECT_EQ(app->router().navigator().depth(), 1) << "replaced, as the drawer does";
        } else {
            // Lets any pending navigation run before the location is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(location(), QStringLiteral("/"));
        }
        // Ends this round's app so that the next logIn starts anew.
        stop();
        // No kept session: the next round logs in through the form again.
        secureStore = std::make_shared<SecureStore>(std::make_shared<InMemorySecureStorage>());
    }
}

TEST_F(CalendarFlow, TheScheduleCardSaysWhenItCouldNotLoad) {
    // The job list request fails with HTTP 500 before the first login.
    sim.faults().httpStatus("demo", "GET_ZRWKP_JOBLIST", 500);
    logIn();
    auto *card = findIn<ScheduleWidget>(QStringLiteral("scheduleCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(waitUntil([&] { return card->message() == QStringLiteral("Einsätze konnten nicht geladen werden."); }))
        << card->message().toStdString();
    EXPECT_TRUE(openTab(QStringLiteral("calendar"))) << "the rest of home stays usable";
}

} // namespace

namespace {

// Uses the same helpers as CalendarFlow under its own suite name.
class CalendarScreenshot : public CalendarFlow {};

TEST_F(CalendarScreenshot, DashboardAndCalendarTab) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    logIn();
    // Both languages in turn; each round opens the dashboard and then the calendar anew before
    // saving.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        ASSERT_TRUE(openTab(QStringLiteral("dashboard")));
        auto *card = findIn<ScheduleWidget>(QStringLiteral("scheduleCard"));
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !card->rows().isEmpty(); }));
        // Saved only after the schedule rows have arrived, so the card is shown filled.
        testing_support::saveScreen(app.get(), QStringLiteral("dashboard"));

        CalendarTab *tab = openCalendar();
        ASSERT_NE(tab, nullptr);
        tab->controller()->select(Clock::today());
        testing_support::saveScreen(app.get(), QStringLiteral("calendar_tab"));
    }
    // German is set back for the tests that run after this one.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
