/*
 * Tests the report person detail model against its XML forms. Reading parses a nested element tree
 * with lenient flags and numbers. Writing goes through TransferReportPersonDetails into a flat
 * save form with a fixed element order. Derived texts and predicates are checked on top. Each test
 * builds its entries either from an XML literal via readXml or by setting fields directly, so no
 * test depends on another.
 */
#include "models/report_person_detail.h"
#include "models/report_person_detail_type_list.h"
#include "models/transfer_report_person_details.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

// Every write test goes through the transfer form rather than the detail itself, so what is
// checked is the save format with its flattened elements, not a mirror of the read format.
QString written(const ReportPersonDetail &entry) {
    return writtenXml(
        [&](XmlBuilder &xml) { TransferReportPersonDetails::fromDetail(entry).buildInto(xml); });
}

} // namespace

TEST(ReportPersonDetailTest, ReadsEveryField) {
    // The input mixes padding, capitals, a decimal comma and an element the model does not keep
    // (editvaluelabel), which pins down how each kind of field is parsed.
    const auto entry = readXml<ReportPersonDetail>(R"(<reportpersondetail>
        <guid>e-1</guid><staffid>12</staffid><staffname>Keller</staffname><jobid>4711</jobid>
        <jobnumber>A-100</jobnumber><clientid>3</clientid><clientname>Rheintal</clientname>
        <locationname>Werk</locationname><persongroupguid>g-1</persongroupguid><persongroupname>Prüfung</persongroupname>
        <persongroupccmitemname>QS</persongroupccmitemname><ispresence> TRUE </ispresence>
        <cache_isdeleted>1</cache_isdeleted><ccmitemguid>cc-1</ccmitemguid>
        <employee_begin>2025-05-05T08:00:00</employee_begin><employee_end>10:00</employee_end>
        <reportdate>2025-05-05T00:00:00</reportdate><description> Text </description>
        <employee_way_kmselector><key>kma</key></employee_way_kmselector>
        <employee_way_licence_plate>KA-B 1</employee_way_licence_plate><employee_value> 2,5 </employee_value>
        <is_deleted>0</is_deleted><jobnumbertitle>A-100 - Wartung</jobnumbertitle><partguid>pt-1</partguid>
        <employee_begin_readable>08:00</employee_begin_readable><employee_end_readable>10:00</employee_end_readable>
        <employee_duration_readable>2:00</employee_duration_readable><result><resultkey>notok</resultkey></result>
        <problems>P</problems><is_outoforder>1</is_outoforder><is_outoforder_cause>C</is_outoforder_cause>
        <recommendations>R</recommendations>
        <detailtype><key>work_time</key><name>Arbeitszeit</name><editortype>;editdatetime;editkmselector;</editortype>
          <editvalueformatstring>f1</editvalueformatstring><editvalueformatstringsuffix>km</editvalueformatstringsuffix>
          <editvaluelabel>ignored</editvaluelabel></detailtype>
        <shift><shiftvalue>4</shiftvalue></shift><isrunning>1</isrunning><signatureguid>s-1</signatureguid>
        </reportpersondetail>)");

    EXPECT_EQ(entry.guid, "e-1");
    EXPECT_EQ(entry.staffId, 12);
    EXPECT_EQ(entry.staffName, "Keller");
    EXPECT_EQ(entry.jobId, 4711);
    EXPECT_EQ(entry.jobNumber, "A-100");
    EXPECT_EQ(entry.clientId, 3);
    EXPECT_EQ(entry.clientName, "Rheintal");
    EXPECT_EQ(entry.locationName, "Werk");
    EXPECT_EQ(entry.personGroupGuid, "g-1");
    EXPECT_EQ(entry.personGroupName, "Prüfung");
    EXPECT_EQ(entry.personGroupCcmItemName, "QS");
    // A padded, upper-case TRUE still reads as true, and cache_isdeleted shows that 1 is accepted
    // as well.
    EXPECT_TRUE(entry.isPresence);
    EXPECT_TRUE(entry.cacheIsDeleted);
    EXPECT_EQ(entry.ccmItemGuid, "cc-1");
    EXPECT_EQ(entry.employeeBegin, "2025-05-05T08:00:00");
    // Begin and end are kept as raw text, whether a full timestamp or a bare time; only the report
    // date is turned into a day.
    EXPECT_EQ(entry.employeeEnd, "10:00");
    EXPECT_EQ(entry.reportDateValue(), QDate(2025, 5, 5));
    // Free text keeps its surrounding blanks, while flags and numbers are trimmed before parsing.
    EXPECT_EQ(entry.description, " Text ");
    EXPECT_EQ(entry.employeeWayKmSelector.key, "kma");
    EXPECT_EQ(entry.employeeWayLicencePlate, "KA-B 1");
    // The padded value with a decimal comma parses to 2.5.
    EXPECT_DOUBLE_EQ(entry.employeeValue, 2.5);
    EXPECT_FALSE(entry.isDeleted);
    EXPECT_EQ(entry.jobNumberTitle, "A-100 - Wartung");
    EXPECT_EQ(entry.partGuid, "pt-1");
    EXPECT_EQ(entry.employeeBeginReadable, "08:00");
    EXPECT_EQ(entry.employeeEndReadable, "10:00");
    EXPECT_EQ(entry.employeeDurationReadable, "2:00");
    EXPECT_EQ(entry.result.resultKey, "notok");
    EXPECT_EQ(entry.problems, "P");
    EXPECT_TRUE(entry.isOutOfOrder);
    EXPECT_EQ(entry.isOutOfOrderCause, "C");
    EXPECT_EQ(entry.recommendations, "R");
    EXPECT_EQ(entry.detailType.key, "work_time");
    EXPECT_EQ(entry.detailType.name, "Arbeitszeit");
    // The editor type is a semicolon-delimited set of names; here it lists editdatetime and
    // editkmselector but not editvalue, so hasValue is false.
    EXPECT_TRUE(entry.detailType.hasDateTime());
    EXPECT_TRUE(entry.detailType.hasKmSelector());
    EXPECT_FALSE(entry.detailType.hasValue());
    EXPECT_EQ(entry.detailType.editValueFormat, "f1");
    EXPECT_EQ(entry.detailType.editValueSuffix, "km");
    EXPECT_EQ(entry.shift.shiftValue, 4);
    EXPECT_TRUE(entry.isRunning);
    // The signature guid is what this input has and the defaults test lacks; there isConfirmed is
    // false.
    EXPECT_TRUE(entry.isConfirmed());
}

