/*
 * Tests how away-time data is read from server XML and how request options are built from
 * configured category strings. AwayTimeList is filled from one <data> element, AwayTime::color()
 * turns the stored integer into an opaque QColor, and parseAwayTimeRequestOptions takes one string
 * per kind.
 */
#include "models/away_time_list.h"
#include "models/away_time_request_option.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

TEST(AwayTimeListTest, ReadsAbsencesAndBalances) {
    // Balances are trimmed and accept a comma as the decimal point, so ' 12,5 ' reads as 12.5, and
    // '12.26' shows a dot works too. A colour that is not a number ('x') reads as 0.
    const auto list = readXml<AwayTimeList>(R"(<data>
        <awaytimes><awaytime><date>2025-05-05T00:00:00</date><color>16711680</color>
          <category_description>Urlaub</category_description><basetype>1</basetype></awaytime>
          <awaytime><date>2025-05-06</date><color>x</color></awaytime></awaytimes>
        <workaccount_last> 12,5 </workaccount_last><workaccount_last_date>30.04.2025</workaccount_last_date>
        <sickness_thisyear>3</sickness_thisyear><vacation_rest_thisyear>12.26</vacation_rest_thisyear></data>)");
    ASSERT_EQ(list.awayTimes.size(), 2);
    EXPECT_EQ(list.awayTimes[0].date, "2025-05-05T00:00:00");
    EXPECT_EQ(list.awayTimes[0].categoryDescription, "Urlaub");
    // 16711680 is 0xFF0000, which comes out as (255, 0, 0).
    EXPECT_EQ(list.awayTimes[0].color(), QColor(255, 0, 0));
    EXPECT_EQ(list.awayTimes[1].colorValue, 0);
    // A colour value of 0 falls back to a fixed colour instead of giving opaque black.
    EXPECT_EQ(list.awayTimes[1].color(), QColor::fromRgba(0xFF2196F3));
    EXPECT_DOUBLE_EQ(list.workaccountLast, 12.5);
    EXPECT_EQ(list.workaccountLastDate, "30.04.2025");
    EXPECT_DOUBLE_EQ(list.sicknessThisYear, 3);
    EXPECT_DOUBLE_EQ(list.vacationRestThisYear, 12.26);

    const auto empty = readXml<AwayTimeList>("<data/>");
    EXPECT_TRUE(empty.awayTimes.isEmpty());
    EXPECT_DOUBLE_EQ(empty.workaccountLast, 0);
    EXPECT_EQ(empty.workaccountLastDate, "");
}

TEST(AwayTimeTest, ColoursAreOpaque) {
    const AwayTime given{"", 0x123456, ""};
    EXPECT_EQ(given.color(), QColor::fromRgba(0xFF123456));
    // The top byte is replaced by 0xFF whatever it held, so 0x7F000001 becomes 0xFF000001.
    const AwayTime wide{"", 0x7F000001, ""};
    EXPECT_EQ(wide.color(), QColor::fromRgba(0xFF000001));
}

TEST(AwayTimeRequestOptionTest, ParsesTheConfiguredCategories) {
    // The strings feed holiday, azk and sickness options, with the verbs beantragen, beantragen
    // and einreichen. Entries split on ';' into 'id#label'. Blank entries, entries without '#' and
    // empty labels ('4#') are dropped. Ids and labels are trimmed, text after a second '#' is
    // ignored, and a non-numeric id ('x') gives 0.
    const QList<AwayTimeRequestOption> options = parseAwayTimeRequestOptions(
        "12#Urlaub; ;x;13 # Sonderurlaub #extra", "3#Gleitzeit;4#", " 5#Krank;x#Kind krank");
    const QList<AwayTimeRequestOption> expected{
        {"holiday", 12, "Urlaub", "beantragen"},     {"holiday", 13, "Sonderurlaub", "beantragen"},
        {"azk", 3, "Gleitzeit", "beantragen"},       {"sickness", 5, "Krank", "einreichen"},
        {"sickness", 0, "Kind krank", "einreichen"},
    };
    EXPECT_EQ(options, expected);
    EXPECT_TRUE(parseAwayTimeRequestOptions("", "", "").isEmpty());
}
