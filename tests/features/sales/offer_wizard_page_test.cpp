/*
 * Drives the offer wizard page through a real window, navigator and router view. A fake portal
 * answers the template, contact and offer-request types with scripted XML envelopes. open() pushes
 * the page for company c-1 and waits for loading to end. Tests then type into price fields, click
 * rows and pickers, press keys, and read back the fields, the dialogs found by openDialog and the
 * request bodies the portal kept. Holding a request lets a test look at the page while it is busy
 * submitting.
 */
#include "features/sales/offer_picker_field.h"
#include "features/sales/offer_position_row.h"
#include "features/sales/offer_wizard_page.h"
#include "sales_fake_portal.h"

#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "navigation/router_view.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using feature_testing::openDialog;
using feature_testing::waitUntil;
using sales_testing::salesEnvelope;
using sales_testing::SalesFakePortal;

// These are the request types by which the fake portal keys its answers and its kept bodies.
const QString kTemplates = QStringLiteral("GET_ZRWKP_OFFERTEMPLATES4SALES");
const QString kContacts = QStringLiteral("GET_ZRWKP_CONTACTLIST");
const QString kOfferRequest = QStringLiteral("SET_ZRWKP_OFFERREQUEST");

// Builds one position element whose guid is "g-" plus its name. A null value leaves out value1,
// which the page shows as a price of 0,00.
QByteArray offerWizardPosition(const char *article, const char *name, const char *value, const char *description = "") {
    QByteArray xml = QByteArray("<jobposition><guid>g-") + name + "</guid><name>" + name + "</name><articlenr>" +
                     article + "</articlenr><description>" + description + "</description>";
    if (value)
        xml += QByteArray("<value1>") + value + "</value1>";
    return xml + "</jobposition>";
}

// Three templates in an order other than by title; the first by title has three positions.
QByteArray offerWizardTemplates() {
    return "<offertemplatelist>"
           "<offertemplate><offertemplatetitle>Wartung</offertemplatetitle><jobpositions>" +
           offerWizardPosition("W-1", "Kompressor", "380.00") +
           "</jobpositions></offertemplate>"
           "<offertemplate><offertemplatetitle>Brandschutz</offertemplatetitle><jobpositions>" +
           offerWizardPosition("BS-1", "Klappe", "28.5", "nach Norm") + offerWizardPosition("", "Pauschale", nullptr) +
           offerWizardPosition("BS-9", "Doku", "120") +
           "</jobpositions></offertemplate>"
           "<offertemplate><offertemplatetitle>Sortierung</offertemplatetitle></offertemplate>"
           "</offertemplatelist>";
}

// Holds one person and one organisation; the page keeps only the person.
QByteArray offerWizardPersons() {
    return "<contactlist>"
           "<contact><guid>p-1</guid><contacttype>person</contacttype><firstname>Anna</firstname>"
           "<lastname>Berg</lastname></contact>"
           "<contact><guid>o-1</guid><contacttype>organisation</contacttype><companyname>Werk</companyname></contact>"
           "</contactlist>";
}

// Returns the text between the first <name> and the following </name> of a request body. A
// self-closing tag is not found, which is why the person guid is checked separately.
QString offerWizardField(const QString &body, const char *name) {
    const QString open = QStringLiteral("<%1>").arg(QLatin1String(name));
    return body.section(open, 1).section(QStringLiteral("</%1>").arg(QLatin1String(name)), 0, 0);
}

class OfferWizardPageTest : public ::testing::Test {
protected:
    // German is set before the page exists, so its texts start in German. The portal is installed
    // and answered before open(), so the first loads already get these envelopes. A plain Page is
    // pushed first, so the wizard opens over another page.
    OfferWizardPageTest() {
        ActiveLanguage::instance().set(QStringLiteral("de"));
        sales_testing::installPortal(shell.container, portal);
        portal->answer(kTemplates, salesEnvelope("200", offerWizardTemplates()));
        portal->answer(kContacts, salesEnvelope("200", offerWizardPersons()));
        portal->answer(kOfferRequest, salesEnvelope("200"));
        window.resize(1000, 800);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RouterView(navigator));
        navigator.push<bool>(new Page);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Pushes the wizard for a company and waits until it loaded.
    OfferWizardPage *open() {
        Contact company{.guid = QStringLiteral("c-1"), .contactType = QStringLiteral("organisation"),
                        .companyName = QStringLiteral("Kessler")};
        page = new OfferWizardPage(shell.container, company);
        // Kept so a test can await what the wizard returns once it is closed.
        result = navigator.push<bool>(page);
        EXPECT_TRUE(waitUntil([this] { return !page->isLoading(); }));
        return page;
    }

