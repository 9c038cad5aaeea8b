/*
 * Checks the optional header of AppSearchListPanel. It sits inside the box above the search row in
 * both widths and keeps its place while the list scrolls. It comes first in the Tab order, and
 * removing it deletes it and frees its room. One test sets it before the panel joins a window and
 * checks that the Tab order still holds. HeaderPanel places a line edit before the panel, so Tab
 * can be traced from a known start.
 */
#include "ui_kit/panels/app_search_list_panel.h"

#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/test_window.h"
#include "ui_kit/contact_rows.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;
using ui_kit_testing::TestWindow;

// A field, then a panel in a window of the given width, with a header holding one button when asked.
struct HeaderPanel {
    HeaderPanel(int width, bool withHeader) : window(width, 600) {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        before = new QLineEdit;
        layout->addWidget(before);
        search = new AppSearchRow(QStringLiteral("Suchen"));
        list = ui_kit_testing::contactRows(300);
        panel = new AppSearchListPanel(search, list, QStringLiteral("Kontakte"));
        layout->addWidget(panel);
        if (withHeader) {
            header = new QPushButton(QStringLiteral("Nur offene"));
            panel->setHeader(header);
        }
        settle();
    }

    // The search row's top in panel coordinates lets placements be compared across fixtures.
    int searchTop() const { return search->mapTo(panel, QPoint(0, 0)).y(); }

    TestWindow window;
    QLineEdit *before;
    AppSearchRow *search;
    LazyListView *list;
    AppSearchListPanel *panel;
    QPushButton *header = nullptr;
};

TEST(AppSearchListPanelHeaderTest, TheHeaderSitsInTheBoxAboveTheSearchRowAndStaysWhileTheListScrolls) {
    for (const int width : {900, 500}) {
        SCOPED_TRACE(width);
        HeaderPanel shown(width, true);
        // The panel is expected to take the wide form from 800 pixels on.
        EXPECT_EQ(shown.panel->isWide(), width >= 800);
        EXPECT_TRUE(shown.panel->box()->isAncestorOf(shown.header));
        EXPECT_TRUE(shown.header->isVisible());
        // The header's rectangle in panel coordinates is kept so it can be compared after
        // scrolling.
        const QRect header(shown.header->mapTo(shown.panel, QPoint(0, 0)), shown.header->size());
        EXPECT_LE(header.bottom(), shown.searchTop());
        EXPECT_GT(shown.list->mapTo(shown.panel, QPoint(0, 0)).y(), shown.searchTop());
        if (!shown.panel->isWide()) {
            EXPECT_EQ(shown.list->y(), shown.panel->box()->geometry().bottom() + 1 + 8);
        }

        // Scrolling the list by 400 must leave the header's rectangle unchanged, showing that it
        // does not scroll with the list.
        shown.list->verticalScrollBar()->setValue(400);
        settle();
        EXPECT_EQ(QRect(shown.header->mapTo(shown.panel, QPoint(0, 0)), shown.header->size()), header);

        // Tab goes from the field before the panel to the header, then to the search box.
        shown.before->setFocus();
        QTest::keyClick(shown.before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shown.header);
        QTest::keyClick(shown.header, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shown.search->lineEdit());
    }
}

TEST(AppSearchListPanelHeaderTest, WithoutAHeaderTheBoxTakesNoRoomForIt) {
    for (const int width : {900, 500}) {
        SCOPED_TRACE(width);
        HeaderPanel plain(width, false);
        HeaderPanel removed(width, true);
        // The QPointer becomes null once the widget is deleted, which shows that removal destroys
        // the old header.
        const QPointer<QWidget> header = removed.header;
        // A present header pushes the search row down, so the equality after removal is
        // meaningful.
        ASSERT_GT(removed.searchTop(), plain.searchTop());
        removed.panel->setHeader(nullptr);
        settle();
        EXPECT_TRUE(header.isNull());
        EXPECT_EQ(removed.panel->header(), nullptr);
        // After removal, the search row's position and the box height match a panel that never had
        // a header.
        EXPECT_EQ(removed.searchTop(), plain.searchTop());
        EXPECT_EQ(removed.panel->box()->height(), plain.panel->box()->height());
    }
}

// Screens build the panel with its header before it joins their window: once shown there, Tab
// still goes from the control before it to the header, the search row and the list.
TEST(AppSearchListPanelHeaderTest, AHeaderSetBeforeThePanelJoinsItsWindowStillComesFirst) {
    TestWindow window(900, 600);
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit;
    layout->addWidget(before);
    auto *search = new AppSearchRow(QStringLiteral("Suchen"));
    LazyListView *list = ui_kit_testing::contactRows(30);
    auto *panel = new AppSearchListPanel(search, list);
    auto *header = new QWidget;
    auto *headerLayout = new QVBoxLayout(header);
    auto *first = new QPushButton(QStringLiteral("Alle"));
    auto *second = new QPushButton(QStringLiteral("Offen"));
    headerLayout->addWidget(first);
    headerLayout->addWidget(second);
    // The header is set while the panel has no window yet; it joins the layout only on the next
    // line.
    panel->setHeader(header);
    layout->addWidget(panel);
    settle();

    before->setFocus();
    QList<QWidget *> reached;
    // Six Tab presses from the field should reach both header buttons, then the search line edit,
    // the search button, the clear button and the list.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    const QList<QWidget *> expected{first, second, search->lineEdit(), search->searchButton(), search->clearButton(), list};
    EXPECT_EQ(reached, expected);
}

} // namespace
