/*
 * Drives every contact screen against a fake sales portal with canned XML answers and saves a
 * screenshot of each, in German and English. The fixture installs the portal into the shell
 * container and registers answers for the contact list, activities, opportunities and jobs. It
 * also places a router view over the navigator in a window and pushes an empty base page. The test
 * shoots the contacts tab in its own window, each tab of a company's detail page, a person's
 * detail page, the editor for an existing and a new contact, and statistics with and without
 * revenues. It then discards pages down to the base before switching language.
 */
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_edit_page.h"
#include "features/contacts/contact_records_view.h"
#include "features/contacts/contact_statistics_page.h"
#include "features/contacts/contact_tab_strip.h"
#include "features/contacts/contacts_tab.h"
#include "models/contact_list.h"
#include "features/sales/sales_fake_portal.h"
#include "features/sales/sales_filter_header.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "navigation/router_view.h"
#include "support/save_screen.h"
#include "ui_kit/lists/app_search_row.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using feature_testing::waitUntil;
using sales_testing::salesEnvelope;

// One company (guid c-1, id 7) and two persons attached to it through parentguid and parent_id.
// Only the first person has a job title and a division. The test also parses this same string as
// its seed, so the pages open the very contacts the portal returns.
QByteArray contactShotsList() {
    return "<contactlist>"
           "<contact><id>7</id><guid>c-1</guid><contacttype>organisation</contacttype><companyname>Kessler Automotive"
           "</companyname><legalform>AG</legalform><code>KAG</code><address_postal_street>Industriestraße 45"
           "</address_postal_street><address_postal_zipcode>77656</address_postal_zipcode><address_postal_city>Offenburg"
           "</address_postal_city><address_postal_state>Baden-Württemberg</address_postal_state>"
           "<address_postal_country>Deutschland</address_postal_country><phone_business1>+49 781 96600-0"
           "</phone_business1><email1>zentrale@kessler-automotive.de</email1><workflowstate>30</workflowstate>"
           "<workflowstatename>Kunde</workflowstatename></contact>"
           "<contact><guid>p-1</guid><contacttype>person</contacttype><parentguid>c-1</parentguid><parent_id>7"
           "</parent_id><parent_fullname>Kessler Automotive AG (Offenburg)</parent_fullname><firstname>Stefan"
           "</firstname><lastname>Kessler</lastname><jobtitle>Leiter Einkauf</jobtitle><phone_business1>+49 781 96600-120"
           "</phone_business1><email1>s.kessler@kessler-automotive.de</email1><contactdivision><id>3</id><name>Einkauf"
           "</name></contactdivision><workflowstatename>Allgemeine Kontakte</workflowstatename></contact>"
           "<contact><guid>p-2</guid><contacttype>person</contacttype><parentguid>c-1</parentguid><parent_id>7"
           "</parent_id><parent_fullname>Kessler Automotive AG (Offenburg)</parent_fullname><firstname>Miriam"
           "</firstname><lastname>Roth</lastname><workflowstatename>Allgemeine Kontakte</workflowstatename></contact>"
           "</contactlist>";
}

// The second activity has an empty subject and no date1, so the activities tab is shot with one
// incomplete row.
QByteArray contactShotsActivities() {
    return "<activitylist><activity><id>1</id><guid>a-1</guid><activitytype><key>4</key></activitytype>"
           "<subject>Rückruf wegen Sortierprüfung</subject><date1>2026-12-03T10:00:00</date1>"
           "<datecreated>2026-12-03T09:12:00</datecreated><owner><displayname>Markus Keller</displayname></owner>"
           "<regardings><regarding><displayname>Kessler Automotive AG</displayname></regarding></regardings></activity>"
           "<activity><id>2</id><guid>a-2</guid><activitytype><key>1</key></activitytype><subject></subject>"
           "<datecreated>2026-11-28T14:40:00</datecreated><owner><displayname>Jonas Hoffmann</displayname></owner>"
           "</activity></activitylist>";
}

