/*
 * Checks the pure helpers behind the dot progress animation and the widget's fixed size. A time in
 * milliseconds maps to a value that runs from 0 to 1 and back, each dot gets a weight from that
 * value, and the weight sets the dot's diameter and colour.
 */
#include "ui_kit/components/dots_progress.h"

#include <gtest/gtest.h>

namespace {

struct WeightCase {
    int dot;
    qreal value;
    qreal weight;
};

class DotsProgressWeightTest : public testing::TestWithParam<WeightCase> {};

TEST_P(DotsProgressWeightTest, FollowsTheWave) {
    EXPECT_DOUBLE_EQ(DotsProgress::weight(GetParam().dot, GetParam().value), GetParam().weight);
}

// The cases put the peak at dot 4 × value. At 0.375 it sits at 1.5, so dots 1 and 2 each get 0.5;
// at 1.0 dot 4 is full and dot 3 empty.
INSTANTIATE_TEST_SUITE_P(Cases, DotsProgressWeightTest,
                         testing::Values(WeightCase{0, 0.0, 1.0}, WeightCase{1, 0.0, 0.0}, WeightCase{4, 0.0, 0.0},
                                         WeightCase{1, 0.375, 0.5}, WeightCase{2, 0.375, 0.5},
                                         WeightCase{2, 0.5, 1.0}, WeightCase{0, 0.5, 0.0}, WeightCase{4, 1.0, 1.0},
                                         WeightCase{3, 1.0, 0.0}));

TEST(DotsProgressTest, SizeAndColourFollowTheWeight) {
    EXPECT_DOUBLE_EQ(DotsProgress::diameter(0.0), 7.0);
    // The diameter grows from 7 to 12 with the weight, so half weight gives 7 + 2.5 = 9.5.
    EXPECT_DOUBLE_EQ(DotsProgress::diameter(0.5), 9.5);
    EXPECT_DOUBLE_EQ(DotsProgress::diameter(1.0), 12.0);
    EXPECT_EQ(DotsProgress::color(0.0), QColor(0xC2CACE));
    EXPECT_EQ(DotsProgress::color(1.0), QColor(0x258292));
    // Each channel lies midway between the ends, for example green 0xCA and 0x82 give 0xA6.
    EXPECT_EQ(DotsProgress::color(0.5), QColor(0x74A6B0));
}

TEST(DotsProgressTest, RunsForthAndBackIn850Milliseconds) {
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(0), 0.0);
    // One sweep takes 850 ms, so a full forth-and-back cycle repeats every 1700 ms.
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(425), 0.5);
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(850), 1.0);
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(1275), 0.5);
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(1700), 0.0);
    EXPECT_DOUBLE_EQ(DotsProgress::valueAt(1700 + 425), 0.5);
    EXPECT_EQ(DotsProgress().size(), QSize(80, 14));
}

} // namespace
