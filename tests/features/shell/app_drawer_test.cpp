/*
 * Tests the app shell. The drawer lists entries by the user's rights and the language, closes or
 * navigates on clicks, and emits logout. Section titles follow the selected tab and the language.
 * Shell buttons reach the fake navigation and the auth state. Tabs without content show a
 * placeholder, and feature views are built lazily. ShellTest sets German before and after each
 * test, so language switches inside a test do not leak.
 */
#include "features/shell/app_drawer.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/drawer_entry.h"
#include "features/shell/drawer_header.h"
#include "features/shell/feature_views.h"
#include "features/shell/section_screen.h"
#include "features/shell/tab_pages.h"
#include "features/shell/tab_strip.h"

#include "features/shell_test_support.h"
#include "l10n/l10n.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using shell_testing::user;

// Collects the place entries' texts; the logout entry is separate and not included.
QStringList labels(const AppDrawer &drawer) {
    QStringList result;
    for (const DrawerEntry *entry : drawer.placeEntries())
        result << entry->text();
    return result;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { ActiveLanguage::instance().set(QStringLiteral("de")); }
    void TearDown() override { ActiveLanguage::instance().set(QStringLiteral("de")); }

    shell_testing::ShellContainer shell;
};

// Without rights the drawer lists only home and the cockpit. All three flags add three sections,
// and the second flag alone adds sales. A language change relabels the entries without another
// setUser call.
TEST_F(ShellTest, DrawerListsHomeAndTheSectionsTheUserMayOpen) {
    QWidget host;
    AppDrawer drawer(&host);
    drawer.setUser(user(QStringLiteral("Lena Braun"), false, false, false));
    EXPECT_EQ(labels(drawer), (QStringList{"Startseite", "Business-Cockpit"}));

    drawer.setUser(user(QStringLiteral("Max Keller"), true, true, true, QStringLiteral("Rheintal GmbH")));
    EXPECT_EQ(labels(drawer),
              (QStringList{"Startseite", "Business-Cockpit", "Leistungserfassung", "Vertrieb", "Service"}));
    EXPECT_EQ(drawer.header()->fullName(), QStringLiteral("Max Keller"));
    EXPECT_EQ(drawer.header()->companyName(), QStringLiteral("Rheintal GmbH"));
    EXPECT_EQ(drawer.logoutEntry()->text(), QStringLiteral("Abmelden"));

    drawer.setUser(user(QStringLiteral("Jana Hoffmann"), false, true, false));
    EXPECT_EQ(labels(drawer), (QStringList{"Startseite", "Business-Cockpit", "Vertrieb"}));

    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(labels(drawer), (QStringList{"Home", "Business Cockpit", "Sales"}));
    EXPECT_EQ(drawer.logoutEntry()->text(), QStringLiteral("Log out"));
}

TEST_F(ShellTest, DrawerEntriesNavigateExceptToTheCurrentPage) {
    QWidget host;
    host.resize(800, 600);
    AppDrawer drawer(&host);
    drawer.setUser(user(QStringLiteral("Max Keller"), true, true, true));
    // With the full entry list in order, index 3 is the sales entry, which matches this path.
    drawer.setCurrentPath(QStringLiteral("/vertrieb"));
    QSignalSpy navigated(&drawer, &AppDrawer::navigateRequested);
    QSignalSpy loggedOut(&drawer, &AppDrawer::logoutRequested);
    host.show();

    QStringList current;
    for (const DrawerEntry *entry : drawer.placeEntries()) {
        if (entry->isCurrent())
            current << AppDrawer::pathOf(entry);
    }
    EXPECT_EQ(current, QStringList{"/vertrieb"});

    // A click on the current entry only closes the drawer. Any other place entry closes it and
    // emits its path. Escape closes it. Logout emits logoutRequested but no navigation.
    drawer.open();
    drawer.placeEntries()[3]->click(); // the current page: only closes
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(navigated.count(), 0);

    drawer.open();
    drawer.placeEntries()[1]->click();
    EXPECT_FALSE(drawer.isOpen());
    ASSERT_EQ(navigated.count(), 1);
    EXPECT_EQ(navigated[0][0].toString(), QStringLiteral("/business"));

    drawer.open();
    QTest::keyClick(&drawer, Qt::Key_Escape);
    EXPECT_FALSE(drawer.isOpen());

    drawer.open();
    drawer.logoutEntry()->click();
    EXPECT_FALSE(drawer.isOpen());
    EXPECT_EQ(loggedOut.count(), 1);
    EXPECT_EQ(navigated.count(), 1);
}

