/*
 * Tests greeting(time, name) at its boundaries in both languages, and that DashboardView's
 * greeting follows the fixed clock, the logged-in user's name and the active language without
 * being rebuilt. The active language is process-wide, so each test sets it back to German before
 * it ends.
 */
#include "features/home/dashboard_view.h"
#include "features/home/greeting.h"

#include "features/shell_test_support.h"
#include "l10n/l10n.h"
#include "models/clock.h"

#include <gtest/gtest.h>

namespace {

// Each new greeting begins exactly on the hour: 09:59:59 is still morning and 10:00 is already
// day; likewise 16:59:59 and 17:00.
TEST(GreetingTest, SwitchesAtTenAndAtFive) {
    struct Case {
        QTime time;
        const char *german;
        const char *english;
    };
    const Case cases[] = {
        {QTime(0, 0), "Guten Morgen", "Good morning"},   {QTime(9, 59, 59), "Guten Morgen", "Good morning"},
        {QTime(10, 0), "Guten Tag", "Good day"},         {QTime(16, 59, 59), "Guten Tag", "Good day"},
        {QTime(17, 0), "Guten Abend", "Good evening"},   {QTime(23, 59, 59), "Guten Abend", "Good evening"},
    };
    for (const Case &c : cases) {
        const std::string at = c.time.toString().toStdString();
        ActiveLanguage::instance().set(QStringLiteral("de"));
        EXPECT_EQ(greeting(c.time, QStringLiteral("Max Keller")).toStdString(), std::string(c.german) + ", Max Keller")
            << at;
        ActiveLanguage::instance().set(QStringLiteral("en"));
        // An empty name gives the bare greeting with no trailing comma.
        EXPECT_EQ(greeting(c.time, QString()).toStdString(), c.english) << at;
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST(GreetingTest, DashboardGreetsTheLoggedInUserByTheClock) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    shell_testing::ShellContainer shell;
    // The clock reads this fixed time while the object is in scope.
    const Clock::Fixed evening(QDateTime(QDate(2026, 3, 29), QTime(17, 0)));
    shell.logIn(shell_testing::user(QStringLiteral("Max Keller"), true, true, true));
    DashboardView dashboard(shell.container);
    EXPECT_EQ(dashboard.greetingText(), QStringLiteral("Guten Abend, Max Keller"));

    // A new login changes the greeting of the same view: with no name it drops the ", Max Keller".
    shell.logIn(shell_testing::user(QString(), false, false, false));
    EXPECT_EQ(dashboard.greetingText(), QStringLiteral("Guten Abend"));

    // From here the clock reads 09:30, and the view follows the clock and the language with no
    // rebuild.
    const Clock::Fixed morning(QDateTime(QDate(2026, 3, 30), QTime(9, 30)));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(dashboard.greetingText(), QStringLiteral("Good morning"));
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
