/*
 * Exercises the contacts area end to end against the simulated server: users log in through the
 * form, open the contacts tab of the sales section, search, filter by state and open rows into
 * ContactDetailPage, from which edit, statistics, map, mail and phone actions run. The fixture
 * overrides urlLauncherProvider with a recording launcher, so map, mail and tel links are
 * collected as QUrls. Helpers wait on widgets appearing and return null or false instead of
 * asserting. One-shot faults on named server requests check failure messages, kept input and
 * retries, and simulator request counts show which actions reach the server.
 */
#include "app_fixture.h"

#include "data/contact_providers.h"
#include "data/preference_flag.h"
#include "data/url_launcher_provider.h"
#include "features/activities/activity_detail_page.h"
#include "features/contacts/contact_action_button.h"
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_edit_page.h"
#include "features/contacts/contact_header_card.h"
#include "features/contacts/contact_records_view.h"
#include "features/contacts/contact_statistics_page.h"
#include "features/contacts/contact_tab_strip.h"
#include "features/contacts/contacts_tab.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "features/sales/opportunities_tab.h"
#include "features/sales/opportunity_detail_page.h"
#include "features/sales/sales_filter_header.h"
#include "navigation/navigator.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_row.h"
#include "ui_kit/lists/app_search_row.h"

#include <QPushButton>
#include <QUrlQuery>

