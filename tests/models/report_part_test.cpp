/*
 * Tests ReportPart and the records it holds, reading them through readXml and writing them through
 * writtenXml. It covers reading every field with its error details and check instructions, the
 * defaults for missing fields, and writing the whole reportpart document in a fixed element order.
 * It also checks the readable time range, the readings of the checked flag, Report's shift default
 * and parts list, and the mapping between Shift values and kinds.
 */
#include "models/report.h"
#include "models/report_part.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace {

} // namespace

TEST(ReportPartTest, ReadsEveryFieldWithItsDefectsAndInstruction) {
    const ReportPart part = readXml<ReportPart>(R"(<part>
        <id>31</id><guid>rp-1</guid><partguid>pt-1</partguid><partnumber1>N1</partnumber1>
        <partnumber2>N2</partnumber2><description>Ventil</description><shift><shiftvalue>2</shiftvalue></shift>
        <part_containernumber>C</part_containernumber><part_serialnumber>S</part_serialnumber>
        <part_chargenumber>B</part_chargenumber><part_deliverynumber>L</part_deliverynumber>
        <part_notes> n </part_notes><datestart> 08:00 </datestart><dateend>09:30</dateend>
        <count_checked>10</count_checked><count_ok>7</count_ok><count_notok>3</count_notok>
        <count_reworked>2</count_reworked><count_reworked_ok>1</count_reworked_ok><count_failed>1</count_failed>
        <errordetails><errordetail><cataloguenumber>E1</cataloguenumber><errordescription>Riss</errordescription>
          <countnotok>3</countnotok><countreworked>2</countreworked><countreworkedok>1</countreworkedok>
          <countfailed>1</countfailed><note>x</note><ischecked> True </ischecked></errordetail></errordetails>
        <checkinstructions><checkinstruction><guid>ci-1</guid><name>Sicht</name></checkinstruction></checkinstructions>
        </part>)");

    EXPECT_EQ(part.id, 31);
    EXPECT_EQ(part.guid, "rp-1");
    EXPECT_EQ(part.partGuid, "pt-1");
    // shiftvalue 2 reads as the late shift.
    EXPECT_EQ(part.shift, Shift::of(Shifts::late));
    EXPECT_EQ(part.partContainerNumber, "C");
    EXPECT_EQ(part.partSerialNumber, "S");
    EXPECT_EQ(part.partChargeNumber, "B");
    EXPECT_EQ(part.partDeliveryNumber, "L");
    // Free texts such as part_notes keep their spaces, while datestart is trimmed to 08:00.
    EXPECT_EQ(part.partNotes, " n ");
    EXPECT_EQ(part.dateStart, QString("08:00"));
    EXPECT_EQ(part.dateEnd, QString("09:30"));
    EXPECT_EQ(part.countChecked, 10);
    EXPECT_EQ(part.countOk, 7);
    EXPECT_EQ(part.countNotOk, 3);
    EXPECT_EQ(part.countReworked, 2);
    EXPECT_EQ(part.countReworkedOk, 1);
    EXPECT_EQ(part.countFailed, 1);
    ASSERT_EQ(part.errorDetails.size(), 1);
    // fullName joins the catalogue number and the description with " - ".
    const ErrorDetail &defect = part.errorDetails[0];
    EXPECT_EQ(defect.fullName(), "E1 - Riss");
    EXPECT_EQ(defect.countNotOk, 3);
    EXPECT_EQ(defect.countReworked, 2);
    EXPECT_EQ(defect.countReworkedOk, 1);
    EXPECT_EQ(defect.countFailed, 1);
    EXPECT_EQ(defect.note, "x");
    // " True " reads as true, after trimming and without regard to case.
    EXPECT_TRUE(defect.isChecked);
    ASSERT_EQ(part.checkInstructions.size(), 1);
    EXPECT_EQ(part.checkInstructions[0].guid, "ci-1");
}

