/*
 * Tests the calendar tab and the schedule widget for today's jobs. Each test runs with German as
 * the language, a clock fixed to 2025-05-05 08:00 and providers overridden with fixed data. The
 * calendar tab sorts the selected day's appointments off the UI thread, so the test waits for
 * loading. It then reads the visible tiles and the marked days. The schedule test checks how each
 * job fills its row's cells and where a tap leads.
 */
#include "features/calendar/calendar_tab.h"
#include "features/calendar/schedule_widget.h"

#include "data/calendar_providers.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/grid/app_grid_cell.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/app_color_bar_row.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Only tiles visible within the tab count, so tiles of other days that are merely hidden are
// skipped.
QList<AppColorBarRow *> shownTiles(const QWidget &tab) {
    QList<AppColorBarRow *> shown;
    for (AppColorBarRow *tile : tab.findChildren<AppColorBarRow *>()) {
        if (tile->isVisibleTo(&tab))
            shown << tile;
    }
    return shown;
}

// Appointment type 2; a colour of 0 leaves the category without one.
Activity calendarAppointment(QString date1, QString date2, QString subject, qint64 color = 0) {
    Activity appointment{.date1 = std::move(date1), .date2 = std::move(date2), .subject = std::move(subject)};
    appointment.activityType.key = 2;
    appointment.activityCategory.colorInternal = color;
    return appointment;
}

struct CalendarViewsFixture {
    CalendarViewsFixture() { ActiveLanguage::instance().set(QStringLiteral("de")); }

    Clock::Fixed now{QDateTime(QDate(2025, 5, 5), QTime(8, 0))};
    shell_testing::ShellContainer shell;
};

TEST(CalendarTabTest, ListsTheSelectedDaysAppointmentsByStartWithTimeSubjectAndCategoryColour) {
    CalendarViewsFixture fixture;
    // Three appointments on the 5th, one on the 6th and one without a start.
    fixture.shell.container.overrideWith(
        monthAppointmentsProvider,
        QList<Activity>{calendarAppointment("2025-05-05T14:00:00", "2025-05-05T15:30:00", "Abnahme", 0xC62828),
                        calendarAppointment("2025-05-05T09:00:00", "", ""),
                        calendarAppointment("2025-05-05T14:00:00", "", "Zweiter um zwei"),
                        calendarAppointment("2025-05-06T07:00:00", "", "Morgen"),
                        calendarAppointment("", "", "Ohne Beginn")});
    CalendarTab tab(fixture.shell.container);
    tab.resize(500, 900);
    tab.show();
    QApplication::processEvents();
    ASSERT_TRUE(feature_testing::waitUntil([&] { return !tab.isLoading(); })) << "the days are sorted off the UI thread";

    EXPECT_EQ(tab.dayBox()->title(), QStringLiteral("Montag, 5. Mai 2025"));
    const QList<AppColorBarRow *> tiles = shownTiles(tab);
    // The appointment on the 6th and the one without a start are left out, leaving three for the
    // selected day.
    ASSERT_EQ(tiles.size(), 3);
    const struct {
        QString time;
        QString subject;
        QColor color;
    } expected[] = {
        {QStringLiteral("09:00"), QStringLiteral("(ohne Betreff)"), QColor(0x2196F3)},
        {QStringLiteral("14:00 \u2013 15:30"), QStringLiteral("Abnahme"), QColor(0xC62828)},
        {QStringLiteral("14:00"), QStringLiteral("Zweiter um zwei"), QColor(0x2196F3)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles.at(i)->boldLine(), expected[i].time);
        EXPECT_EQ(tiles.at(i)->body(), expected[i].subject);
        EXPECT_EQ(tiles.at(i)->color(), expected[i].color);
    }
    // The next day is marked because it has an appointment, and an empty day is not.
    EXPECT_TRUE(tab.isMarked(QDate(2025, 5, 6)));
    EXPECT_FALSE(tab.isMarked(QDate(2025, 5, 7)));

    tab.controller()->select(QDate(2025, 5, 7));
    EXPECT_TRUE(shownTiles(tab).isEmpty());
    // Switching the language retitles the day box without reselecting.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(tab.dayBox()->title(), QStringLiteral("Wednesday, May 7, 2025"));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

// Skips the first cell and flattens each remaining cell into its title and subtitle, with an empty
// string for a missing subtitle.
QStringList scheduleCellTexts(const AppGridRow *row) {
    QStringList texts;
    for (const AppGridCell::Content &cell : row->cells().mid(1))
        texts << cell.title << cell.subtitle.value_or(QString());
    return texts;
}

TEST(ScheduleWidgetTest, RowsFallBackToTitleAndClientAndLeaveBlankPartsOut) {
    CalendarViewsFixture fixture;
    Job numbered;
    // The job number is trimmed and takes the title's place; group and work are trimmed and joined
    // by a middle dot.
    numbered.jobNumber = QStringLiteral(" A-1031 ");
    numbered.jobTitle = QStringLiteral("Wartung");
    numbered.locationName = QStringLiteral("Klärwerk");
    numbered.clientName = QStringLiteral("Stadtwerke");
    numbered.personGroupName = QStringLiteral("Team Nord ");
    numbered.workName = QStringLiteral("Instandhaltung");
    numbered.ccmItemName = QStringLiteral("Kompressor 3");
    // No number and no title gives "Kein Titel", no location falls back to the client, and the
    // work stands alone without a separator.
    Job bare;
    bare.clientName = QStringLiteral("Stadtwerke");
    bare.workName = QStringLiteral(" Prüfung ");
    fixture.shell.container.overrideWith(todaysScheduleProvider, QList<Job>{numbered, bare});
    fixture.shell.logIn(shell_testing::user(QStringLiteral("Max Keller"), true, true, true));

    ScheduleWidget card(fixture.shell.container);
    ASSERT_EQ(card.rows().size(), 2);
    EXPECT_EQ(scheduleCellTexts(card.rows().at(0)),
              (QStringList{"A-1031", "Klärwerk", "Team Nord \u00b7 Instandhaltung", "Kompressor 3"}));
    EXPECT_EQ(scheduleCellTexts(card.rows().at(1)), (QStringList{"Kein Titel", "Stadtwerke", "Prüfung", ""}));

    // A tap on a row navigates to the service route.
    card.rows().at(1)->tap();
    EXPECT_EQ(fixture.shell.navigation->calls, QStringList{"go /service"});
}

TEST(ScheduleWidgetTest, SaysWhenThereIsNoAssignment) {
    CalendarViewsFixture fixture;
    fixture.shell.container.overrideWith(todaysScheduleProvider, QList<Job>{});
    ScheduleWidget card(fixture.shell.container);
    EXPECT_TRUE(card.rows().isEmpty());
    // No jobs leave no rows and show the message instead.
    EXPECT_EQ(card.message(), QStringLiteral("Es sind keine Einsätze vorhanden"));
}

} // namespace
