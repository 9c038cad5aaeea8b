#include "app_fixture.h"

#include "data/contact_providers.h"
#include "data/sales_providers.h"
#include "features/sales/offer_picker_field.h"
#include "features/sales/offer_position_row.h"
#include "features/sales/offer_wizard_page.h"
#include "navigation/navigator.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QPushButton>

namespace {

class OfferWizardE2E : public app_testing::AppFixture {
protected:
    // Logs in and pushes the wizard for the company found by `name`, waiting until it loaded.
    void openFor(const QString &name) {
        start();
        logInThroughTheForm("m.keller", false);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        ContactListOptions options;
        options.filter = name;
        const ContactList found =
            testing_support::runTask(app->container().read(contactServiceProvider)->getContactList(options));
        for (const Contact &contact : found.contacts)
            if (contact.isOrganization() && contact.companyName == name)
                company = contact;
        ASSERT_FALSE(company.guid.isEmpty());
        page = new OfferWizardPage(app->container(), company);
        result.emplace(app->router().navigator().push<bool>(page));
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
        ASSERT_TRUE(page->loadError().isEmpty()) << page->loadError().toStdString();
    }

    void typePrice(int row, const QString &text) {
        AppFormTextField *field = page->positionRows().at(row)->priceField();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // What the user entered, to compare before and after a failure.
    QStringList entries() const {
        QStringList all{page->templatePicker()->text(), page->titleField()->text(), page->personPicker()->text()};
        for (OfferPositionRow *row : page->positionRows())
            all << row->priceField()->text();
        return all;
    }

    // Waits for the information dialog and presses its OK.
    void confirmInfo() {
        ModalOverlay *info = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
                if (overlay->isVisible())
                    info = overlay;
            return info != nullptr;
        }));
        info->findChild<QPushButton *>()->click();
    }

    int offersOf(const QString &guid) {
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
    EXPECT_EQ(titles, (QStringList{"Rahmenangebot Brandschutz", "Rahmenangebot Sortierprüfung",
                                   "Rahmenangebot Wartung Druckluft"}));
    const int before = offersOf(company.guid);
    page->selectTemplate(1);
    ASSERT_EQ(page->positionRows().size(), 6);
    EXPECT_EQ(page->positionRows().at(4)->priceField()->text(), "0,00") << "a position without a price";
    typePrice(0, QStringLiteral("1.234,5"));
    typePrice(1, QStringLiteral("12.5"));
    typePrice(2, QStringLiteral("abc"));
    page->positionRows().at(3)->deleteButton()->click();
    page->titleField()->clear();
    page->okButton()->click();
    confirmInfo();
    EXPECT_EQ(testing_support::runTask(std::move(*result)), std::optional<bool>(true));
    app->container().invalidate(contactOffersProvider);
    EXPECT_EQ(offersOf(company.guid), before + 1);
}

TEST_F(OfferWizardE2E, EachFailedSubmitKeepsTheEntriesAndALostAnswerIsNotStoredTwice) {
    openFor(QStringLiteral("Hofmann Gießerei"));
    typePrice(0, QStringLiteral("77"));
    page->positionRows().at(1)->deleteButton()->click();
    const QStringList entered = entries();
    const int before = offersOf(company.guid);
    const char *request = "SET_ZRWKP_OFFERREQUEST";
    const std::vector<std::function<void()>> faults{
        [&] { sim.faults().failRequest("demo", request, "500", "Fehler", 1); },
        [&] { sim.faults().failRequest("demo", request, "423", "Gesperrt", 1); },
        [&] { sim.faults().httpStatus("demo", request, 500, 1); },
        [&] { sim.faults().malformedXml("demo", request, 1); },
        [&] { sim.faults().loseAnswer("demo", request, 500, 1); },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        faults[i]();
        testing_support::runTask(page->submit());
        EXPECT_TRUE(waitForSnackbar().startsWith("Speichern fehlgeschlagen.: ")) << i;
        EXPECT_EQ(entries(), entered) << i;
        EXPECT_FALSE(page->isSubmitting());
    }
    // The stored-then-lost request is recognised when sent again.
    QCoro::Task<> again = page->submit();
    confirmInfo();
    testing_support::runTask(std::move(again));
    EXPECT_EQ(testing_support::runTask(std::move(*result)), std::optional<bool>(true));
    app->container().invalidate(contactOffersProvider);
    EXPECT_EQ(offersOf(company.guid), before + 1);
}

} // namespace
