/*
 * Tests the weekly report person rows read from XML and their display texts, the fixed save order
 * and time format of the confirmation report, and the names and kinds of the edit modes. Rows come
 * from ReportPersonsDayList via readXml, and the report is written through writtenXml. The mode
 * checks are a table over the listed enum values.
 */
#include "models/plano_edit_mode.h"
#include "models/report_person.h"
#include "models/report_persons_day_list.h"
#include "models/transfer_confirmation_report.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

TEST(ReportPersonTest, ReadsTheWeekRows) {
    const auto list = readXml<ReportPersonsDayList>(R"(<data><reportpersons><reportperson>
        <id>1</id><date>2025-05-05T00:00:00</date><jobnumber>A-1</jobnumber><jobnumbertitle>A-1&#13;
Wartung</jobnumbertitle><persongroupname>Prüfung</persongroupname><time_begin> 08:00 </time_begin>
        <time_end>16:30</time_end><time_break>0:30</time_break><time_netto>8:00</time_netto>
        <locationname>Werk</locationname><isdeleted> 1 </isdeleted></reportperson>
        <reportperson><isdeleted>true</isdeleted></reportperson></reportpersons></data>)");
    ASSERT_EQ(list.reportPersons.size(), 2);
    const ReportPerson &row = list.reportPersons[0];
    EXPECT_EQ(row.jobNumber, "A-1");
    EXPECT_EQ(row.personGroupName, "Prüfung");
    EXPECT_EQ(row.timeBreak, "0:30");
    EXPECT_EQ(row.timeNetto, "8:00");
    EXPECT_EQ(row.locationName, "Werk");
    EXPECT_TRUE(row.isDeleted);
    // Only the padded 1 counts as deleted; the text true reads as false.
    EXPECT_FALSE(list.reportPersons[1].isDeleted);
    EXPECT_EQ(row.dateDisplay(), "Mo, 05.05.25");
    // The carriage return and line break inside the title collapse into a single space.
    EXPECT_EQ(row.jobNumberTitleSingleLine(), "A-1 Wartung");
    // The range joins begin and end with an en dash; the padded begin comes back trimmed.
    EXPECT_EQ(row.timeRange(), "08:00 – 16:30");
    EXPECT_TRUE(readXml<ReportPersonsDayList>("<data/>").reportPersons.isEmpty());
}

TEST(ReportPersonTest, DerivedTexts) {
    // The display is a two-letter German weekday followed by the day with a two-digit year. A
    // timestamp with a time and an offset shows its written day, a non-ISO text passes through
    // unchanged, and an empty one stays empty.
    const std::pair<const char *, const char *> dates[] = {{"2025-05-11", "So, 11.05.25"},
                                                           {"2000-01-01T12:00:00+02:00", "Sa, 01.01.00"},
                                                           {"11.05.2025", "11.05.2025"},
                                                           {"", ""}};
    for (const auto &[date, display] : dates) {
        ReportPerson row;
        row.date = date;
        EXPECT_EQ(row.dateDisplay(), display) << date;
    }

    ReportPerson row;
    // Line breaks of either kind, runs of them and outer blanks all fold into single spaces.
    row.jobNumberTitle = "\r\n A-1\r\n\r\nWartung\nTeil 2 \n";
    EXPECT_EQ(row.jobNumberTitleSingleLine(), "A-1 Wartung Teil 2");
    row.timeBegin = " ";
    // With a blank begin and no end the range is empty, but an end alone still gets the dash.
    EXPECT_EQ(row.timeRange(), "");
    row.timeEnd = "16:00";
    EXPECT_EQ(row.timeRange(), " – 16:00");
}

TEST(TransferConfirmationReportTest, WritesTheProofInOrder) {
    const TransferConfirmationReport report{
        "s-1",         QDateTime(QDate(2025, 5, 5), QTime(9, 5, 7)), "iVBOR", "", "Frau Berg", "Tor 3",
        {"e-1", "e-2"}};
    // The signature date is written as date and time separated by a blank, with no offset.
    // isdeleted is written as 0, empty staff signature data gives a self-closing element, and each
    // detail guid gets its own element.
    EXPECT_EQ(
        writtenXml([&](XmlBuilder &xml) { report.buildInto(xml); }),
        "<confirmationreport><guid>s-1</guid><signature_date>2025-05-05 09:05:07</signature_date>"
        "<isdeleted>0</isdeleted><signature_data>iVBOR</signature_data><signature_data_staff/>"
        "<signature_name>Frau Berg</signature_name><specialinfo>Tor 3</specialinfo><reportpersondetails>"
        "<reportpersondetailsguid>e-1</reportpersondetailsguid>"
        "<reportpersondetailsguid>e-2</reportpersondetailsguid></reportpersondetails></confirmationreport>");

    const TransferConfirmationReport utc{
        "s-2", QDateTime(QDate(2025, 1, 5), QTime(23, 30), Qt::UTC), {}, {}, {}, {}, {}};
    // A UTC time is not written as the UTC clock time: here it comes out one hour later and so
    // rolls into the next day.
    EXPECT_TRUE(writtenXml([&](XmlBuilder &xml) {
                    utc.buildInto(xml);
                }).contains("<signature_date>2025-01-06 00:30:00</signature_date>"));
}

TEST(PlanoEditModeTest, ModeTextsAndKinds) {
    const std::tuple<PlanoEditMode, const char *, bool> modes[] = {
        {PlanoEditMode::workInsert, "WORK_INSERT", true},
        {PlanoEditMode::workEdit, "WORK_EDIT", true},
        {PlanoEditMode::presenceInsert, "PRESENCE_INSERT", false},
        {PlanoEditMode::presenceEdit, "PRESENCE_EDIT", false},
        {PlanoEditMode::recordingWorkInsert, "RECORDING_WORK_INSERT", true},
        {PlanoEditMode::recordingWorkStart, "RECORDING_WORK_START", true},
        {PlanoEditMode::recordingWorkStop, "RECORDING_WORK_STOP", true},
        {PlanoEditMode::recordingPresenceInsert, "RECORDING_PRESENCE_INSERT", false},
    };
    for (const auto &[mode, text, work] : modes) {
        EXPECT_EQ(planoEditModeText(mode), text);
        // Each recording mode that names work counts as a work mode; presence modes do not.
        EXPECT_EQ(isWorkMode(mode), work) << text;
    }
}