TEST(ReportPartTest, MissingFieldsTakeTheDefaults) {
    // A missing shift defaults to value 1, and a datestart of only blanks becomes no value rather
    // than an empty text.
    const ReportPart part = readXml<ReportPart>("<part><datestart>  </datestart></part>");
    EXPECT_EQ(part.id, 0);
    EXPECT_EQ(part.shift.shiftValue, 1);
    EXPECT_FALSE(part.dateStart.has_value());
    EXPECT_FALSE(part.dateEnd.has_value());
    EXPECT_TRUE(part.errorDetails.isEmpty());
    EXPECT_TRUE(part.checkInstructions.isEmpty());
}

TEST(ReportPartTest, WritesTheReportPartDocumentInOrder) {
    ReportPart part;
    part.id = 5;
    part.guid = "rp-1";
    part.partGuid = "pt-1";
    part.partNumber1 = "N1";
    part.partNumber2 = "N2";
    part.description = "A & B";
    part.shift = Shift::of(Shifts::night);
    part.partContainerNumber = "C";
    part.partSerialNumber = "S";
    part.partChargeNumber = "B";
    part.partDeliveryNumber = "L";
    part.partNotes = "n";
    part.dateStart = "08:00";
    part.dateEnd = "09:30";
    part.countChecked = 10;
    part.countOk = 7;
    part.countNotOk = 3;
    part.countReworked = 2;
    part.countReworkedOk = 1;
    part.countFailed = 1;
    // Values are catalogue number, description, the not-ok, reworked, reworked-ok and failed
    // counts, note and checked flag.
    part.errorDetails = {ErrorDetail{"E1", "Riss", 3, 2, 1, 1, "x", true},
                         ErrorDetail{"E2", "", 0, 0, 0, 0, "", false}};
    part.checkInstructions = {CheckInstruction{"D", "ci-1", "N", "N2", "checkinstruction", 9}};

    // Text is escaped (A & B becomes A &amp; B), the night shift is written as 4, empty texts
    // become self-closing elements, and the flag is written as true or false.
    EXPECT_EQ(
        writtenXml([&](XmlBuilder &xml) { part.buildInto(xml); }),
        "<reportpart><id>5</id><guid>rp-1</guid><partguid>pt-1</partguid><partnumber1>N1</partnumber1>"
        "<partnumber2>N2</partnumber2><description>A &amp; B</description>"
        "<shift><shiftvalue>4</shiftvalue></shift><part_containernumber>C</part_containernumber>"
        "<part_serialnumber>S</part_serialnumber><part_chargenumber>B</part_chargenumber>"
        "<part_deliverynumber>L</part_deliverynumber><part_notes>n</part_notes>"
        "<datestart>08:00</datestart><dateend>09:30</dateend><count_checked>10</count_checked>"
        "<count_ok>7</count_ok><count_notok>3</count_notok><count_reworked>2</count_reworked>"
        "<count_reworked_ok>1</count_reworked_ok><count_failed>1</count_failed><errordetails>"
        "<errordetail><cataloguenumber>E1</cataloguenumber><errordescription>Riss</errordescription>"
        "<countnotok>3</countnotok><countreworked>2</countreworked><countreworkedok>1</countreworkedok>"
        "<countfailed>1</countfailed><note>x</note><ischecked>true</ischecked></errordetail>"
        "<errordetail><cataloguenumber>E2</cataloguenumber><errordescription/><countnotok>0</countnotok>"
        "<countreworked>0</countreworked><countreworkedok>0</countreworkedok><countfailed>0</countfailed>"
        "<note/><ischecked>false</ischecked></errordetail></errordetails><checkinstructions>"
        "<checkinstruction><description>D</description><guid>ci-1</guid><name>N</name><name2>N2</name2>"
        "<instructiontype>checkinstruction</instructiontype><id>9</id></checkinstruction>"
        "</checkinstructions></reportpart>");
}

