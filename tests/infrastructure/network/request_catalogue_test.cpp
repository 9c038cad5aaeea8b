/*
 * Pins down the XML each request class writes. Every request starts with nine common elements
 * filled from the session, followed by its own elements, and both parts are compared byte for byte
 * with expected strings. SampleRecord stands in for model records, sampleSession supplies values
 * that need escaping, and ownElements cuts away the common part so each catalogue row lists only
 * what is specific to it. A parameterised suite runs every row. Two further tests check that the
 * catalogue covers every RequestType with distinct wire names and that only the four login-flow
 * types are quiet.
 */
#include "infrastructure/network/api_request.h"
#include "infrastructure/network/requests/request_get_activity.h"
#include "infrastructure/network/requests/request_get_activity_available_member_list.h"
#include "infrastructure/network/requests/request_get_activity_category_list.h"
#include "infrastructure/network/requests/request_get_activity_list.h"
#include "infrastructure/network/requests/request_get_away_times.h"
#include "infrastructure/network/requests/request_get_config_data.h"
#include "infrastructure/network/requests/request_get_contact_list.h"
#include "infrastructure/network/requests/request_get_contact_sales_statistics.h"
#include "infrastructure/network/requests/request_get_file.h"
#include "infrastructure/network/requests/request_get_file_list.h"
#include "infrastructure/network/requests/request_get_follow_up_files_list.h"
#include "infrastructure/network/requests/request_get_follow_up_item.h"
#include "infrastructure/network/requests/request_get_followup_list.h"
#include "infrastructure/network/requests/request_get_job_list.h"
#include "infrastructure/network/requests/request_get_job_list_4_object.h"
#include "infrastructure/network/requests/request_get_job_list_4_sales.h"
#include "infrastructure/network/requests/request_get_offer_template_list.h"
#include "infrastructure/network/requests/request_get_opportunities_list_4_object.h"
#include "infrastructure/network/requests/request_get_opportunity_list.h"
#include "infrastructure/network/requests/request_get_plano_time_detail_types.h"
#include "infrastructure/network/requests/request_get_planotime_report_person_details.h"
#include "infrastructure/network/requests/request_get_planotime_report_persons_4_date_range.h"
#include "infrastructure/network/requests/request_get_report.h"
#include "infrastructure/network/requests/request_login.h"
#include "infrastructure/network/requests/request_login_data.h"
#include "infrastructure/network/requests/request_logout.h"
#include "infrastructure/network/requests/request_ping.h"
#include "infrastructure/network/requests/request_set_activity.h"
#include "infrastructure/network/requests/request_set_away_times.h"
#include "infrastructure/network/requests/request_set_contact.h"
#include "infrastructure/network/requests/request_set_follow_up_item.h"
#include "infrastructure/network/requests/request_set_offer_request.h"
#include "infrastructure/network/requests/request_set_opportunity.h"
#include "infrastructure/network/requests/request_set_plano_time_confirmation_report.h"
#include "infrastructure/network/requests/request_set_planotime_report_person_details.h"
#include "infrastructure/network/requests/request_set_report_part.h"
#include "platform/xml/xml_document.h"

#include "support/qstring_printing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Stands for a model record: writes one element of the given name holding a GUID.
struct SampleRecord {
    // The element name written for the record, so one type can stand in for activities, contacts,
    // reports and the rest.
    QByteArray element;
    QString guid;

    // Writes <element><guid>…</guid></element>; the guid is written from inside the callback, so
    // it nests in the outer element.
    void buildInto(XmlBuilder &builder) const {
        builder.element(element, [&] { builder.element("guid", guid); });
    }
};

// Shows the expected escaping: & becomes &amp; and angle brackets become &lt; and &gt;. Session
// fields that are not set, such as the device id and model, are written as self-closing elements.
const QString commonElements =
    QStringLiteral("<request_type>PING</request_type><token_type>SIMPLE</token_type><token>t&amp;k</token>"
                   "<request_customer_name>Acme &lt;Süd&gt;</request_customer_name><deviceid/><device_model/>"
                   "<appid>ZRWKP</appid><appversion>9.0.11</appversion><portal/>");

