/*
 * Writes records through the SET kinds and reads them back through the matching GET kinds,
 * checking that each written value returns, often under a different element path. SetUp logs in
 * and looks up one company's guid, which the contact, opportunity, offer and activity tests attach
 * their records to. Helper functions build the nested request XML for time entries and contact
 * persons, and small readers find entries by description or persons by last name. Several tests
 * also check refused transitions: a confirmed entry cannot be edited, a deleted part cannot be
 * deleted again, and a follow-up leaves its waiting state only by being signed.
 */
#include "sim_client.h"

#include <string>
#include <vector>

namespace simtest {
namespace {

// Saves are written with the element names of the record descriptions and read back through
// the matching list, so a name read or written wrongly on either side shows.
class SavesTest : public SimulatorTest {
protected:
    // Fails in SetUp when the company is not found, so no test sends a save with an empty company
    // guid.
    void SetUp() override {
        SimulatorTest::SetUp();
        loginAs("m.keller");
        company = send("GET_ZRWKP_CONTACTLIST", [](pugi::xml_node r) {
                      add(r, "contactguids");
                      add(r, "filter", "Kessler Automotive");
                      add(r, "parentcontactguid");
                      add(r, "onlypersons", "0");
                  }).dataText("contactlist/contact/guid");
        ASSERT_FALSE(company.empty());
    }