TEST(ReportPersonDetailTest, MissingElementsGiveTheDefaults) {
    const auto entry =
        readXml<ReportPersonDetail>("<reportpersondetail><ispresence> 1 "
                                    "</ispresence><employee_value>x</employee_value></reportpersondetail>");
    EXPECT_TRUE(entry.isPresence);
    // The km selector defaults to kmc only when its element is absent; the second read below shows
    // that an empty key element gives an empty key instead.
    EXPECT_EQ(entry.employeeWayKmSelector.key, "kmc");
    // A missing shift reads as 1, not 0.
    EXPECT_EQ(entry.shift.shiftValue, 1);
    EXPECT_EQ(entry.result.resultKey, "");
    EXPECT_EQ(entry.detailType, ReportPersonDetailType{});
    EXPECT_EQ(entry.detailType.editorType, "");
    // An unparseable value such as x falls back to 0 rather than failing the read.
    EXPECT_DOUBLE_EQ(entry.employeeValue, 0);
    EXPECT_FALSE(entry.isRunning);
    EXPECT_FALSE(entry.isConfirmed());
    EXPECT_FALSE(entry.reportDateValue().has_value());

    const auto withEmptyKey = readXml<ReportPersonDetail>(
        "<reportpersondetail><employee_way_kmselector><key/></employee_way_kmselector></reportpersondetail>");
    EXPECT_EQ(withEmptyKey.employeeWayKmSelector.key, "");
}

