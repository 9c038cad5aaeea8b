/*
 * End-to-end tests for the sales section against the simulator. They cover the opportunities
 * search with its state filter, editing an opportunity and creating a new one, the offers and jobs
 * searches, a job's contact rows, and failed, expired or oversized searches. The fixture logs in
 * through the form only when no app runs yet, then opens the sales section and the given tab.
 * searchFor replaces the term and submits it with Enter, since the tabs act on a submit and not on
 * typing. Faults are set per request name in the simulator before the search they should hit, and
 * the tests then read each tab's message text, shown rows and filter text.
 */
#include "answer_faults.h"
#include "app_fixture.h"

#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "features/jobs/job_contact_row.h"
#include "features/jobs/job_detail_page.h"
#include "features/jobs/sales_jobs_tab.h"
#include "features/sales/opportunities_tab.h"
#include "features/sales/opportunity_detail_page.h"
#include "features/sales/opportunity_edit_page.h"
#include "features/sales/sales_filter_header.h"
#include "features/sales/sales_offers_tab.h"
#include "navigation/navigator.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_search_row.h"

#include <QToolButton>

namespace {

using app_testing::AnswerFault;
using app_testing::answerFaults;

class SalesScreensE2E : public app_testing::AppFixture {
protected:
    void openSalesTab(const char *tab) {
        // The expired-session test starts and logs in on its own first, so here it only navigates.
        if (!app) {
            start();
            logInThroughTheForm("m.keller", false);
            ASSERT_TRUE(reaches(QStringLiteral("/")));
        }
        ASSERT_TRUE(openSection(QStringLiteral("sales_nav")));
        ASSERT_TRUE(openTab(QString::fromLatin1(tab)));
    }

    // Types the term into the filter's search row and submits it with Enter.
    static void searchFor(SalesFilterHeader *filter, const QString &term) {
        // setText replaces any earlier term instead of appending to it.
        QLineEdit *edit = filter->searchRow()->lineEdit();
        edit->setText(term);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static QStringList numbersOf(const QList<Opportunity> &opportunities) {
        QStringList numbers;
        for (const Opportunity &opportunity : opportunities)
            numbers << opportunity.number;
        return numbers;
    }
};

TEST_F(SalesScreensE2E, OpportunitiesSearchOnSubmitFilterByStateAndReloadAfterAnEdit) {
    openSalesTab("opportunities");
    auto *tab = findIn<OpportunitiesTab>(QStringLiteral("OpportunitiesTab"));
    ASSERT_NE(tab, nullptr);
    const QString hint = QStringLiteral("Geben Sie einen Suchbegriff ein, um nach Verkaufschancen zu suchen");
    // Before any search, the tab shows only the hint.
    EXPECT_EQ(tab->messageText(), hint);
    QTest::keyClicks(tab->filter()->searchRow()->lineEdit(), QStringLiteral("wartung"));
    EXPECT_EQ(tab->messageText(), hint) << "typing alone searches nothing";
    // A term of spaces counts as blank and leaves the list unwatched.
    searchFor(tab->filter(), QStringLiteral("   "));
    EXPECT_FALSE(tab->watchesList());

    searchFor(tab->filter(), QStringLiteral("wartung"));
    // Waits for either outcome, rows or a message, before comparing the numbers.
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows() || !tab->messageText().isEmpty(); }));
    const int year = QDate::currentDate().year();
    // The numbers carry the current year. Two matches are expected, in this order.
    EXPECT_EQ(numbersOf(tab->shownOpportunities()),
              (QStringList{QStringLiteral("VC-%1-0020").arg(year), QStringLiteral("VC-%1-0041").arg(year)}));
    searchFor(tab->filter(), QStringLiteral("halle"));
    ASSERT_TRUE(waitUntil([&] { return !tab->showsRows(); }));
    // "halle" finds nothing, so the tab shows its empty-list message.
    EXPECT_EQ(tab->messageText(), "Keine Verkaufschancen.") << "the subject is not searched";

    // The state-99 row whose name is the label of state 20 in other letters passes the filter 20.
    searchFor(tab->filter(), QStringLiteral("VC-"));
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    // Setting the value alone does not filter; valueChosen is emitted as a user's choice would
    // emit it.
    tab->filter()->stateDropdown()->setValue(QVariant::fromValue(qint64(20)));
    emit tab->filter()->stateDropdown()->valueChosen(QVariant::fromValue(qint64(20)));
    EXPECT_EQ(numbersOf(tab->shownOpportunities()),
              (QStringList{QStringLiteral("VC-%1-0047").arg(year), QStringLiteral("VC-%1-0038").arg(year)}));
    // The dropdown shows state 20's label.
    EXPECT_EQ(tab->filter()->stateDropdown()->currentText(), "Gewonnene VK Chance");

    // The value -1 lifts the state filter so that row VC-…-0046 can be found among all rows.
    tab->filter()->stateDropdown()->setValue(QVariant::fromValue(qint64(-1)));
    emit tab->filter()->stateDropdown()->valueChosen(QVariant::fromValue(qint64(-1)));
    const int blankRow = int(numbersOf(tab->shownOpportunities()).indexOf(QStringLiteral("VC-%1-0046").arg(year)));
    ASSERT_GE(blankRow, 0);
    // The detail page is pushed directly with the row's opportunity. The push's result is held in
    // opened while the page is shown.
    auto *detail = new OpportunityDetailPage(app->container(), tab->shownOpportunities().at(blankRow));
    auto opened = app->router().navigator().push<bool>(detail);
    EXPECT_EQ(detail->scaffold()->titleBar()->title(), QStringLiteral("VC-%1-0046").arg(year));
    detail->editButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<OpportunityEditPage>() != nullptr; }));
    OpportunityEditPage *edit = current<OpportunityEditPage>();
    // The edit page opens with the subject field focused.
    EXPECT_TRUE(edit->subjectField()->hasFocus());
    // The subject is padded with spaces and saved with Ctrl+S. The test waits until both the edit
    // page and the detail page are gone.
    edit->subjectField()->setText(QStringLiteral("  Leitstand neu  "));
    QTest::keyClick(edit->subjectField(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return current<OpportunityEditPage>() == nullptr && current<OpportunityDetailPage>() == nullptr; }));

    // Back on the list, which loaded again.
    searchFor(tab->filter(), QStringLiteral("VC-%1-0046").arg(year));
    // The reloaded list holds the opportunity with its subject trimmed to "Leitstand neu".
    ASSERT_TRUE(waitUntil([&] {
        return tab->shownOpportunities().size() == 1 && tab->shownOpportunities().first().subject == "Leitstand neu";
    }));
    EXPECT_TRUE(tab->showsRows());
}

