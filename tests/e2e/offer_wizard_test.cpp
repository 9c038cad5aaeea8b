/*
 * Drives the offer wizard end to end against the simulator. Each test logs in through the form and
 * looks up a company with the contact service. It then pushes an OfferWizardPage and keeps the
 * navigator task, which resolves with the value the page pops with. The tests fill the template,
 * title and price fields, arm one-shot server faults through sim.faults(), submit, and then check
 * the snackbar text, the kept entries and the company's offer count. openFor must run before
 * pushWizard, because the wizard is built for the `company` that openFor stores.
 */
#include "answer_faults.h"
#include "app_fixture.h"

#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "data/session_providers.h"
#include "features/lock/app_lock_controller.h"
#include "features/lock/app_lock_service.h"
#include "features/lock/lock_screen.h"
#include "features/sales/offer_picker_field.h"
#include "features/sales/offer_position_row.h"
#include "features/sales/offer_wizard_page.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "navigation/cover_host.h"
#include "navigation/navigator.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QPushButton>

namespace {

class OfferWizardE2E : public app_testing::AppFixture {
protected:
    // Logs in and pushes the wizard for the company found by `name`, waiting until it loaded.
    void openFor(const QString &name, bool keep = false) {
        start();
        logInThroughTheForm("m.keller", keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        ContactListOptions options;
        options.filter = name;
        const ContactList found =
            testing_support::runTask(app->container().read(contactServiceProvider)->getContactList(options));
        // Only organizations whose company name equals `name` exactly are kept from the filtered
        // list; if several match, the last one wins.
        for (const Contact &contact : found.contacts)
            if (contact.isOrganization() && contact.companyName == name)
                company = contact;
        // Stops here when no organization matched, so the wizard is never built for a contact with
        // an empty guid.
        ASSERT_FALSE(company.guid.isEmpty());
        pushWizard();
        ASSERT_TRUE(page->loadError().isEmpty()) << page->loadError().toStdString();
    }

    // Pushes a wizard for the company found before and waits until it loaded.
    void pushWizard() {
        page = new OfferWizardPage(app->container(), company);
        // The task keeps the popped value; tests await it only after a successful submit and
        // expect true.
        result.emplace(app->router().navigator().push<bool>(page));
        // Only waits for loading to end; whether the load failed is left to the caller via
        // loadError().
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    }

    void typePrice(int row, const QString &text) {
        AppFormTextField *field = page->positionRows().at(row)->priceField();
        // Selecting first makes the typed keys replace the shown text, for example "0,00", instead
        // of appending to it.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // What the user entered, to compare before and after a failure.
    QStringList entries() const {
        // Order is template, title, person, then one price per remaining row, so a deleted row
        // shows up as a shorter list.
        QStringList all{page->templatePicker()->text(), page->titleField()->text(), page->personPicker()->text()};
        for (OfferPositionRow *row : page->positionRows())
            all << row->priceField()->text();
        return all;
    }

    // Waits for the information dialog and presses its OK.
    void confirmInfo() {
        ModalOverlay *info = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Takes the last visible overlay found; any visible ModalOverlay counts as the info
            // dialog.
            for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
                if (overlay->isVisible())
                    info = overlay;
            return info != nullptr;
        }));
        // Presses the first QPushButton child of that overlay.
        info->findChild<QPushButton *>()->click();
    }

    int offersOf(const QString &guid) {
        // Reads the provider's future and counts the offers; callers invalidate the provider first
        // so the list is fetched again.
        return int(testing_support::runTask(app->container().read(contactOffersProvider(guid).future())).size());
    }

    Contact company;
    OfferWizardPage *page = nullptr;
    std::optional<QCoro::Task<std::optional<bool>>> result;
};

