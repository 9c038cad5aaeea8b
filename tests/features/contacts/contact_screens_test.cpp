/*
 * Behaviour tests for the contact screens against a fake sales portal. They cover placeholder
 * texts and local state filtering in the contacts tab, which tabs and actions a detail page offers
 * for each kind of contact, opening a contact by guid, the editor's checks and the body it sends,
 * and statistics with a retry. Each test starts in German with the default search result and a
 * successful save answer registered. The window holds a router view over the navigator with an
 * empty base page and is made active so focus and key clicks reach its widgets. Tests that
 * register their own answers for the same operation replace these defaults, and they inspect the
 * requests the portal recorded.
 */
#include "data/contact_providers.h"
#include "features/contacts/contact_action_button.h"
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_edit_page.h"
#include "features/contacts/contact_header_card.h"
#include "features/contacts/contact_records_view.h"
#include "features/contacts/contact_statistics_page.h"
#include "features/contacts/contact_tab_strip.h"
#include "features/contacts/contacts_tab.h"
#include "features/contacts/open_contact_by_guid.h"
#include "features/sales/sales_fake_portal.h"
#include "features/sales/sales_filter_header.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "navigation/router_view.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/app_search_row.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using feature_testing::waitUntil;
using sales_testing::salesEnvelope;
using sales_testing::SalesFakePortal;

// Operation names shared by the answers the portal gives and the requests the tests read back from
// it.
const QString kContactList = QStringLiteral("GET_ZRWKP_CONTACTLIST");
const QString kSetContact = QStringLiteral("SET_ZRWKP_CONTACT");
const QString kStatistics = QStringLiteral("GET_ZRWKP_CONTACTSALESSTATISTICS");

QByteArray contactScreensList(const QByteArray &contacts) { return "<contactlist>" + contacts + "</contactlist>"; }

// A company without code and address, a person without position whose address is state and
// country, and a company of another state with a parent.
QByteArray contactScreensSearchResult() {
    // c-1 has state 10 and the name "Lead". p-1 has state 0 and no state name. c-2 has state 30, a
    // code and a parent, but no state name. The tab test relies on these differences.
    return contactScreensList(
        "<contact><guid>c-1</guid><contacttype>organisation</contacttype><companyname>Vogt</companyname>"
        "<workflowstate>10</workflowstate><workflowstatename>Lead</workflowstatename></contact>"
        "<contact><guid>p-1</guid><contacttype>person</contacttype><firstname>Anna</firstname><lastname>Berg</lastname>"
        "<address_postal_state>Baden-Württemberg</address_postal_state><address_postal_country>Deutschland"
        "</address_postal_country><workflowstate>0</workflowstate></contact>"
        "<contact><guid>c-2</guid><contacttype>organisation</contacttype><companyname>Werk</companyname>"
        "<code>W2</code><parent_id>7</parent_id><parent_fullname>Kessler AG</parent_fullname>"
        "<workflowstate>30</workflowstate></contact>");
}

// A company with id 7, legal form and city. The editor test expects its parent text to be built
// from these as "Kessler AG (Offenburg)".
Contact contactScreensCompany() {
    return Contact{.id = 7, .guid = QStringLiteral("c-7"), .contactType = QStringLiteral("organisation"),
                   .companyName = QStringLiteral("Kessler"), .legalForm = QStringLiteral("AG"),
                   .city = QStringLiteral("Offenburg"), .phoneBusiness1 = QStringLiteral("0781 1")};
}

// Collects the text of each cell that is not a widget, joining title and subtitle with " / ", for
// example "Vogt / Keine Adresse angegeben".
QStringList contactScreensCellTexts(AppGridRow *row) {
    QStringList texts;
    for (const AppGridCell::Content &cell : row->cells()) {
        if (!cell.widget)
            texts << (cell.title + (cell.subtitle ? QStringLiteral(" / ") + *cell.subtitle : QString()));
    }
    return texts;
}

