/*
 * Tests the Activity model and its list types: reading them from server XML, writing an Activity
 * back, parsing its date strings into local times and formatting them, which activity types have
 * dates and subjects, copyWith, and category colours and filtering. XML is read with readXml and
 * written with writtenXml from the shared test support, and the small helpers ofType and category
 * build minimal values for the table-driven cases.
 */
#include "models/activity.h"
#include "models/activity_category_list.h"
#include "models/activity_list.h"
#include "models/activity_member_list.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

// Sets only the type key and the three date strings, leaving every other field at its default, so
// each case depends on nothing but type and dates.
Activity ofType(qint64 key, QString date1 = {}, QString date2 = {}, QString created = {}) {
    return {.date1 = std::move(date1),
            .date2 = std::move(date2),
            .dateCreated = std::move(created),
            .activityType = {key}};
}

// A category whose name is its id as text, so tests can tell categories apart by id alone.
ActivityCategory category(qint64 id, qint64 typeKey, QString objectType = {}) {
    return {.id = id, .name = QString::number(id), .activityType = {typeKey}, .objectType = std::move(objectType)};
}

// Fills every field with awkward input: padded numbers, padded text, an escaped ampersand, a flag
// that is not a number, a category with both activitytype and typekey, and an empty regarding.
const char *const fullActivity = R"(<activity>
    <id> 17 </id><guid>a-17</guid><date1>2025-03-05T10:00:00</date1><date2>2025-03-05T11:30:00</date2>
    <datecreated>2025-03-01T08:00:00Z</datecreated><activitytype><key>2</key></activitytype>
    <activitycategory><id>4</id><category>Kunde</category><color>16711680</color>
      <activitytype><key>2</key></activitytype><typekey>99</typekey><objecttype>contact</objecttype></activitycategory>
    <subject> Abnahme </subject><text>Text &amp; mehr</text><text_searchable>Text und mehr</text_searchable>
    <phonenumber>+49 30 1</phonenumber><flagtype>red</flagtype><flagsent>1</flagsent><flagclosed>x</flagclosed>
    <flagfollowup>2</flagfollowup><workstate>3</workstate>
    <owner><memberguid>m-1</memberguid><membertype>1</membertype><objecttype>user</objecttype>
      <objectid>12</objectid><objectguid>u-12</objectguid><displayname>Keller</displayname></owner>
    <regardings><regarding><memberguid>m-2</memberguid><membertype>2</membertype><objecttype>contact</objecttype>
      <objectid>0</objectid><objectguid>c-1</objectguid><displayname>Rheintal</displayname></regarding>
      <regarding/></regardings>
    <likes><like>u-1</like><like> u-2 </like></likes>
  </activity>)";

} // namespace

TEST(ActivityTest, ReadsEveryFieldAndWritesThemBackInOrder) {
    const Activity activity = readXml<Activity>(fullActivity);
    EXPECT_EQ(activity.id, 17);
    EXPECT_EQ(activity.guid, "a-17");
    EXPECT_EQ(activity.date1, "2025-03-05T10:00:00");
    EXPECT_EQ(activity.date2, "2025-03-05T11:30:00");
    EXPECT_EQ(activity.dateCreated, "2025-03-01T08:00:00Z");
    EXPECT_EQ(activity.activityType.key, 2);
    // The colour 16711680 is read as 0xFF0000, and the category takes its type from activitytype
    // (2), not from typekey (99).
    EXPECT_EQ(activity.activityCategory, (ActivityCategory{4, "Kunde", 0xFF0000, {2}, "contact"}));
    // Text keeps its surrounding spaces, while the padded id and numbers are read as plain values.
    EXPECT_EQ(activity.subject, " Abnahme ");
    EXPECT_EQ(activity.text, "Text & mehr");
    EXPECT_EQ(activity.textSearchable, "Text und mehr");
    EXPECT_EQ(activity.phoneNumber, "+49 30 1");
    EXPECT_EQ(activity.flagType, "red");
    EXPECT_EQ(activity.flagSent, 1);
    // flagclosed holds x, which is not a number and so reads as 0.
    EXPECT_EQ(activity.flagClosed, 0);
    EXPECT_EQ(activity.flagFollowup, 2);
    EXPECT_EQ(activity.workState, 3);
    EXPECT_EQ(activity.owner, (ActivityMember{"m-1", 1, "user", 12, "u-12", "Keller"}));
    ASSERT_EQ(activity.regardings.size(), 2);
    EXPECT_EQ(activity.regardings[0], (ActivityMember{"m-2", 2, "contact", 0, "c-1", "Rheintal"}));
    // The empty regarding element still gives an entry, with all fields at their defaults.
    EXPECT_EQ(activity.regardings[1], ActivityMember{});
    EXPECT_EQ(activity.likes, (QStringList{"u-1", " u-2 "}));

    // The category's type and object type are not written; the server keeps its own.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { activity.buildInto(xml); }),
              "<activity><id>17</id><guid>a-17</guid><date1>2025-03-05T10:00:00</date1>"
              "<date2>2025-03-05T11:30:00</date2><datecreated>2025-03-01T08:00:00Z</datecreated>"
              "<activitytype><key>2</key></activitytype>"
              "<activitycategory><id>4</id><category>Kunde</category><color>16711680</color></activitycategory>"
              "<subject> Abnahme </subject><text>Text &amp; mehr</text><text_searchable>Text und mehr"
              "</text_searchable><phonenumber>+49 30 1</phonenumber><flagtype>red</flagtype>"
              "<flagsent>1</flagsent><flagclosed>0</flagclosed><flagfollowup>2</flagfollowup>"
              "<workstate>3</workstate><likes><like>u-1</like><like> u-2 </like></likes>"
              "<regardings><regarding><memberguid>m-2</memberguid><membertype>2</membertype>"
              "<objecttype>contact</objecttype><objectid>0</objectid><objectguid>c-1</objectguid>"
              "<displayname>Rheintal</displayname></regarding><regarding><memberguid/><membertype>0</membertype>"
              "<objecttype/><objectid>0</objectid><objectguid/><displayname/></regarding></regardings>"
              "<owner><memberguid>m-1</memberguid><membertype>1</membertype><objecttype>user</objecttype>"
              "<objectid>12</objectid><objectguid>u-12</objectguid><displayname>Keller</displayname></owner>"
              "</activity>");
}