// The second opportunity has neither subject nor description, which shows how the tab renders
// empty fields.
QByteArray contactShotsOpportunities() {
    return "<opportunitylist><opportunity><guid>o-1</guid><number>VC-2026-0038</number><subject>Sortierprüfung "
           "Getriebegehäuse Q3</subject><description>100%-Sichtprüfung der Getriebegehäuse GT-4711, zweischichtig."
           "</description></opportunity><opportunity><guid>o-2</guid><number>VC-2026-0047</number><subject></subject>"
           "<description></description></opportunity></opportunitylist>";
}

QByteArray contactShotsJobs() {
    return "<joblist><job><id>1</id><offernumber>ANG-2026-0207</offernumber><jobtitle>Rahmenangebot "
           "Prüfdienstleistung</jobtitle><objectbasetype>offer</objectbasetype><start>2026-12-07</start><end>2027-01-06"
           "</end><clientname>Kessler Automotive AG</clientname><workflowstatename>Angebot (offen)</workflowstatename>"
           "</job></joblist>";
}

// The open counts are always present. The revenues block is added only when asked: three quarters,
// two years and one total. This lets the statistics page be shot with and without its revenue
// section.
QByteArray contactShotsStatistics(bool revenues) {
    QByteArray data = "<sales_openjobs>3</sales_openjobs><sales_openoffers>2</sales_openoffers>"
                      "<sales_openopportunities>2</sales_openopportunities>";
    if (revenues) {
        data += "<revenues>"
                "<revenue><typekey>quarter</typekey><date>2026-01-01</date><value>57308.75</value></revenue>"
                "<revenue><typekey>quarter</typekey><date>2026-04-01</date><value>60325.00</value></revenue>"
                "<revenue><typekey>quarter</typekey><date>2026-07-01</date><value>63341.25</value></revenue>"
                "<revenue><typekey>year</typekey><date>2025-01-01</date><value>221996.00</value></revenue>"
                "<revenue><typekey>year</typekey><date>2024-01-01</date><value>202692.00</value></revenue>"
                "<revenue><typekey>total</typekey><date>2026-12-15</date><value>605663.00</value></revenue>"
                "</revenues>";
    }
    return data;
}

class ContactScreensScreenshot : public ::testing::Test {
protected:
    // The portal is installed and answered before any page is built, so the first request of each
    // page already gets its canned reply. Only the statistics answer is set later, once per
    // variant.
    ContactScreensScreenshot() {
        sales_testing::installPortal(shell.container, portal);
        portal->answer(QStringLiteral("GET_ZRWKP_CONTACTLIST"), salesEnvelope("200", contactShotsList()));
        portal->answer(QStringLiteral("GET_ZRWKP_ACTIVITIES4OBJECT"), salesEnvelope("200", contactShotsActivities()));
        portal->answer(QStringLiteral("GET_ZRWKP_OPPORTUNITIES4OBJECT"), salesEnvelope("200", contactShotsOpportunities()));
        portal->answer(QStringLiteral("GET_ZRWKP_JOBS4OBJECT"), salesEnvelope("200", contactShotsJobs()));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RouterView(navigator));
        // An empty base page keeps the navigator at depth 1. The cleanup loop in the test stops at
        // that depth.
        navigator.push<bool>(new Page);
        window.resize(1280, 800);
        window.show();
    }

    // Pushes a page and keeps the returned result task in results for as long as the fixture
    // lives.
    void show(Page *page) { results.push_back(navigator.push<bool>(page)); }

    shell_testing::ShellContainer shell;
    std::shared_ptr<sales_testing::SalesFakePortal> portal = std::make_shared<sales_testing::SalesFakePortal>();
    Navigator navigator;
    QWidget window;
    std::vector<QCoro::Task<std::optional<bool>>> results;
};

