/*
 * Drives a SectionScreen for /vertrieb through its keyboard shortcuts, using a ShellContainer
 * whose RecordingNavigation logs each go or push as text. Ctrl+digit keys open drawer entries in
 * their order, and F5 reloads the shown tab's content when that content implements Reloadable.
 * Before each test the fixture sets German and logs in a user with all three rights. A later logIn
 * on the same container changes what the already open screen offers.
 */
#include "features/shell/app_drawer.h"
#include "features/shell/app_shell_scaffold.h"
#include "features/shell/feature_views.h"
#include "features/shell/section_screen.h"
#include "features/shell/tab_strip.h"
#include "navigation/reloadable.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include "features/shell_test_support.h"
#include "l10n/l10n.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using shell_testing::user;

// Tab content that counts its reloads, so the test can tell that F5 reached it.
class CountingReloadable : public QWidget, public Reloadable {
public:
    void reload() override { ++reloads; }

    int reloads = 0;
};

class ShellShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActiveLanguage::instance().set(QStringLiteral("de"));
        shell.logIn(user(QStringLiteral("Max Keller"), true, true, true));
    }

    // Shows the page as the window's only content, so that its window shortcuts apply.
    static void showActive(QWidget &page) {
        page.resize(900, 700);
        page.show();
        page.activateWindow();
        // An ASSERT here returns only from this helper, not from the test, so the test body still
        // runs after a failed activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    shell_testing::ShellContainer shell;
};

TEST_F(ShellShortcutsTest, CtrlDigitsOpenTheDrawerEntriesInTheirOrder) {
    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/vertrieb")));
    showActive(screen);

    QTest::keyClick(&screen, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(&screen, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(&screen, Qt::Key_4, Qt::ControlModifier); // the page shown: nothing to do
    QTest::keyClick(&screen, Qt::Key_5, Qt::ControlModifier);
    // With all rights, Ctrl+1 goes to home ("/"), Ctrl+2 to /business and Ctrl+5 to /service.
    // Ctrl+4 is /vertrieb, the page already shown, so it records nothing.
    EXPECT_EQ(shell.navigation->calls, (QStringList{"go /business", "go /", "go /service"}));

    // A user with fewer sections has fewer entries: the keys beyond them do nothing.
    shell.logIn(user(QStringLiteral("Lena Braun"), false, false, false));
    shell.navigation->calls.clear();
    QTest::keyClick(&screen, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(&screen, Qt::Key_2, Qt::ControlModifier);
    // With no rights, only home and /business are left. Ctrl+3 has no entry and records nothing,
    // while Ctrl+2 still reaches /business.
    EXPECT_EQ(shell.navigation->calls, QStringList{"go /business"});

    // Nothing moves under a dialog.
    shell.navigation->calls.clear();
    auto *overlay = new ModalOverlay(&screen, new QLabel(QStringLiteral("Dialog")), ModalOverlay::Placement::center,
                                     Qt::black);
    overlay->open();
    // The key goes to the open overlay, which covers the screen; no navigation may follow from it.
    QTest::keyClick(overlay, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(shell.navigation->calls.isEmpty());
    overlay->dismiss();
}

TEST_F(ShellShortcutsTest, F5ReloadsTheShownTabWhenItsContentCanReload) {
    CountingReloadable *content = nullptr;
    auto views = std::make_shared<FeatureViews>();
    // The factory stores the widget it makes, so the test can inspect the content the screen
    // created for the crm_contacts tab.
    views->addTab(QStringLiteral("sales_nav"), QStringLiteral("crm_contacts"),
                  [&content](ProviderContainer &) { return content = new CountingReloadable; });
    // Only the first sales tab gets the counting content. The tab at index 1 then shows a
    // placeholder that is not Reloadable.
    shell.container.overrideWith(featureViewsProvider, std::shared_ptr<const FeatureViews>(views));
    SectionScreen screen(shell.container, *sectionAt(QStringLiteral("/vertrieb")));
    showActive(screen);

    QTest::keyClick(&screen, Qt::Key_F5);
    // A null here means the factory never ran, and the checks below would dereference it, hence
    // ASSERT rather than EXPECT.
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->reloads, 1);

    screen.tabStrip()->setCurrentIndex(1); // the placeholder cannot reload
    QTest::keyClick(&screen, Qt::Key_F5);
    screen.tabStrip()->setCurrentIndex(0);
    // F5 sent to the tab strip instead of the screen still reaches the shown tab. The count of 2
    // shows that the F5 on the placeholder tab reloaded nothing.
    QTest::keyClick(screen.tabStrip(), Qt::Key_F5);
    EXPECT_EQ(content->reloads, 2);
}

} // namespace