TEST(ReportPersonDetailTest, WritesTheFlatSaveFormInOrder) {
    ReportPersonDetail entry;
    entry.guid = "e-1";
    entry.personGroupGuid = "g-1";
    entry.jobId = 4711;
    entry.shift = Shift{3};
    entry.reportDate = "2025-05-05T00:00:00";
    entry.employeeBegin = "08:00:00";
    entry.employeeEnd = "";
    entry.employeeWayKmSelector.key = "kmp";
    entry.employeeWayLicencePlate = "KA-B 1";
    entry.employeeValue = 5;
    entry.isDeleted = true;
    entry.detailType.key = "travel_time";
    entry.description = "a < b";
    entry.staffId = 12;
    entry.result.resultKey = "ok";
    entry.partGuid = "pt-1";
    entry.problems = "P";
    entry.isOutOfOrder = true;
    entry.isOutOfOrderCause = "C";
    entry.recommendations = "R";

    // The save form flattens each nested part into one element holding its key or value: shift, km
    // selector (as employee_way_km), detail type and result (as resultkey). The report date
    // becomes a date element with only the day, an empty string becomes a self-closing element, a
    // true flag is written as 1, and text is escaped.
    EXPECT_EQ(
        written(entry),
        "<reportpersondetail><guid>e-1</guid><persongroupguid>g-1</persongroupguid><jobid>4711</jobid>"
        "<shift>3</shift><date>2025-05-05</date><employee_begin>08:00:00</employee_begin><employee_end/>"
        "<employee_way_km>kmp</employee_way_km><employee_way_licence_plate>KA-B "
        "1</employee_way_licence_plate>"
        "<employee_value>5</employee_value><is_deleted>1</is_deleted><detailtype>travel_time</detailtype>"
        "<description>a &lt; b</description><staffid>12</staffid><resultkey>ok</resultkey>"
        "<partguid>pt-1</partguid><problems>P</problems><is_outoforder>1</is_outoforder>"
        "<is_outoforder_cause>C</is_outoforder_cause><recommendations>R</recommendations>"
        "</reportpersondetail>");
}

TEST(ReportPersonDetailTest, WrittenValuesAndDays) {
    // Values are written as the shortest plain decimal, with no trailing zeros and no exponent
    // even for a seven-digit value; negative zero loses its sign.
    const std::pair<double, const char *> values[] = {{5, "5"},    {2.5, "2.5"}, {0, "0"},
                                                      {-0.0, "0"}, {0.1, "0.1"}, {1234567.25, "1234567.25"}};
    for (const auto &[value, text] : values) {
        ReportPersonDetail entry;
        entry.employeeValue = value;
        EXPECT_TRUE(written(entry).contains(QString("<employee_value>%1</employee_value>").arg(text)))
            << text;
    }
    // The day is cut from the text as written, not converted. The padded timestamp at 23:30 with a
    // negative offset would fall on the next day in UTC, yet it keeps its own day. Text that is
    // not an ISO timestamp passes through unchanged, and an empty one gives an empty element.
    const std::pair<const char *, const char *> days[] = {
        {"2025-05-05", "<date>2025-05-05</date>"},
        {" 2025-05-05T23:30:00-05:00 ", "<date>2025-05-05</date>"},
        {"05.05.2025", "<date>05.05.2025</date>"},
        {"", "<date/>"},
    };
    for (const auto &[reportDate, element] : days) {
        ReportPersonDetail entry;
        entry.reportDate = reportDate;
        EXPECT_TRUE(written(entry).contains(element)) << reportDate;
    }
}

TEST(ReportPersonDetailTest, TimesAndValue) {
    struct Case {
        QString editorType, format;
        double value;
        QString text;
    };
    // Times appear as begin - end (duration h) when the editor type has editdatetime, and the
    // value as number plus suffix when it has editvalue. Both are joined by a comma when present,
    // and other editors give nothing. The format is trimmed: f2 gives two decimals, N0 rounds 2.5
    // up to 3, F1 gives one decimal, an empty format gives one decimal, and an unknown one such as
    // x2 gives the shortest form.
    const Case cases[] = {
        {";editdatetime;", "", 0, "08:00 - 10:30 (2:30 h)"},
        {";editvalue;", "f2", 2.5, "2.50 km"},
        {";editvalue;", " N0 ", 2.5, "3 km"},
        {";editvalue;", "", 2, "2.0 km"},
        {";editvalue;", "x2", 2.5, "2.5 km"},
        {";editdatetime;editvalue;", "F1", 12.25, "08:00 - 10:30 (2:30 h), 12.3 km"},
        {";editkmselector;", "", 0, ""},
    };
    for (const Case &c : cases) {
        ReportPersonDetail entry;
        entry.detailType = {"work_time", "", c.editorType, c.format, "km"};
        entry.employeeValue = c.value;
        entry.employeeBeginReadable = "08:00";
        entry.employeeEndReadable = "10:30";
        entry.employeeDurationReadable = "2:30";
        EXPECT_EQ(entry.timesAndValue(), c.text) << c.editorType.toStdString() << c.format.toStdString();
        // Whether the entry runs is for the view to say.
        entry.isRunning = true;
        EXPECT_EQ(entry.timesAndValue(), c.text) << c.editorType.toStdString() << c.format.toStdString();
    }
}