    // Returns all time entries of one date. The creation and confirmation tests read back through
    // it.
    Answer dayEntries(const std::string &date) {
        return send("GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) { add(r, "date", date); });
    }

    // The one flag fills both iswithparts and isonlywithparts. jobs("1") is used where a job with
    // parts is needed, and jobs("0") otherwise.
    Answer jobs(const std::string &withParts) {
        return send("GET_ZRWKP_JOBLIST", [&](pugi::xml_node r) {
            add(r, "currentdate", day());
            add(r, "isonlyscheduled", "0");
            add(r, "iswithscheduleinfo", "1");
            add(r, "iswithparts", withParts);
            add(r, "isonlywithparts", withParts);
            add(r, "filterjobid", "0");
            add(r, "objectbasetype", "job");
        });
    }

    // Lists persons whose parent is the fixture's company, with no text filter. Used to count the
    // persons saved.
    Answer companyPersons() {
        return send("GET_ZRWKP_CONTACTLIST", [&](pugi::xml_node r) {
            add(r, "contactguids");
            add(r, "filter");
            add(r, "parentcontactguid", company);
            add(r, "onlypersons", "1");
        });
    }

    std::string company;
};

// Builds one time entry under request_xml/reportpersondetail. An empty guid asks for a new entry,
// and the answer's response_data1 holds the guid it was given. A known guid edits that entry, and
// deleted "1" removes it. Several fields are written flat here but read back nested.
void addEntry(pugi::xml_node request, const std::string &guid, const std::string &jobId, const std::string &group,
              const std::string &date, const std::string &begin, const std::string &end,
              const std::string &description, const std::string &deleted = "0") {
    pugi::xml_node entry = add(add(request, "request_xml"), "reportpersondetail");
    add(entry, "guid", guid);
    add(entry, "persongroupguid", group);
    add(entry, "jobid", jobId);
    add(entry, "shift", "3");
    add(entry, "date", date);
    add(entry, "employee_begin", begin);
    add(entry, "employee_end", end);
    add(entry, "employee_way_km", "kmp");
    add(entry, "employee_way_licence_plate", "OG-AB 123");
    add(entry, "employee_value", "2.5");
    add(entry, "is_deleted", deleted);
    add(entry, "detailtype", "work_time");
    add(entry, "description", description);
    add(entry, "staffid", "0");
    add(entry, "resultkey", "notok");
    add(entry, "partguid");
    add(entry, "problems", "Dichtung undicht");
    add(entry, "is_outoforder", "1");
    add(entry, "is_outoforder_cause", "Leckage");
    add(entry, "recommendations", "Dichtung tauschen");
}

// Returns the first entry whose description matches, or a null node that tests as false when none
// does.
pugi::xml_node entryWith(const Answer &answer, const std::string &description) {
    return answer.data().child("reportpersonsdetails").find_child([&](pugi::xml_node entry) {
        return description == entry.child_value("description");
    });
}

TEST_F(SavesTest, ATimeEntryIsCreatedEditedAndDeleted) {
    const Answer jobList = jobs("0");
    // Picks a job with ispresence 0 that has at least one person group, because the entry is
    // written with a group guid.
    const pugi::xml_node job = jobList.data().child("joblist").find_child(
        [](pugi::xml_node j) { return std::string(j.child_value("ispresence")) == "0" && j.child("persongroups").child("persongroup"); });
    const std::string jobId = job.child_value("id");
    const std::string group = textAt(job, "persongroups/persongroup/guid");

    const Answer created = send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) {
        addEntry(r, "", jobId, group, day(), "09:15:00", "10:45:00", "Neu erfasst");
    });
    ASSERT_EQ(created.code(), "200") << created.message();
    const Answer after = dayEntries(day());
    const pugi::xml_node entry = entryWith(after, "Neu erfasst");
    ASSERT_TRUE(entry);
    // The new entry's guid equals the one the save returned in response_data1.
    EXPECT_EQ(std::string(entry.child_value("guid")), created.field("response_data1"));
    EXPECT_STREQ(entry.child_value("jobid"), jobId.c_str());
    EXPECT_STREQ(entry.child_value("persongroupguid"), group.c_str());
    // 17 is expected although addEntry sent staffid 0, so the stored staff id does not come from
    // that field.
    EXPECT_STREQ(entry.child_value("staffid"), "17");
    EXPECT_STREQ(entry.child_value("employee_begin"), "09:15:00");
    EXPECT_STREQ(entry.child_value("employee_end"), "10:45:00");
    // Derived values: a begin of 09:15:00 reads as 09:15, and 09:15:00 to 10:45:00 is 90 minutes,
    // which reads as 01:30.
    EXPECT_STREQ(entry.child_value("employee_begin_readable"), "09:15");
    EXPECT_STREQ(entry.child_value("employee_duration_readable"), "01:30");
    // Flat fields come back nested: employee_way_km under employee_way_kmselector/key, and
    // likewise resultkey, shift and detailtype below.
    EXPECT_EQ(textAt(entry, "employee_way_kmselector/key"), "kmp");
    EXPECT_STREQ(entry.child_value("employee_way_licence_plate"), "OG-AB 123");
    EXPECT_STREQ(entry.child_value("employee_value"), "2.5");
    EXPECT_EQ(textAt(entry, "result/resultkey"), "notok");
    EXPECT_EQ(textAt(entry, "shift/shiftvalue"), "3");
    EXPECT_EQ(textAt(entry, "detailtype/key"), "work_time");
    EXPECT_STREQ(entry.child_value("problems"), "Dichtung undicht");
    EXPECT_STREQ(entry.child_value("is_outoforder"), "1");
    EXPECT_STREQ(entry.child_value("is_outoforder_cause"), "Leckage");
    EXPECT_STREQ(entry.child_value("recommendations"), "Dichtung tauschen");
    EXPECT_STREQ(entry.child_value("isrunning"), "0");

    const std::string guid = entry.child_value("guid");
    // Same guid with an empty end time, so the entry is changed in place. The old description is
    // gone, and the open end reads as isrunning 1.
    ASSERT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) {
                  addEntry(r, guid, jobId, group, day(), "09:15:00", "", "Geändert");
              }).code(),
              "200");
    const Answer edited = dayEntries(day());
    EXPECT_STREQ(entryWith(edited, "Geändert").child_value("isrunning"), "1");
    EXPECT_FALSE(entryWith(edited, "Neu erfasst"));

    // The delete reuses the guid and fields with deleted set to 1. The entry then drops out of the
    // day's list.
    ASSERT_EQ(send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) {
                  addEntry(r, guid, jobId, group, day(), "09:15:00", "", "Geändert", "1");
              }).code(),
              "200");
    EXPECT_FALSE(entryWith(dayEntries(day()), "Geändert"));
}