AppSession sampleSession() {
    AppSession session;
    // portalUrl is set, yet the envelope's <portal/> stays empty, as commonElements shows.
    session.portalUrl = QStringLiteral("https://portal.example/p");
    session.token = QStringLiteral("t&k");
    session.clientCode = QStringLiteral("Acme <Süd>");
    session.appVersion = QStringLiteral("9.0.11");
    // Set only to prove it never appears in any envelope.
    session.password = QStringLiteral("never-sent");
    return session;
}

// Everything the request writes after `portal`, serialised without declaration or indentation.
QString ownElements(const ApiRequest &request) {
    // Parses the written XML and serialises each sibling after <portal> in turn, so the result
    // depends only on the request's own elements and their order.
    const pugi::xml_document document = parseXml(request.toXml(sampleSession()));
    QString own;
    // The loop ends when next_sibling returns an empty node, which converts to false; a request
    // without own elements gives an empty string.
    for (pugi::xml_node node = document.child("request").child("portal").next_sibling(); node;
         node = node.next_sibling())
        own += serializeXml(node);
    return own;
}

TEST(RequestEnvelope, RequestWithoutOwnFieldsIsTheNineCommonElementsByteForByte) {
    // The declaration comes first and there is no whitespace anywhere, so any change to the
    // formatting or to the common elements breaks this equality.
    EXPECT_EQ(RequestPing().toXml(sampleSession()),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><request>") + commonElements +
                  QStringLiteral("</request>"));
}

TEST(RequestEnvelope, EmptySessionGivesEmptyElementsAndCarriesNoPassword) {
    // With a default session, token, customer name, app version and portal are written as empty
    // elements in their usual order rather than left out.
    const QString envelope = RequestLogout().toXml(AppSession());
    EXPECT_TRUE(envelope.contains(QStringLiteral("<token/><request_customer_name/>")))
        << envelope.toStdString();
    EXPECT_TRUE(envelope.contains(QStringLiteral("<appversion/><portal/></request>")))
        << envelope.toStdString();
    // Only RequestLogin writes a password, and it takes it from its Person argument, never from
    // the session.
    EXPECT_FALSE(RequestPing().toXml(sampleSession()).contains(QStringLiteral("never-sent")));
}

// One catalogue row: a display name for the test instance, a factory for a fresh request, the
// expected wire name and the expected own-elements string.
struct CatalogueCase {
    const char *name;
    // A factory rather than an object, so the static table can hold requests of different classes
    // and each test run builds its own.
    std::function<std::unique_ptr<ApiRequest>()> make;
    const char *wireName;
    const char *ownElements;
};

// Captures the arguments by value, so the factory can be called any number of times, each call
// building a new Request from copies.
template<typename Request, typename... Args> std::function<std::unique_ptr<ApiRequest>()> make(Args... args) {
    return [=] { return std::make_unique<Request>(args...); };
}

// Fixed dates so the expected strings can contain the literal 2024-03-05 and 2024-03-06.
const QDate day(2024, 3, 5);
const QDate nextDay(2024, 3, 6);

