/*
 * Checks that the simulator handles every request kind the app sends. It checks this in two ways:
 * by sending each wire name bare, and by reading each read kind's answer for the element paths the
 * app reads. It also checks that file downloads come back as raw bytes. SetUp logs in and reads a
 * company guid, a job with parts, one of that job's check instructions and an activity guid
 * through ordinary list requests. The tests then build request fields from those values with
 * Fields closures, which add child elements to the request node when the request is sent.
 */
#include "sim_client.h"

#include <vector>

namespace simtest {
namespace {

// Ids and GUIDs of seeded records, looked up through the protocol like a client would.
struct Known {
    std::string company;        // Stadtwerke Rheinau
    std::string jobWithParts;   // a job of today with parts and check instructions
    std::string instruction;    // a check instruction of that job with documents
    // Guid of an activity with type key 2, taken from the activity list in SetUp.
    std::string activity;
};

// SetUp fills known before any test body runs. The static builders are shared by SetUp and the
// read cases, so both send the same list fields.
class RequestKindsTest : public SimulatorTest {
protected:
    // The base setup runs first, so the simulator and client exist before loginAs. A failing
    // ASSERT here skips the test body, so no case is sent with an empty company, job or activity.
    void SetUp() override {
        SimulatorTest::SetUp();
        loginAs("m.keller");
        // The empty contactguids and parentcontactguid elements are added rather than left out.
        // The guid kept is the one dataText finds at contactlist/contact/guid.
        known.company = send("GET_ZRWKP_CONTACTLIST", [](pugi::xml_node r) {
                            add(r, "contactguids");
                            add(r, "filter", "Stadtwerke Rheinau");
                            add(r, "parentcontactguid");
                            add(r, "onlypersons", "0");
                        }).dataText("contactlist/contact/guid");
        // Asks for day()'s jobs with withParts "1" and onlyScheduled "0".
        const Answer jobs = send("GET_ZRWKP_JOBLIST", jobListFields(day(), "1", "0"));
        // Every job and each of its instructions are scanned, and each match overwrites the
        // previous one. The pair kept is therefore the last job that has a part and whose
        // instruction has instructiontype checkinstruction. Job and instruction always come from
        // the same iteration, so they belong together.
        for (const pugi::xml_node job : jobs.data().child("joblist").children("job"))
            for (const pugi::xml_node instruction : job.child("checkinstructions").children("checkinstruction"))
                if (job.child("parts").child("part") && std::string(instruction.child_value("instructiontype")) == "checkinstruction") {
                    known.jobWithParts = job.child_value("id");
                    known.instruction = instruction.child_value("guid");
                }
        // Asks only for activity type key 2, with no object type or guid.
        known.activity = send("GET_ZRWKP_ACTIVITIES", activityListFields({2})).dataText("activitylist/activity/guid");
        ASSERT_FALSE(known.company.empty());
        ASSERT_FALSE(known.jobWithParts.empty());
        ASSERT_FALSE(known.activity.empty());
    }

    // Returns a closure instead of filling a node at once, so SetUp and the read case can reuse
    // the same field set. [=] copies date and the flags into the closure, because they arrive as
    // references that need not outlive this call.
    static Fields jobListFields(const std::string &date, const std::string &withParts, const std::string &onlyScheduled) {
        return [=](pugi::xml_node r) {
            add(r, "currentdate", date);
            add(r, "isonlyscheduled", onlyScheduled);
            add(r, "iswithscheduleinfo", "1");
            add(r, "iswithparts", withParts);
            add(r, "isonlywithparts", "0");
            add(r, "filterjobid", "0");
            add(r, "objectbasetype", "job");
        };
    }

    // types is taken by value and copied into the closure. An empty list still adds an empty
    // activitytypes element.
    static Fields activityListFields(std::vector<int> types, const std::string &objectType = "",
                                     const std::string &objectGuid = "") {
        return [=](pugi::xml_node r) {
            add(r, "objecttype", objectType);
            add(r, "rsysobjectid", "0");
            add(r, "objectguid", objectGuid);
            // Each key becomes its own activitytype element with a key child, so {2, 3} yields two
            // activitytype elements with keys 2 and 3.
            pugi::xml_node list = add(r, "activitytypes");
            for (int type : types)
                add(add(list, "activitytype"), "key", std::to_string(type));
            add(r, "isall", "0");
            add(r, "top", "0");
            add(add(r, "listfilter"), "state", "0");
            // These bounds cover any date from 1900 to 2999, so dates narrow nothing within that
            // span.
            add(r, "startdate", "1900-01-01");
            add(r, "enddate", "2999-01-01");
        };
    }

