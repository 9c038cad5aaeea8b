/*
 * Checks that the simulator refuses invalid or forbidden saves and reads with a fitting code and a
 * non-empty message. The codes are 400 for bad input, 403 for a missing module right, 404 for an
 * unknown record and 423 for a month closed for accounting. SetUp logs in as m.keller.
 * closedMonthEntry searches past days for a stored entry to edit, and entryFields builds the
 * request_xml of a time-entry save from the given values.
 */
#include "sim_client.h"

namespace simtest {
namespace {

class RefusalsTest : public SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        loginAs("m.keller");
    }

    // A finished job-time entry of Markus Keller in the month closed for accounting.
    pugi::xml_node closedMonthEntry(Answer &holder) {
        // The search starts 35 days back, which is always a calendar month before today's, and
        // tries each earlier day up to 100 days back.
        for (int back = 35; back <= 100; ++back) {
            // holder is passed by reference because the returned node points into its document; a
            // local Answer would leave the node dangling.
            holder = send("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) { add(r, "date", day(-back)); });
            const pugi::xml_node found = holder.data().child("reportpersonsdetails").find_child([](pugi::xml_node e) {
                // A work entry (not presence) without a signature, belonging to staff 17.
                return std::string(e.child_value("ispresence")) == "0" && std::string(e.child_value("signatureguid")).empty()
                    && std::string(e.child_value("staffid")) == "17";
            });
            const std::string month = std::string(found.child_value("reportdate")).substr(0, 7);
            // When nothing was found, month is empty, and the `found &&` check short-circuits
            // before stoi could throw on it.
            if (found && sim.admin().isMonthClosed("demo", std::stoi(month.substr(0, 4)), std::stoi(month.substr(5, 2))))
                return found;
        }
        // Returns an empty node when no day in range qualifies, which makes the caller's ASSERT
        // fail.
        return {};
    }
};

Fields entryFields(const std::string &guid, const std::string &job, const std::string &group, const std::string &date,
                   const std::string &begin = "08:00:00", const std::string &end = "09:00:00",
                   const std::string &type = "work_time", const std::string &deleted = "0") {
    // The closure captures every argument by value, so it stays usable after entryFields returns.
    return [=](pugi::xml_node r) {
        pugi::xml_node entry = add(add(r, "request_xml"), "reportpersondetail");
        add(entry, "guid", guid);
        add(entry, "persongroupguid", group);
        add(entry, "jobid", job);
        add(entry, "shift", "1");
        add(entry, "date", date);
        add(entry, "employee_begin", begin);
        add(entry, "employee_end", end);
        add(entry, "employee_way_km", "kmc");
        add(entry, "employee_way_licence_plate");
        add(entry, "employee_value", "0");
        add(entry, "is_deleted", deleted);
        add(entry, "detailtype", type);
        add(entry, "description");
        add(entry, "staffid", "0");
        add(entry, "resultkey", "ok");
        add(entry, "partguid");
        add(entry, "problems");
        add(entry, "is_outoforder", "0");
        add(entry, "is_outoforder_cause");
        add(entry, "recommendations");
    };
}

TEST_F(RefusalsTest, TimeEntriesInAMonthClosedForAccountingAnswer423) {
    Answer holder;
    const pugi::xml_node stored = closedMonthEntry(holder);
    ASSERT_TRUE(stored);
    const std::string guid = stored.child_value("guid");
    const std::string job = stored.child_value("jobid");
    const std::string group = stored.child_value("persongroupguid");
    const std::string closedDay = std::string(stored.child_value("reportdate")).substr(0, 10);

    // All four kinds of write are refused with 423: a new entry, an edit, moving the entry to
    // today, and deleting it ("1" as is_deleted).
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", job, group, closedDay)).code(), "423");
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields(guid, job, group, closedDay)).code(), "423");
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields(guid, job, group, day())).code(), "423")
        << "moving an entry out of a closed month";
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
                   entryFields(guid, job, group, closedDay, "08:00:00", "09:00:00", "work_time", "1"))
                  .code(),
              "423");

    const int year = std::stoi(closedDay.substr(0, 4));
    const int month = std::stoi(closedDay.substr(5, 2));
    // Once its month is reopened, the same edit is accepted. Closing today's month then refuses a
    // new entry for today.
    sim.admin().openMonth("demo", year, month);
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields(guid, job, group, closedDay)).code(), "200");
    sim.admin().closeMonth("demo", std::stoi(day().substr(0, 4)), std::stoi(day().substr(5, 2)));
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", job, group, day())).code(), "423");
}

