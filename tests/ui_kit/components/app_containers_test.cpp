/*
 * Checks the layout rules of the bottom action bar, the titled container and the scaffold. A
 * parameterised suite feeds AppBottomActionBar::rowWidth a table of available width, shrink factor
 * and optional cap. The other tests build real widgets and show them so their layouts run, then
 * read geometry, DebugName labels, scroll-area parenting and what happens to a replaced body.
 */
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"

#include "ui_kit/components/app_text.h"
#include "ui_kit/support/debug_name.h"

#include <QPointer>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// One row of the rowWidth table: available width, factor and optional cap go in, the expected
// width comes out.
struct RowWidthCase {
    int available;
    qreal factor;
    std::optional<int> maxWidth;
    int expected;
};

class BottomActionBarWidthTest : public testing::TestWithParam<RowWidthCase> {};

TEST_P(BottomActionBarWidthTest, ShrinksOnlyWideLayoutsAndCaps) {
    const RowWidthCase &c = GetParam();
    EXPECT_EQ(AppBottomActionBar::rowWidth(c.available, c.factor, c.maxWidth), c.expected);
}

// 1000 and 1400 pass through unchanged while 1600 at factor 0.5 becomes 800, so the factor applies
// only to widths above some point between 1400 and 1600; a cap wins over both, giving 600 for 1600
// and 300 for 500 at factor 1.0.
INSTANTIATE_TEST_SUITE_P(Cases, BottomActionBarWidthTest,
                         testing::Values(RowWidthCase{1000, 0.5, std::nullopt, 1000},
                                         RowWidthCase{1400, 0.5, std::nullopt, 1400},
                                         RowWidthCase{1600, 0.5, std::nullopt, 800},
                                         RowWidthCase{1600, 0.5, 600, 600},
                                         RowWidthCase{500, 1.0, 300, 300}));

TEST(AppBottomActionBarTest, PlacesEqualActionsTwelveApartFromTheLeft) {
    auto *save = new AppPrimaryButton(QStringLiteral("Speichern"));
    auto *cancel = new AppSecondaryButton(QStringLiteral("Abbrechen"));
    AppBottomActionBar bar({cancel, save}, 0.5, 700);
    // rowWidth(1000, 0.5, 700) leaves 1000 unshrunk and caps it at 700, so the row starts 16 in
    // from the left and its last button ends 16 before x 700.
    bar.resize(1000, bar.sizeHint().height());
    bar.show();
    EXPECT_EQ(cancel->x(), 16);
    // Two buttons of equal width with a 12-pixel gap between them.
    EXPECT_EQ(save->x() - (cancel->x() + cancel->width()), 12);
    EXPECT_EQ(cancel->width(), save->width());
    EXPECT_EQ(save->geometry().right() + 1 + 16, 700);
}

TEST(AppContainerWithTitleTest, RegistersItselfAndItsHeader) {
    AppContainerWithTitle box(QStringLiteral("Meine Dokumente"), new AppText(QStringLiteral("Inhalt")));
    EXPECT_EQ(DebugName::of(&box), QStringLiteral("AppContainerWithTitle \"Meine Dokumente\""));
    EXPECT_EQ(DebugName::of(box.header()), QStringLiteral("CardHeader \"Meine Dokumente\""));
}

TEST(AppContainerWithTitleTest, AFixedHeightScrollsTheBody) {
    auto *body = new AppText(QStringLiteral("Zeile\n").repeated(40));
    AppContainerWithTitle box(QStringLiteral("Termine"), body);
    box.setFixedBoxHeight(300);
    box.resize(300, 300);
    box.show();
    EXPECT_EQ(box.height(), 300);
    // The fixed height makes the box wrap its body in a QScrollArea instead of growing to fit 40
    // lines.
    auto *scroll = box.findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isAncestorOf(body));
}

// The layout item of a replaced body is freed with it (scripts/sanitize.sh finds it otherwise).
TEST(AppScaffoldTest, ABodyReplacesTheOneBefore) {
    AppScaffold scaffold(QStringLiteral("Notizen"), new AppText(QStringLiteral("eins")));
    QPointer<QWidget> first = scaffold.body();
    auto *second = new AppText(QStringLiteral("zwei"));
    scaffold.setBody(second);
    // QPointer becomes null when its widget is deleted, so this proves setBody destroyed the old
    // body.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(scaffold.body(), second);
    EXPECT_TRUE(scaffold.isAncestorOf(second));
}

} // namespace