class ContactScreensTest : public ::testing::Test {
protected:
    ContactScreensTest() {
        ActiveLanguage::instance().set(QStringLiteral("de"));
        sales_testing::installPortal(shell.container, portal);
        portal->answer(kContactList, salesEnvelope("200", contactScreensSearchResult()));
        portal->answer(kSetContact, salesEnvelope("200"));
        window.resize(1000, 800);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RouterView(navigator));
        navigator.push<bool>(new Page);
        window.show();
        // Without an active window, the key clicks sent to the tab strip would not reach it.
        QApplication::setActiveWindow(&window);
    }

    // Returns null when the current page is of another type. Tests wait on this to see a page open
    // or close.
    template<typename Screen> Screen *top() const { return qobject_cast<Screen *>(navigator.currentPage()); }

    // Every call overwrites pushed, so only the latest detail page's result task is kept.
    ContactDetailPage *showContact(Contact contact) {
        auto *page = new ContactDetailPage(shell.container, std::move(contact));
        pushed = navigator.push<bool>(page);
        return page;
    }

    // edited holds the task that yields the saved contact. The editor test runs it to read what
    // was saved.
    ContactEditPage *edit(Contact contact) {
        auto *page = new ContactEditPage(shell.container, std::move(contact));
        edited = navigator.push<Contact>(page);
        return page;
    }

    // Returns the message of the first visible snackbar, or an empty string when none is shown.
    QString snackbar() const {
        for (const SnackbarView *view : window.findChildren<SnackbarView *>()) {
            if (view->isVisible())
                return view->message();
        }
        return QString();
    }

    shell_testing::ShellContainer shell;
    std::shared_ptr<SalesFakePortal> portal = std::make_shared<SalesFakePortal>();
    Navigator navigator;
    QWidget window;
    std::optional<QCoro::Task<std::optional<bool>>> pushed;
    std::optional<QCoro::Task<std::optional<Contact>>> edited;
};

TEST_F(ContactScreensTest, PlaceholdersFillEmptyCellsAndTheStateFiltersWithoutARequest) {
    auto *tab = new ContactsTab(shell.container);
    tab->resize(1000, 700);
    tab->show();
    // The spaces around "a" are trimmed before sending, as the check on the filter element below
    // shows.
    tab->filter()->searchRow()->setText(QStringLiteral("  a  "));
    tab->filter()->searchRow()->searchButton()->click();
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    // All three rows must exist before their cells are read, which is why the third row is awaited
    // on top of the shown rows.
    ASSERT_TRUE(waitUntil([&] { return tab->grid()->rowWidget(2) != nullptr; }));
    EXPECT_EQ(contactScreensCellTexts(tab->grid()->rowWidget(0)),
              (QStringList{"Vogt / Keine Adresse angegeben", "Kein Kürzel", "Kein übergeordnetes Unternehmen",
                           "Lead"}));
    EXPECT_EQ(contactScreensCellTexts(tab->grid()->rowWidget(1)),
              (QStringList{"Berg, Anna / Baden-Württemberg, Deutschland", "Keine Position angegeben",
                           "Kein übergeordnetes Unternehmen", ""}));
    EXPECT_EQ(contactScreensCellTexts(tab->grid()->rowWidget(2)),
              (QStringList{"Werk / Keine Adresse angegeben", "W2", "Kessler AG", ""}));
    EXPECT_EQ(portal->sent(kContactList).size(), 1);
    EXPECT_TRUE(portal->sent(kContactList).first().contains("<filter>a</filter>"));

    // State 30 matches only c-2. State 12 matches nothing and shows the empty message. The request
    // count stays at 1, so filtering by state works on the loaded rows without asking the portal
    // again.
    tab->chooseState(30);
    EXPECT_EQ(tab->shownContacts().size(), 1);
    tab->chooseState(12);
    EXPECT_EQ(tab->messageText(), "Keine Kontakte gefunden.");
    EXPECT_EQ(portal->sent(kContactList).size(), 1);
    // The tab has no parent, so the test deletes it itself.
    delete tab;
}