// The title is "section - tab" and follows both the tab index and the language. A tab label
// containing "&" is doubled for QTabBar, which would otherwise take it as a shortcut marker.
TEST_F(ShellTest, SectionTitleFollowsTheSelectedTab) {
    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/vertrieb")));
    EXPECT_EQ(screen.shell()->title(), QStringLiteral("Vertrieb - CRM-Kontakte"));
    screen.tabStrip()->setCurrentIndex(1);
    EXPECT_EQ(screen.shell()->title(), QStringLiteral("Vertrieb - Chancen"));
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(screen.shell()->title(), QStringLiteral("Sales - Opportunities"));
    EXPECT_EQ(screen.tabStrip()->tabBar()->tabText(3), QStringLiteral("Jobs"));

    SectionScreen cockpit(shell.container, *sectionAt(QStringLiteral("/business")));
    cockpit.tabStrip()->setCurrentIndex(1);
    EXPECT_EQ(cockpit.shell()->title(), QStringLiteral("Business Cockpit - Appointments & tasks"));
    EXPECT_EQ(cockpit.tabStrip()->tabBar()->tabText(1), QStringLiteral("Appointments && tasks")) << "shown literally";
}

// The settings button pushes /settings and the home entry goes to the root, recorded in that
// order. Logout completes asynchronously, hence the timed wait on the auth status.
TEST_F(ShellTest, ShellOpensSettingsAndNavigatesAndLogsOutThroughTheDrawer) {
    shell.logIn(user(QStringLiteral("Max Keller"), true, true, true));
    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/service")));
    screen.resize(900, 700);
    screen.show();
    AppDrawer *drawer = screen.shell()->drawer();
    EXPECT_EQ(labels(*drawer).size(), 5);

    screen.shell()->settingsButton()->click();
    screen.shell()->menuButton()->click();
    ASSERT_TRUE(drawer->isOpen());
    drawer->placeEntries()[0]->click();
    EXPECT_EQ(shell.navigation->calls, (QStringList{"push /settings", "go /"}));

    screen.shell()->menuButton()->click();
    drawer->logoutEntry()->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(shell.auth->state().status), int(AuthStatus::loggedOut), 10000);
}

// The service section's third tab has no registered view, so the placeholder label is shown.
TEST_F(ShellTest, TabsWithoutContentShowThePlaceholder) {
    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/service")));
    screen.tabStrip()->setCurrentIndex(2);
    const auto *placeholder = screen.findChild<QLabel *>(QStringLiteral("moduleUnavailable"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text(), QStringLiteral("Dieses Modul ist aktuell für Sie nicht verfügbar."));
}

// The builder is registered under the section and tab keys. It does not run when the screen is
// built, only when the tab is first shown, and it receives the screen's container. Switching to an
// unregistered tab leaves no current view.
TEST_F(ShellTest, TabsShowWhatTheirFeatureRegisteredBuiltWithThePagesContainer) {
    auto views = std::make_shared<FeatureViews>();
    ProviderContainer *builtWith = nullptr;
    views->addTab(QStringLiteral("service_nav"), QStringLiteral("helpdesk"), [&](ProviderContainer &container) {
        builtWith = &container;
        auto *view = new QLabel(QStringLiteral("Helpdesk"));
        view->setObjectName(QStringLiteral("helpdeskView"));
        return view;
    });
    shell.container.overrideWith(featureViewsProvider, std::shared_ptr<const FeatureViews>(views));

    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/service")));
    EXPECT_EQ(builtWith, nullptr) << "built when first shown";
    screen.tabStrip()->setCurrentIndex(2);
    EXPECT_EQ(builtWith, &shell.container);
    EXPECT_NE(screen.findChild<QLabel *>(QStringLiteral("helpdeskView")), nullptr);
    EXPECT_EQ(screen.tabPages()->currentView()->objectName(), QStringLiteral("helpdeskView"));
    screen.tabStrip()->setCurrentIndex(1);
    EXPECT_EQ(screen.tabPages()->currentView(), nullptr) << "the placeholder of an unregistered tab";
}

} // namespace