TEST_F(SalesScreensE2E, ARefusedSaveKeepsThePageAndTheInputAndANewOpportunityIsSentAsNew) {
    openSalesTab("opportunities");
    // The contact is looked up straight through the service, not through the UI.
    const ContactList found = testing_support::runTask(
        app->container().read(contactServiceProvider)->getContactList({.contactGuids = {}, .parentContactGuid = {}, .onlyPersons = 0, .filter = QStringLiteral("Vogt")}));
    ASSERT_FALSE(found.contacts.isEmpty());
    // A new opportunity for that contact, built with the given guid and state name.
    const Opportunity fresh = Opportunity::newFor(found.contacts.first().guid, QStringLiteral("7d0c3c52-4d1e-4d84-9a55-0d3c3c2a0001"),
                                                  QStringLiteral("Aktive Verkaufschance"));
    auto *edit = new OpportunityEditPage(app->container(), fresh);
    auto opened = app->router().navigator().push<bool>(edit);
    // Only a description is filled in. The save fails, and the page stays with its input and is no
    // longer saving.
    edit->descriptionField()->setText(QStringLiteral("Ohne Betreff"));
    edit->saveButton()->click();
    EXPECT_EQ(waitForSnackbar(), "Speichern fehlgeschlagen.");
    EXPECT_EQ(current<OpportunityEditPage>(), edit);
    EXPECT_EQ(edit->descriptionField()->text(), "Ohne Betreff");
    EXPECT_FALSE(edit->isSaving());

    // With a subject added, the save succeeds and the pushed page's result is true.
    QTest::keyClicks(edit->subjectField(), QStringLiteral("Neue Theke"));
    edit->saveButton()->click();
    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::optional<bool>(true));
    // The server now holds exactly one opportunity for the contact, in state 0 with the given
    // state name.
    const QList<Opportunity> stored = testing_support::runTask(
        app->container().read(salesServiceProvider)->getOpportunityList4Object(found.contacts.first().guid));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().subject, "Neue Theke");
    EXPECT_EQ(stored.first().workflowState, 0);
    EXPECT_EQ(stored.first().workflowStateName, "Aktive Verkaufschance");
}