TEST_F(ContactScreensTest, APersonHasOnlyActivitiesAndTheJobsTabNoFloatingAction) {
    // The activities request fails with 500, so the person's only tab shows its error message
    // rather than rows.
    portal->answer(QStringLiteral("GET_ZRWKP_ACTIVITIES4OBJECT"), salesEnvelope("500", {}, "Fehler"));
    Contact person{.guid = QStringLiteral("p-1"), .contactType = QStringLiteral("person"),
                   .firstName = QStringLiteral("Anna"), .lastName = QStringLiteral("Berg")};
    ContactDetailPage *page = showContact(person);
    EXPECT_EQ(page->scaffold()->titleBar()->title(), "Berg, Anna");
    EXPECT_EQ(page->tabStrip()->labels(), QStringList{"Aktivitäten"});
    EXPECT_EQ(page->card()->statisticsButton(), nullptr);
    // The person has neither phone nor parent, so both buttons are disabled; a person also gets no
    // statistics button.
    EXPECT_FALSE(page->card()->phoneButton()->isEnabled());
    EXPECT_FALSE(page->card()->parentButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !page->currentTab()->showsLoading(); }));
    EXPECT_EQ(page->currentTab()->messageText(), "Konnte nicht geladen werden.") << "a failed tab shows its message";
    ASSERT_NE(page->floatingAction(), nullptr);
    EXPECT_EQ(page->floatingAction()->label(), "Aktivität erstellen");

    ContactDetailPage *company = showContact(contactScreensCompany());
    ASSERT_NE(company->card()->statisticsButton(), nullptr);
    EXPECT_EQ(company->tabStrip()->count(), 5);
    EXPECT_EQ(company->floatingAction()->label(), "Kontaktperson hinzufügen");
    company->tabStrip()->setFocus();
    // Starting from the first tab, four Right presses reach index 4, the jobs tab, which offers no
    // floating action. One Left press returns to the offers tab, whose action is labeled
    // "Angebote".
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(company->tabStrip(), Qt::Key_Right);
    EXPECT_EQ(company->tabStrip()->currentIndex(), 4);
    EXPECT_EQ(company->floatingAction(), nullptr) << "nothing is created from the jobs tab";
    QTest::keyClick(company->tabStrip(), Qt::Key_Left);
    ASSERT_NE(company->floatingAction(), nullptr);
    EXPECT_EQ(company->floatingAction()->label(), "Angebote");

    Contact unsaved = contactScreensCompany();
    // A blank guid marks a contact that has not been saved yet: its page has neither tabs nor
    // statistics.
    unsaved.guid = QStringLiteral("  ");
    ContactDetailPage *fresh = showContact(unsaved);
    EXPECT_EQ(fresh->tabStrip(), nullptr);
    EXPECT_EQ(fresh->card()->statisticsButton(), nullptr);
}

TEST_F(ContactScreensTest, OpeningByGuidTakesTheExactMatchElseTheFirstAndSaysWhatFailed) {
    // A visible widget inside the base page serves as the starting point for every opening.
    auto *from = new QWidget(navigator.currentPage());
    from->show();
    const struct {
        QByteArray answer;
        const char *opened;
        const char *message;
    } cases[] = {
        {salesEnvelope("200", contactScreensSearchResult()), "Werk", ""},
        {salesEnvelope("200", contactScreensList("<contact><guid>other</guid><contacttype>organisation</contacttype>"
                                                 "<companyname>Andere</companyname></contact>")),
         "Andere", ""},
        {salesEnvelope("200", contactScreensList("")), nullptr, "Kontakt nicht gefunden."},
        {salesEnvelope("500", {}, "Fehler"), nullptr, "Kontakt konnte nicht geladen werden."},
    };
    for (const auto &c : cases) {
        portal->answer(kContactList, c.answer);
        auto opening = openContactByGuid(from, shell.container, QStringLiteral(" c-2 "));
        if (c.opened) {
            ASSERT_TRUE(waitUntil([&] { return top<ContactDetailPage>() != nullptr; })) << c.opened;
            EXPECT_EQ(top<ContactDetailPage>()->contact().companyName, c.opened);
            // Closing the opened page and waiting for it to go lets the next case start again from
            // the base page.
            top<ContactDetailPage>()->discard();
            ASSERT_TRUE(waitUntil([&] { return top<ContactDetailPage>() == nullptr; }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return snackbar() == c.message; })) << c.message;
            EXPECT_EQ(top<ContactDetailPage>(), nullptr);
        }
        // Each opening task is driven to completion only after its outcome has been checked.
        testing_support::runTask(std::move(opening));
    }
    EXPECT_TRUE(portal->sent(kContactList).first().contains("<contactguids>c-2</contactguids>"));
    const qsizetype asked = portal->sent(kContactList).size();
    // A guid of only spaces returns without sending any request.
    testing_support::runTask(openContactByGuid(from, shell.container, QStringLiteral("   ")));
    EXPECT_EQ(portal->sent(kContactList).size(), asked) << "a blank GUID asks nothing";
}