    QStringList prices() const {
        QStringList texts;
        for (OfferPositionRow *row : page->positionRows())
            texts << row->priceField()->text();
        return texts;
    }

    void typePrice(int row, const QString &text) {
        AppFormTextField *field = page->positionRows().at(row)->priceField();
        // Selecting first makes the typed keys replace the field's text, as a user would.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    shell_testing::ShellContainer shell;
    std::shared_ptr<SalesFakePortal> portal = std::make_shared<SalesFakePortal>();
    Navigator navigator;
    QWidget window;
    OfferWizardPage *page = nullptr;
    // Stays empty until open() pushes the page.
    std::optional<QCoro::Task<std::optional<bool>>> result;
};

TEST_F(OfferWizardPageTest, LoadsTemplatesInTitleOrderAndPersonsOnlyWithPricesWithADecimalComma) {
    open();
    ASSERT_TRUE(page->loadError().isEmpty()) << page->loadError().toStdString();
    QStringList titles;
    for (const OfferTemplate &offerTemplate : page->templates())
        titles << offerTemplate.title;
    // Templates are sorted by title, and the first one fills the picker and the title field; the
    // company name fills the sales contact.
    EXPECT_EQ(titles, (QStringList{"Brandschutz", "Sortierung", "Wartung"}));
    EXPECT_EQ(page->templatePicker()->text(), "Brandschutz");
    EXPECT_EQ(page->titleField()->text(), "Brandschutz");
    EXPECT_EQ(page->salesContactField()->text(), "Kessler");
    ASSERT_EQ(page->persons().size(), 1);
    EXPECT_EQ(page->persons().first().guid, "p-1");
    // The stored values 28.5, none and 120 are shown with a decimal comma and two places.
    EXPECT_EQ(prices(), (QStringList{"28,50", "0,00", "120,00"}));
    EXPECT_EQ(page->positionsHeading()->text(), "Positionen (3)");
    EXPECT_TRUE(page->okButton()->isEnabled());
    EXPECT_TRUE(page->templatePicker()->hasFocus());
    // The contacts request carries the company's guid as the parent contact guid.
    EXPECT_TRUE(portal->sent(kContacts).first().contains("<parentcontactguid>c-1</parentcontactguid>"));
}

TEST_F(OfferWizardPageTest, ALoadFailureShowsItsTextWithoutTheBottomBarAndLeavingStillAsks) {
    // The message text of a 500 answer becomes the load error shown on the page.
    portal->answer(kContacts, salesEnvelope("500", {}, "Fehler"));
    open();
    EXPECT_EQ(page->loadError(), "Fehler");
    EXPECT_FALSE(page->okButton()->isVisible());
    // Escape still asks whether to abandon the creation, even though nothing loaded.
    QTest::keyClick(page, Qt::Key_Escape);
    ModalOverlay *question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = openDialog(window)) != nullptr; }));
    EXPECT_TRUE(feature_testing::dialogText(*question).contains("Erstellung abbrechen"));
}

TEST_F(OfferWizardPageTest, EditedPricesAreSentNormalisedAndARemovalReformatsAndMovesTheFocus) {
    open();
    typePrice(0, QStringLiteral("1.234,5"));
    typePrice(1, QStringLiteral("12.5"));
    typePrice(2, QStringLiteral("abc"));
    // The fields keep the typed text while each position stores the normalised price: "1.234,5" as
    // 1234.50, "12.5" as 12.50, and the unreadable "abc" as 0.
    EXPECT_EQ(prices(), (QStringList{"1.234,5", "12.5", "abc"})) << "fields keep what was typed";
    EXPECT_EQ(page->positions().at(0).value1, "1234.50");
    EXPECT_EQ(page->positions().at(1).value1, "12.50");
    EXPECT_EQ(page->positions().at(2).value1, "0");

    // Removing a row redraws the others from their stored values, so "abc" now reads 0,00. Focus
    // goes to the next row's price, else the previous one, else Cancel.
    page->positionRows().at(1)->deleteButton()->click();
    EXPECT_EQ(prices(), (QStringList{"1234,50", "0,00"}));
    EXPECT_TRUE(page->positionRows().at(1)->priceField()->hasFocus()) << "the next row's price";
    page->positionRows().at(1)->deleteButton()->click();
    EXPECT_TRUE(page->positionRows().at(0)->priceField()->hasFocus()) << "else the previous";
    page->positionRows().at(0)->deleteButton()->click();
    EXPECT_TRUE(page->cancelButton()->hasFocus()) << "else Cancel";
    EXPECT_TRUE(page->noPositionsMessage()->isVisible());
    EXPECT_EQ(page->positionsHeading()->text(), "Positionen (0)");
}

