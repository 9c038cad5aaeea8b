/*
 * Renders each sales tab and page against a fake portal and saves a screenshot of each, once per
 * language, so the screens can be checked by eye. The fixture registers canned XML answers for
 * four portal requests before any screen is built, so every screen that loads data finds them.
 * shootTab puts a tab in a sized window, searches with a term and waits for rows before saving.
 * shootPage puts a ready-made page on a navigator above a blank page and saves it straight after
 * the push. The test is skipped unless screenshots are wanted, and it sets German again at the
 * end.
 */
#include "features/jobs/job_detail_page.h"
#include "features/jobs/sales_jobs_tab.h"
#include "features/sales/offer_wizard_page.h"
#include "features/sales/opportunities_tab.h"
#include "features/sales/opportunity_detail_page.h"
#include "features/sales/opportunity_edit_page.h"
#include "features/sales/sales_filter_header.h"
#include "features/sales/sales_offers_tab.h"
#include "sales_fake_portal.h"

#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "navigation/router_view.h"
#include "ui_kit/lists/app_search_row.h"

#include "support/save_screen.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using sales_testing::salesEnvelope;

// Two entries of different base types: an offer with an offer number and a contact person, and a
// job with a job number and no contact person, so the offers and jobs tabs each get a row that
// matches the term the test searches for.
QByteArray salesScreensJobs() {
    return "<joblist>"
           "<job><id>1</id><offernumber>ANG-2026-0207</offernumber><jobtitle>Rahmenangebot Prüfdienstleistung</jobtitle>"
           "<objectbasetype>offer</objectbasetype><start>2026-12-07</start><end>2027-01-06</end>"
           "<clientguid>c-1</clientguid><clientname>Kessler Automotive AG</clientname>"
           "<clientpersonguid>p-1</clientpersonguid><clientpersonname>Kessler, Stefan</clientpersonname>"
           "<locationguid>c-1</locationguid><locationname>Kessler Automotive AG</locationname>"
           "<workflowstatename>Angebot (offen)</workflowstatename><workflowstate>0</workflowstate></job>"
           "<job><id>2</id><jobnumber>A-2026-1031</jobnumber><jobtitle>Wartung Druckluftanlage Klärwerk</jobtitle>"
           "<objectbasetype>job</objectbasetype><start>2026-10-30</start><end>2027-01-28</end>"
           "<clientguid>c-2</clientguid><clientname>Stadtwerke Rheinau GmbH</clientname>"
           "<workflowstatename>Freigegeben für Start</workflowstatename><workflowstate>100</workflowstate></job>"
           "</joblist>";
}

// Both opportunities have the same client name, so the client search the test types matches both
// rows; the second has an empty description, so a row without one is shown as well.
QByteArray salesScreensOpportunities() {
    return "<opportunitylist>"
           "<opportunity><guid>o-1</guid><contactguid>c-1</contactguid><id>1</id><number>VC-2026-0041</number>"
           "<subject>Wartungsvertrag Druckluftstationen</subject><description>Jährliche Wartung der vier "
           "Druckluftstationen im Klärwerk.</description><clientname>Stadtwerke Rheinau GmbH</clientname>"
           "<workflowstatename>Aktive Verkaufschance</workflowstatename><workflowstate>0</workflowstate></opportunity>"
           "<opportunity><guid>o-2</guid><contactguid>c-2</contactguid><id>2</id><number>VC-2026-0046</number>"
           "<subject>Erweiterung Leitstand</subject><description></description><clientname>Stadtwerke Rheinau "
           "GmbH</clientname><workflowstatename>Aktive Verkaufschance</workflowstatename><workflowstate>0"
           "</workflowstate></opportunity>"
           "</opportunitylist>";
}

// One template whose three positions fill fewer and fewer fields: the first has every field and a
// decimal value, the second has no second name or description and a whole-number value, the third
// has only a name.
QByteArray salesScreensTemplates() {
    return "<offertemplatelist><offertemplate><offertemplatetitle>Rahmenangebot Sortierprüfung</offertemplatetitle>"
           "<jobpositions>"
           "<jobposition><guid>g1</guid><name>Sortierprüfung</name><name2>je Mitarbeiterstunde</name2>"
           "<articlenr>DL-100</articlenr><description>Sichtprüfung nach Prüfanweisung</description>"
           "<value1>48.50</value1></jobposition>"
           "<jobposition><guid>g2</guid><name>Nacharbeit</name><articlenr>DL-110</articlenr><value1>52</value1>"
           "</jobposition>"
           "<jobposition><guid>g3</guid><name>Sonderleistung</name></jobposition>"
           "</jobpositions></offertemplate></offertemplatelist>";
}