TEST_F(ContactScreensTest, TheEditorChecksTheNameThenTheAddressesInOrderAndSendsTrimmedValues) {
    Contact person = Contact::newPerson(contactScreensCompany(), QStringLiteral("g-new"));
    ContactEditPage *page = edit(person);
    // A person has no company name field.
    EXPECT_EQ(page->companyNameField(), nullptr);
    const struct {
        const char *last;
        const char *mail1;
        const char *mail2;
        const char *message;
    } cases[] = {
        {"  ", "bad", "bad", "Nachname?"},
        {"Berg", "a b@x.de", "bad", "E-Mail: Keine gültige E-Mail-Adresse"},
        {"Berg", "a@x", "", "E-Mail: Keine gültige E-Mail-Adresse"},
        {"Berg", " a@x.de ", "a@nodot", "E-Mail 2: Keine gültige E-Mail-Adresse"},
    };
    for (const auto &c : cases) {
        page->lastNameField()->setText(QString::fromUtf8(c.last));
        page->email1Field()->setText(QString::fromUtf8(c.mail1));
        page->email2Field()->setText(QString::fromUtf8(c.mail2));
        page->saveButton()->click();
        ASSERT_TRUE(waitUntil([&] { return snackbar() == c.message; })) << c.message << " / " << snackbar().toStdString();
        QApplication::processEvents();
    }
    // No save request goes out while any check fails.
    EXPECT_TRUE(portal->sent(kSetContact).isEmpty());

    page->firstNameField()->setText(QStringLiteral(" Anna "));
    page->email2Field()->setText(QString());
    page->phone1Field()->setText(QStringLiteral(" 0781 2 "));
    // On a refused save the snackbar joins its fixed text with the portal's message. The fields
    // keep what was typed, and the saving flag is cleared so the button can be used again.
    portal->answer(kSetContact, salesEnvelope("403", {}, "Keine Berechtigung"));
    page->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return snackbar() == "Speichern fehlgeschlagen.: Keine Berechtigung"; }))
        << snackbar().toStdString();
    EXPECT_EQ(page->firstNameField()->text(), " Anna ") << "the input stays as typed";
    EXPECT_FALSE(page->isSaving());

    portal->answer(kSetContact, salesEnvelope("200"));
    page->saveButton()->click();
    const std::optional<Contact> saved = testing_support::runTask(std::move(*edited));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->lastName, "Berg");
    EXPECT_EQ(saved->firstName, "Anna");
    EXPECT_EQ(saved->email1, "a@x.de");
    const QString body = portal->sent(kSetContact).last();
    // A new contact is sent with id -1. Its parent guid, id and full name come from the company,
    // and the phone number is trimmed.
    for (const char *element : {"<id>-1</id>", "<contacttype>person</contacttype>", "<parentguid>c-7</parentguid>",
                                "<parent_id>7</parent_id>", "<parent_fullname>Kessler AG (Offenburg)</parent_fullname>",
                                "<phone_business1>0781 2</phone_business1>"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(element))) << element;
}

TEST_F(ContactScreensTest, StatisticsShowTheLastTotalAndOtherPeriodsAndRetryAfterAFailure) {
    portal->answer(kStatistics, salesEnvelope("500", {}, "Fehler"));
    auto *page = new ContactStatisticsPage(shell.container, QStringLiteral("c-7"), QStringLiteral("Kessler AG"));
    pushed = navigator.push<bool>(page);
    // The first load fails with 500, so the page shows its failed state.
    ASSERT_TRUE(waitUntil([&] { return page->hasFailed(); }));
    portal->answer(kStatistics,
                   salesEnvelope("200", "<sales_openjobs>2</sales_openjobs><sales_openoffers>1</sales_openoffers>"
                                        "<sales_openopportunities>3</sales_openopportunities><revenues>"
                                        "<revenue><typekey>total</typekey><date>2023-12-31</date><value>1</value></revenue>"
                                        "<revenue><typekey>month</typekey><date>n/a</date><value>5</value></revenue>"
                                        "<revenue><typekey>quarter</typekey><date>2024-08-15</date><value>1234.5</value></revenue>"
                                        "<revenue><typekey>total</typekey><date>2024-12-31</date><value>9</value></revenue>"
                                        "</revenues>"));
    // Holding the answer keeps the retry in flight, so the test can see loading switched on and
    // the failure flag cleared before release lets the reply through.
    portal->hold(kStatistics);
    page->retryButton()->click();
    EXPECT_TRUE(page->isLoading());
    EXPECT_FALSE(page->hasFailed());
    portal->release(kStatistics);
    ASSERT_TRUE(waitUntil([&] { return page->statistics().has_value(); }));
    const QStringList texts = page->shownTexts();
    const auto after = [&](const char *label) {
        const qsizetype at = texts.indexOf(QString::fromUtf8(label));
        return at >= 0 && at + 1 < texts.size() ? texts.at(at + 1) : QStringLiteral("<none>");
    };
    EXPECT_EQ(after("Laufende Aufträge"), "2");
    EXPECT_EQ(after("Offene Verkaufschancen"), "3");
    EXPECT_EQ(after("2024 Quartal 3"), "1.234,50 €");
    // A month row with an unparsable date keeps its raw label "month n/a" and is still shown with
    // its value.
    EXPECT_EQ(after("month n/a"), "5,00 €");
    // Of the two totals, 1 then 9, only the last is shown, and the label appears exactly once.
    EXPECT_EQ(after("gesamt"), "9,00 €") << "only the last total";
    EXPECT_EQ(texts.count("gesamt"), 1);
}

} // namespace
