// Absences through the real root against the test server: the month's absent days in their
// colours with the balances, a month switch that keeps the old markings until the new month
// arrives, the configured request kinds, and a request that shows as pending days once sent.

#include "answer_faults.h"
#include "app_fixture.h"


#include "features/awaytimes/away_time_day_line.h"
#include "features/awaytimes/away_time_request_page.h"
#include "features/awaytimes/away_time_summary.h"
#include "features/awaytimes/awaytimes_tab.h"
#include "support/run_task.h"
#include "ui_kit/calendar/brantel_calendar_controller.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_secondary_button.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace app_testing {
namespace {

// The first working day on or after `offset` days from today, as the server's seed counts them.
QDate workingDayFrom(int offset) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so values above 5 skip the weekend; an offset
    // landing on a Saturday moves two days to the Monday.
    QDate day = QDate::currentDate().addDays(offset);
    while (day.dayOfWeek() > 5)
        day = day.addDays(1);
    return day;
}

// Fixture that logs in through the real form and opens the absences tab, leaving tab set for the
// test body.
class AbsencesE2E : public AppFixture {
protected:
    void startAtAbsences(const char *user = "m.keller", bool keep = false,
                         const std::function<void()> &beforeOpening = {}) {
        start();
        logInThroughTheForm(user, keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        // beforeOpening runs after login but before the tab opens, so faults armed there meet the
        // tab's first load.
        if (beforeOpening)
            beforeOpening();
        ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
        ASSERT_TRUE(openTab(QStringLiteral("away_times_nav")));
        tab = findIn<AwaytimesTab>(QStringLiteral("AwaytimesTab"));
        ASSERT_NE(tab, nullptr);
        // Once loading ends, the month's first answer, success or failure, has been handled.
        ASSERT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
    }

    // Presses "Actions" and the dialog's button with that label.
    void chooseAction(const QString &label) {
        QTest::mouseClick(tab->summary()->actionsButton(), Qt::LeftButton);
        QPushButton *button = nullptr;
        // The dialog builds its buttons after the press, so the lookup is retried until the button
        // appears.
        ASSERT_TRUE(waitUntil([&] { return (button = findIn<QPushButton>(label)) != nullptr; }));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Opens the actions dialog, collects the accessible names of its visible dialogAction buttons
    // in order, then closes it with Escape and waits until they are gone, so later steps start
    // with no dialog open.
    QStringList offeredActions() {
        QTest::mouseClick(tab->summary()->actionsButton(), Qt::LeftButton);
        waitUntil([&] { return findIn<QPushButton>(QStringLiteral("dialogAction")) != nullptr; });
        QStringList labels;
        for (QPushButton *button : app->findChildren<QPushButton *>(QStringLiteral("dialogAction"))) {
            if (button->isVisible())
                labels << button->accessibleName();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        waitUntil([&] { return findIn<QPushButton>(QStringLiteral("dialogAction")) == nullptr; });
        return labels;
    }

    AwaytimesTab *tab = nullptr;
};

TEST_F(AbsencesE2E, TheMonthShowsTheAbsentDaysInTheirColoursWithTheBalances) {
    startAtAbsences();
    EXPECT_EQ(tab->summary()->vacationText(), QStringLiteral("17.5 Tage"));
    EXPECT_EQ(tab->summary()->sicknessText(), QStringLiteral("4 Tage"));
    EXPECT_TRUE(tab->summary()->workAccountText().startsWith(QStringLiteral("23.5 h ("))) << tab->summary()->workAccountText().toStdString();

    // The seeded flex-time absence lies on the first working day six days ahead; its colour and
    // its day line are checked.
    const QDate flexDay = workingDayFrom(6);
    const std::optional<AwayTime> absence = tab->absenceOn(flexDay);
    ASSERT_TRUE(absence.has_value());
    EXPECT_EQ(absence->color(), QColor(0xFFB300));
    tab->controller()->select(flexDay);
    // Selecting a day may start a load; waiting for it to end lets the day line show that day.
    ASSERT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
    EXPECT_EQ(tab->dayLine()->categoryText(), QStringLiteral("Gleitzeit (AZK)"));
    EXPECT_EQ(tab->dayLine()->dayText(), QLocale(QLocale::German).toString(flexDay, QStringLiteral("dddd, d. MMMM yyyy")));
}

TEST_F(AbsencesE2E, AMonthSwitchKeepsTheOldMarkingsUntilTheNewMonthArrives) {
    startAtAbsences();
    const QDate flexDay = workingDayFrom(6);
    ASSERT_TRUE(tab->absenceOn(flexDay).has_value());
    // The count taken before the switch lets the wait below recognise the new month's request; the
    // delay holds back its answer by 1.5 seconds.
    const int asked = sim.requestCount("GET_ZRWKP_AWAYTIMES");
    sim.faults().delay("demo", "GET_ZRWKP_AWAYTIMES", std::chrono::milliseconds(1500), 1);
    tab->controller()->changeMonth(4);
    // While the delayed answer is outstanding, the old marking must stay and no loading state may
    // show; only afterwards must it be gone.
    EXPECT_TRUE(tab->absenceOn(flexDay).has_value()) << "the previous markings stay while the month loads";
    EXPECT_FALSE(tab->isLoading());
    ASSERT_TRUE(waitUntil([&] { return sim.requestCount("GET_ZRWKP_AWAYTIMES") > asked && !tab->absenceOn(flexDay); }));
}

TEST_F(AbsencesE2E, AFailedMonthOffersARetryAndLoadsWhenShownAgain) {
    // Armed before login, so the first month load fails and shows the message.
    sim.faults().httpStatus("demo", "GET_ZRWKP_AWAYTIMES", 500, 1);
    startAtAbsences();
    EXPECT_EQ(tab->messageText(), QStringLiteral("Abwesenheiten konnten nicht geladen werden."));
    // A switch to another month loads cleanly and clears the message.
    tab->controller()->changeMonth(1);
    ASSERT_TRUE(waitUntil([&] { return tab->messageText().isEmpty() && !tab->isLoading(); }));
    sim.faults().httpStatus("demo", "GET_ZRWKP_AWAYTIMES", 500, 1);
    tab->controller()->changeMonth(-1);
    ASSERT_TRUE(waitUntil([&] { return tab->absenceOn(workingDayFrom(6)).has_value(); }))
        << "the failed month is asked again rather than kept failed";
}

// One parameter set: the category keys removed on the server before the app starts, and the action
// labels then expected in order; an empty list expects a snackbar instead.
struct OfferedKinds {
    const char *name;
    std::vector<const char *> removedKeys;
    QStringList labels;
};

class AbsenceKindsE2E : public AbsencesE2E, public testing::WithParamInterface<OfferedKinds> {};

TEST_P(AbsenceKindsE2E, TheActionsOfferTheConfiguredKindsInGroupOrder) {
    for (const char *key : GetParam().removedKeys)
        sim.admin().removeConfig("demo", std::string("zrwkp.awaytimecategories.") + key);
    startAtAbsences();
    // The offered actions depend on the loaded configuration, so the test waits for it before
    // pressing.
    ASSERT_TRUE(configurationArrived());
    if (GetParam().labels.isEmpty()) {
        QTest::mouseClick(tab->summary()->actionsButton(), Qt::LeftButton);
        EXPECT_EQ(waitForSnackbar(), QStringLiteral("Keine Antragsarten konfiguriert."));
    } else {
        EXPECT_EQ(offeredActions(), GetParam().labels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, AbsenceKindsE2E,
    testing::Values(OfferedKinds{"all",
                                 {},
                                 {QStringLiteral("Urlaub beantragen"), QStringLiteral("Sonderurlaub beantragen"),
                                  QStringLiteral("Gleitzeit (AZK) beantragen"), QStringLiteral("Krankmeldung einreichen"),
                                  QStringLiteral("Kind krank einreichen")}},
                    OfferedKinds{"freetime without the azk key",
                                 {"azk", "sickness"},
                                 {QStringLiteral("Urlaub beantragen"), QStringLiteral("Sonderurlaub beantragen"),
                                  QStringLiteral("Freizeitausgleich beantragen")}},
                    OfferedKinds{"none", {"vacations", "azk", "freetime", "sickness"}, {}}),
    [](const testing::TestParamInfo<OfferedKinds> &info) {
        // gtest names may hold only letters, digits and underscores, so every other character
        // becomes an underscore, as in freetime_without_the_azk_key.
        std::string name = info.param.name;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(AbsencesE2E, ASentRequestShowsAsPendingDaysAndARefusalKeepsTheInput) {
    startAtAbsences();
    ASSERT_TRUE(configurationArrived());
    chooseAction(QStringLiteral("Urlaub beantragen"));
    ASSERT_TRUE(waitUntil([&] { return current<AwayTimeRequestPage>() != nullptr; }));
    AwayTimeRequestPage *page = current<AwayTimeRequestPage>();
    const QDate first = workingDayFrom(50);
    page->setStart(first);
    page->setEnd(first.addDays(1));
    EXPECT_EQ(page->dayCountText(), QStringLiteral("Beantragte Tage: 2"));
    QTest::keyClicks(page->descriptionField()->editor(), QStringLiteral("Familienfeier"));

    sim.faults().failRequest("demo", "SET_ZRWKP_AWAYTIMES", "500", "Abgelehnt", 1);
    // Ctrl+Return in the description sends the request; the armed refusal makes this first send
    // fail.
    QTest::keyClick(page->descriptionField()->editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Antrag konnte nicht gesendet werden."));
    // After a refusal the page stays open with its input, so the same page can be sent again.
    ASSERT_EQ(current<AwayTimeRequestPage>(), page);
    EXPECT_EQ(page->description(), QStringLiteral("Familienfeier"));
    EXPECT_EQ(page->start(), first);

    // The second send goes through and closes the page; the last request received is then checked
    // for its fields.
    QTest::keyClick(page->descriptionField()->editor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return current<AwayTimeRequestPage>() == nullptr; }));
    const std::optional<planocloud::ReceivedRequest> sent = sim.lastRequest("SET_ZRWKP_AWAYTIMES");
    ASSERT_TRUE(sent.has_value());
    // Urlaub is sent under the group name holiday, the name the vacations key maps to.
    EXPECT_EQ(sent->text("category"), "holiday");
    EXPECT_EQ(sent->text("description"), "Familienfeier");
    tab->controller()->select(first);
    // Once the requested day is selected, both requested days must be marked as absences.
    ASSERT_TRUE(waitUntil([&] { return tab->absenceOn(first).has_value() && tab->absenceOn(first.addDays(1)); }));
}

// The month failing in every way in turn: the message with its retry stays until a load goes
// through.
TEST_F(AbsencesE2E, EachFailedMonthKeepsItsMessageUntilARetryGoesThrough) {
    // A stalled answer counts as failed after one second, which keeps the loop over all faults
    // short.
    transferStallLimit = std::chrono::milliseconds(1000);
    const std::vector<AnswerFault> &faults = answerFaults();
    faults.front().apply(sim.faults(), "GET_ZRWKP_AWAYTIMES");
    startAtAbsences();
    // Each round arms the next fault before pressing retry, so every retry fails in a different
    // way; the last retry has nothing armed and must load the month.
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(faults[i].name);
        ASSERT_TRUE(waitUntil([&] { return !tab->isLoading(); }));
        EXPECT_EQ(tab->messageText(), QStringLiteral("Abwesenheiten konnten nicht geladen werden."));
        if (i + 1 < faults.size())
            faults[i + 1].apply(sim.faults(), "GET_ZRWKP_AWAYTIMES");
        QTest::mouseClick(findIn<QPushButton>(QStringLiteral("retryButton")), Qt::LeftButton);
    }
    ASSERT_TRUE(waitUntil([&] { return tab->absenceOn(workingDayFrom(6)).has_value(); }));
    EXPECT_TRUE(tab->messageText().isEmpty());
}

// A token that expired before the month loads: kept credentials log in again unseen, without
// them the month fails with its message.
TEST_F(AbsencesE2E, AnExpiredSessionLoadsTheMonthWithKeptCredentialsAndFailsWithoutThem) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // Each pass starts the app again through startAtAbsences; tokens expired after login meet
        // the month's first request.
        startAtAbsences("m.keller", keep, [&] { sim.faults().expireTokens("demo"); });
        if (keep) {
            EXPECT_TRUE(tab->absenceOn(workingDayFrom(6)).has_value());
            EXPECT_TRUE(tab->messageText().isEmpty());
        } else {
            EXPECT_EQ(tab->messageText(), QStringLiteral("Abwesenheiten konnten nicht geladen werden."));
        }
    }
}

} // namespace
} // namespace app_testing