TEST_F(OfferWizardPageTest, SubmitIsBusyIgnoresLeavingAndSendsTheTemplateTitleForABlankOne) {
    open();
    // A title of only spaces is replaced by the template title in the request.
    page->titleField()->setText(QStringLiteral("   "));
    typePrice(0, QStringLiteral("12,5"));
    // Holding the answer keeps the submission pending, so the busy state can be checked.
    portal->hold(kOfferRequest);
    QTest::keyClick(page->titleField(), Qt::Key_Return);
    EXPECT_FALSE(page->isSubmitting()) << "Enter in a field never submits";
    // Only Ctrl+Enter submits from a field.
    QTest::keyClick(page->titleField(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(page->isSubmitting());
    EXPECT_TRUE(page->okButton()->isBusy());
    // Both Escape and Cancel are ignored while submitting: no question opens and the page stays
    // current.
    QTest::keyClick(page, Qt::Key_Escape);
    page->cancelButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(openDialog(window), nullptr) << "no leaving while the offer is being created";
    EXPECT_EQ(navigator.currentPage(), page);

    portal->release(kOfferRequest);
    ModalOverlay *info = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (info = openDialog(window)) != nullptr; }));
    EXPECT_TRUE(feature_testing::dialogText(*info).contains("Rahmenagebot wurde erstellt"));
    const QString body = portal->sent(kOfferRequest).first();
    EXPECT_EQ(offerWizardField(body, "offerrequesttitle"), "Brandschutz");
    EXPECT_EQ(offerWizardField(body, "clientguid"), "c-1");
    // No person was chosen, so the person guid is sent empty, in either XML form.
    EXPECT_TRUE(body.contains("<clientpersonguid/>") || body.contains("<clientpersonguid></clientpersonguid>"));
    EXPECT_TRUE(body.contains("<value1>12.50</value1>"));
    // Closing the info dialog finishes the wizard, whose navigation result is then true.
    QTest::keyClick(info->focusWidget() ? info->focusWidget() : info, Qt::Key_Escape);
    EXPECT_EQ(testing_support::runTask(std::move(*result)), std::optional<bool>(true));
}

TEST_F(OfferWizardPageTest, AFailedSubmitKeepsEntriesAndGuidUntilTheEntriesChange) {
    open();
    // A 423 answer with a message makes every later submission in this test fail.
    portal->answer(kOfferRequest, salesEnvelope("423", {}, "Gesperrt"));
    page->titleField()->setText(QStringLiteral("Mein Angebot"));
    typePrice(2, QStringLiteral("99"));
    // Deleting the first row leaves Pauschale and Doku, whose fields are redrawn as 0,00 and
    // 99,00.
    page->positionRows().at(0)->deleteButton()->click();
    page->formScroll()->verticalScrollBar()->setValue(page->formScroll()->verticalScrollBar()->maximum());
    const int scrolled = page->formScroll()->verticalScrollBar()->value();

    testing_support::runTask(page->submit());
    EXPECT_FALSE(page->isSubmitting());
    const QString firstGuid = page->requestGuid();
    EXPECT_EQ(page->titleField()->text(), "Mein Angebot");
    EXPECT_EQ(prices(), (QStringList{"0,00", "99,00"})) << "the removal reformatted";
    EXPECT_EQ(page->formScroll()->verticalScrollBar()->value(), scrolled);
    auto *message = window.findChild<SnackbarView *>();
    ASSERT_NE(message, nullptr);
    // The snackbar joins the save-failed text with the portal's message.
    EXPECT_EQ(message->message(), "Speichern fehlgeschlagen.: Gesperrt");

    // A retry with unchanged entries reuses the request guid. A price change creates a new one,
    // and all three attempts reach the portal.
    testing_support::runTask(page->submit());
    EXPECT_EQ(page->requestGuid(), firstGuid) << "an unchanged retry keeps its GUID";
    typePrice(0, QStringLiteral("5"));
    testing_support::runTask(page->submit());
    EXPECT_NE(page->requestGuid(), firstGuid);
    const QStringList sent = portal->sent(kOfferRequest);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(offerWizardField(sent.at(0), "guid"), offerWizardField(sent.at(1), "guid"));
}