TEST_F(SavesTest, AProofOfActivityMarksItsEntriesConfirmed) {
    const Answer yesterday = dayEntries(day(-1));
    // Looks for a finished, unsigned, non-presence entry of staff 17 from day(-1), one that can
    // still be confirmed.
    const pugi::xml_node finished = yesterday.data().child("reportpersonsdetails").find_child([](pugi::xml_node e) {
        return std::string(e.child_value("isrunning")) == "0" && std::string(e.child_value("signatureguid")).empty()
            && std::string(e.child_value("ispresence")) == "0" && std::string(e.child_value("staffid")) == "17";
    });
    ASSERT_TRUE(finished);
    const std::string entryGuid = finished.child_value("guid");
    const std::string proof = "7d1c1a0e-4a55-4f5e-9d40-2f7a3c9b1e01";
    // The confirmation report carries its own guid and lists the entry guid it covers. After the
    // save, that entry reads the report's guid as signatureguid.
    const Answer saved = send("SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT", [&](pugi::xml_node r) {
        pugi::xml_node report = add(add(r, "request_xml"), "confirmationreport");
        add(report, "guid", proof);
        add(report, "signature_date", day() + " 16:05:00");
        add(report, "isdeleted", "0");
        add(report, "signature_data", "iVBORw0KGgo=");
        add(report, "signature_data_staff", "iVBORw0KGgo=");
        add(report, "signature_name", "Miriam Roth");
        add(report, "specialinfo", "");
        add(add(report, "reportpersondetails"), "reportpersondetailsguid", entryGuid);
    });
    ASSERT_EQ(saved.code(), "200") << saved.message();
    const Answer after = dayEntries(day(-1));
    const pugi::xml_node confirmed = after.data().child("reportpersonsdetails").find_child(
        [&](pugi::xml_node e) { return entryGuid == e.child_value("guid"); });
    EXPECT_STREQ(confirmed.child_value("signatureguid"), proof.c_str());

    // A confirmed entry can no longer change.
    const Answer edit = send("SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", [&](pugi::xml_node r) {
        addEntry(r, entryGuid, confirmed.child_value("jobid"), confirmed.child_value("persongroupguid"), day(-1),
                 "08:00:00", "09:00:00", "nachträglich");
    });
    // The save is answered with 409, not 200, for an entry that now carries a signatureguid.
    EXPECT_EQ(edit.code(), "409");
}