TEST_F(RefusalsTest, SavesOfUnknownRecordsOrWithoutRequiredFieldsAreRefusedWithAMessage) {
    const std::string unknown = "deadbeef-0000-4000-8000-000000000001";
    const Answer jobs = send("GET_ZRWKP_JOBLIST", [](pugi::xml_node r) {
        add(r, "currentdate", day());
        add(r, "isonlyscheduled", "1");
        add(r, "iswithscheduleinfo", "1");
        add(r, "iswithparts", "0");
        add(r, "isonlywithparts", "0");
        add(r, "filterjobid", "0");
        add(r, "objectbasetype", "job");
    });
    // The ids come from the first scheduled job and its first person group, read along a path
    // under the data element.
    const std::string job = jobs.dataText("joblist/job/id");
    const std::string group = jobs.dataText("joblist/job/persongroups/persongroup/guid");
    struct Case {
        const char *name;
        std::string type;
        Fields fields;
        std::string code;
    };
    // Each case names what it breaks, so a failing expectation prints the case name and the
    // server's message.
    const std::vector<Case> cases = {
        {"entry with unknown guid", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields(unknown, job, group, day()), "404"},
        {"entry of an unknown job", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", "999999", group, day()), "404"},
        {"entry without date", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", job, group, ""), "400"},
        {"entry without activity", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", job, "", day()), "400"},
        {"entry ending before it begins", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
         entryFields("", job, group, day(), "17:00:00", "08:00:00"), "400"},
        {"entry of an unknown service type", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
         entryFields("", job, group, day(), "08:00:00", "09:00:00", "work_magic"), "400"},
        {"entry without begin", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", job, group, day(), "", ""), "400"},
        {"activity without guid", "SET_ZRWKP_ACTIVITY",
         [](pugi::xml_node r) { add(add(add(r, "activity"), "activitytype"), "key", "1"); }, "400"},
        {"activity read of unknown guid", "GET_ZRWKP_ACTIVITY", [&](pugi::xml_node r) { add(r, "activityguid", unknown); }, "404"},
        {"contact with unknown parent", "SET_ZRWKP_CONTACT",
         [&](pugi::xml_node r) {
             pugi::xml_node c = add(r, "contact");
             add(c, "id", "-1");
             add(c, "guid", "11112222-3333-4444-8555-666677778888");
             add(c, "parentguid", unknown);
             add(c, "contacttype", "person");
             add(c, "lastname", "Neumann");
         },
         "404"},
        {"opportunity without subject", "SET_ZRWKP_OPPORTUNITY",
         [&](pugi::xml_node r) {
             pugi::xml_node o = add(r, "opportunity");
             add(o, "guid", unknown);
             add(o, "contactguid", unknown);
         },
         "404"},
        {"statistics of unknown contact", "GET_ZRWKP_CONTACTSALESSTATISTICS",
         [&](pugi::xml_node r) { add(r, "contactguid", unknown); }, "404"},
        {"report of unknown job", "GET_ZRWKP_PLANOTIME_REPORT",
         [](pugi::xml_node r) {
             add(r, "jobid", "424242");
             add(r, "shift", "1");
             add(r, "date", day() + "T00:00:00");
         },
         "404"},
        {"follow-up of unknown guid", "SET_ZRWKP_FOLLOWUPITEM",
         [&](pugi::xml_node r) {
             pugi::xml_node f = add(r, "followupitem");
             add(f, "guid", unknown);
             add(f, "followupstate", "read");
         },
         "404"},
        {"absence ending before it begins", "SET_ZRWKP_AWAYTIMES",
         [](pugi::xml_node r) {
             add(r, "date1", day(10));
             add(r, "date2", day(9));
             add(r, "categoryid", "1");
             add(r, "category", "holiday");
         },
         "400"},
        {"file of another scope", "GET_ZRWKP_FILELIST",
         [](pugi::xml_node r) {
             add(r, "scope", "../../etc");
             add(r, "scopedata1", "1");
             add(r, "scopedata2", "x");
         },
         "400"},
        {"detail types of an unknown mode", "GET_ZRWKP_PLANOTIME_DETAILTYPES",
         [](pugi::xml_node r) {
             add(r, "jobid", "0");
             add(r, "date", day());
             add(r, "mode", "WORK_ANYTHING");
         },
         "400"},
    };
    for (const Case &c : cases) {
        const Answer answer = send(c.type, c.fields);
        EXPECT_EQ(answer.code(), c.code) << c.name << ": " << answer.message();
        EXPECT_FALSE(answer.message().empty()) << c.name;
    }
}

TEST_F(RefusalsTest, SavesNeedTheModuleRight) {
    loginAs("l.braun");
    // l.braun has none of the module rights needed for these saves, so all three are answered 403.
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", "101", "", day())).code(), "403");
    EXPECT_EQ(send("SET_ZRWKP_OPPORTUNITY", [](pugi::xml_node r) { add(add(r, "opportunity"), "guid", "x"); }).code(),
              "403");
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPART", [](pugi::xml_node r) { add(r, "request_xml"); }).code(), "403");
    // After setRights with {true, false, false}, only the time-entry save is tried again, and it
    // is accepted.
    sim.admin().setRights("demo", "l.braun", {true, false, false});
    EXPECT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", entryFields("", "101", "", day())).code(), "200");
}

TEST_F(RefusalsTest, ARefusedSaveLeavesNothingBehind) {
    const Answer jobs = send("GET_ZRWKP_JOBLIST", [](pugi::xml_node r) {
        add(r, "currentdate", day());
        add(r, "isonlyscheduled", "0");
        add(r, "iswithscheduleinfo", "1");
        add(r, "iswithparts", "1");
        add(r, "isonlywithparts", "1");
        add(r, "filterjobid", "0");
        add(r, "objectbasetype", "job");
    });
    const std::string job = jobs.dataText("joblist/job/id");
    const std::string part = jobs.dataText("joblist/job/parts/part/guid");
    ASSERT_FALSE(part.empty());
    // The part itself is valid; its defect's negative count is found only after the part is written.
    const Answer refused = send("SET_ZRWKP_PLANOTIME_REPORTPART", [&](pugi::xml_node r) {
        pugi::xml_node document = add(r, "request_xml");
        pugi::xml_node reportPart = add(document, "reportpart");
        add(reportPart, "guid", "12121212-3434-4565-8787-909090909090");
        add(reportPart, "partguid", part);
        add(add(reportPart, "shift"), "shiftvalue", "1");
        // The part fields are valid; the negative defect count is the one invalid value.
        add(add(add(reportPart, "errordetails"), "errordetail"), "countnotok", "-3");
        add(document, "jobid", job);
        add(document, "date", day());
        add(document, "isdeleted", "0");
    });
    // 400, and the report read afterwards shows no part, so the part written before the defect was
    // checked was not kept.
    EXPECT_EQ(refused.code(), "400");
    const Answer report = send("GET_ZRWKP_PLANOTIME_REPORT", [&](pugi::xml_node r) {
        add(r, "jobid", job);
        add(r, "shift", "1");
        add(r, "date", day() + "T00:00:00");
    });
    EXPECT_FALSE(report.data().child("parts").child("part"));
}

} // namespace
} // namespace simtest
