/*
 * Tests the tabbed list panel through a fixture window that puts a line edit above a panel with
 * three lazily filled lists. The tests drive it with key clicks and then read focus, visibility
 * and the currentChanged signal. They also check that tab labels show a literal ampersand while
 * the accessible name keeps the plain text. A grabbed image of the tab bar shows that only the
 * current tab carries the accent underline.
 */
#include "ui_kit/panels/app_tabbed_list_panel.h"

#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/theme/brantel_colors.h"

#include "ui_kit/test_window.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

// Builds a 40-row list. The factory reuses the handed-back widget when it is an AppListRow and
// otherwise creates one, so scrolling can recycle rows. Each row reads as the prefix and the
// index, for example "Offen 7".
LazyListView *tabList(const QString &prefix) {
    auto *list = new LazyListView;
    list->setItems(40, [prefix](int index, QWidget *reuse) -> QWidget * {
        auto *row = qobject_cast<AppListRow *>(reuse);
        if (!row)
            row = new AppListRow;
        row->setContent({{}, {}, QStringLiteral("%1 %2").arg(prefix).arg(index), {}, {}});
        return row;
    });
    return list;
}

// A field, then a panel with three tabs.
struct TabbedWindow {
    // The line edit comes before the panel, so a Tab from it lands on the tab bar. settle() lets
    // the layout run before any test reads visibility or geometry.
    TabbedWindow() : window(700, 500) {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        layout->addWidget(before);
        panel = new AppTabbedListPanel;
        panel->addTab(tabList(QStringLiteral("Offen")), QStringLiteral("Offen"));
        panel->addTab(tabList(QStringLiteral("Erledigt")), QStringLiteral("Erledigt"));
        // The third label holds an ampersand for the label test, and the list prefix differs from
        // the label.
        panel->addTab(tabList(QStringLiteral("Alle")), QStringLiteral("Termine & Aufgaben"));
        layout->addWidget(panel, 1);
        settle();
    }

    TestWindow window;
    QLineEdit *before;
    AppTabbedListPanel *panel;
};

TEST(AppTabbedListPanelTest, TabReachesTheTabsAndTheArrowsMoveBetweenThem) {
    TabbedWindow tabbed;
    AppTabbedListPanel *panel = tabbed.panel;
    QSignalSpy changed(panel, &AppTabbedListPanel::currentChanged);
    EXPECT_EQ(panel->currentIndex(), 0);
    EXPECT_TRUE(panel->content(0)->isVisible());
    EXPECT_FALSE(panel->content(1)->isVisible());

    tabbed.before->setFocus();
    QTest::keyClick(tabbed.before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel->tabBar());
    // Focus must be on the tab bar here, or the arrow keys would go elsewhere and every later
    // expectation would fail.
    QTest::keyClick(panel->tabBar(), Qt::Key_Right);
    EXPECT_EQ(panel->currentIndex(), 1);
    EXPECT_TRUE(panel->content(1)->isVisible());
    EXPECT_FALSE(panel->content(0)->isVisible());
    // Right moves from index 1 to 2 and Left moves back to 1, so the spy records three changes,
    // carrying 1, 2 and 1.
    QTest::keyClick(panel->tabBar(), Qt::Key_Right);
    QTest::keyClick(panel->tabBar(), Qt::Key_Left);
    EXPECT_EQ(panel->currentIndex(), 1);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(2).at(0).toInt(), 1);

    // Tab leaves the tab row for the current list.
    QTest::keyClick(panel->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->content(1));
}

TEST(AppTabbedListPanelTest, LabelsShowAsWrittenAndNameTheTabs) {
    TabbedWindow tabbed;
    AppTabbedListPanel *panel = tabbed.panel;
    EXPECT_EQ(panel->count(), 3);
    EXPECT_EQ(panel->tabText(2), QStringLiteral("Termine & Aufgaben"));
    // No shortcut letter: the ampersand shows.
    EXPECT_EQ(panel->tabBar()->tabText(2), QStringLiteral("Termine && Aufgaben"));
    EXPECT_EQ(panel->tabBar()->accessibleTabName(2), QStringLiteral("Termine & Aufgaben"));

    panel->setTabText(0, QStringLiteral("Open"));
    EXPECT_EQ(panel->tabText(0), QStringLiteral("Open"));
    EXPECT_EQ(panel->tabBar()->tabText(0), QStringLiteral("Open"));
    EXPECT_EQ(panel->tabBar()->accessibleTabName(0), QStringLiteral("Open"));
}

// How many pixels of the tab's bottom two lines are in the colour.
int underlinePixels(const QImage &bar, const QRect &tab, const QColor &color) {
    int found = 0;
    // Looks only at the bottom two pixel rows of the tab rect and compares RGB, ignoring alpha.
    // For a tab 120 wide that is fully underlined two rows deep, the count is 240.
    for (int y = tab.bottom() - 1; y <= tab.bottom(); ++y) {
        for (int x = tab.left(); x <= tab.right(); ++x)
            found += bar.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
    }
    return found;
}

TEST(AppTabbedListPanelTest, TheCurrentTabIsUnderlinedInTheAccentColour) {
    TabbedWindow tabbed;
    QTabBar *bar = tabbed.panel->tabBar();
    // Checks the first and the last tab as current, so the underline has to follow the selection
    // rather than stay at one position.
    for (const int current : {0, 2}) {
        tabbed.panel->setCurrentIndex(current);
        settle();
        const QImage image = bar->grab().toImage();
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QRect rect = bar->tabRect(tab);
            const int accent = underlinePixels(image, rect, BrantelColors::accent);
            // The current tab needs at least one full row of accent pixels, so the count must
            // reach the width. Every other tab must have none at all.
            if (tab == current)
                EXPECT_GE(accent, rect.width()) << "tab " << tab;
            else
                EXPECT_EQ(accent, 0) << "tab " << tab;
        }
    }
}

} // namespace
