/*
 * Tests how AppDropdown maps a value to a shown row. setChoices takes a list and a label function,
 * and setValue picks the row whose item equals the value. The shown index stays -1 unless exactly
 * one item matches. The value is kept across setChoices, so it may be set before the items, and
 * replacing the items looks it up again.
 */
#include "ui_kit/components/app_dropdown.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct DropdownCase {
    const char *name;
    QVariant value;
    int shownIndex;
};

class AppDropdownTest : public testing::TestWithParam<DropdownCase> {};

TEST_P(AppDropdownTest, ShowsTheValueOnlyWhenExactlyOneItemEqualsIt) {
    AppDropdown dropdown(QStringLiteral("Verzögerung"));
    dropdown.setChoices(QList<int>{0, 1, 3, 3}, [](int minutes) { return QString::number(minutes); });
    dropdown.setValue(GetParam().value);
    EXPECT_EQ(dropdown.currentIndex(), GetParam().shownIndex);
}

// In the list 0, 1, 3, 3 the value 1 matches index 1 only, 3 matches two items, 5 matches none,
// and an invalid QVariant matches nothing.
INSTANTIATE_TEST_SUITE_P(Cases, AppDropdownTest,
                         testing::Values(DropdownCase{"OneEqualItem", QVariant(1), 1},
                                         DropdownCase{"TwoEqualItems", QVariant(3), -1},
                                         DropdownCase{"NoEqualItem", QVariant(5), -1},
                                         DropdownCase{"NoValue", QVariant(), -1}),
                         [](const testing::TestParamInfo<DropdownCase> &info) { return std::string(info.param.name); });

TEST(AppDropdownItemsTest, ReplacingTheItemsShowsTheValueAgain) {
    AppDropdown dropdown(QStringLiteral("Verzögerung"));
    dropdown.setValue(QVariant(3));
    dropdown.setChoices(QList<int>{0, 3}, [](int minutes) { return QString::number(minutes); });
    EXPECT_EQ(dropdown.currentIndex(), 1);
    // The same stored 3 now matches two items, so nothing is shown.
    dropdown.setChoices(QList<int>{3, 3}, [](int minutes) { return QString::number(minutes); });
    EXPECT_EQ(dropdown.currentIndex(), -1);
}

TEST(AppDropdownItemsTest, ReportsTheChosenItemWithLabelsOnOneLine) {
    AppDropdown dropdown(QStringLiteral("Mangel"));
    dropdown.setChoices(QStringList{QStringLiteral("A\nzwei Zeilen"), QStringLiteral("B")},
                        [](const QString &item) { return item; });
    // Line breaks in a label become spaces, while valueChosen below still carries the item with
    // its newline.
    EXPECT_EQ(dropdown.itemText(0), QStringLiteral("A zwei Zeilen"));
    QSignalSpy chosen(&dropdown, &AppDropdown::valueChosen);
    dropdown.show();
    dropdown.setFocus();
    // With no row shown, Down moves to the first item and emits valueChosen once.
    QTest::keyClick(&dropdown, Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<QVariant>().toString(), QStringLiteral("A\nzwei Zeilen"));
}

} // namespace