TEST_F(SavesTest, AReportPartIsStoredWithItsDefectsAndInstructionAndDeleted) {
    const Answer jobList = jobs("1");
    const pugi::xml_node job = jobList.data().child("joblist").find_child([](pugi::xml_node j) {
        return j.child("checkinstructions").child("checkinstruction") && j.child("parts").child("part");
    });
    ASSERT_TRUE(job);
    const pugi::xml_node part = job.child("parts").child("part");
    const pugi::xml_node instruction = job.child("checkinstructions").child("checkinstruction");
    // A fixed guid lets the store, the delete and the repeated delete name the same part.
    const std::string guid = "c0ffee00-1111-4222-8333-444455556666";
    // save(deleted) resends the same report part each time. Only isdeleted changes: "0" stores the
    // part and "1" removes it.
    const auto save = [&](const std::string &deleted) {
        return send("SET_ZRWKP_PLANOTIME_REPORTPART", [&](pugi::xml_node r) {
            // jobid, date and isdeleted sit beside reportpart under request_xml, not inside it.
            pugi::xml_node document = add(r, "request_xml");
            pugi::xml_node reportPart = add(document, "reportpart");
            add(reportPart, "id", "0");
            add(reportPart, "guid", guid);
            add(reportPart, "partguid", part.child_value("guid"));
            add(reportPart, "partnumber1", part.child_value("partnumber1"));
            add(reportPart, "partnumber2", part.child_value("partnumber2"));
            add(reportPart, "description", part.child_value("description"));
            add(add(reportPart, "shift"), "shiftvalue", "2");
            add(reportPart, "part_containernumber", "GB-0042");
            add(reportPart, "part_serialnumber");
            add(reportPart, "part_chargenumber", "CH-7");
            add(reportPart, "part_deliverynumber");
            add(reportPart, "part_notes", "Kiste beschädigt");
            // Only datestart is sent. No dateend element is added, and the read-back checks that
            // it stays absent.
            add(reportPart, "datestart", "06:30");
            // The counts agree: 110 ok plus 10 not ok makes 120 checked, and the 10 not ok split
            // into 5 reworked ok and 5 failed. The defect below repeats those numbers.
            add(reportPart, "count_checked", "120");
            add(reportPart, "count_ok", "110");
            add(reportPart, "count_notok", "10");
            add(reportPart, "count_reworked", "6");
            add(reportPart, "count_reworked_ok", "5");
            add(reportPart, "count_failed", "5");
            pugi::xml_node defect = add(add(reportPart, "errordetails"), "errordetail");
            add(defect, "cataloguenumber", "F-01");
            add(defect, "errordescription", "Lunker");
            add(defect, "countnotok", "10");
            add(defect, "countreworked", "6");
            add(defect, "countreworkedok", "5");
            add(defect, "countfailed", "5");
            add(defect, "note", "an der Bohrung");
            add(defect, "ischecked", "true");
            // The applied instruction copies six fields from the instruction in the job listing,
            // so the guid read back can be compared with it.
            pugi::xml_node applied = add(add(reportPart, "checkinstructions"), "checkinstruction");
            for (const char *name : {"description", "guid", "name", "name2", "instructiontype", "id"})
                add(applied, name, instruction.child_value(name));
            add(document, "jobid", job.child_value("id"));
            add(document, "date", day());
            add(document, "isdeleted", deleted);
        });
    };
    // Reads the job's report for shift 2, the shift the part was saved with. The date carries a
    // T00:00:00 time.
    const auto report = [&] {
        return send("GET_ZRWKP_PLANOTIME_REPORT", [&](pugi::xml_node r) {
            add(r, "jobid", job.child_value("id"));
            add(r, "shift", "2");
            add(r, "date", day() + "T00:00:00");
        });
    };
    ASSERT_EQ(save("0").code(), "200");
    const Answer stored = report();
    // Only the first part is checked. It must be the one just saved, since its guid is compared.
    const pugi::xml_node read = stored.data().child("parts").child("part");
    EXPECT_STREQ(read.child_value("guid"), guid.c_str());
    EXPECT_STREQ(read.child_value("partguid"), part.child_value("guid"));
    EXPECT_EQ(textAt(read, "shift/shiftvalue"), "2");
    EXPECT_STREQ(read.child_value("part_containernumber"), "GB-0042");
    EXPECT_STREQ(read.child_value("part_notes"), "Kiste beschädigt");
    EXPECT_STREQ(read.child_value("datestart"), "06:30");
    EXPECT_FALSE(read.child("dateend"));
    EXPECT_STREQ(read.child_value("count_checked"), "120");
    EXPECT_STREQ(read.child_value("count_reworked_ok"), "5");
    EXPECT_EQ(textAt(read, "errordetails/errordetail/countreworkedok"), "5");
    EXPECT_EQ(textAt(read, "errordetails/errordetail/note"), "an der Bohrung");
    EXPECT_EQ(textAt(read, "errordetails/errordetail/ischecked"), "true");
    EXPECT_EQ(textAt(read, "checkinstructions/checkinstruction/guid"), instruction.child_value("guid"));

    ASSERT_EQ(save("1").code(), "200");
    const Answer emptied = report();
    EXPECT_FALSE(emptied.data().child("parts").child("part"));
    // A second delete of the same guid finds nothing and gets code 404.
    EXPECT_EQ(save("1").code(), "404");
}

// Builds a new person under the company with id -1 and a fixed guid. Saving it twice therefore
// names the same contact, which the retry test relies on.
void addContactPerson(pugi::xml_node request, const std::string &company) {
    pugi::xml_node contact = add(request, "contact");
    add(contact, "id", "-1");
    add(contact, "guid", "5b8d2f4e-0c1a-4e7b-9f3d-2a6c8e0b1d42");
    add(contact, "parentguid", company);
    add(contact, "contacttype", "person");
    add(add(contact, "title"), "key", "frau");
    add(contact, "firstname", "Jana");
    add(contact, "lastname", "Krüger");
    add(contact, "jobtitle", "Einkäuferin");
    add(contact, "phone_business1", "+49 781 96600-130");
    add(contact, "email1", "j.krueger@kessler-automotive.de");
    pugi::xml_node division = add(contact, "contactdivision");
    add(division, "id", "3");
    add(division, "name", "Einkauf");
}