TEST(ReportPersonDetailTest, WhatIsGivenAndMissing) {
    struct Case {
        QString client, location, line;
    };
    // The client comes first and the location follows in parentheses. An equal location is dropped
    // and a blank client leaves just the location, but an empty location still gives empty
    // parentheses.
    const Case cases[] = {
        {"Rheintal", "Werk", "Rheintal (Werk)"},
        {"Rheintal", "Rheintal", "Rheintal"},
        {" ", "Werk", "Werk"},
        {"Rheintal", "", "Rheintal ()"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        ReportPersonDetail entry;
        entry.clientName = c.client;
        entry.locationName = c.location;
        EXPECT_EQ(entry.clientAndLocationName(), c.line);
    }
    // Both checks treat whitespace-only text, a tab included, as absent.
    ReportPersonDetail entry;
    entry.description = " ";
    entry.personGroupCcmItemName = "\t";
    EXPECT_FALSE(entry.hasDescription());
    EXPECT_FALSE(entry.hasPersonGroupCcmItemName());
    entry.description = "Text";
    entry.personGroupCcmItemName = "QS";
    EXPECT_TRUE(entry.hasDescription());
    EXPECT_TRUE(entry.hasPersonGroupCcmItemName());

    // Result keys match exactly and case-sensitively: OK and the empty key are neither ok nor
    // notok.
    const std::tuple<const char *, bool, bool> results[] = {
        {"ok", true, false}, {"notok", false, true}, {"", false, false}, {"OK", false, false}};
    for (const auto &[key, ok, notOk] : results) {
        EXPECT_EQ(ReportPersonDetailResult{key}.isOk(), ok) << key;
        EXPECT_EQ(ReportPersonDetailResult{key}.isNotOk(), notOk) << key;
    }

    // The km selector roles likewise compare the key case-sensitively, so KMC has no role.
    const std::tuple<const char *, bool, bool, bool> roles[] = {{"kmc", true, false, false},
                                                                {"kmp", false, true, false},
                                                                {"kma", false, false, true},
                                                                {"KMC", false, false, false}};
    for (const auto &[key, company, private_, passenger] : roles) {
        const TravelKmSelectorType role{key};
        EXPECT_EQ(role.isCompanyVehicleDriver(), company) << key;
        EXPECT_EQ(role.isPrivateVehicleDriver(), private_) << key;
        EXPECT_EQ(role.isPassenger(), passenger) << key;
    }
    // A default selector is a company vehicle driver, which matches the kmc default seen when
    // reading.
    EXPECT_TRUE(TravelKmSelectorType{}.isCompanyVehicleDriver());
}

TEST(ReportPersonDetailTypeListTest, ReadsTheTypes) {
    const auto list = readXml<ReportPersonDetailTypeList>(
        "<data><detailtypes><detailtype><key>work_time</key></detailtype><detailtype><key>travel_time</key>"
        "</detailtype></detailtypes></data>");
    // The list reads each detailtype element under detailtypes in document order, and data without
    // them gives an empty list.
    ASSERT_EQ(list.detailTypes.size(), 2);
    EXPECT_EQ(list.detailTypes[1].key, "travel_time");
    EXPECT_TRUE(readXml<ReportPersonDetailTypeList>("<data/>").detailTypes.isEmpty());
}