TEST_F(SalesScreensE2E, OffersKeepOnlyRowsWithTheTermJobsShowWhatTheServerFoundAndAReopenedTabShowsTheLastResult) {
    openSalesTab("offers");
    auto *offers = findIn<SalesOffersTab>(QStringLiteral("SalesOffersTab"));
    ASSERT_NE(offers, nullptr);
    EXPECT_EQ(offers->messageText(), "Suchbegriff eingeben, um Angebote zu finden.");
    searchFor(offers->filter(), QStringLiteral("Klärwerk"));
    // Waits until loading ends and the message no longer starts with "Such", the prompt's first
    // word.
    ASSERT_TRUE(waitUntil([&] { return !offers->showsLoading() && !offers->messageText().startsWith("Such"); }));
    // "Klärwerk" gives no rows, so the tab shows "Keine Treffer.".
    EXPECT_EQ(offers->messageText(), "Keine Treffer.") << "the server found the offer only by its location";
    searchFor(offers->filter(), QStringLiteral("Druckluft"));
    ASSERT_TRUE(waitUntil([&] { return offers->showsRows(); }));
    EXPECT_EQ(offers->shownJobs().size(), 1);

    ASSERT_TRUE(openTab("jobs_nav"));
    auto *jobs = findIn<SalesJobsTab>(QStringLiteral("SalesJobsTab"));
    ASSERT_NE(jobs, nullptr);
    EXPECT_EQ(jobs->messageText(), "Suchbegriff eingeben, um Aufträge/Angebote zu finden.");
    searchFor(jobs->filter(), QStringLiteral("Winterdienst"));
    ASSERT_TRUE(waitUntil([&] { return jobs->showsRows(); }));
    ASSERT_EQ(jobs->shownJobs().size(), 1);

    // The job without a client person: its contact row is inert.
    auto *detail = new JobDetailPage(app->container(), jobs->shownJobs().first());
    auto opened = app->router().navigator().push<bool>(detail);
    const QList<JobContactRow *> rows = detail->contactRows();
    // Four contact rows. The first is linked and takes focus. The second, "Kein Ansprechpartner",
    // is neither linked nor focusable.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.at(0)->isLinked());
    EXPECT_EQ(rows.at(0)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(rows.at(1)->name(), "Kein Ansprechpartner");
    EXPECT_FALSE(rows.at(1)->isLinked());
    EXPECT_EQ(rows.at(1)->focusPolicy(), Qt::NoFocus);
    // Escape closes the detail page without a result, so opened yields nullopt.
    QTest::keyClick(detail, Qt::Key_Escape);
    EXPECT_EQ(testing_support::runTask(std::move(opened)), std::nullopt);

    // Leaving the section drops its tabs; the offers tab comes back with the last result.
    ASSERT_TRUE(openSection(QStringLiteral("home")));
    ASSERT_TRUE(openSection(QStringLiteral("sales_nav")));
    ASSERT_TRUE(openTab("offers"));
    offers = findIn<SalesOffersTab>(QStringLiteral("SalesOffersTab"));
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(waitUntil([&] { return offers->showsRows(); }));
    EXPECT_EQ(offers->shownJobs().size(), 1);
    // The search field comes back empty even though the rows of the last search are shown.
    EXPECT_TRUE(offers->filter()->text().isEmpty());
}

TEST_F(SalesScreensE2E, AFailedSearchShowsItsMessageAndSubmittingAgainReloads) {
    openSalesTab("jobs_nav");
    auto *jobs = findIn<SalesJobsTab>(QStringLiteral("SalesJobsTab"));
    ASSERT_NE(jobs, nullptr);
    // Three kinds of failure, each set for one GET_ZRWKP_JOBS4SALES answer only.
    const struct {
        const char *fault;
    } faults[] = {{"refusal"}, {"http"}, {"malformed"}};
    for (const auto &f : faults) {
        const std::string kind = f.fault;
        if (kind == "refusal")
            sim.faults().failRequest("demo", "GET_ZRWKP_JOBS4SALES", "500", "Fehler", 1);
        else if (kind == "http")
            sim.faults().httpStatus("demo", "GET_ZRWKP_JOBS4SALES", 500, 1);
        else
            sim.faults().malformedXml("demo", "GET_ZRWKP_JOBS4SALES", 1);
        searchFor(jobs->filter(), QStringLiteral("Prüfung"));
        // Whatever the failure, the tab shows the same message and keeps the term.
        ASSERT_TRUE(waitUntil([&] { return jobs->messageText() == "Suche fehlgeschlagen."; })) << kind;
        EXPECT_EQ(jobs->filter()->text(), "Prüfung");
        // Submitting the kept term again gets a normal answer, since the fault covered one answer
        // only.
        QTest::keyClick(jobs->filter()->searchRow()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return jobs->showsRows(); })) << kind;
    }
}