namespace {

// Records what would have been opened; nothing leaves the test.
class ContactsRecordingLauncher : public UrlLauncher {
public:
    // Returns true, so the app treats every launch as done.
    bool open(const QUrl &url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

class ContactsE2E : public app_testing::AppFixture {
protected:
    void SetUp() override {
        // The override is set before any test calls start(); the lambda captures the shared
        // launcher by value, so the provider hands out the same object the tests inspect.
        AppFixture::SetUp();
        overrides = [launcher = launcher](ProviderContainer &container) {
            container.overrideWith(urlLauncherProvider, [launcher](Ref &) -> std::shared_ptr<UrlLauncher> { return launcher; });
        };
    }

    // Returns nullptr at the first step that fails, so a caller needs only one ASSERT_NE.
    ContactsTab *openContacts(const char *user) {
        start();
        logInThroughTheForm(user, false);
        if (!reaches(QStringLiteral("/")))
            return nullptr;
        return reopenContacts();
    }

    // Navigates each time and looks the tab up by object name, so a tab rebuilt after leaving the
    // section is found fresh.
    ContactsTab *reopenContacts() {
        if (!openSection(QStringLiteral("sales_nav")) || !openTab(QStringLiteral("crm_contacts")))
            return nullptr;
        return findIn<ContactsTab>(QStringLiteral("ContactsTab"));
    }

    // Sets the text and then presses Return in the field; the tests start each search with the key
    // press.
    static void searchFor(ContactsTab *tab, const QString &term) {
        QLineEdit *edit = tab->filter()->searchRow()->lineEdit();
        edit->setText(term);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Names in shown order, used for comparisons and to turn a name into a row index.
    static QStringList namesOf(const QList<Contact> &contacts) {
        QStringList names;
        for (const Contact &contact : contacts)
            names << contact.fullName();
        return names;
    }

    // Clicks the grid's row showing `name` once it is built.
    bool tapRow(AppDataGrid *grid, int row) {
        // Returns false without clicking if rowWidget(row) stays null for the whole wait.
        if (!waitUntil([&] { return grid->rowWidget(row) != nullptr; }))
            return false;
        QTest::mouseClick(grid->rowWidget(row), Qt::LeftButton);
        return true;
    }

    ContactDetailPage *openRow(ContactsTab *tab, const QString &name) {
        // The index comes from shownContacts(), relying on the grid showing rows in that order; a
        // name not shown gives -1 and returns nullptr before any click.
        const int row = int(namesOf(tab->shownContacts()).indexOf(name));
        if (row < 0 || !tapRow(tab->grid(), row) || !waitUntil([&] { return current<ContactDetailPage>() != nullptr; }))
            return nullptr;
        return current<ContactDetailPage>();
    }

    // A null view counts as not settled, so waits keep polling until the tab exists and stops
    // loading.
    static bool settled(ContactRecordsView *view) { return view && !view->showsLoading(); }

    // Chooses the sheet's or dialog's entry with that label.
    bool choose(const QString &label) {
        // Gives the sheet or dialog up to 5000 ms to show a button with that text, then clicks the
        // first one found.
        if (!waitUntil([&] { return findIn<QPushButton>(label) != nullptr; }, 5000))
            return false;
        findIn<QPushButton>(label)->click();
        return true;
    }

    std::shared_ptr<ContactsRecordingLauncher> launcher = std::make_shared<ContactsRecordingLauncher>();
};

// A whitespace-only search sends nothing: the request count is unchanged and the prompt remains.
TEST_F(ContactsE2E, SearchFilterOpenACompanyAddAPersonAndRenameIt) {
    ContactsTab *tab = openContacts("j.hoffmann");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->messageText(), "Suchbegriff eingeben, um Kontakte zu finden.");
    const int before = sim.requestCount("GET_ZRWKP_CONTACTLIST");
    searchFor(tab, QStringLiteral(" \t "));
    QTest::qWait(200);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONTACTLIST"), before) << "blanks search nothing";
    EXPECT_EQ(tab->messageText(), "Suchbegriff eingeben, um Kontakte zu finden.");

    searchFor(tab, QStringLiteral("Kessler"));
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    EXPECT_EQ(namesOf(tab->shownContacts()),
              (QStringList{"Kessler Automotive AG (Offenburg)", "Kessler Automotive Werk 2 (Offenburg-Elgersweier)",
                           "Kessler, Stefan", "Roth, Miriam"}));
    const int searched = sim.requestCount("GET_ZRWKP_CONTACTLIST");
    // chooseState filters the rows already loaded: state 0 keeps the two persons, state 11 keeps
    // none, and noFilter restores all four, with no new list request.
    tab->chooseState(0);
    EXPECT_EQ(namesOf(tab->shownContacts()), (QStringList{"Kessler, Stefan", "Roth, Miriam"}));
    tab->chooseState(11);
    EXPECT_EQ(tab->messageText(), "Keine Kontakte gefunden.");
    tab->chooseState(WorkflowStates::noFilter);
    EXPECT_EQ(sim.requestCount("GET_ZRWKP_CONTACTLIST"), searched) << "the state filters what was loaded";

    ContactDetailPage *page = openRow(tab, QStringLiteral("Kessler Automotive AG (Offenburg)"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scaffold()->titleBar()->title(), "Kessler Automotive AG (Offenburg)");
    EXPECT_EQ(page->tabStrip()->labels(), (QStringList{"Kontakte", "Aktivitäten", "Chancen", "Angebote", "Aufträge"}));
    EXPECT_EQ(page->findChild<PlanoTimeBottomBar *>(), nullptr) << "no time recording right";
    ASSERT_TRUE(waitUntil([&] { return settled(page->currentTab()); }));
    // Two rows in the company's contacts tab; the second site found by the search is not listed
    // there as a person.
    EXPECT_EQ(page->currentTab()->grid()->rowCount(), 2) << "the site Werk 2 is no person";

    // A new person of the company.
    page->floatingAction()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactEditPage>() != nullptr; }));
    ContactEditPage *edit = current<ContactEditPage>();
    EXPECT_EQ(edit->scaffold()->titleBar()->title(), "Kontakt erstellen");
    edit->firstNameField()->setText(QStringLiteral("Petra"));
    edit->email1Field()->setText(QStringLiteral("p.neumann@kessler"));
    edit->saveButton()->click();
    // Validation stops at the first problem: the missing last name is reported first, then, once
    // it is given, the e-mail without a full domain.
    EXPECT_EQ(waitForSnackbar(), "Nachname?");
    edit->lastNameField()->setText(QStringLiteral("  Neumann "));
    // The last name has surrounding spaces, and Return in its field saves as the button does.
    QTest::keyClick(edit->lastNameField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return snackbarText() == "E-Mail: Keine gültige E-Mail-Adresse"; }));
    edit->email1Field()->setText(QStringLiteral("p.neumann@kessler-automotive.de"));
    // Ctrl+S on the page saves again; success pops back to the same detail page.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() == page; }));
    // Three rows now: the earlier two plus the new person.
    ASSERT_TRUE(waitUntil([&] { return settled(page->currentTab()) && page->currentTab()->grid()->rowCount() == 3; }));

    // Renaming the company shows in the title and, back on the list, in the row.
    page->card()->editButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactEditPage>() != nullptr; }));
    edit = current<ContactEditPage>();
    EXPECT_EQ(edit->scaffold()->titleBar()->title(), "Firmenkontakt");
    // The field holds only the company name; the title adds the remaining name parts and the
    // place, and the trailing space does not show.
    edit->companyNameField()->setText(QStringLiteral("Kessler Antriebstechnik "));
    edit->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() == page; }));
    EXPECT_EQ(page->scaffold()->titleBar()->title(), "Kessler Antriebstechnik AG (Offenburg)");
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return namesOf(tab->shownContacts()).contains("Kessler Antriebstechnik AG (Offenburg)"); }));
}

