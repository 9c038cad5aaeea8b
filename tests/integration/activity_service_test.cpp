/*
 * Runs ActivityService and CalendarService against the simulated server from RecordsFixture,
 * checking both the request elements each call sends and the results it returns. Each test calls a
 * service method, reads back the sent request by its name and compares fields. It then injects
 * faults through sim.faults() to see how failed answers come out. An answer with code 200 and no
 * content yields an empty result, while error codes arrive as refusals that carry the server's
 * code and message.
 */
#include "records_fixture.h"
#include "refusal.h"

#include "infrastructure/services/activity_service.h"
#include "infrastructure/services/calendar_service.h"

#include <QUuid>

#include <algorithm>

namespace records_testing {
namespace {

// Adds the activity service and helpers that find data already in the simulated records, so tests
// need no hard-coded guids.
class ActivityServiceTest : public RecordsFixture {
protected:
    // A contact that some activity of the user regards.
    QString regardedContact() {
        // Asks for all activities of the user and returns the guid of the first regarding whose
        // object type is "contact". The throw stops a test with a clear message when the seeded
        // data holds no such activity.
        for (const Activity &activity : runTask(activities.getActivityList({}, {.isAll = true})).activities) {
            for (const ActivityMember &member : activity.regardings) {
                if (member.objectType == "contact")
                    return member.objectGuid;
            }
        }
        throw std::runtime_error("no activity regards a contact");
    }

    // A UUID without braces, so each stored activity gets a fresh guid.
    static QString newGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

    // Built from the fixture's api, which as a base-class member is constructed before this
    // member.
    ActivityService activities{api};
};

TEST_F(ActivityServiceTest, CockpitListsSendTheirFilters) {
    // Types 2 and 3 with list-filter state 1. The loop below expects only open activities
    // (flagClosed 0) of those types.
    const ActivityList open = runTask(activities.getActivityList({2, 3}, {.listFilterState = 1}));
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_ACTIVITIES");
    EXPECT_EQ(request.text("objecttype"), "");
    EXPECT_EQ(request.text("rsysobjectid"), "0");
    EXPECT_EQ(request.text("objectguid"), "");
    ASSERT_EQ(request.count("activitytypes", "activitytype"), 2);
    EXPECT_EQ(request.text("activitytypes/activitytype/key"), "2");
    EXPECT_EQ(request.text("isall"), "0");
    EXPECT_EQ(request.text("top"), "0");
    EXPECT_EQ(request.text("listfilter/state"), "1");
    // With no dates given, the request carries the fixed range 1900-01-01 to 2999-01-01.
    EXPECT_EQ(request.text("startdate"), "1900-01-01");
    EXPECT_EQ(request.text("enddate"), "2999-01-01");
    ASSERT_FALSE(open.activities.isEmpty());
    for (const Activity &activity : open.activities) {
        EXPECT_TRUE(activity.activityType.key == 2 || activity.activityType.key == 3);
        EXPECT_EQ(activity.flagClosed, 0);
        EXPECT_FALSE(activity.guid.isEmpty());
    }

    // isAll and top reach the request as "1" and "20", and top caps the result at 20 activities.
    const ActivityList social = runTask(activities.getActivityList({8, 1000}, {.isAll = true, .top = 20}));
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "isall"), "1");
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITIES", "top"), "20");
    EXPECT_FALSE(social.activities.isEmpty());
    EXPECT_LE(social.activities.size(), 20);

    // An answer with code 200 and no content yields an empty list instead of a refusal.
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITIES", "200", "", 1);
    EXPECT_TRUE(runTask(activities.getActivityList({1})).activities.isEmpty());
    // Code 500 becomes a refusal whose code and message are the server's own.
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITIES", "500", "Interner Fehler", 1);
    const auto refusal = refusalOf(activities.getActivityList({1}));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code(), 500);
    EXPECT_EQ(refusal->message(), "Interner Fehler");
}