TEST(ActivityTest, MissingElementsGiveTheDefaults) {
    // A non-numeric id and every missing element leave the defaults, so the whole activity equals
    // Activity{}.
    const Activity empty = readXml<Activity>("<activity><id>zwölf</id></activity>");
    EXPECT_EQ(empty, Activity{});
    EXPECT_EQ(empty.activityCategory, noActivityCategory);
    // The default category has colour 0, which is shown as blue 0x2196F3.
    EXPECT_EQ(empty.activityCategory.color(), QColor(0x21, 0x96, 0xF3));
    // Written back, every text field becomes an empty element and every number 0, and likes and
    // regardings are written as empty elements.
    EXPECT_EQ(writtenXml([&](XmlBuilder &xml) { empty.buildInto(xml); }),
              "<activity><id>0</id><guid/><date1/><date2/><datecreated/><activitytype><key>0</key></activitytype>"
              "<activitycategory><id>0</id><category/><color>0</color></activitycategory><subject/><text/>"
              "<text_searchable/><phonenumber/><flagtype/><flagsent>0</flagsent><flagclosed>0</flagclosed>"
              "<flagfollowup>0</flagfollowup><workstate>0</workstate><likes/><regardings/><owner><memberguid/>"
              "<membertype>0</membertype><objecttype/><objectid>0</objectid><objectguid/><displayname/></owner>"
              "</activity>");
}

TEST(ActivityTest, ListsReadTheirItemsOrNothingWithoutTheirWrapper) {
    // Elements other than activity inside the wrapper are skipped; items that sit outside their
    // wrapper element are not read at all.
    const auto activities = readXml<ActivityList>(
        "<data><activitylist><activity><id>1</id></activity><other/><activity><id>2</id></activity>"
        "</activitylist></data>");
    ASSERT_EQ(activities.activities.size(), 2);
    EXPECT_EQ(activities.activities[1].id, 2);
    EXPECT_TRUE(readXml<ActivityList>("<data><activity><id>1</id></activity></data>").activities.isEmpty());

    const auto members = readXml<ActivityMemberList>(
        "<data><activitymembers><activitymember><displayname>A</displayname></activitymember>"
        "</activitymembers></data>");
    ASSERT_EQ(members.members.size(), 1);
    EXPECT_EQ(members.members[0].memberName, "A");
    EXPECT_TRUE(readXml<ActivityMemberList>("<data/>").members.isEmpty());

    const auto categories = readXml<ActivityCategoryList>(
        "<data><activitycategories><activitycategory><id>3</id><category>Vertrieb</category><color>255</color>"
        "<typekey>2</typekey></activitycategory></activitycategories></data>");
    ASSERT_EQ(categories.categories.size(), 1);
    // typekey alone does not set the category's activity type, which stays {0}, and a missing
    // object type reads as empty.
    EXPECT_EQ(categories.categories[0], (ActivityCategory{3, "Vertrieb", 255, {0}, ""}));
    EXPECT_TRUE(readXml<ActivityCategoryList>("<data/>").categories.isEmpty());
}