// Phone-call auto creation is switched on first, so dialing opens an activity note. The map
// choices give https links under /maps/search/ with the full address as query and under /maps/dir/
// for directions; the tel link drops the spaces while the note keeps the number as displayed.
TEST_F(ContactsE2E, DialMailMapAndThePhoneCallNoteKeepsTheNumberAsShown) {
    ContactsTab *tab = openContacts("m.keller");
    ASSERT_NE(tab, nullptr);
    testing_support::runTask(app->container().read(phoneCallAutoCreateProvider.notifier())->set(true));
    searchFor(tab, QStringLiteral("Kessler Automotive"));
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    ContactDetailPage *page = openRow(tab, QStringLiteral("Kessler Automotive AG (Offenburg)"));
    ASSERT_NE(page, nullptr);

    page->card()->mapButton()->click();
    ASSERT_TRUE(choose(QStringLiteral("Adresse auf Karte anzeigen")));
    ASSERT_TRUE(waitUntil([&] { return launcher->opened.size() == 1; }));
    const QUrl map = launcher->opened.last();
    EXPECT_EQ(map.scheme(), "https");
    EXPECT_EQ(map.path(), "/maps/search/");
    EXPECT_EQ(QUrlQuery(map).queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              "Industriestraße 45, 77656 Offenburg, Baden-Württemberg, Deutschland");
    page->card()->mapButton()->click();
    ASSERT_TRUE(choose(QStringLiteral("Von Standort zu Adresse navigieren")));
    ASSERT_TRUE(waitUntil([&] { return launcher->opened.size() == 2; }));
    EXPECT_EQ(launcher->opened.last().path(), "/maps/dir/");

    page->card()->phoneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return findIn<QWidget>(QStringLiteral("Kessler Automotive AG (Offenburg) anrufen")) != nullptr; }));
    ASSERT_TRUE(choose(QStringLiteral("+49 781 96600-0")));
    ASSERT_TRUE(waitUntil([&] { return current<ActivityDetailPage>() != nullptr; }));
    EXPECT_EQ(launcher->opened.last().toString(), "tel:+4978196600-0");
    const Activity note = current<ActivityDetailPage>()->activity();
    EXPECT_EQ(note.activityType.key, 4);
    EXPECT_EQ(note.phoneNumber, "+49 781 96600-0");
    ASSERT_EQ(note.regardings.size(), 1);
    // The note refers to the contact the call was made from by its guid.
    EXPECT_EQ(note.regardings.first().objectGuid, page->contact().guid);
    EXPECT_EQ(note.owner.memberName, "Markus Keller");
}

TEST_F(ContactsE2E, APersonHasOnlyActivitiesAndMailsFromThereAndTheParentOpensByGuid) {
    ContactsTab *tab = openContacts("j.hoffmann");
    ASSERT_NE(tab, nullptr);
    searchFor(tab, QStringLiteral("fischer"));
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    ContactDetailPage *page = openRow(tab, QStringLiteral("Fischer, Uwe"));
    ASSERT_NE(page, nullptr);
    // A person's page has only the activities tab and no statistics button.
    EXPECT_EQ(page->tabStrip()->labels(), QStringList{"Aktivitäten"});
    EXPECT_EQ(page->card()->statisticsButton(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return settled(page->currentTab()); }));
    page->card()->mailButton()->click();
    ASSERT_TRUE(choose(QStringLiteral("u.fischer@stadtwerke-rheinau.de")));
    ASSERT_TRUE(waitUntil([&] { return !launcher->opened.isEmpty(); }));
    EXPECT_EQ(launcher->opened.last().toString(), "mailto:u.fischer@stadtwerke-rheinau.de");

    ASSERT_TRUE(page->card()->parentButton()->isEnabled());
    // The first parent press meets the one-shot list failure and shows a snackbar. Two quick
    // presses follow; the second arrives while the first is still loading, and after 300 ms still
    // only one parent page has been pushed.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONTACTLIST", "500", "Gesperrt", 1);
    page->card()->parentButton()->click();
    EXPECT_EQ(waitForSnackbar(), "Kontakt konnte nicht geladen werden.");
    page->card()->parentButton()->click();
    page->card()->parentButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() != page; }));
    ContactDetailPage *parent = current<ContactDetailPage>();
    EXPECT_EQ(parent->scaffold()->titleBar()->title(), "Stadtwerke Rheinau GmbH (Rheinau)");
    QTest::qWait(300);
    EXPECT_EQ(current<ContactDetailPage>(), parent) << "the second press came while the first ran";
}