TEST_F(ActivityServiceTest, TheActivitiesOfAContact) {
    const QString contact = regardedContact();
    const ActivityList list = runTask(activities.getActivityList4Object(contact));
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_ACTIVITIES4OBJECT");
    // The object type sent is "contact" although only the guid is passed. The activitytypes
    // element is present but holds no types.
    EXPECT_EQ(request.text("objecttype"), "contact");
    EXPECT_EQ(text(request.text("objectguid")), contact);
    EXPECT_TRUE(request.has("activitytypes"));
    EXPECT_EQ(request.count("activitytypes", "activitytype"), 0);
    EXPECT_EQ(request.text("isall"), "0");
    EXPECT_EQ(request.text("top"), "0");
    EXPECT_EQ(request.text("listfilter/state"), "0");
    ASSERT_FALSE(list.activities.isEmpty());
    for (const Activity &activity : list.activities) {
        // Every returned activity must name the contact among its regardings.
        EXPECT_TRUE(std::any_of(activity.regardings.begin(), activity.regardings.end(),
                                [&](const ActivityMember &member) { return member.objectGuid == contact; }));
    }
}

TEST_F(ActivityServiceTest, AnActivityIsStoredReadAndChanged) {
    const QString contact = regardedContact();
    // The subject holds angle brackets and the text a line break and an ampersand, so the round
    // trip below shows they arrive unchanged.
    const Activity note{.guid = newGuid(),
                        .activityType = {1},
                        .subject = QStringLiteral("Rückruf <wichtig>"),
                        .text = QStringLiteral("Zeile 1\nZeile 2 & mehr"),
                        .regardings = {{.objectType = "contact", .objectGuid = contact, .memberName = "Kunde"}}};
    runTask(activities.setActivity(note));
    const planocloud::ReceivedRequest request = sent("SET_ZRWKP_ACTIVITY");
    EXPECT_EQ(text(request.text("activity/guid")), note.guid);
    EXPECT_EQ(request.text("activity/activitytype/key"), "1");
    EXPECT_EQ(text(request.text("activity/subject")), note.subject);
    EXPECT_EQ(request.count("activity/regardings", "regarding"), 1);
    // owner/objectid is sent even though the note sets no owner.
    EXPECT_TRUE(request.has("activity/owner/objectid"));

    const Activity stored = runTask(activities.getActivity(note.guid));
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITY", "activityguid"), note.guid);
    // On storing, the server assigns a nonzero id and a creation date.
    EXPECT_NE(stored.id, 0);
    EXPECT_EQ(stored.subject, note.subject);
    EXPECT_EQ(stored.text, note.text);
    EXPECT_EQ(stored.activityType.key, 1);
    ASSERT_EQ(stored.regardings.size(), 1);
    EXPECT_EQ(stored.regardings[0].objectGuid, contact);
    // The server makes the saving user the owner.
    EXPECT_NE(stored.owner.objectId, 0);
    EXPECT_TRUE(stored.dateCreatedValue().has_value());

    // The next read by the same guid returns the new subject, so this save changed the existing
    // record.
    runTask(activities.setActivity(stored.copyWith({.subject = QStringLiteral("Erledigt")})));
    EXPECT_EQ(runTask(activities.getActivity(note.guid)).subject, "Erledigt");

    // A guid never stored is refused with 404.
    const auto unknown = refusalOf(activities.getActivity(newGuid()));
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->code(), 404);
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITY", "200", "", 1);
    // An empty code-200 answer gives a default-constructed Activity.
    EXPECT_EQ(runTask(activities.getActivity(note.guid)), Activity{});

    // An appointment that ends before it starts is refused and changes nothing.
    Activity backwards = stored.copyWith({.date1 = "2025-03-05T11:00:00", .date2 = "2025-03-05T10:00:00"});
    // Type 2 is the type the calendar loads as appointments, and date2 lies an hour before date1.
    backwards.activityType = {2};
    const auto refused = refusalOf(activities.setActivity(backwards));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code(), 400);
    // Key 1 is still stored, which shows the refused save left the record untouched.
    EXPECT_EQ(runTask(activities.getActivity(note.guid)).activityType.key, 1);
}