// Collects every person with that last name, not just the first, so a duplicate save shows as a
// count above one.
std::vector<pugi::xml_node> personsNamed(const Answer &persons, const std::string &lastName) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node contact : persons.data().child("contactlist").children("contact"))
        if (lastName == contact.child_value("lastname"))
            found.push_back(contact);
    return found;
}

TEST_F(SavesTest, AContactPersonIsAddedToItsCompany) {
    const Answer saved = send("SET_ZRWKP_CONTACT", [&](pugi::xml_node r) { addContactPerson(r, company); });
    ASSERT_EQ(saved.code(), "200") << saved.message();
    const Answer persons = companyPersons();
    const std::vector<pugi::xml_node> named = personsNamed(persons, "Krüger");
    ASSERT_EQ(named.size(), 1u);
    const pugi::xml_node person = named.front();
    // contactname is formed as last name, comma, first name. parent_fullname is the company's full
    // name, not the filter text used in SetUp.
    EXPECT_STREQ(person.child_value("contactname"), "Krüger, Jana");
    EXPECT_STREQ(person.child_value("parent_fullname"), "Kessler Automotive AG");
    EXPECT_FALSE(std::string(person.child_value("parent_id")).empty());
    EXPECT_EQ(textAt(person, "title/key"), "frau");
    EXPECT_EQ(textAt(person, "contactdivision/name"), "Einkauf");
    EXPECT_STREQ(person.child_value("email1"), "j.krueger@kessler-automotive.de");
}

TEST_F(SavesTest, ASaveWhoseAnswerIsLostIsStoredAndItsRetryStoresNothingNew) {
    // One answer to SET_ZRWKP_CONTACT for demo is replaced with HTTP 500, while the save itself
    // still runs.
    sim.faults().loseAnswer("demo", "SET_ZRWKP_CONTACT", 500, 1);
    const auto save = [&] { return send("SET_ZRWKP_CONTACT", [&](pugi::xml_node r) { addContactPerson(r, company); }); };
    const Answer lost = save();
    EXPECT_EQ(lost.status, 500);
    // The lost answer's body is not an envelope.
    EXPECT_FALSE(lost.parsed);
    EXPECT_EQ(personsNamed(companyPersons(), "Krüger").size(), 1u) << "the save ran";

    // The retry sends the same contact guid. It is answered as a success, and the person count
    // stays at one.
    const Answer retried = save();
    EXPECT_EQ(retried.status, 200);
    EXPECT_EQ(retried.code(), "200") << retried.message();
    EXPECT_EQ(retried.message(), "Kontakt gespeichert.");
    EXPECT_EQ(personsNamed(companyPersons(), "Krüger").size(), 1u);
}