TEST_F(ContactsE2E, StatisticsInBothLanguagesAndAFailedLoadRetries) {
    ContactsTab *tab = openContacts("m.keller");
    ASSERT_NE(tab, nullptr);
    searchFor(tab, QStringLiteral("Offenburg"));
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    ContactDetailPage *page = openRow(tab, QStringLiteral("Kessler Automotive AG (Offenburg)"));
    ASSERT_NE(page, nullptr);
    // The first statistics load fails once; F5 on the page retries it.
    sim.faults().failRequest("demo", "GET_ZRWKP_CONTACTSALESSTATISTICS", "500", "Gesperrt", 1);
    page->card()->statisticsButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactStatisticsPage>() != nullptr; }));
    ContactStatisticsPage *statistics = current<ContactStatisticsPage>();
    ASSERT_TRUE(waitUntil([&] { return statistics->hasFailed(); }));
    EXPECT_TRUE(statistics->retryButton()->isVisible());
    QTest::keyClick(statistics, Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return statistics->statistics().has_value(); }));
    // Computed from today's year, so the label check follows the calendar.
    const QString lastYear = QString::number(QDate::currentDate().year() - 1);
    QStringList texts = statistics->shownTexts();
    for (const QString &expected : {QStringLiteral("Kennzahlen und Statistik"), QStringLiteral("Laufende Aufträge"),
                                    QStringLiteral("Umsatz"), lastYear + QStringLiteral(" gesamt"),
                                    QStringLiteral("221.996,00 €"), QStringLiteral("gesamt")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join(" | ").toStdString();
    // In English the amount swaps its thousands and decimal separators; the language is set back
    // to German before the rest of the test.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    texts = statistics->shownTexts();
    for (const QString &expected : {QStringLiteral("Key figures and statistics"), QStringLiteral("Ongoing jobs"),
                                    QStringLiteral("Revenue"), lastYear + QStringLiteral(" total"), QStringLiteral("221,996.00 €")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join(" | ").toStdString();
    ActiveLanguage::instance().set(QStringLiteral("de"));

    statistics->discard();
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() == nullptr; }));
    // A contact without revenues: the revenue block is left out, while the open opportunities
    // block still shows.
    ContactDetailPage *clinic = openRow(tab, QStringLiteral("Ortenau Klinikum (Offenburg)"));
    ASSERT_NE(clinic, nullptr);
    clinic->card()->statisticsButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactStatisticsPage>() != nullptr; }));
    statistics = current<ContactStatisticsPage>();
    ASSERT_TRUE(waitUntil([&] { return statistics->statistics().has_value(); }));
    EXPECT_TRUE(statistics->statistics()->revenues.isEmpty());
    EXPECT_FALSE(statistics->shownTexts().contains("Umsatz")) << "no revenue block without revenues";
    EXPECT_TRUE(statistics->shownTexts().contains("Offene Verkaufschancen"));
}