    Known known;
};

// Describes one read kind: the wire type, a builder that turns the looked-up records into request
// fields, and the paths the answer must fill.
struct ReadCase {
    std::string type;
    // Takes Known so that a case can use ids from SetUp without capturing the fixture. It is
    // called only when the case is sent.
    std::function<Fields(const Known &)> fields;
    std::vector<std::string> filledPaths;  // below the data element; each must hold text
};

// Builder for kinds that are sent without request fields.
Fields none(const Known &) {
    return {};
}

// Sends each case in order. The ASSERT on the code ends the test at the first failing kind and
// reports its message. The path checks use EXPECT, so every missing path of a kind is reported.
TEST_F(RequestKindsTest, EveryReadIsAnsweredWithTheElementsTheAppReads) {
    const std::vector<ReadCase> cases = {
        {"GET_ZRWKP_ACTIVITIES", [](const Known &) { return activityListFields({2, 3}); },
         {"activitylist/activity/guid", "activitylist/activity/date1", "activitylist/activity/activitytype/key",
          "activitylist/activity/owner/displayname", "activitylist/activity/owner/objectid",
          "activitylist/activity/subject", "activitylist/activity/activitycategory/id"}},
        {"GET_ZRWKP_ACTIVITIES4OBJECT",
         [](const Known &k) { return activityListFields({}, "contact", k.company); },
         {"activitylist/activity/guid", "activitylist/activity/regardings/regarding/objectguid",
          "activitylist/activity/regardings/regarding/displayname"}},
        {"GET_ZRWKP_ACTIVITY", [](const Known &k) -> Fields { return [=](pugi::xml_node r) { add(r, "activityguid", k.activity); }; },
         {"guid", "id", "date1", "activitytype/key", "subject", "owner/displayname"}},
        {"GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST",
         [](const Known &) -> Fields { return [](pugi::xml_node r) { add(r, "membertype", "owner"); add(r, "filter"); }; },
         {"activitymembers/activitymember/memberguid", "activitymembers/activitymember/objecttype",
          "activitymembers/activitymember/objectid", "activitymembers/activitymember/displayname"}},
        {"GET_ZRWKP_ACTIVITYCATEGORYLIST", none,
         {"activitycategories/activitycategory/id", "activitycategories/activitycategory/category",
          "activitycategories/activitycategory/color", "activitycategories/activitycategory/activitytype/key"}},
        {"GET_ZRWKP_AWAYTIMES",
         [](const Known &) -> Fields {
             // The window runs from day(-60) to day(60), so away times on both sides of day() can
             // appear next to the work account totals.
             return [](pugi::xml_node r) { add(r, "date1", day(-60)); add(r, "date2", day(60)); };
         },
         {"awaytimes/awaytime/date", "awaytimes/awaytime/color", "awaytimes/awaytime/category_description",
          "workaccount_last", "workaccount_last_date", "sickness_thisyear", "vacation_rest_thisyear"}},
        {"GET_ZRWKP_CONFIGDATA", none, {"configdatalist/configdata/data_key", "configdatalist/configdata/data_value"}},
        {"GET_ZRWKP_CONTACTLIST",
         [](const Known &) -> Fields {
             // This filter is lower case, while SetUp used mixed case for the same name. The case
             // can only fill its paths if the contact filter ignores case.
             return [](pugi::xml_node r) {
                 add(r, "contactguids");
                 add(r, "filter", "stadtwerke rheinau");
                 add(r, "parentcontactguid");
                 add(r, "onlypersons", "0");
             };
         },
         {"contactlist/contact/id", "contactlist/contact/guid", "contactlist/contact/contacttype",
          "contactlist/contact/companyname", "contactlist/contact/address_postal_city",
          "contactlist/contact/workflowstatename", "contactlist/contact/workflowstate",
          "contactlist/contact/contactname"}},
        {"GET_ZRWKP_CONTACTSALESSTATISTICS",
         [](const Known &k) -> Fields { return [=](pugi::xml_node r) { add(r, "contactguid", k.company); }; },
         {"sales_openjobs", "sales_openoffers", "sales_openopportunities", "revenues/revenue/typekey",
          "revenues/revenue/date", "revenues/revenue/value"}},
        {"GET_ZRWKP_PLANOTIME_DETAILTYPES",
         [](const Known &) -> Fields {
             // Sends jobid 0 with mode WORK_INSERT and an empty disabletypes element. The answer
             // must still list detail types with key, name and editortype.
             return [](pugi::xml_node r) {
                 add(r, "jobid", "0");
                 add(r, "date", day());
                 add(r, "mode", "WORK_INSERT");
                 add(r, "disabletypes");
             };
         },
         {"detailtypes/detailtype/key", "detailtypes/detailtype/name", "detailtypes/detailtype/editortype"}},
        {"GET_ZRWKP_PLANOTIME_REPORT",
         [](const Known &k) -> Fields {
             // Uses the job found in SetUp and shift 2. The date carries a T00:00:00 time, unlike
             // the plain dates of other kinds.
             return [=](pugi::xml_node r) {
                 add(r, "jobid", k.jobWithParts);
                 add(r, "shift", "2");
                 add(r, "date", day() + "T00:00:00");
             };
         },
         {"shift/shiftvalue", "jobid", "date"}},
        {"GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE",
         [](const Known &) -> Fields {
             // The range runs from day(-14) to day(-1), ending before day(), and asks for
             // non-presence entries only.
             return [](pugi::xml_node r) {
                 add(r, "datestart", day(-14));
                 add(r, "dateend", day(-1));
                 add(r, "ispresenceonly", "0");
                 add(r, "isnonpresenceonly", "1");
             };
         },
         {"reportpersons/reportperson/date", "reportpersons/reportperson/jobnumber",
          "reportpersons/reportperson/jobnumbertitle", "reportpersons/reportperson/persongroupname",
          "reportpersons/reportperson/time_begin", "reportpersons/reportperson/time_end",
          "reportpersons/reportperson/time_break", "reportpersons/reportperson/time_netto",
          "reportpersons/reportperson/locationname", "reportpersons/reportperson/isdeleted"}},
        {"GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
         [](const Known &) -> Fields { return [](pugi::xml_node r) { add(r, "date", day(-1)); }; },
         {"userid", "reportpersonsdetails/reportpersondetail/guid", "reportpersonsdetails/reportpersondetail/staffid",
          "reportpersonsdetails/reportpersondetail/staffname", "reportpersonsdetails/reportpersondetail/jobid",
          "reportpersonsdetails/reportpersondetail/employee_begin", "reportpersonsdetails/reportpersondetail/reportdate",
          "reportpersonsdetails/reportpersondetail/employee_way_kmselector/key",
          "reportpersonsdetails/reportpersondetail/jobnumbertitle",
          "reportpersonsdetails/reportpersondetail/employee_begin_readable",
          "reportpersonsdetails/reportpersondetail/result/resultkey",
          "reportpersonsdetails/reportpersondetail/detailtype/key",
          "reportpersonsdetails/reportpersondetail/detailtype/editortype",
          "reportpersonsdetails/reportpersondetail/shift/shiftvalue",
          "reportpersonsdetails/reportpersondetail/isrunning", "reportpersonsdetails/reportpersondetail/ispresence"}},
        {"GET_ZRWKP_FILELIST",
         [](const Known &k) -> Fields {
             // Uses scope checkinstructions with the job id and instruction guid from SetUp, and
             // an empty scopedata3. The download test sends the same scope.
             return [=](pugi::xml_node r) {
                 add(r, "scope", "checkinstructions");
                 add(r, "scopedata1", k.jobWithParts);
                 add(r, "scopedata2", k.instruction);
                 add(r, "scopedata3");
             };
         },
         {"filelist/file/name", "filelist/file/guid"}},
        {"GET_ZRWKP_FOLLOWUPLIST", none,
         {"followuplist/followup/guid", "followuplist/followup/followuptype", "followuplist/followup/followupstate",
          "followuplist/followup/date", "followuplist/followup/name", "followuplist/followup/version_major"}},
        {"GET_ZRWKP_FOLLOWUPLISTFILES", none,
         {"followuplist/followup/guid", "followuplist/followup/name", "followuplist/followup/extension",
          "followuplist/followup/owner"}},
        {"GET_ZRWKP_JOBLIST", [](const Known &) { return jobListFields(day(), "1", "0"); },
         {"joblist/job/id", "joblist/job/jobnumber", "joblist/job/jobtitle", "joblist/job/objectbasetype",
          "joblist/job/ispresence", "joblist/job/isinternal", "joblist/job/scheduled"}},
        {"GET_ZRWKP_JOBS4OBJECT",
         [](const Known &k) -> Fields {
             return [=](pugi::xml_node r) { add(r, "jobtype", "job"); add(r, "clientguid", k.company); };
         },
         {"joblist/job/id", "joblist/job/jobnumber", "joblist/job/clientname", "joblist/job/workflowstatename",
          "joblist/job/locationname"}},
        {"GET_ZRWKP_JOBS4SALES",
         [](const Known &) -> Fields {
             return [](pugi::xml_node r) { add(r, "jobtype", "offer"); add(r, "filter", "rahmen"); };
         },
         {"joblist/job/offernumber", "joblist/job/objectbasetype", "joblist/job/clientname",
          "joblist/job/workflowstatename"}},
        {"GET_ZRWKP_OFFERTEMPLATES4SALES",
         [](const Known &) -> Fields { return [](pugi::xml_node r) { add(r, "filtertitle"); }; },
         {"offertemplatelist/offertemplate/offertemplatetitle",
          "offertemplatelist/offertemplate/jobpositions/jobposition/guid",
          "offertemplatelist/offertemplate/jobpositions/jobposition/name",
          "offertemplatelist/offertemplate/jobpositions/jobposition/articlenr",
          "offertemplatelist/offertemplate/jobpositions/jobposition/count",
          "offertemplatelist/offertemplate/jobpositions/jobposition/factor",
          "offertemplatelist/offertemplate/jobpositions/jobposition/value1"}},
        {"GET_ZRWKP_OPPORTUNITIES4OBJECT",
         [](const Known &k) -> Fields { return [=](pugi::xml_node r) { add(r, "contactguid", k.company); }; },
         {"opportunitylist/opportunity/guid", "opportunitylist/opportunity/contactguid",
          "opportunitylist/opportunity/number", "opportunitylist/opportunity/subject",
          "opportunitylist/opportunity/clientname", "opportunitylist/opportunity/workflowstatename",
          "opportunitylist/opportunity/workflowstate"}},
        {"GET_ZRWKP_OPPORTUNITYLIST", none,
         {"opportunitylist/opportunity/guid", "opportunitylist/opportunity/number"}},
        {"LOGINDATA", none,
         {"userid", "clientuserid", "username", "fullname", "allowplanotime", "allowsales", "allowservice",
          "clientcompanyname"}},
    };
    // c.fields(known) builds the fields at this point, after SetUp has filled known.
    for (const ReadCase &c : cases) {
        const Answer answer = send(c.type, c.fields(known));
        ASSERT_EQ(answer.code(), "200") << c.type << ": " << answer.message();
        for (const std::string &path : c.filledPaths)
            EXPECT_FALSE(answer.dataText(path).empty()) << c.type << " lacks " << path;
    }
}

// Sends each kind bare and checks only that a handler took it: an envelope comes back, and its
// message is not the unknown-type text.
TEST_F(RequestKindsTest, EveryRequestKindHasAHandler) {
    const std::vector<std::string> wireNames = {
        "GET_ZRWKP_ACTIVITIES", "GET_ZRWKP_ACTIVITIES4OBJECT", "GET_ZRWKP_ACTIVITY",
        "GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST", "GET_ZRWKP_ACTIVITYCATEGORYLIST", "GET_ZRWKP_AWAYTIMES",
        "GET_ZRWKP_CONFIGDATA", "GET_ZRWKP_CONTACTLIST", "GET_ZRWKP_CONTACTSALESSTATISTICS",
        "GET_ZRWKP_PLANOTIME_DETAILTYPES", "GET_ZRWKP_PLANOTIME_REPORT", "GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE",
        "GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "GET_ZRWKP_FILE", "GET_ZRWKP_FILELIST", "GET_ZRWKP_FOLLOWUPITEM",
        "GET_ZRWKP_FOLLOWUPLIST", "GET_ZRWKP_FOLLOWUPLISTFILES", "GET_ZRWKP_JOBLIST", "GET_ZRWKP_JOBS4OBJECT",
        "GET_ZRWKP_JOBS4SALES", "GET_ZRWKP_OFFERTEMPLATES4SALES", "GET_ZRWKP_OPPORTUNITIES4OBJECT",
        "GET_ZRWKP_OPPORTUNITYLIST", "LOGIN", "LOGINDATA", "LOGOUT", "PING", "SET_ZRWKP_ACTIVITY",
        "SET_ZRWKP_AWAYTIMES", "SET_ZRWKP_CONTACT", "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT",
        "SET_ZRWKP_PLANOTIME_REPORTPART", "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "SET_ZRWKP_FOLLOWUPITEM",
        "SET_ZRWKP_OFFERREQUEST", "SET_ZRWKP_OPPORTUNITY"};
    // Pins the list length, so adding or dropping a wire name without updating the count fails the
    // test.
    ASSERT_EQ(wireNames.size(), 37u);
    for (const std::string &type : wireNames) {
        // Without its fields every kind is refused, but by its handler, not as an unknown kind.
        const Answer answer = send(type);
        // parsed must be true. A body that is not an envelope would hide whether the handler ran.
        ASSERT_TRUE(answer.parsed) << type;
        // find returns npos when the text is absent. The unknown-type message appears only when no
        // handler matched the kind.
        EXPECT_EQ(answer.message().find("Unbekannter Anfragetyp"), std::string::npos) << type;
    }
}

// Downloads answer with the raw file, so the body is checked for the PDF signature instead of an
// envelope code. Requests that match no file get an envelope with code 404.
TEST_F(RequestKindsTest, DownloadsAnswerTheFileBytesOrAnEnvelope) {
    const Answer files = send("GET_ZRWKP_FILELIST", [&](pugi::xml_node r) {
        add(r, "scope", "checkinstructions");
        add(r, "scopedata1", known.jobWithParts);
        add(r, "scopedata2", known.instruction);
        add(r, "scopedata3");
    });
    // Sends the file list's scope fields plus the guid to fetch.
    const auto fileRequest = [&](const std::string &guid) {
        return send("GET_ZRWKP_FILE", [&](pugi::xml_node r) {
            add(r, "scope", "checkinstructions");
            add(r, "scopedata1", known.jobWithParts);
            add(r, "scopedata2", known.instruction);
            add(r, "scopedata3");
            add(r, "guid", guid);
        });
    };
    // substr(0, 5) compares the first five bytes with the PDF header %PDF-.
    EXPECT_EQ(fileRequest(files.dataText("filelist/file/guid")).body.substr(0, 5), "%PDF-");
    EXPECT_EQ(fileRequest("00000000-0000-4000-8000-000000000000").code(), "404");

    // The follow-up file list is sent without fields. The first item whose extension is pdf is the
    // one downloaded below.
    const Answer documents = send("GET_ZRWKP_FOLLOWUPLISTFILES");
    // find_child returns a null node when no item matches. child_value on that node yields an
    // empty string, so the requests below would then carry empty values.
    const pugi::xml_node document = documents.data().child("followuplist").find_child(
        [](pugi::xml_node item) { return std::string(item.child_value("extension")) == "pdf"; });
    // Names the item by the guid and versions from the listing, plus a filename passed in. Only
    // the name varies between the two calls.
    const auto itemRequest = [&](const std::string &name) {
        return send("GET_ZRWKP_FOLLOWUPITEM", [&](pugi::xml_node r) {
            add(r, "guid", document.child_value("guid"));
            add(r, "filename", name);
            add(r, "version_major", document.child_value("version_major"));
            add(r, "version_minor", document.child_value("version_minor"));
        });
    };
    EXPECT_EQ(itemRequest(document.child_value("name")).body.substr(0, 5), "%PDF-");
    // A filename that differs from the listed name gets code 404, even with the right guid and
    // versions.
    EXPECT_EQ(itemRequest("anderer Name").code(), "404");
}

} // namespace
} // namespace simtest