// Shows every sales screen in both languages, for a look by eye.
class SalesScreensScreenshot : public ::testing::Test {
protected:
    // The portal is installed into the shell's container first, so screens built from that
    // container reach it; answers are then keyed by request name. The contact list is answered
    // with an empty list.
    SalesScreensScreenshot() {
        sales_testing::installPortal(shell.container, portal);
        portal->answer(QStringLiteral("GET_ZRWKP_OPPORTUNITYLIST"), salesEnvelope("200", salesScreensOpportunities()));
        portal->answer(QStringLiteral("GET_ZRWKP_JOBS4SALES"), salesEnvelope("200", salesScreensJobs()));
        portal->answer(QStringLiteral("GET_ZRWKP_OFFERTEMPLATES4SALES"), salesEnvelope("200", salesScreensTemplates()));
        portal->answer(QStringLiteral("GET_ZRWKP_CONTACTLIST"), salesEnvelope("200", "<contactlist/>"));
    }

    // Tab must be constructible from the container and must offer
    // filter()->searchRow()->lineEdit() and showsRows(). The window is local and the layout
    // reparents the tab into it, so each tab is destroyed when the call returns. A failed wait
    // does not stop the shot: the screen is still saved, and the failure names the shot.
    template<typename Tab> void shootTab(const QString &name, const QString &term) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *tab = new Tab(shell.container);
        layout->addWidget(tab);
        window.resize(1000, 720);
        window.show();
        tab->filter()->searchRow()->lineEdit()->setText(term);
        // Return follows the text so the tab searches with this term before rows are awaited.
        QTest::keyClick(tab->filter()->searchRow()->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(feature_testing::waitUntil([&] { return tab->showsRows(); })) << name.toStdString();
        testing_support::saveScreen(tab, name);
    }

    // The page is built by the caller and handed to the navigator by the push. No wait runs before
    // saving, so a page shows whatever it has drawn by the time the push returns.
    void shootPage(Page *page, const QString &name) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        Navigator navigator;
        layout->addWidget(new RouterView(navigator));
        // A blank page is pushed first, so the page under test is second on the stack rather than
        // the root.
        navigator.push<bool>(new Page);
        window.resize(1000, 720);
        window.show();
        navigator.push<bool>(page);
        testing_support::saveScreen(page, name);
    }

    shell_testing::ShellContainer shell;
    // Shared with the container through installPortal; the fixture keeps its own pointer so it can
    // register answers after the install.
    std::shared_ptr<sales_testing::SalesFakePortal> portal = std::make_shared<sales_testing::SalesFakePortal>();
};

TEST_F(SalesScreensScreenshot, EverySalesScreen) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // The same opportunity as the first entry in the fake list, so the detail and edit pages show
    // the data the list tab shows.
    const Opportunity opportunity{.guid = "o-1", .contactGuid = "c-1", .id = 1, .number = "VC-2026-0041",
                                  .subject = "Wartungsvertrag Druckluftstationen",
                                  .description = "Jährliche Wartung der vier Druckluftstationen im Klärwerk.",
                                  .clientName = "Stadtwerke Rheinau GmbH",
                                  .workflowStateName = "Aktive Verkaufschance"};
    // Mirrors the offer entry of the fake job list, without its id, end date or contact person.
    Job job;
    job.offerNumber = "ANG-2026-0207";
    job.jobTitle = "Rahmenangebot Prüfdienstleistung";
    job.objectBaseType = "offer";
    job.start = "2026-12-07";
    job.clientGuid = "c-1";
    job.clientName = "Kessler Automotive AG";
    job.workflowStateName = "Angebot (offen)";
    // Has the same guid as the offer's client, and it is the company the offer wizard opens for.
    const Contact company{.guid = "c-1", .contactType = "organisation", .companyName = "Kessler Automotive"};
    // The language is set before each round of screens is built, so all seven shots are taken in
    // both languages under the same names.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        shootTab<OpportunitiesTab>(QStringLiteral("opportunities"), QStringLiteral("Stadtwerke"));
        shootTab<SalesOffersTab>(QStringLiteral("sales_offers"), QStringLiteral("Kessler"));
        shootTab<SalesJobsTab>(QStringLiteral("sales_jobs"), QStringLiteral("Wartung"));
        shootPage(new OpportunityDetailPage(shell.container, opportunity), QStringLiteral("opportunity_detail"));
        shootPage(new OpportunityEditPage(shell.container, opportunity), QStringLiteral("opportunity_edit"));
        shootPage(new JobDetailPage(shell.container, job), QStringLiteral("job_detail"));
        shootPage(new OfferWizardPage(shell.container, company), QStringLiteral("offer_wizard"));
    }
    // Puts German back so later tests in the same process start from the default language.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