TEST_F(SavesTest, AnOpportunityAndAnOfferRequestShowUnderTheirContact) {
    // The opportunity is saved with an empty number and read back through the company's
    // opportunities.
    ASSERT_EQ(send("SET_ZRWKP_OPPORTUNITY", [&](pugi::xml_node r) {
                  pugi::xml_node opportunity = add(r, "opportunity");
                  add(opportunity, "guid", "0a1b2c3d-4e5f-4a6b-8c7d-8e9f0a1b2c3d");
                  add(opportunity, "contactguid", company);
                  add(opportunity, "id", "0");
                  add(opportunity, "number");
                  add(opportunity, "subject", "Prüfung Bremssättel");
                  add(opportunity, "description", "Anfrage aus dem Werk 2");
                  add(opportunity, "basetype");
                  add(opportunity, "type");
                  add(opportunity, "clientname");
                  add(opportunity, "workflowstatename", "Aktive Verkaufschance");
                  add(opportunity, "workflowstate", "0");
              }).code(),
              "200");
    const Answer opportunities = send("GET_ZRWKP_OPPORTUNITIES4OBJECT", [&](pugi::xml_node r) { add(r, "contactguid", company); });
    const pugi::xml_node opportunity = opportunities.data().child("opportunitylist").child("opportunity");
    EXPECT_STREQ(opportunity.child_value("subject"), "Prüfung Bremssättel");
    EXPECT_STREQ(opportunity.child_value("workflowstatename"), "Aktive Verkaufschance");
    // The number was sent empty, so a non-empty number here was assigned on save.
    EXPECT_FALSE(std::string(opportunity.child_value("number")).empty());

    const Answer offer = send("SET_ZRWKP_OFFERREQUEST", [&](pugi::xml_node r) {
        pugi::xml_node request = add(r, "offerrequest");
        add(request, "guid", "9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a");
        add(request, "clientguid", company);
        add(request, "clientpersonguid");
        add(request, "offerrequesttitle", "Rahmenangebot Bremssättel");
        add(request, "targettype", "OFFER_GENERAL");
        pugi::xml_node position = add(add(request, "jobpositions"), "jobposition");
        // Each pair becomes one child of jobposition. Pairs with an empty value still add the
        // element, left empty.
        for (const auto &[name, value] : std::vector<std::pair<const char *, const char *>>{
                 {"guid", "11111111-2222-4333-8444-555555555555"}, {"positiontype", "service"},
                 {"positionsubtype", ""}, {"objecttype", "service"}, {"objectid", "5001"}, {"name", "Sortierprüfung"},
                 {"name2", ""}, {"changedate", "0001-01-01T00:00:00"}, {"description", ""}, {"articlenr", "DL-100"},
                 {"count", "1"}, {"factor", "1"}, {"value1", "48.50"}})
            add(position, name, value);
    });
    ASSERT_EQ(offer.code(), "200") << offer.message();
    // The offer request shows up as an offer job of the company, found by its title. Its workflow
    // state name was not sent, so the simulator sets it.
    const Answer offers = send("GET_ZRWKP_JOBS4OBJECT", [&](pugi::xml_node r) {
        add(r, "jobtype", "offer");
        add(r, "clientguid", company);
    });
    const pugi::xml_node created = offers.data().child("joblist").find_child(
        [](pugi::xml_node j) { return std::string(j.child_value("jobtitle")) == "Rahmenangebot Bremssättel"; });
    ASSERT_TRUE(created);
    EXPECT_STREQ(created.child_value("objectbasetype"), "offer");
    EXPECT_STREQ(created.child_value("workflowstatename"), "Angebot zur Prüfung");
}

TEST_F(SavesTest, AnActivityIsStoredWithItsRegardingAndRead) {
    const std::string guid = "a9b8c7d6-e5f4-4a3b-9c2d-1e0f9a8b7c6d";
    const Answer saved = send("SET_ZRWKP_ACTIVITY", [&](pugi::xml_node r) {
        pugi::xml_node activity = add(r, "activity");
        add(activity, "id", "0");
        add(activity, "guid", guid);
        // date1 is day(2) at 10:00 and is read back with exactly this text.
        add(activity, "date1", day(2) + "T10:00:00");
        add(activity, "date2", day(2) + "T11:30:00");
        // datecreated is sent empty and read back non-empty, so the save fills it.
        add(activity, "datecreated");
        add(add(activity, "activitytype"), "key", "2");
        pugi::xml_node category = add(activity, "activitycategory");
        add(category, "id", "1");
        add(category, "category", "Kundentermin");
        add(category, "color", "1976549");
        add(activity, "subject", "Werksbesichtigung");
        add(activity, "text", "Mit Herrn Kessler");
        // The empty text fields and the zero flags are still added as elements.
        for (const char *name : {"text_searchable", "phonenumber", "flagtype"})
            add(activity, name);
        for (const char *name : {"flagsent", "flagclosed", "flagfollowup", "workstate"})
            add(activity, name, "0");
        add(activity, "likes");
        // The regarding links the activity to the company by objectguid, and the read-back
        // compares that guid.
        pugi::xml_node regarding = add(add(activity, "regardings"), "regarding");
        add(regarding, "memberguid");
        add(regarding, "membertype", "2");
        add(regarding, "objecttype", "contact");
        add(regarding, "objectid", "0");
        add(regarding, "objectguid", company);
        add(regarding, "displayname", "Kessler Automotive AG");
        pugi::xml_node owner = add(activity, "owner");
        add(owner, "memberguid");
        add(owner, "membertype", "1");
        add(owner, "objecttype", "user");
        add(owner, "objectid", "1017");
        add(owner, "objectguid");
        add(owner, "displayname", "Markus Keller");
    });
    ASSERT_EQ(saved.code(), "200") << saved.message();
    const Answer read = send("GET_ZRWKP_ACTIVITY", [&](pugi::xml_node r) { add(r, "activityguid", guid); });
    EXPECT_EQ(read.dataText("subject"), "Werksbesichtigung");
    EXPECT_EQ(read.dataText("date1"), day(2) + "T10:00:00");
    EXPECT_EQ(read.dataText("activitycategory/category"), "Kundentermin");
    EXPECT_EQ(read.dataText("regardings/regarding/objectguid"), company);
    EXPECT_EQ(read.dataText("owner/objectid"), "1017");
    EXPECT_FALSE(read.dataText("datecreated").empty());
}