// The rows show how values reach the wire. Booleans become 0 or 1. Dates use yyyy-MM-dd with
// four-digit years, so year 999 becomes 0999. Report's date carries a midnight time part. Missing
// list dates become 1900-01-01 and 2999-01-01. Empty lists and strings become self-closing
// elements, and text is escaped. Requests that carry a record write it as given. The planning-time
// set requests wrap it in <request_xml>, and SetReportPart adds job id, date and deletion flag
// after the record.
const CatalogueCase catalogue[] = {
    {"ActivityList",
     make<RequestGetActivityList>(QList<int>{3, 12}, true, ActivityListOptions{day, nextDay, 25, 2}),
     "GET_ZRWKP_ACTIVITIES",
     "<objecttype/><rsysobjectid>0</rsysobjectid><objectguid/><activitytypes><activitytype><key>3</key>"
     "</activitytype><activitytype><key>12</key></activitytype></activitytypes><isall>1</isall><top>25</top>"
     "<listfilter><state>2</state></listfilter><startdate>2024-03-05</startdate><enddate>2024-03-06</"
     "enddate>"},
    {"ActivityListWithoutDates", make<RequestGetActivityList>(QList<int>{1}, false, ActivityListOptions{}),
     "GET_ZRWKP_ACTIVITIES",
     "<objecttype/><rsysobjectid>0</rsysobjectid><objectguid/><activitytypes><activitytype><key>1</key>"
     "</activitytype></activitytypes><isall>0</isall><top>0</top><listfilter><state>0</state></listfilter>"
     "<startdate>1900-01-01</startdate><enddate>2999-01-01</enddate>"},
    {"ActivityListYear999",
     make<RequestGetActivityList>(QList<int>{}, false,
                                  ActivityListOptions{QDate(999, 1, 2), std::nullopt, -1, 0}),
     "GET_ZRWKP_ACTIVITIES",
     "<objecttype/><rsysobjectid>0</rsysobjectid><objectguid/><activitytypes/><isall>0</isall><top>-1</top>"
     "<listfilter><state>0</state></listfilter><startdate>0999-01-02</startdate><enddate>2999-01-01</"
     "enddate>"},
    {"ActivityListForObject",
     [] { return std::make_unique<RequestGetActivityList>(RequestGetActivityList::forObject("c-1")); },
     "GET_ZRWKP_ACTIVITIES4OBJECT",
     "<objecttype>contact</objecttype><rsysobjectid>0</rsysobjectid><objectguid>c-1</"
     "objectguid><activitytypes/>"
     "<isall>0</isall><top>0</top><listfilter><state>0</state></listfilter><startdate>1900-01-01</startdate>"
     "<enddate>2999-01-01</enddate>"},
    {"Activity", make<RequestGetActivity>(QStringLiteral("a-1")), "GET_ZRWKP_ACTIVITY",
     "<activityguid>a-1</activityguid>"},
    {"ActivityAvailableMemberList", make<RequestGetActivityAvailableMemberList>(),
     "GET_ZRWKP_ACTIVITYAVAILABLEMEMBERLIST", "<membertype>owner</membertype><filter/>"},
    {"ActivityCategoryList", make<RequestGetActivityCategoryList>(), "GET_ZRWKP_ACTIVITYCATEGORYLIST", ""},
    {"AwayTimes", make<RequestGetAwayTimes>(day, nextDay), "GET_ZRWKP_AWAYTIMES",
     "<date1>2024-03-05</date1><date2>2024-03-06</date2>"},
    {"ConfigData", make<RequestGetConfigData>(), "GET_ZRWKP_CONFIGDATA", ""},
    {"ContactListDefaults", make<RequestGetContactList>(ContactListOptions{}), "GET_ZRWKP_CONTACTLIST",
     "<contactguids/><filter/><parentcontactguid/><onlypersons>0</onlypersons>"},
    {"ContactList",
     make<RequestGetContactList>(
         ContactListOptions{QStringLiteral("g1,g2"), QStringLiteral("p-1"), 1, QStringLiteral("Mü & Co")}),
     "GET_ZRWKP_CONTACTLIST",
     "<contactguids>g1,g2</contactguids><filter>Mü &amp; "
     "Co</filter><parentcontactguid>p-1</parentcontactguid>"
     "<onlypersons>1</onlypersons>"},
    {"ContactSalesStatistics", make<RequestGetContactSalesStatistics>(QStringLiteral("c-2")),
     "GET_ZRWKP_CONTACTSALESSTATISTICS", "<contactguid>c-2</contactguid>"},
    {"PlanoTimeDetailTypes",
     make<RequestGetPlanoTimeDetailTypes>(day, qint64(4711), QStringLiteral("presence")),
     "GET_ZRWKP_PLANOTIME_DETAILTYPES",
     "<jobid>4711</jobid><date>2024-03-05</date><mode>presence</mode><disabletypes/>"},
    {"Report", make<RequestGetReport>(qint64(12), day, 4), "GET_ZRWKP_PLANOTIME_REPORT",
     "<jobid>12</jobid><shift>4</shift><date>2024-03-05T00:00:00</date>"},
    {"ReportPersons4DateRange", make<RequestGetPlanotimeReportPersons4DateRange>(day, nextDay),
     "GET_ZRWKP_PLANOTIME_REPORTPERSONS4DATERANGE",
     "<datestart>2024-03-05</datestart><dateend>2024-03-06</dateend><ispresenceonly>0</ispresenceonly>"
     "<isnonpresenceonly>1</isnonpresenceonly>"},
    {"ReportPersonDetails", make<RequestGetPlanotimeReportPersonDetails>(day),
     "GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS", "<date>2024-03-05</date>"},
    {"File", make<RequestGetFile>(QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("f-1")),
     "GET_ZRWKP_FILE",
     "<scope>checkinstructions</scope><scopedata1>s1</scopedata1><scopedata2>s2</scopedata2><scopedata3/>"
     "<guid>f-1</guid>"},
    {"FileList", make<RequestGetFileList>(QStringLiteral("s1"), QStringLiteral("s2")), "GET_ZRWKP_FILELIST",
     "<scope>checkinstructions</scope><scopedata1>s1</scopedata1><scopedata2>s2</scopedata2><scopedata3/>"},
    {"FollowUpItem",
     make<RequestGetFollowUpItem>(QStringLiteral("fu-1"), QStringLiteral("Vertrag.pdf"), 2, 10),
     "GET_ZRWKP_FOLLOWUPITEM",
     "<guid>fu-1</guid><filename>Vertrag.pdf</filename><version_major>2</version_major>"
     "<version_minor>10</version_minor>"},
    {"FollowupList", make<RequestGetFollowupList>(), "GET_ZRWKP_FOLLOWUPLIST", ""},
    {"FollowUpFilesList", make<RequestGetFollowUpFilesList>(), "GET_ZRWKP_FOLLOWUPLISTFILES", ""},
    {"JobListDefaults", make<RequestGetJobList>(day, JobListOptions{}), "GET_ZRWKP_JOBLIST",
     "<currentdate>2024-03-05</currentdate><isonlyscheduled>0</isonlyscheduled>"
     "<iswithscheduleinfo>0</iswithscheduleinfo><iswithparts>0</iswithparts><isonlywithparts>0</"
     "isonlywithparts>"
     "<filterjobid>0</filterjobid><objectbasetype>job</objectbasetype>"},
    {"JobList", make<RequestGetJobList>(day, JobListOptions{77, true, false, true}), "GET_ZRWKP_JOBLIST",
     "<currentdate>2024-03-05</currentdate><isonlyscheduled>1</isonlyscheduled>"
     "<iswithscheduleinfo>1</iswithscheduleinfo><iswithparts>0</iswithparts><isonlywithparts>0</"
     "isonlywithparts>"
     "<filterjobid>77</filterjobid><objectbasetype>job</objectbasetype>"},
    {"JobList4Object", make<RequestGetJobList4Object>(QStringLiteral("job"), QStringLiteral("c-3")),
     "GET_ZRWKP_JOBS4OBJECT", "<jobtype>job</jobtype><clientguid>c-3</clientguid>"},
    {"JobList4Sales", make<RequestGetJobList4Sales>(QStringLiteral("offer"), QStringLiteral("Dach")),
     "GET_ZRWKP_JOBS4SALES", "<jobtype>offer</jobtype><filter>Dach</filter>"},
    {"OfferTemplateList", make<RequestGetOfferTemplateList>(), "GET_ZRWKP_OFFERTEMPLATES4SALES",
     "<filtertitle/>"},
    {"OpportunitiesList4Object", make<RequestGetOpportunitiesList4Object>(QStringLiteral("c-4")),
     "GET_ZRWKP_OPPORTUNITIES4OBJECT", "<contactguid>c-4</contactguid>"},
    {"OpportunityList", make<RequestGetOpportunityList>(), "GET_ZRWKP_OPPORTUNITYLIST", ""},
    {"Login",
     make<RequestLogin>(Person{QStringLiteral("anna"), QStringLiteral("p<w>"), QStringLiteral("acme")}),
     "LOGIN",
     "<data><username>anna</username><password>p&lt;w&gt;</password><clientcode>acme</clientcode></data>"},
    {"LoginData", make<RequestLoginData>(), "LOGINDATA", ""},
    {"Logout", make<RequestLogout>(), "LOGOUT", ""},
    {"Ping", make<RequestPing>(), "PING", ""},
    {"SetActivity", make<RequestSetActivity>(SampleRecord{"activity", QStringLiteral("a-2")}),
     "SET_ZRWKP_ACTIVITY", "<activity><guid>a-2</guid></activity>"},
    {"SetAwayTimes",
     make<RequestSetAwayTimes>(QStringLiteral("holiday"), qint64(5), day, nextDay, QStringLiteral("Urlaub")),
     "SET_ZRWKP_AWAYTIMES",
     "<date1>2024-03-05</date1><date2>2024-03-06</date2><categoryid>5</categoryid><category>holiday</"
     "category>"
     "<description>Urlaub</description><photodata/>"},
    {"SetContact", make<RequestSetContact>(SampleRecord{"contact", QStringLiteral("c-5")}),
     "SET_ZRWKP_CONTACT", "<contact><guid>c-5</guid></contact>"},
    {"SetConfirmationReport",
     make<RequestSetPlanoTimeConfirmationReport>(SampleRecord{"confirmationreport", QStringLiteral("r-1")}),
     "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT",
     "<request_xml><confirmationreport><guid>r-1</guid></confirmationreport></request_xml>"},
    {"SetReportPart",
     make<RequestSetReportPart>(SampleRecord{"reportpart", QStringLiteral("p-1")}, qint64(12), day, true),
     "SET_ZRWKP_PLANOTIME_REPORTPART",
     "<request_xml><reportpart><guid>p-1</guid></reportpart><jobid>12</jobid><date>2024-03-05</date>"
     "<isdeleted>1</isdeleted></request_xml>"},
    {"SetReportPersonDetails",
     make<RequestSetPlanotimeReportPersonDetails>(SampleRecord{"reportpersondetail", QStringLiteral("d-1")}),
     "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS",
     "<request_xml><reportpersondetail><guid>d-1</guid></reportpersondetail></request_xml>"},
    {"SetFollowUpItem", make<RequestSetFollowUpItem>(SampleRecord{"followupitem", QStringLiteral("fu-2")}),
     "SET_ZRWKP_FOLLOWUPITEM", "<followupitem><guid>fu-2</guid></followupitem>"},
    {"SetOfferRequest", make<RequestSetOfferRequest>(SampleRecord{"offerrequest", QStringLiteral("o-1")}),
     "SET_ZRWKP_OFFERREQUEST", "<offerrequest><guid>o-1</guid></offerrequest>"},
    {"SetOpportunity", make<RequestSetOpportunity>(SampleRecord{"opportunity", QStringLiteral("op-1")}),
     "SET_ZRWKP_OPPORTUNITY", "<opportunity><guid>op-1</guid></opportunity>"},
};

