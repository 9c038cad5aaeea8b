/*
 * Checks how DashboardView arranges its cards by reading their geometry. DashboardFixture puts
 * 100-pixel-high cards into the chosen slots through an overridden FeatureViews and then builds
 * the view. showAt resizes the view, shows it and processes events so the layout settles. place
 * maps a card's rectangle into the dashboard's coordinates, so positions in different columns can
 * be compared.
 */
#include "features/home/dashboard_view.h"

#include "features/shell_test_support.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A card of a given height, so the arrangement can be read off the geometry.
ViewFactory fixedCard(int height) {
    // The fixed height makes top and bottom edges predictable, so "below" can be checked with
    // plain comparisons.
    return [height](ProviderContainer &) {
        auto *card = new QWidget;
        card->setFixedHeight(height);
        return card;
    };
}

struct DashboardFixture {
    explicit DashboardFixture(QList<DashboardSlot> filled) {
        auto views = std::make_shared<FeatureViews>();
        for (DashboardSlot slot : filled)
            views->setDashboardCard(slot, fixedCard(100));
        // The override is set before the view is built on the next line.
        shell.container.overrideWith(featureViewsProvider, std::shared_ptr<const FeatureViews>(views));
        dashboard = std::make_unique<DashboardView>(shell.container);
    }

    void showAt(int width) {
        dashboard->resize(width, 900);
        dashboard->show();
        // Lets the pending layout requests run, so the geometry read afterwards is current.
        QApplication::processEvents();
    }

    QRect place(DashboardSlot slot) const {
        QWidget *card = dashboard->card(slot);
        // Maps the card's origin up to the dashboard, since cards may sit inside nested layout
        // widgets.
        return QRect(card->mapTo(dashboard.get(), QPoint(0, 0)), card->size());
    }

    shell_testing::ShellContainer shell;
    std::unique_ptr<DashboardView> dashboard;
};

TEST(DashboardViewTest, TwoEqualColumnsFromEightHundredAndOneColumnWithTheScheduleLastBelow) {
    DashboardFixture all({DashboardSlot::timeRecording, DashboardSlot::followUps, DashboardSlot::schedule});

    // Two columns start exactly at twoColumnWidth; one pixel less gives one column.
    all.showAt(DashboardView::twoColumnWidth);
    ASSERT_TRUE(all.dashboard->isTwoColumn());
    const QRect time = all.place(DashboardSlot::timeRecording);
    const QRect followUps = all.place(DashboardSlot::followUps);
    const QRect schedule = all.place(DashboardSlot::schedule);
    EXPECT_EQ(time.left(), followUps.left());
    EXPECT_GT(followUps.top(), time.bottom()) << "follow-ups below time recording";
    EXPECT_EQ(schedule.top(), time.top()) << "the schedule heads the right column";
    // QRect::right() is the last pixel inside, so the gap between the columns is left minus right
    // minus one.
    EXPECT_EQ(schedule.left() - time.right() - 1, DashboardView::cardSpacing);
    // Up to one pixel of difference is allowed, as an odd width cannot split evenly.
    EXPECT_LE(std::abs(schedule.width() - time.width()), 1);

    all.showAt(DashboardView::twoColumnWidth - 1);
    ASSERT_FALSE(all.dashboard->isTwoColumn());
    EXPECT_EQ(all.place(DashboardSlot::schedule).left(), all.place(DashboardSlot::timeRecording).left());
    EXPECT_GT(all.place(DashboardSlot::schedule).top(), all.place(DashboardSlot::followUps).bottom())
        << "the schedule last";
}

TEST(DashboardViewTest, SlotsNobodyFillsOrThatAreHiddenTakeNoRoom) {
    DashboardFixture some({DashboardSlot::followUps, DashboardSlot::schedule});
    // A slot nobody filled has no widget at all.
    EXPECT_EQ(some.dashboard->card(DashboardSlot::timeRecording), nullptr);

    some.showAt(600);
    const int followUpsTop = some.place(DashboardSlot::followUps).top();
    // Hiding a card must free its place, so the next card moves up to the same top.
    some.dashboard->card(DashboardSlot::followUps)->hide();
    QApplication::processEvents();
    EXPECT_EQ(some.place(DashboardSlot::schedule).top(), followUpsTop) << "the schedule moves up";
}

} // namespace