TEST_F(ContactScreensScreenshot, EveryContactScreen) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    pugi::xml_document document;
    // ContactList::fromXml reads from the element that contains contactlist, so the list is
    // wrapped in a data element first. The size check guarantees that seed.at(0) and seed.at(1)
    // exist.
    document.load_string(("<data>" + contactShotsList() + "</data>").constData());
    const QList<Contact> seed = ContactList::fromXml(document.child("data")).contacts;
    ASSERT_EQ(seed.size(), 3);
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        {
            QWidget tabWindow;
            auto *layout = new QVBoxLayout(&tabWindow);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *tab = new ContactsTab(shell.container);
            layout->addWidget(tab);
            tabWindow.resize(1280, 800);
            tabWindow.show();
            // Typing "Kessler" and pressing Return starts the search the portal answers. The shot
            // waits until rows are shown.
            tab->filter()->searchRow()->lineEdit()->setText(QStringLiteral("Kessler"));
            QTest::keyClick(tab->filter()->searchRow()->lineEdit(), Qt::Key_Return);
            EXPECT_TRUE(waitUntil([&] { return tab->showsRows(); }));
            testing_support::saveScreen(tab, QStringLiteral("contacts_list"));
        }
        auto *company = new ContactDetailPage(shell.container, seed.at(0));
        show(company);
        // Each strip index maps to one of these names. A company strip with more than five tabs
        // would make tabNames.at(i) fail.
        const QStringList tabNames{"persons", "activities", "opportunities", "offers", "jobs"};
        for (int i = 0; i < company->tabStrip()->count(); ++i) {
            company->tabStrip()->setCurrentIndex(i);
            // Every tab loads on its own when it becomes current, so each one is awaited before
            // its shot.
            EXPECT_TRUE(waitUntil([&] { return !company->currentTab()->showsLoading(); }));
            testing_support::saveScreen(company, QStringLiteral("contact_company_") + tabNames.at(i));
        }
        auto *person = new ContactDetailPage(shell.container, seed.at(1));
        show(person);
        EXPECT_TRUE(waitUntil([&] { return !person->currentTab()->showsLoading(); }));
        testing_support::saveScreen(person, QStringLiteral("contact_person"));
        // The editor shows the contact it was given without loading, so it is shot straight from
        // the navigator's current page.
        show(new ContactEditPage(shell.container, seed.at(0)));
        testing_support::saveScreen(navigator.currentPage(), QStringLiteral("contact_edit_company"));
        // A new person prefilled under the company, with "g-1" as its guid.
        show(new ContactEditPage(shell.container, Contact::newPerson(seed.at(0), QStringLiteral("g-1"))));
        testing_support::saveScreen(navigator.currentPage(), QStringLiteral("contact_edit_new"));
        for (bool revenues : {true, false}) {
            // The answer is replaced before the page is built, so the page's load gets this
            // variant and the two shots differ only in the revenue section.
            portal->answer(QStringLiteral("GET_ZRWKP_CONTACTSALESSTATISTICS"),
                           salesEnvelope("200", contactShotsStatistics(revenues)));
            auto *statistics = new ContactStatisticsPage(shell.container, QStringLiteral("c-1"), seed.at(0).fullName());
            show(statistics);
            EXPECT_TRUE(waitUntil([&] { return statistics->statistics().has_value(); }));
            testing_support::saveScreen(statistics, revenues ? QStringLiteral("contact_statistics")
                                                             : QStringLiteral("contact_statistics_no_revenue"));
        }
        // Discards the top page and waits until the depth drops before discarding the next one.
        // Pages close one at a time until only the base page remains, and the next language starts
        // from there.
        while (navigator.depth() > 1) {
            const int depth = navigator.depth();
            qobject_cast<Page *>(navigator.currentPage())->discard();
            EXPECT_TRUE(waitUntil([&] { return navigator.depth() < depth; }));
        }
    }
    // Restores German for later tests.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