// Runs the single test below once for each catalogue row.
class RequestCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(RequestCatalogue, WritesItsWireNameAndExactlyItsOwnElementsInOrder) {
    const std::unique_ptr<ApiRequest> request = GetParam().make();
    const pugi::xml_document document = parseXml(request->toXml(sampleSession()));

    // The wire name is checked twice, as the request_type element in the XML and through wireName
    // on the request's type; both must match the row.
    EXPECT_STREQ(document.child("request").child_value("request_type"), GetParam().wireName);
    EXPECT_STREQ(wireName(request->type()), GetParam().wireName);
    // Every catalogue class uses the simple token type.
    EXPECT_EQ(request->tokenType(), TokenType::simple);
    // An exact string match, so adding, dropping, renaming or moving an element fails the row.
    EXPECT_EQ(ownElements(*request), QString::fromUtf8(GetParam().ownElements));
}

// Names each instance after the row's name field so a failure points at the request class; these
// names must stay unique and valid as test identifiers.
INSTANTIATE_TEST_SUITE_P(AllRequestClasses, RequestCatalogue, ::testing::ValuesIn(catalogue),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RequestCatalogue, EveryRequestTypeHasADistinctWireNameAndIsSentByAClass) {
    // A set drops duplicates, so a size below allRequestTypes means two types share a wire name.
    std::set<std::string> wireNames;
    for (const RequestType type : allRequestTypes)
        wireNames.insert(wireName(type));
    EXPECT_EQ(wireNames.size(), allRequestTypes.size());
    // An empty wire name would mean a type without one.
    EXPECT_FALSE(wireNames.contains(""));

    // The names the catalogue sends must equal all wire names, so a new RequestType without a row,
    // or a row with an unknown name, fails here.
    std::set<std::string> sent;
    for (const CatalogueCase &entry : catalogue)
        sent.insert(entry.wireName);
    EXPECT_EQ(sent, wireNames);
}

TEST(RequestCatalogue, OnlyTheLoginFlowIsQuiet) {
    // Exactly login, loginData, logout and ping must be quiet; any other type marked quiet, or one
    // of these unmarked, fails the comparison.
    std::set<RequestType> quiet;
    for (const RequestType type : allRequestTypes)
        if (isQuietRequestType(type))
            quiet.insert(type);
    EXPECT_EQ(quiet, (std::set<RequestType>{RequestType::login, RequestType::loginData, RequestType::logout,
                                            RequestType::ping}));
}

} // namespace