TEST_F(OfferWizardPageTest, AnEscapeInASheetClosesOnlyTheSheetAndReChoosingKeepsTheEdits) {
    open();
    page->titleField()->setText(QStringLiteral("Eigener Titel"));
    typePrice(0, QStringLiteral("7"));
    page->templatePicker()->setFocus();
    // Space on the focused picker opens the template sheet, and Escape there closes just the
    // sheet, without the leave question.
    QTest::keyClick(page->templatePicker(), Qt::Key_Space);
    ModalOverlay *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = openDialog(window)) != nullptr; }));
    QTest::keyClick(sheet->focusWidget() ? sheet->focusWidget() : sheet, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return openDialog(window) == nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(openDialog(window), nullptr) << "the page did not ask to be left";
    EXPECT_EQ(navigator.currentPage(), page);

    // Choosing the selected template again changes nothing; another one replaces everything.
    for (const auto &[index, title, price] : {std::tuple{0, "Eigener Titel", "7"}, std::tuple{2, "Wartung", "380,00"}}) {
        QTest::keyClick(page->templatePicker(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return (sheet = openDialog(window)) != nullptr; }));
        // Action 0 is the template already chosen, so the edited title and price stay. Action 2,
        // Wartung, replaces them with its own title and 380,00.
        sheet->findChildren<QPushButton *>(QStringLiteral("sheetAction")).at(index)->click();
        ASSERT_TRUE(waitUntil([&] { return openDialog(window) == nullptr; }));
        // The wait's result is not checked, since for index 0 the selection is already 0.
        waitUntil([&] { return page->selectedTemplate() == index; }, 1000);
        EXPECT_EQ(page->titleField()->text(), QString::fromUtf8(title));
        EXPECT_EQ(prices().first(), QString::fromUtf8(price));
    }
}

TEST_F(OfferWizardPageTest, ThePersonPickerChoosesAndClearsAndALanguageSwitchRelabels) {
    open();
    page->personPicker()->click();
    ModalOverlay *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = openDialog(window)) != nullptr; }));
    // The first action is Anna Berg, shown as "last, first"; clearing brings back the dash and no
    // selection.
    sheet->findChildren<QPushButton *>(QStringLiteral("sheetAction")).first()->click();
    ASSERT_TRUE(waitUntil([&] { return page->selectedPerson().has_value(); }));
    EXPECT_EQ(page->personPicker()->text(), "Berg, Anna");
    EXPECT_TRUE(page->clearPersonButton()->isVisible());
    page->clearPersonButton()->click();
    EXPECT_EQ(page->personPicker()->text(), "—");
    EXPECT_FALSE(page->selectedPerson().has_value());

    // Switching the language relabels the open page's title, heading count and buttons without
    // reopening it.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(page->scaffold()->titleBar()->title(), "Offer assistant for framework offers");
    EXPECT_EQ(page->positionsHeading()->text(), "Positions (3)");
    EXPECT_EQ(page->cancelButton()->text(), "Cancel");
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(page->cancelButton()->text(), "Abbrechen");
}

TEST_F(OfferWizardPageTest, WithoutTemplatesOrPersonsThePickersShowADashAndOkStaysDisabled) {
    // With empty lists, both pickers show a dash, the no-positions message shows and OK is
    // disabled; clicking the person picker opens no sheet.
    portal->answer(kTemplates, salesEnvelope("200", "<offertemplatelist/>"));
    portal->answer(kContacts, salesEnvelope("200", "<contactlist/>"));
    open();
    EXPECT_EQ(page->templatePicker()->text(), "—");
    EXPECT_EQ(page->personPicker()->text(), "—");
    EXPECT_TRUE(page->noPositionsMessage()->isVisible());
    EXPECT_FALSE(page->okButton()->isEnabled());
    page->personPicker()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(openDialog(window), nullptr);
}

} // namespace