TEST_F(ContactsE2E, FailuresKeepTheInputAndLogoutForgetsTheSearch) {
    ContactsTab *tab = openContacts("m.keller");
    ASSERT_NE(tab, nullptr);
    // An HTTP 500 on the search keeps the typed text in the field, and the search button retries.
    sim.faults().httpStatus("demo", "GET_ZRWKP_CONTACTLIST", 500, 1);
    searchFor(tab, QStringLiteral("Vogt"));
    ASSERT_TRUE(waitUntil([&] { return tab->messageText() == "Suche fehlgeschlagen."; }));
    EXPECT_EQ(tab->filter()->text(), "Vogt");
    tab->filter()->searchRow()->searchButton()->click();
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));
    EXPECT_EQ(namesOf(tab->shownContacts()), QStringList{"Bäckerei Vogt e.K. (Kehl)"});

    // A rebuilt tab shows the applied search in its field.
    ASSERT_TRUE(openSection(QStringLiteral("home")));
    tab = reopenContacts();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->filter()->text(), "Vogt");
    ASSERT_TRUE(waitUntil([&] { return tab->showsRows(); }));

    ContactDetailPage *page = openRow(tab, QStringLiteral("Bäckerei Vogt e.K. (Kehl)"));
    ASSERT_NE(page, nullptr);
    page->card()->editButton()->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactEditPage>() != nullptr; }));
    ContactEditPage *edit = current<ContactEditPage>();
    sim.faults().failRequest("demo", "SET_ZRWKP_CONTACT", "500", "Datensatz gesperrt", 1);
    edit->phone2Field()->setText(QStringLiteral("+49 7851 2232"));
    edit->saveButton()->click();
    // The failed save shows the generic message followed by the server's text, stays on the edit
    // page, keeps the input and is no longer saving.
    EXPECT_EQ(waitForSnackbar(), "Speichern fehlgeschlagen.: Datensatz gesperrt");
    EXPECT_EQ(current<ContactEditPage>(), edit);
    EXPECT_EQ(edit->phone2Field()->text(), "+49 7851 2232");
    EXPECT_FALSE(edit->isSaving());
    edit->discard();
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() == nullptr && current<ContactEditPage>() == nullptr; }));

    // Logging out and in as another user clears the search and brings back the prompt.
    shell()->drawer()->logoutEntry()->click();
    logInThroughTheForm("j.hoffmann", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    tab = reopenContacts();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->filter()->text(), "");
    EXPECT_EQ(tab->messageText(), "Suchbegriff eingeben, um Kontakte zu finden.");
}

TEST_F(ContactsE2E, TheOpportunityPageOpensItsContact) {
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    ASSERT_TRUE(openSection(QStringLiteral("sales_nav")));
    ASSERT_TRUE(openTab(QStringLiteral("opportunities")));
    auto *opportunities = findIn<OpportunitiesTab>(QStringLiteral("OpportunitiesTab"));
    ASSERT_NE(opportunities, nullptr);
    // The opportunity is found by a number fragment; its detail page's button, found by object
    // name, opens the linked company contact.
    opportunities->filter()->searchRow()->lineEdit()->setText(QStringLiteral("0038"));
    QTest::keyClick(opportunities->filter()->searchRow()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return opportunities->shownOpportunities().size() == 1; }));
    ASSERT_TRUE(tapRow(opportunities->grid(), 0));
    ASSERT_TRUE(waitUntil([&] { return current<OpportunityDetailPage>() != nullptr; }));
    auto *open = findIn<AppSecondaryButton>(QStringLiteral("opportunityOpenContact"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), "Kontakt öffnen");
    open->click();
    ASSERT_TRUE(waitUntil([&] { return current<ContactDetailPage>() != nullptr; }));
    EXPECT_EQ(current<ContactDetailPage>()->contact().companyName, "Kessler Automotive");
}

TEST_F(ContactsE2E, AUserWithoutSalesGetsTheServersRefusalAndKeepsTheInput) {
    start();
    logInThroughTheForm("s.wagner", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    // The contact is read through the service and its edit page pushed directly; the save then
    // fails with the server's refusal appended to the generic message, and the input stays.
    const ContactList found = testing_support::runTask(app->container().read(contactServiceProvider)->getContactList(
        {.contactGuids = {}, .parentContactGuid = {}, .onlyPersons = 0, .filter = QStringLiteral("Vogt")}));
    ASSERT_EQ(found.contacts.size(), 1);
    auto *edit = new ContactEditPage(app->container(), found.contacts.first());
    auto opened = app->router().navigator().push<Contact>(edit);
    edit->phone2Field()->setText(QStringLiteral("+49 7851 2232"));
    edit->saveButton()->click();
    EXPECT_EQ(waitForSnackbar(), "Speichern fehlgeschlagen.: Benutzer s.wagner hat keine Berechtigung für den Vertrieb.");
    EXPECT_EQ(current<ContactEditPage>(), edit);
    EXPECT_EQ(edit->phone2Field()->text(), "+49 7851 2232");
}

} // namespace