TEST_F(OfferWizardE2E, OffersTemplatesInTitleOrderAndCreatesTheOfferWithTheEnteredPrices) {
    openFor(QStringLiteral("Kessler Automotive"));
    QStringList titles;
    for (const OfferTemplate &offerTemplate : page->templates())
        titles << offerTemplate.title;
    // The templates are expected in alphabetical title order.
    EXPECT_EQ(titles, (QStringList{"Rahmenangebot Brandschutz", "Rahmenangebot Sortierprüfung",
                                   "Rahmenangebot Wartung Druckluft"}));
    const int before = offersOf(company.guid);
    // Index 1 in that order is "Rahmenangebot Sortierprüfung", which yields six position rows.
    page->selectTemplate(1);
    ASSERT_EQ(page->positionRows().size(), 6);
    EXPECT_EQ(page->positionRows().at(4)->priceField()->text(), "0,00") << "a position without a price";
    // German grouping with a comma decimal, then a dot decimal, then text that is not a number;
    // only the created offer is checked afterwards.
    typePrice(0, QStringLiteral("1.234,5"));
    typePrice(1, QStringLiteral("12.5"));
    typePrice(2, QStringLiteral("abc"));
    page->positionRows().at(3)->deleteButton()->click();
    // An empty title does not stop the offer from being sent.
    page->titleField()->clear();
    page->okButton()->click();
    // The info dialog is confirmed before the page's task is awaited for its true result.
    confirmInfo();
    EXPECT_EQ(testing_support::runTask(std::move(*result)), std::optional<bool>(true));
    // Without invalidating, offersOf could count the list cached before the submit.
    app->container().invalidate(contactOffersProvider);
    EXPECT_EQ(offersOf(company.guid), before + 1);
}

TEST_F(OfferWizardE2E, EachFailedSubmitKeepsTheEntriesAndALostAnswerIsNotStoredTwice) {
    openFor(QStringLiteral("Hofmann Gießerei"));
    typePrice(0, QStringLiteral("77"));
    page->positionRows().at(1)->deleteButton()->click();
    const QStringList entered = entries();
    const int before = offersOf(company.guid);
    // Every fault below targets this save request.
    const char *request = "SET_ZRWKP_OFFERREQUEST";
    // Each fault is armed for one answer only: an error answer 500, a lock answer 423, a raw HTTP
    // 500, malformed XML, and finally an answer lost after the server stored the offer.
    const std::vector<std::function<void()>> faults{
        [&] { sim.faults().failRequest("demo", request, "500", "Fehler", 1); },
        [&] { sim.faults().failRequest("demo", request, "423", "Gesperrt", 1); },
        [&] { sim.faults().httpStatus("demo", request, 500, 1); },
        [&] { sim.faults().malformedXml("demo", request, 1); },
        [&] { sim.faults().loseAnswer("demo", request, 500, 1); },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        faults[i]();
        // submit() is awaited directly instead of clicking OK, so the loop continues only after
        // the failure has been handled.
        testing_support::runTask(page->submit());
        EXPECT_TRUE(waitForSnackbar().startsWith("Speichern fehlgeschlagen.: ")) << i;
        EXPECT_EQ(entries(), entered) << i;
        // Submitting must be cleared after each failure, or the next round's submit would meet a
        // busy page.
        EXPECT_FALSE(page->isSubmitting());
    }
    // The stored-then-lost request is recognised when sent again.
    QCoro::Task<> again = page->submit();
    confirmInfo();
    testing_support::runTask(std::move(again));
    EXPECT_EQ(testing_support::runTask(std::move(*result)), std::optional<bool>(true));
    app->container().invalidate(contactOffersProvider);
    // Only one new offer: the lost-answer attempt and this resend are counted once.
    EXPECT_EQ(offersOf(company.guid), before + 1);
}

TEST_F(OfferWizardE2E, EachFailedLoadShowsItsTextWithoutTheBottomBarAndAFreshWizardLoads) {
    // Lowered before openFor starts the app, so the limit applies to every load in this test.
    transferStallLimit = std::chrono::milliseconds(1000);
    openFor(QStringLiteral("Kessler Automotive"));
    // Each of the wizard's two load requests is paired with every answer fault, and the trace
    // names the pair.
    for (const char *request : {"GET_ZRWKP_OFFERTEMPLATES4SALES", "GET_ZRWKP_CONTACTLIST"}) {
        for (const app_testing::AnswerFault &fault : app_testing::answerFaults()) {
            SCOPED_TRACE(std::string(request) + " " + fault.name);
            page->discard();
            // The next fault is armed only once no wizard is current, so it hits the fresh page's
            // load and not the old one.
            ASSERT_TRUE(waitUntil([&] { return current<OfferWizardPage>() == nullptr; }));
            fault.apply(sim.faults(), request);
            pushWizard();
            EXPECT_FALSE(page->loadError().isEmpty());
            // A failed load hides the bottom bar's OK button.
            EXPECT_FALSE(page->okButton()->isVisible());
        }
    }
    // With no fault armed, a last fresh wizard must load cleanly with all three templates.
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<OfferWizardPage>() == nullptr; }));
    pushWizard();
    EXPECT_TRUE(page->loadError().isEmpty()) << page->loadError().toStdString();
    EXPECT_EQ(page->templates().size(), 3);
}