TEST(ActivityTest, DatesAreParsedAndTurnedIntoLocalTime) {
    struct Case {
        const char *text;
        std::optional<QDateTime> local;
    };
    // Berlin: UTC+1 in winter, UTC+2 in summer.
    const Case cases[] = {
        {"2025-03-05", QDateTime(QDate(2025, 3, 5), QTime(0, 0))},
        {" 2025-03-05T10:15 ", QDateTime(QDate(2025, 3, 5), QTime(10, 15))},
        {"2025-03-05 10:15:30.5", QDateTime(QDate(2025, 3, 5), QTime(10, 15, 30, 500))},
        {"2025-01-31T23:30:00Z", QDateTime(QDate(2025, 2, 1), QTime(0, 30))},
        {"2025-07-01T10:00:00+02:00", QDateTime(QDate(2025, 7, 1), QTime(10, 0))},
        {"2025-07-01T10:00:00-0500", QDateTime(QDate(2025, 7, 1), QTime(17, 0))},
        {"05.03.2025", std::nullopt},
        {"", std::nullopt},
    };
    // The expected local times assume the Berlin zone named above: 23:30Z in January is 00:30 on
    // the next day at UTC+1, and 10:00-0500 is 15:00 UTC, so 17:00 at summer time's UTC+2. A bare
    // date gives midnight, while a dotted date or an empty string gives nullopt.
    for (const Case &c : cases) {
        // The same string goes into all three dates, so date1Value, date2Value and
        // dateCreatedValue must all agree.
        const Activity activity = ofType(2, c.text, c.text, c.text);
        for (const auto &value : {activity.date1Value(), activity.date2Value(), activity.dateCreatedValue()}) {
            ASSERT_EQ(value.has_value(), c.local.has_value()) << c.text;
            if (c.local) {
                // Every parsed value is in local time; date and time are compared separately from
                // the expected value.
                EXPECT_EQ(value->timeSpec(), Qt::LocalTime) << c.text;
                EXPECT_EQ(value->date(), c.local->date()) << c.text;
                EXPECT_EQ(value->time(), c.local->time()) << c.text;
            }
        }
    }
}

TEST(ActivityTest, DateRangeParts) {
    struct Case {
        qint64 type;
        const char *date1, *date2, *created;
        QStringList parts;
    };
    const Case cases[] = {
        {2, "2025-03-05T10:00", "2025-03-05T11:30", "2025-01-01", {"05.03.2025 10:00", "11:30"}},
        {2, "2025-03-05T10:00", "2025-03-06T09:05", "", {"05.03.2025 10:00", "06.03.2025 09:05"}},
        // The end moves to the next local day.
        {3, "2025-03-05T22:00:00Z", "2025-03-05T23:30:00Z", "", {"05.03.2025 23:00", "06.03.2025 00:30"}},
        {3, "", "2025-03-06T09:05", "", {"06.03.2025 09:05"}},
        {2, "nie", "", "", {}},
        {1, "2025-03-05T10:00", "2025-03-05T11:00", "2025-02-01T07:08", {"01.02.2025 07:08"}},
        {1, "", "", "gestern", {}},
        {4, "2025-03-05T10:00", "2025-03-05T11:00", "2025-02-01T07:08", {"05.03.2025 10:00"}},
        {1000, "", "", "0999-12-24T18:00", {"24.12.999 18:00"}},
    };
    // Types 2 and 3 show date1 and date2: the end is shortened to its time on the same local day
    // (11:30) but keeps its date otherwise, as when 23:30Z becomes 00:30 on the next day. A
    // missing date1 leaves only date2, and an unreadable date1 gives no parts. Type 1 shows only
    // the creation date, type 4 only date1, and type 1000 the creation date, with year 999 written
    // without a leading zero.
    for (const Case &c : cases) {
        const Activity activity = ofType(c.type, c.date1, c.date2, c.created);
        EXPECT_EQ(activity.date1ToDate2Parts(), c.parts) << c.type << " " << c.date1;
    }
    // The creation date is formatted like the parts above, and an empty one gives an empty string.
    EXPECT_EQ(ofType(2, "", "", "2025-02-01T07:08").dateCreatedReadable(), "01.02.2025 07:08");
    EXPECT_EQ(ofType(2).dateCreatedReadable(), "");
}