TEST_F(SalesScreensE2E, EachFailedListLoadOrSearchKeepsTheTermAndSubmittingAgainReloads) {
    // Set to 1000 ms before openSalesTab starts the app.
    transferStallLimit = std::chrono::milliseconds(1000);
    openSalesTab("opportunities");
    auto *opportunities = findIn<OpportunitiesTab>(QStringLiteral("OpportunitiesTab"));
    ASSERT_NE(opportunities, nullptr);
    // Each fault from answerFaults is applied in turn to the opportunity list request, each under
    // its own trace name.
    for (const AnswerFault &fault : answerFaults()) {
        SCOPED_TRACE(fault.name);
        // A blank search lets the list go, so that the next one loads it.
        searchFor(opportunities->filter(), QString());
        fault.apply(sim.faults(), "GET_ZRWKP_OPPORTUNITYLIST");
        searchFor(opportunities->filter(), QStringLiteral("wartung"));
        ASSERT_TRUE(waitUntil([&] {
            return opportunities->messageText() == "Verkaufschancen konnten nicht geladen werden.";
        }));
        EXPECT_EQ(opportunities->filter()->text(), "wartung");
        QTest::keyClick(opportunities->filter()->searchRow()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return opportunities->showsRows(); }));
    }

    ASSERT_TRUE(openTab(QStringLiteral("offers")));
    auto *offers = findIn<SalesOffersTab>(QStringLiteral("SalesOffersTab"));
    ASSERT_NE(offers, nullptr);
    // The same check for the offers tab's request, without a blank search between the faults.
    for (const AnswerFault &fault : answerFaults()) {
        SCOPED_TRACE(fault.name);
        fault.apply(sim.faults(), "GET_ZRWKP_JOBS4SALES");
        searchFor(offers->filter(), QStringLiteral("Kessler"));
        ASSERT_TRUE(waitUntil([&] { return offers->messageText() == "Suche fehlgeschlagen."; }));
        EXPECT_EQ(offers->filter()->text(), "Kessler");
        QTest::keyClick(offers->filter()->searchRow()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return offers->showsRows(); }));
    }
}

// An expired token: with kept credentials the app logs in again unseen and the search goes
// through; without them the search fails with its message and the term stays. Kept credentials
// last, since they would log the restarted app in by themselves.
TEST_F(SalesScreensE2E, AnExpiredSessionSearchesOnWithKeptCredentialsAndFailsWithoutThem) {
    // Runs first without kept credentials, then with them, each time starting the app anew.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        start();
        logInThroughTheForm("m.keller", keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        openSalesTab("jobs_nav");
        auto *jobs = findIn<SalesJobsTab>(QStringLiteral("SalesJobsTab"));
        ASSERT_NE(jobs, nullptr);
        // The simulator's tokens for the demo account expire just before the search.
        sim.faults().expireTokens("demo");
        searchFor(jobs->filter(), QStringLiteral("Prüfung"));
        if (keep) {
            ASSERT_TRUE(waitUntil([&] { return jobs->showsRows(); }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return jobs->messageText() == "Suche fehlgeschlagen."; }));
            EXPECT_EQ(jobs->filter()->text(), "Prüfung");
        }
    }
}

TEST_F(SalesScreensE2E, ASearchOfTwoThousandCharactersGoesOutUnchanged) {
    openSalesTab("jobs_nav");
    auto *jobs = findIn<SalesJobsTab>(QStringLiteral("SalesJobsTab"));
    ASSERT_NE(jobs, nullptr);
    // Eight characters repeated 250 times; "ü" counts as one QChar, so the size is 2000.
    const QString term = QStringLiteral("Prüfung-").repeated(250);
    ASSERT_EQ(term.size(), 2000);
    searchFor(jobs->filter(), term);
    ASSERT_TRUE(waitUntil([&] { return jobs->messageText() == "Keine Treffer."; }));
    // The filter parameter of the last jobs request equals the whole term, and the field keeps it.
    EXPECT_EQ(QString::fromStdString(sim.lastRequest("GET_ZRWKP_JOBS4SALES")->text("filter")), term);
    EXPECT_EQ(jobs->filter()->text(), term);
}

} // namespace