TEST_F(ActivityServiceTest, OwnersAndCategoriesToChooseFrom) {
    const ActivityMemberList members = runTask(activities.getActivityAvailableMembers());
    // The member list is requested with member type "owner" and a filter element.
    EXPECT_EQ(sentText("GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST", "membertype"), "owner");
    EXPECT_TRUE(sent("GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST").has("filter"));
    ASSERT_FALSE(members.members.isEmpty());
    EXPECT_TRUE(std::all_of(members.members.begin(), members.members.end(), [](const ActivityMember &member) {
        // Every offered owner must be a user with a nonzero id and a name.
        return member.objectType == "user" && member.objectId != 0 && !member.memberName.isEmpty();
    }));

    const ActivityCategoryList categories = runTask(activities.getActivityCategoryList());
    ASSERT_FALSE(categories.categories.isEmpty());
    const auto important = std::find_if(categories.categories.begin(), categories.categories.end(),
                                        [](const ActivityCategory &category) { return category.name == "Wichtig"; });
    ASSERT_NE(important, categories.categories.end());
    // color() turns this category's stored color into the RGB values 255, 214, 0.
    EXPECT_EQ(important->color(), QColor(0xFF, 0xD6, 0x00));
    // Categories bound to contacts are never offered.
    for (const ActivityCategory &offered : categories.forActivity(2))
        EXPECT_TRUE(offered.objectType.isEmpty()) << offered.name.toStdString();

    // An error code that is not a number, "abc", turns into a refusal with code 0.
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITYCATEGORYLIST", "abc", "Kaputt", 1);
    const auto refusal = refusalOf(activities.getActivityCategoryList());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code(), 0);
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST", "200", "", 1);
    EXPECT_TRUE(runTask(activities.getActivityAvailableMembers()).members.isEmpty());
}

TEST_F(ActivityServiceTest, TheAppointmentsOfAMonth) {
    const CalendarService calendar{api};
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Last day of the month: in February 2024, first is 2024-02-01, addMonths(1) gives 2024-03-01,
    // and one day back gives 2024-02-29.
    const QDate last = first.addMonths(1).addDays(-1);
    const QList<Activity> appointments = runTask(calendar.loadAppointments(first, last));
    const planocloud::ReceivedRequest request = sent("GET_ZRWKP_ACTIVITIES");
    // loadAppointments asks only for type 2, with isall 1, state 0 and the month bounds as ISO
    // dates.
    ASSERT_EQ(request.count("activitytypes", "activitytype"), 1);
    EXPECT_EQ(request.text("activitytypes/activitytype/key"), "2");
    EXPECT_EQ(request.text("isall"), "1");
    EXPECT_EQ(request.text("top"), "0");
    EXPECT_EQ(request.text("listfilter/state"), "0");
    EXPECT_EQ(request.text("objecttype"), "");
    EXPECT_EQ(text(request.text("startdate")), first.toString(Qt::ISODate));
    EXPECT_EQ(text(request.text("enddate")), last.toString(Qt::ISODate));
    ASSERT_FALSE(appointments.isEmpty());
    for (const Activity &appointment : appointments) {
        EXPECT_EQ(appointment.activityType.key, 2);
        ASSERT_TRUE(appointment.date1Value().has_value());
        // Every appointment must start within the requested month.
        EXPECT_GE(appointment.date1Value()->date(), first);
        EXPECT_LE(appointment.date1Value()->date(), last);
    }

    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITIES", "200", "", 1);
    EXPECT_TRUE(runTask(calendar.loadAppointments(first, last)).isEmpty());
    // A 401 answer also arrives as a refusal code.
    sim.faults().failRequest("demo", "GET_ZRWKP_ACTIVITIES", "401", "Abgelaufen", 1);
    EXPECT_EQ(refusalCode(calendar.loadAppointments(first, last)), 401);
}

} // namespace
} // namespace records_testing