TEST(ActivityTest, WhichTypesHaveDatesAndSubjects) {
    struct Case {
        qint64 type;
        bool date1, date2, subject;
    };
    const Case cases[] = {{0, false, false, true},  {1, false, false, true},    {2, true, true, true},
                          {3, true, true, true},    {4, true, false, true},     {5, false, false, true},
                          {8, false, false, false}, {1000, false, false, false}};
    // Types 2 and 3 have both dates and 4 only date1; types 0, 1 and 5 have a subject but no
    // dates, and 8 and 1000 have neither.
    for (const Case &c : cases) {
        const Activity activity = ofType(c.type);
        EXPECT_EQ(activity.hasDate1(), c.date1) << c.type;
        EXPECT_EQ(activity.hasDate2(), c.date2) << c.type;
        EXPECT_EQ(activity.hasSubject(), c.subject) << c.type;
    }
}

TEST(ActivityTest, SystemMessagesAndOwners) {
    EXPECT_TRUE(ofType(1000).isSystemMessage());
    EXPECT_FALSE(ofType(8).isSystemMessage());
    Activity activity = ofType(1);
    EXPECT_FALSE(activity.isOwnedByUser());
    // Setting objectId 12 is enough for the activity to count as owned by a user, while a name of
    // only spaces does not count as a name.
    activity.owner = {.objectId = 12, .memberName = "  "};
    EXPECT_TRUE(activity.isOwnedByUser());
    EXPECT_FALSE(activity.owner.hasName());
    activity.owner.memberName = "Keller";
    EXPECT_TRUE(activity.owner.hasName());
}

TEST(ActivityTest, CopyWithReplacesOnlyTheGivenFields) {
    const Activity original = readXml<Activity>(fullActivity);
    // An empty change set gives a copy equal to the original.
    EXPECT_EQ(original.copyWith({}), original);

    const ActivityMember owner{.objectId = 5, .memberName = "Berg"};
    // date2 given as an empty string replaces the original value, so an empty string counts as
    // given, not as absent.
    const Activity copy = original.copyWith({.activityCategory = noActivityCategory,
                                             .date1 = "d1",
                                             .date2 = "",
                                             .dateCreated = "dc",
                                             .guid = "g",
                                             .owner = owner,
                                             .subject = "s",
                                             .text = "t"});
    Activity expected = original;
    expected.activityCategory = noActivityCategory;
    expected.date1 = "d1";
    expected.date2 = "";
    expected.dateCreated = "dc";
    expected.guid = "g";
    expected.owner = owner;
    expected.subject = "s";
    expected.text = "t";
    EXPECT_EQ(copy, expected);
}

TEST(ActivityTest, TypeNumbers) {
    // The keys map to the numbers 1, 2 and 3 used as activity type keys elsewhere in these tests.
    EXPECT_EQ(activityTypeNumber(ActivityTypeKey::note), 1);
    EXPECT_EQ(activityTypeNumber(ActivityTypeKey::appointment), 2);
    EXPECT_EQ(activityTypeNumber(ActivityTypeKey::task), 3);
}

TEST(ActivityCategoryTest, ColoursUseTheLow24BitsAndBlueForNone) {
    const std::pair<qint64, QColor> cases[] = {
        {0, QColor(0x21, 0x96, 0xF3)},
        {0x123456, QColor(0x12, 0x34, 0x56)},
        {0x7F123456, QColor(0x12, 0x34, 0x56)},
        {0x1000000, QColor(0, 0, 0)},
    };
    // Only the low 24 bits count: 0x7F123456 shows as 0x123456 and 0x1000000 as black, since its
    // low bits are 0; only 0 itself becomes blue, and alpha stays 255 in every case.
    for (const auto &[value, colour] : cases) {
        const QColor shown = ActivityCategory{.colorInternal = value}.color();
        EXPECT_EQ(shown, colour) << value;
        EXPECT_EQ(shown.alpha(), 255) << value;
    }
}

TEST(ActivityCategoryTest, CategoriesOfferedForAType) {
    const ActivityCategoryList list{
        {category(1, 0), category(2, 2), category(3, 3), category(4, 0, "contact"), category(5, 2, "job")}};
    const auto ids = [](const QList<ActivityCategory> &categories) {
        QList<qint64> result;
        for (const ActivityCategory &category : categories)
            result.append(category.id);
        return result;
    };
    // Categories of type 0 without an object type are offered for every type, and the others only
    // for their own type; one with an object type is added only when that object type is passed,
    // so 4 (type 0, contact) joins for contact, and 5 (type 2, job) only once job is passed too.
    EXPECT_EQ(ids(list.forActivity(2)), (QList<qint64>{1, 2}));
    EXPECT_EQ(ids(list.forActivity(3)), (QList<qint64>{1, 3}));
    EXPECT_EQ(ids(list.forActivity(1)), (QList<qint64>{1}));
    EXPECT_EQ(ids(list.forActivity(2, {"contact"})), (QList<qint64>{1, 2, 4}));
    EXPECT_EQ(ids(list.forActivity(2, {"job", "contact"})), (QList<qint64>{1, 2, 4, 5}));
}