TEST_F(SavesTest, AnAbsenceRequestShowsAsPendingDays) {
    // request(group, id) asks for the days day(40) to day(44) with a category text and id. With
    // holiday, id 5 is refused with 400 and id 2 is accepted.
    const auto request = [&](const std::string &group, const std::string &id) {
        return send("SET_ZRWKP_AWAYTIMES", [&](pugi::xml_node r) {
            add(r, "date1", day(40));
            add(r, "date2", day(44));
            add(r, "categoryid", id);
            add(r, "category", group);
            add(r, "description", "Familienfeier");
            add(r, "photodata");
        });
    };
    EXPECT_EQ(request("holiday", "5").code(), "400");
    ASSERT_EQ(request("holiday", "2").code(), "200");
    const Answer days = send("GET_ZRWKP_AWAYTIMES", [&](pugi::xml_node r) {
        add(r, "date1", day(40));
        add(r, "date2", day(44));
    });
    // pending turns true if any away time in the window has the category description looked for.
    // The || keeps it true once set.
    bool pending = false;
    for (const pugi::xml_node awayTime : days.data().child("awaytimes").children("awaytime"))
        pending = pending || std::string(awayTime.child_value("category_description")) == "Sonderurlaub (beantragt)";
    EXPECT_TRUE(pending);
}

TEST_F(SavesTest, AFollowUpIsConfirmedOnlyFromItsWaitingState) {
    const Answer items = send("GET_ZRWKP_FOLLOWUPLIST");
    // Takes the first follow-up whose state is waitingsignature. The confirm requests copy its
    // fields.
    const pugi::xml_node waiting = items.data().child("followuplist").find_child(
        [](pugi::xml_node i) { return std::string(i.child_value("followupstate")) == "waitingsignature"; });
    ASSERT_TRUE(waiting);
    // confirm(state, signature) resends the waiting item's listed fields with a chosen state and
    // signature, so only those two vary between calls.
    const auto confirm = [&](const std::string &state, const std::string &signature) {
        return send("SET_ZRWKP_FOLLOWUPITEM", [&](pugi::xml_node r) {
            pugi::xml_node item = add(r, "followupitem");
            for (const char *name : {"guid", "followuptype", "activitytype"})
                add(item, name, waiting.child_value(name));
            add(item, "followupstate", state);
            for (const char *name : {"date", "datechanged", "datecreated", "name", "extension", "owner", "comment",
                                     "version_major", "version_minor"})
                add(item, name, waiting.child_value(name));
            add(item, "signature_data", signature);
        });
    };
    // Moving from waitingsignature to read is refused with 409. Only signed with signature data is
    // accepted.
    EXPECT_EQ(confirm("read", "").code(), "409");
    ASSERT_EQ(confirm("signed", "data:image/jpg;base64,iVBORw0KGgo=").code(), "200");
    // The signed item is read back from the file list by its guid, with its state and signature
    // data as sent.
    const Answer files = send("GET_ZRWKP_FOLLOWUPLISTFILES");
    const pugi::xml_node signedItem = files.data().child("followuplist").find_child(
        [&](pugi::xml_node i) { return std::string(i.child_value("guid")) == waiting.child_value("guid"); });
    EXPECT_STREQ(signedItem.child_value("followupstate"), "signed");
    EXPECT_STREQ(signedItem.child_value("signature_data"), "data:image/jpg;base64,iVBORw0KGgo=");
    // Once the item is signed, going back to waitingsignature is refused too.
    EXPECT_EQ(confirm("waitingsignature", "").code(), "409");
}

} // namespace
} // namespace simtest