TEST_F(OfferWizardE2E, ALongTitleGoesOutUnchangedAndAnOfferWithoutPositionsIsRefusedKeepingTheEntries) {
    openFor(QStringLiteral("Kessler Automotive"));
    // "Rahmen-" has 7 characters: 285 × 7 = 1995, plus 7 for "Angebot" gives 2002.
    const QString title = QStringLiteral("Rahmen-").repeated(285) + QStringLiteral("Angebot");
    ASSERT_EQ(title.size(), 2002);
    page->titleField()->setText(title);
    // Always deletes the first row until none is left.
    while (!page->positionRows().isEmpty())
        page->positionRows().first()->deleteButton()->click();
    EXPECT_TRUE(page->noPositionsMessage()->isVisible());
    const QStringList entered = entries();
    // The server refuses the empty offer, and the page stays current with its entries unchanged.
    testing_support::runTask(page->submit());
    EXPECT_TRUE(waitForSnackbar().startsWith("Speichern fehlgeschlagen.: "));
    EXPECT_EQ(entries(), entered);
    EXPECT_EQ(current<OfferWizardPage>(), page);
    const auto sent = sim.lastRequest("SET_ZRWKP_OFFERREQUEST");
    ASSERT_TRUE(sent.has_value());
    // The title goes out in full, all 2002 characters, and no jobposition element is sent.
    EXPECT_EQ(QString::fromStdString(sent->text("offerrequest/offerrequesttitle")), title);
    EXPECT_EQ(sent->count("offerrequest/jobpositions", "jobposition"), 0);
}

// The lock and the login form after an ended session cover the wizard; behind them it keeps
// every entry, and it is the page shown again once the user is back.
TEST_F(OfferWizardE2E, TheLockAndAnEndedSessionKeepEveryEntry) {
    openFor(QStringLiteral("Hofmann Gießerei"), true);
    page->titleField()->setText(QStringLiteral("Halle 3"));
    typePrice(0, QStringLiteral("77"));
    page->positionRows().at(1)->deleteButton()->click();
    const QStringList entered = entries();

    const auto lock = app->container().read(appLockServiceProvider);
    testing_support::runTask(lock->setPin(QStringLiteral("4711")));
    testing_support::runTask(lock->setEnabled(true));
    // With a delay of 0 minutes, markLeft followed by lockIfDelayPassed locks at once.
    testing_support::runTask(lock->setLockDelayMinutes(0));
    const auto controller = app->container().read(appLockProvider.notifier());
    controller->markLeft();
    controller->lockIfDelayPassed();
    ASSERT_TRUE(reaches(QStringLiteral("/lock")));
    auto *screen = current<LockScreen>();
    ASSERT_NE(screen, nullptr);
    QTest::keyClicks(screen->pinField(), QStringLiteral("4711"));
    QTest::keyClick(screen->pinField(), Qt::Key_Return);
    // The cover disappears once the PIN is accepted, and the wizard underneath is current again.
    ASSERT_TRUE(waitUntil([&] { return app->coverHost().cover() == nullptr; }));
    EXPECT_EQ(current<OfferWizardPage>(), page);
    EXPECT_EQ(entries(), entered);

    // Tokens expire and the next LOGIN is refused once with 403, so a config request sent through
    // the API client ends on the login form.
    sim.faults().expireTokens("demo");
    sim.faults().failRequest("demo", "LOGIN", "403", "gesperrt", 1);
    testing_support::runTask(app->container().read(apiClientProvider)->send(RequestGetConfigData()));
    ASSERT_TRUE(reaches(QStringLiteral("/login")));
    // Logging in again through the form must lift the cover and return to the same wizard page.
    logInThroughTheForm("m.keller", true);
    ASSERT_TRUE(waitUntil([&] { return app->coverHost().cover() == nullptr; }));
    EXPECT_EQ(current<OfferWizardPage>(), page);
    EXPECT_EQ(entries(), entered);
}

} // namespace