TEST(ReportPartTest, ABlankBeginIsNotWrittenBackAndAnOddShiftIsKept) {
    const ReportPart part = readXml<ReportPart>(
        "<part><datestart>  "
        "</datestart><dateend>10:00</dateend><shift><shiftvalue>3</shiftvalue></shift></part>");
    // Value 3 is none of 1, 2 or 4, yet kind() maps it to early.
    EXPECT_EQ(part.shift.kind(), Shifts::early);
    // The written part keeps the raw value 3, omits datestart because it has no value, and still
    // writes empty errordetails and checkinstructions elements.
    const QString written = writtenXml([&](XmlBuilder &xml) { part.buildInto(xml); });
    EXPECT_FALSE(written.contains("datestart"));
    EXPECT_TRUE(written.contains("<dateend>10:00</dateend>"));
    EXPECT_TRUE(written.contains("<shift><shiftvalue>3</shiftvalue></shift>"));
    EXPECT_TRUE(written.contains("<errordetails/><checkinstructions/>"));
}

TEST(ReportPartTest, TimeRange) {
    ReportPart part;
    // With neither time set the range is empty; a missing side shows as a dash, and the two sides
    // are joined by an en dash.
    EXPECT_EQ(part.timeRangeReadable(), "");
    part.dateEnd = "10:00";
    EXPECT_EQ(part.timeRangeReadable(), "— – 10:00");
    part.dateStart = "08:00";
    EXPECT_EQ(part.timeRangeReadable(), "08:00 – 10:00");
    part.dateEnd.reset();
    EXPECT_EQ(part.timeRangeReadable(), "08:00 – —");
}

TEST(ReportPartTest, CheckedFlagReadings) {
    // Only 1 and "true", trimmed and in any case, read as checked; "yes" and a missing element do
    // not.
    const std::pair<const char *, bool> cases[] = {
        {"<errordetail><ischecked>1</ischecked></errordetail>", true},
        {"<errordetail><ischecked> tRuE </ischecked></errordetail>", true},
        {"<errordetail><ischecked>yes</ischecked></errordetail>", false},
        {"<errordetail/>", false},
    };
    for (const auto &[xml, checked] : cases)
        EXPECT_EQ(readXml<ErrorDetail>(xml).isChecked, checked) << xml;
}

TEST(ReportTest, ShiftDefaultsToEarly) {
    // A missing, non-numeric or empty shiftvalue gives 1, while a number is trimmed and kept even
    // when it is 0.
    const std::pair<const char *, qint64> cases[] = {
        {"<data><jobid>1</jobid></data>", 1},
        {"<data><shift><shiftvalue>x</shiftvalue></shift></data>", 1},
        {"<data><shift/></data>", 1},
        {"<data><shift><shiftvalue> 4 </shiftvalue></shift></data>", 4},
        {"<data><shift><shiftvalue>0</shiftvalue></shift></data>", 0},
    };
    for (const auto &[xml, value] : cases)
        EXPECT_EQ(readXml<Report>(xml).shift.shiftValue, value) << xml;

    const Report report =
        readXml<Report>("<data><parts><part><id>1</id></part><part><id>2</id></part></parts></data>");
    ASSERT_EQ(report.parts.size(), 2);
    EXPECT_EQ(report.parts[1].id, 2);
}

TEST(ShiftTest, KindsAndNumbers) {
    // The kinds map to 1, 2 and 4; going back, every tested value other than 2 and 4, including 0,
    // 3 and 5, gives early.
    EXPECT_EQ(Shift::of(Shifts::early).shiftValue, 1);
    EXPECT_EQ(Shift::of(Shifts::late).shiftValue, 2);
    EXPECT_EQ(Shift::of(Shifts::night).shiftValue, 4);
    const std::pair<qint64, Shifts> cases[] = {
        {1, Shifts::early}, {2, Shifts::late},  {4, Shifts::night},
        {0, Shifts::early}, {3, Shifts::early}, {5, Shifts::early},
    };
    for (const auto &[value, kind] : cases)
        EXPECT_EQ(Shift{value}.kind(), kind) << value;
}
